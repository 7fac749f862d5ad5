/*
 * Runs a step sequencer: notes on a score, played column by column, with a keyboard, example songs
 * and a tempo. appInit() loads the samples; when progress() reports them all it builds score,
 * keyboard and menu, and a state loaded before that waits in _pending and _pendingTempo. While
 * playing, the sequencer calls step() with the column and ended() at the end, and these move the
 * playhead, the score and the slider. Score offset, slider and sequencePosition describe one
 * place, so a jump such as rewind() sets them together.
 */
#include "tools/stepSequencer/StepSequencerDocClass_491.h"

#include "platform/data/Values.h"
#include "platform/display/Stage.h"
#include "platform/library/MovieClip.h"
#include "platform/text/TextField.h"
#include "platform/tween/Tween.h"
#include "toolFramework/TabletToolLoader.h"
#include "tools/stepSequencer/sound/PianoSoundBank.h"
#include "tools/stepSequencer/sound/StepSequencer.h"
#include "tools/stepSequencer/view/PianoKeyboard.h"
#include "tools/stepSequencer/view/ScoreView.h"
#include "widgets/assets/Icons.h"
#include "widgets/ui/alerts/ZdAlert.h"
#include "widgets/ui/buttons/ZdButton.h"
#include "widgets/ui/choices/ZdCheckButtonGroup.h"
#include "widgets/ui/combos/ZdComboBox.h"
#include "widgets/ui/combos/ZdComboBoxItems.h"
#include "widgets/ui/info/ZdInfoDialog.h"
#include "widgets/ui/inputs/ZdInputField.h"
#include "widgets/ui/labels/ZdLabel.h"
#include "widgets/ui/layout/XRow.h"
#include "widgets/ui/lists/ZdDropDown.h"
#include "widgets/ui/lists/ZdList.h"
#include "widgets/ui/progress/ZdProgressBar.h"
#include "widgets/ui/sliders/ZdHorizontalSlider.h"

#include <cmath>

namespace vistrel {

namespace {

constexpr double MENU_BUTTON = 27;
constexpr double VOLUME_TRAVEL = 88;
constexpr double START_VOLUME = 0.9;
constexpr double LABEL_GAP = 10;
constexpr double SONG_LIST_WIDTH = 120;
constexpr double SONG_ITEM_EXTRA = 20;
/// The list's arrow button and the gap before it.
constexpr double SONG_ARROW_ROOM = 29;
constexpr int TEMPO_STEP = 10;
constexpr int TEMPO_ITEM_WIDTH = 60;
/// The field and its arrow; the closed list takes no room in the menu.
constexpr double TEMPO_FIELD_ROOM = 86;
constexpr double LABEL_Y = 4;
constexpr Duration LABEL_HOLD = std::chrono::milliseconds(500);
constexpr Duration LABEL_FADE = std::chrono::milliseconds(800);

// Takes null references too, for a tool closed before its menu and score were built.
void destroyAll(std::initializer_list<Ref<Object>> objects)
{
    for (const auto& object : objects)
        if (object)
            object->destroy();
}

} // namespace

void registerStepSequencer()
{
    TabletToolLoader::add<StepSequencerDocClass_491>(491);
}

void StepSequencerDocClass_491::appInit()
{
    if (std::exchange(_initialized, true))
        return;
    _loading = _app->addChild(make<ZdInfoDialog>(
        {.heading = lang->get("title"), .message = lang->get("message"), .width = 450, .height = 120}));
    _loading->setPosition(200, 190);
    _progressBar = make<ZdProgressBar>(0, 420, 15);
    _loading->addMC(_progressBar, 10);

    _sequencer = make<StepSequencer>(Callback<void(int)>{this, &StepSequencerDocClass_491::step},
                                     Callback<void()>{this, &StepSequencerDocClass_491::ended});
    // Goes in at index 0, under the loading dialog. The keyboard stays hidden until its sounds are
    // in.
    _content = _app->addChildAt(assetLibrary->instanceClip("stepSequencer_content"), 0);
    _content->find("keyboard")->setVisible(false);
    addEventListener(Event::REMOVED_FROM_STAGE, {this, &StepSequencerDocClass_491::stop});
    // Asked for last: progress() drops a full share that arrives before _content is there, and
    // nothing would then be built.
    _sequencer->preloadSamples({this, &StepSequencerDocClass_491::progress}, onlineLocationAssets() + "assets/");
}

void StepSequencerDocClass_491::progress(double share)
{
    if (_progressBar)
        _progressBar->setProgress(share);
    if (share < 1 || _built || !_content)
        return;
    _loading->hideWindow();
    // Comes before buildMenu(), which fills the song list from the _songs read here.
    buildScore();
    _keyboard = make<PianoKeyboard>(
        _sequencer->soundbank(), _content->find<MovieClip>("keyboard"),
        Callback<void(const QString&, DisplayObject&)>{this, &StepSequencerDocClass_491::keyPressed});
    _content->find("keyboard")->setVisible(true);
    buildMenu();
    _built = true;
    applyPending();
    _sequencer->soundbank()->initSound();
}

void StepSequencerDocClass_491::buildScore()
{
    _score = _content->addChild(make<ScoreView>(assetLibrary->instanceBitmapData("stepSequencer_scoreBitmapData")));
    _score->setName("score");
    _score->setPosition(SCORE_X, SCORE_Y);
    // The slider takes the place of the clip's scroller, whose position it copies.
    const auto track = _content->find("scroller");
    _handle = _content->addChild(make<ZdHorizontalSlider>(
        {.xSize = HANDLE_TRAVEL, .onChange = {this, &StepSequencerDocClass_491::handleMoved}}));
    _handle->setPosition(track->x(), track->y());
    _handle->setupBar(assetLibrary->instanceClip("stepSequencer_slider"), make<Sprite>());
    _handle->setName("scrollHandle");
    _handle->activateListeners(true);
    _noteLabel = _content->addChild(assetLibrary->instanceClip("stepSequencer_whichNote"));
    _noteLabel->setVisible(false);
    // The label lies beside the keys and must not catch presses meant for them.
    _noteLabel->setMouseEnabled(false);
    _noteLabel->setMouseChildren(false);
    _songs = parseSongs(lang->get("previewSongs"));
}

void StepSequencerDocClass_491::buildMenu()
{
    _row = _menu->addChild(make<XRow>(0, 4));
    _row->setName("menuRow");
    const auto iconButton = [this](const char* icon, Callback<void()> onClick, const char* name) {
        const auto button = _row->addMC(make<ZdButton>(
            {.width = MENU_BUTTON, .icon = assetLibrary->instanceClip(icon), .onClick = std::move(onClick)}));
        button->setName(name);
        return button;
    };
    _clearButton = _row->addMC(make<ZdButton>({.label = lang->get("opnieuw"),
                                               .onClick = {this, &StepSequencerDocClass_491::askClear},
                                               .autoSize = true,
                                               .autoSizePadding = 30,
                                               .multiLine = false}));
    _clearButton->setName("clearButton");
    _backButton = iconButton("stepSequencer_icon_back", {this, &StepSequencerDocClass_491::back}, "backButton");
    _playButton = iconButton("stepSequencer_icon_play", {this, &StepSequencerDocClass_491::play}, "playButton");
    _stopButton = iconButton("stepSequencer_icon_stop", {this, &StepSequencerDocClass_491::stop}, "stopButton");
    _playStop = make<ZdCheckButtonGroup>();
    // The order counts: showPlaying() picks play as 0 and stop as 1.
    _playStop->registerList({_playButton, _stopButton});
    _playStop->setSelectedItem(1);

    _tempoLabel = _row->addMC(
        make<ZdLabel>(ZdLabel::Options{.text = lang->get("snelheid"), .align = TextAlign::Right, .width = 70}),
        {.extraOffset = 4});
    _tempoLabel->setY(LABEL_Y);
    QStringList tempos;
    // Offers steps of 10 from the lowest tempo; the last one falls short of MAX_TEMPO unless the
    // range is a multiple of 10.
    for (int tempo = MusicScore::MIN_TEMPO; tempo <= MusicScore::MAX_TEMPO; tempo += TEMPO_STEP)
        tempos << QString::number(tempo);
    _tempoField = _row->addMC(
        make<ZdDropDown>(
            {.list = {.data = ZdList::dataList(tempos),
                      .onSelect = {this, [this](int, const QString& text) { setTempo(int(parseNumber(text))); }},
                      .itemWidth = TEMPO_ITEM_WIDTH,
                      .itemHeight = 30,
                      // One tempo a line: the flyout is as wide as one item and scrolls through the rest.
                      .maxBeforeWrap = TEMPO_ITEM_WIDTH + 1},
             .comboImage = toolBridge->getIcon(Icons::ICONARROWUP),
             .comboWidth = 62,
             .comboText = QString::number(_tempo),
             .listHeight = 300,
             .preferredDirection = ZdFlyoutArea::Direction::Up,
             .drawInputIconBackground = true}),
        {.constrainWidth = TEMPO_FIELD_ROOM});
    _tempoField->setName("tempoField");
    _tempoField->activateListeners(true);
    _tempoField->mainElement()->setText(QString::number(_tempo));

    _songList = _row->addMC(make<ZdComboBox>({.arrowIcon = toolBridge->getIcon(Icons::ICONARROWUP),
                                              .width = SONG_LIST_WIDTH,
                                              .labelText = lang->get("liedjes"),
                                              .direction = ZdComboBox::Direction::Up}),
                            {.extraOffset = 12});
    _songList->setName("songList");
    std::vector<Ref<IZdComboBoxItem>> items;
    items.reserve(_songs.size());
    // A long title wraps between words: the item keeps a margin of only 5 px on either side inside the 120 px list,
    // which clips the rest of the item.
    for (const Song& song : _songs)
        items.push_back(make<ZdComboBoxTextItem>(song.title, SONG_LIST_WIDTH + SONG_ITEM_EXTRA, 30, true));
    _songList->addItems(items);
    // The item's id is read as an index into _songs, so the items must be added in the order of
    // that list.
    _songList->setOnChangeCallback({this, [this] {
                                        if (const auto item = _songList->selectedItem())
                                            chooseSong(item->id());
                                    }});
    _songList->activateListeners(true);

    const auto volumeArea = _row->addMC(make<Sprite>(), {.extraOffset = 16});
    volumeArea->setName("volume");
    _volume = volumeArea->addChild(make<ZdHorizontalSlider>(
        {.xSize = VOLUME_TRAVEL, .onChange = {this, [this](double fraction) {
                                                  if (_sequencer && _sequencer->soundbank())
                                                      _sequencer->soundbank()->setMasterVolume(fraction);
                                              }}}));
    _volume->setupBar(assetLibrary->instanceClip("stepSequencer_Sequencer_VolumeKnob"),
                      assetLibrary->instanceClip("stepSequencer_Sequencer_volumeBackground"));
    // Sliders are set by fraction and not by pixels: 0.9 puts the knob at about 79 of its 88 px.
    _volume->setXvalue(START_VOLUME);
    _volume->activateListeners(true);

    _loopButton =
        _menu->addChild(make<ZdButton>({.width = MENU_BUTTON,
                                        .icon = assetLibrary->instanceClip("stepSequencer_icon_loop_sequence"),
                                        .onClick = {this, &StepSequencerDocClass_491::toggleLoop}}));
    _loopButton->setName("loopButton");
    // Placed from the right edge of the menu and not in the row. With that edge at 800 the button
    // stands at 773, or at 743 when _infoAvailable takes another 30 px.
    _loopButton->setX(getMenuRightPosition() - MENU_BUTTON - (_infoAvailable ? 30 : 0));
    _loopButton->setChecked(_loop);
}

void StepSequencerDocClass_491::setLoadedData(const Xml& state)
{
    const Xml data = state.child("sequenceData");
    if (!data)
        return;
    // Text that cannot be read gives an empty score, which replaces what is there. A missing tempo
    // leaves the present one.
    _pending = MusicScore::fromJson(unescape(data.text())).value_or(MusicScore{});
    if (data.hasAttribute("tempo"))
        _pendingTempo = MusicScore::boundTempo(tempoValue(data.attribute("tempo")));
    applyPending();
}

void StepSequencerDocClass_491::applyPending()
{
    if (!_built)
        return;
    // Exchanged for nothing, so each loaded value is applied once and saveState() goes back to the
    // live score.
    if (const auto score = std::exchange(_pending, std::nullopt))
        _score->load(*score);
    if (const auto tempo = std::exchange(_pendingTempo, std::nullopt))
        setTempo(*tempo);
}

QString StepSequencerDocClass_491::saveState()
{
    // A loaded score still waiting goes before the live one, so saving early does not lose it.
    // With neither, an empty score is written.
    const MusicScore score = _pending ? *_pending : _score ? _score->score() : MusicScore{};
    const int tempo = _pendingTempo.value_or(_tempo);
    // The tempo goes in first. arg() fills the lowest numbered place left, so a percent sign with
    // digits in the escaped score could otherwise be taken for the tempo's place.
    return QString("<saveState><sequenceData tempo=\"%1\">%2</sequenceData></saveState>")
        .arg(tempo)
        .arg(escape(score.toJson()));
}

// List, song and loaded state all change the tempo here, so the bounded value, the sequencer's
// step time and the field stay alike.
void StepSequencerDocClass_491::setTempo(int tempo)
{
    _tempo = MusicScore::boundTempo(tempo);
    if (_sequencer)
        _sequencer->setTempoInMiliseconds(MusicScore::stepPeriod(_tempo));
    if (_tempoField)
        _tempoField->mainElement()->setText(QString::number(_tempo));
}

void StepSequencerDocClass_491::showPlaying(bool playing)
{
    if (_playStop)
        _playStop->setSelectedItem(playing ? 0 : 1);
}

// Makes the sequence anew from the score at each press, so notes changed since the last run are
// heard. It does not set sequencePosition; rewind() and the slider do.
void StepSequencerDocClass_491::play()
{
    if (!_built)
        return;
    // A run that has ended without looping goes on from its end: one silent step, and it stops again. Back replays.
    _sequencer->mySequence = _score->score().sequence(MusicScore::noteTime(_tempo));
    _sequencer->play();
    showPlaying(true);
}

// Also answers the end of a run, closing, clearing and removal from the stage, so it may come when
// nothing plays or before there is a sequencer.
void StepSequencerDocClass_491::stop()
{
    if (_sequencer)
        _sequencer->stop();
    showPlaying(false);
}

void StepSequencerDocClass_491::back()
{
    stop();
    rewind();
}

// Score, playhead, slider and sequencer go to the start together; moving one alone would leave the
// picture and the sound apart.
void StepSequencerDocClass_491::rewind()
{
    if (!_built)
        return;
    scrollTo(0);
    _score->setPlayhead(0);
    _handle->setXvalue(0);
    _sequencer->sequencePosition = 0;
}

void StepSequencerDocClass_491::scrollTo(double offset)
{
    _score->setOffset(offset);
}

void StepSequencerDocClass_491::step(int column)
{
    // A loop comes round to the start only as its first column sounds, so that its last one is seen for its time.
    if (column == 0 && _score->offset() > 0) {
        scrollTo(0);
        _handle->setXvalue(0);
    }
    _score->setPlayhead(column);
    // Past FOLLOW_COLUMN the score scrolls along, so the sounding column stays in place on screen:
    // three columns past it is an offset of three cells. At MAX_OFFSET the score rests and only
    // the playhead moves on.
    if (column > FOLLOW_COLUMN && _score->offset() < ScoreView::MAX_OFFSET) {
        scrollTo((column - FOLLOW_COLUMN) * ScoreView::CELL);
        // Reads the offset back from the score rather than using the one asked for, so the slider
        // shows where the score came to rest.
        _handle->setXvalue(_score->offset() / ScoreView::MAX_OFFSET);
    }
}

void StepSequencerDocClass_491::ended()
{
    if (_loop) {
        // Only the sequencer goes back here; step() scrolls the score when column 0 sounds.
        _sequencer->sequencePosition = 0;
        return;
    }
    stop();
}

void StepSequencerDocClass_491::handleMoved(double fraction)
{
    scrollTo(fraction * ScoreView::MAX_OFFSET);
    // Rounds up to the first column that is wholly in view: an offset of 2.5 cells gives column 3.
    const int column = static_cast<int>(std::ceil(_score->offset() / ScoreView::CELL));
    _score->setPlayhead(column);
    _sequencer->sequencePosition = column;
}

void StepSequencerDocClass_491::toggleLoop()
{
    _loop = !_loop;
    _loopButton->setChecked(_loop);
}

void StepSequencerDocClass_491::askClear()
{
    // A second press replaces the open question, so the tool has one alert at most on the stage.
    if (_alert)
        ZdAlert::removeAlert(_alert);
    _alert = ZdAlert::show({.stage = stage(),
                            .title = lang->get("alleswissen"),
                            .buttons = {{lang->get("ja"), Callback<void()>{this,
                                                                           [this] {
                                                                               // The answer reaches the tool, though
                                                                               // the question stands over the stage.
                                                                               noteReached();
                                                                               _alert.reset();
                                                                               clearScore();
                                                                           }}},
                                        {lang->get("nee"), Callback<void()>{this, [this] { _alert.reset(); }}}}});
}

void StepSequencerDocClass_491::clearScore()
{
    // Playing ends first, as the running sequence was made from the notes being cleared.
    stop();
    if (_score)
        _score->clear();
}

void StepSequencerDocClass_491::chooseSong(int index)
{
    if (!_built || index < 0 || index >= static_cast<int>(_songs.size()))
        return;
    const Song& song = _songs.at(std::size_t(index));
    showSongTitle(song.title);
    _songList->close();
    // The old run stops and goes to the start before the new score is loaded, and the tempo is set
    // before play(), which reckons the note lengths from it.
    stop();
    rewind();
    _score->load(song.score);
    setTempo(song.tempo);
    play();
}

void StepSequencerDocClass_491::showSongTitle(const QString& title)
{
    // The closed list is narrow and its arrow stands on the field: a long title is shortened before the arrow.
    const auto field = _songList->txtLabel()->textField();
    // With the field at x 5, for example, 120 - 29 - 5 leaves 86 px.
    const double room = SONG_LIST_WIDTH - SONG_ARROW_ROOM - field->x();
    QString shown = title;
    _songList->setLabelText(shown);
    // Drops one character at a time and measures with the ellipsis in place; at least one
    // character is kept. Trimming avoids a space before the ellipsis.
    while (shown.size() > 1 && field->textWidth() > room) {
        shown.chop(1);
        _songList->setLabelText(shown.trimmed() + QChar(0x2026));
    }
}

void StepSequencerDocClass_491::keyPressed(const QString& note, DisplayObject& key)
{
    _noteLabel->find<TextField>("note")->setText(MusicScore::displayName(note));
    // Measured in _content, the label's parent, because the key lies deeper.
    const QRectF bounds = key.getBounds(_content);
    _noteLabel->setPosition(bounds.right() + LABEL_GAP, bounds.center().y());
    // A fade left from the last key would go on and hide the new label. The label then stays for
    // 500 ms and fades over 800 ms.
    Tween::killTweensOf(_noteLabel);
    _noteLabel->setAlpha(1);
    _noteLabel->setVisible(true);
    Tween::to(_noteLabel, LABEL_FADE, {.autoAlpha = 0, .delay = LABEL_HOLD});
}

void StepSequencerDocClass_491::closeTool()
{
    stop();
    ToolAppBase::closeTool();
}

void StepSequencerDocClass_491::destroy()
{
    // The listeners go first, so that taking the display apart no longer calls stop() on parts
    // already destroyed.
    removeEventListeners(this);
    // The question stands on the stage and not in the tool, so it must be taken away separately.
    if (_alert)
        ZdAlert::removeAlert(std::exchange(_alert, {}));
    // A key pressed shortly before leaves a fade running for up to 1.3 s.
    if (_noteLabel)
        Tween::killTweensOf(_noteLabel);
    destroyAll({_clearButton, _backButton, _playButton, _stopButton, _loopButton, _playStop, _tempoField, _songList,
                _volume, _row});
    // The keyboard and the sequencer share the sound bank; it lets go once.
    destroyAll({_sequencer, _keyboard, _handle, _score, _loading, _progressBar});
    if (_content)
        _content->removeChildren();
    ToolAppBase::destroy();
}

} // namespace vistrel
