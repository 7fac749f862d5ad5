/*
 * Runs a memory game in which a growing row of buttons lights up and the pupil presses it back,
 * alone or in turn with others. appInit builds the widgets once; start then moves between the
 * stopped, playing and finish view modes. In a turn addRandomValue lengthens the row, playSequence
 * schedules the flashes with newTurn after them, and onButtonClick hands a press to _game, which
 * tells whether to wait, repeat a longer row or end the turn. Scheduled calls wait in _pending,
 * and leaving a playback goes through cancelPending. Only the options are saved, not a game in
 * progress.
 */
#include "tools/simon/SimonDocClass_591.h"

#include "core/style/BaseStyles.h"
#include "platform/display/Shape.h"
#include "platform/display/Stage.h"
#include "platform/media/Sound.h"
#include "platform/time/Clock.h"
#include "platform/tween/Tween.h"
#include "toolFramework/TabletToolLoader.h"
#include "tools/simon/view/SimonButton.h"
#include "tools/simon/view/SimonFinishView.h"
#include "widgets/assets/Icons.h"
#include "widgets/audio/SamplePlayer.h"
#include "widgets/draw/DrawRoundedBox.h"
#include "widgets/ui/alerts/ZdAlert.h"
#include "widgets/ui/buttons/ZdButton.h"
#include "widgets/ui/choices/ZdRadioButton.h"
#include "widgets/ui/choices/ZdRadioGroup.h"
#include "widgets/ui/imageButtons/ZdButtonImage.h"
#include "widgets/ui/labels/ZdLabelSizeColor.h"
#include "widgets/ui/practice/ZdScoreView.h"
#include "widgets/ui/windows/ZdSlideout.h"

#include <cmath>

namespace vistrel {

namespace {

constexpr double WIDTH = 850;
// One note for each button id, in id order. With four buttons only the first four are heard; id 5
// on the board of eight plays "c2".
constexpr std::array<const char*, 8> NOTES{"a", "c", "e", "g", "a2", "c2", "e2", "g2"};
constexpr double PLAYER_WIDTH = 120;
constexpr double PLAYER_HEIGHT = 100;
constexpr double PLAYER_MARGIN = 42;
constexpr double MENU_BUTTON = 27;
constexpr double RIGHT_GROUP = 730;
constexpr double PANEL_RIGHT = 849;
constexpr double PANEL_TOP = 37;
constexpr double PANEL_HEIGHT = 457;
constexpr double COLUMN_GAP = 30;
constexpr double LABEL_WIDTH = 200;
constexpr double RADIO_GAP = 5;
constexpr double PALETTE_GAP = 30;
/// Keeps the radio buttons and the frame of the chosen palette off the panel's left edge.
constexpr double OPTIONS_INSET = 10;

Duration seconds(double value)
{
    return std::chrono::duration<double>(value);
}

} // namespace

void registerSimon()
{
    TabletToolLoader::add<SimonDocClass_591>(591);
}

SimonDocClass_591::SimonDocClass_591()
{
    _checkForInfo = true;
}

// The order of the build steps matters: buildButtons puts its buttons in the holder that
// buildBoard makes, and buildOptions links its panel to the settings button that buildMenu makes.
// A second call returns at once, as it would otherwise add every widget again.
void SimonDocClass_591::appInit()
{
    if (std::exchange(_appInitialized, true))
        return;
    _sounds = make<SamplePlayer>();
    // The sounds are stored under the button id as text, "0" to "7", the key that playSound asks
    // for.
    for (std::size_t id = 0; id < NOTES.size(); ++id)
        _sounds->addSound(QString::number(id), assetLibrary->instanceSound(QString("simon_note_") + NOTES.at(id)));
    buildBoard();
    buildMenu();
    buildOptions();
    buildButtons();
    showPlayers();
    refreshHighlights();
}

void SimonDocClass_591::buildBoard()
{
    _title = _app->addChild(make<ZdLabelSizeColor>(lang->get("toolTitle"), 30, BaseStyles::colorBlue));
    _title->setPosition(std::floor((WIDTH - _title->width()) / 2), std::floor(19 - _title->height() / 2));
    _boxes = _app->addChild(make<Shape>());
    DrawRoundedBox::drawContentBox(_boxes->graphics(), {0, 38, WIDTH, 457}, {.rounding = 4});
    DrawRoundedBox::drawContentBox(_boxes->graphics(), {25, 63, 800, 405},
                                   {.color = BaseStyles::colorBlue_15, .rounding = 4});
    _buttonHolder = _app->addChild(make<Sprite>());
    _turnPanel = _app->addChild(make<ZdScoreView>(92, 55));
    _turnPanel->setPosition(std::floor((WIDTH - 92) / 2), 80);
    _turnPanel->setActive(true);
    // The panels of the right column start at 850 - 120 - 42 = 688 and those of the bottom row at
    // 451 - 100 = 351. Players fill the corners from left to right, the top row first.
    const double right = WIDTH - PLAYER_WIDTH - PLAYER_MARGIN, bottom = 451 - PLAYER_HEIGHT;
    const std::array<QPointF, SimonGame::MAX_PLAYERS> places{
        {{PLAYER_MARGIN, 80}, {right, 80}, {PLAYER_MARGIN, bottom}, {right, bottom}}};
    for (std::size_t player = 0; player < _scorePlayers.size(); ++player) {
        _scorePlayers.at(player) =
            _app->addChild(make<ZdScoreView>(PLAYER_WIDTH, PLAYER_HEIGHT, playerName(int(player))));
        _scorePlayers.at(player)->setPosition(places.at(player));
    }
    // Added last, so that it lies over the board, and hidden until showWinnerScreen has winners to
    // show.
    _finishView = _app->addChild(make<SimonFinishView>(assetLibrary));
    _finishView->setVisible(false);
}

void SimonDocClass_591::buildMenu()
{
    _startButton = _menu->addChild(
        make<ZdButton>({.label = lang->get("start"), .width = 100, .onClick = {this, &SimonDocClass_591::start}}));
    _startButton->setName("startButton");
    // Makes one half of the sound switch. `on` is the state in which the button is shown, so a
    // click sets the opposite state and swaps the two buttons. The click handler reads both
    // members only when it runs, by which time both have been set.
    const auto soundButton = [this](const char* icon, bool on) {
        const auto button = _menu->addChild(make<ZdButton>({.width = MENU_BUTTON,
                                                            .icon = toolBridge->getIcon(icon, BaseStyles::colorWhite),
                                                            .onClick = {this, [this, on] {
                                                                            _soundEnabled = !on;
                                                                            _soundOnButton->setVisible(_soundEnabled);
                                                                            _soundOffButton->setVisible(!_soundEnabled);
                                                                            // Switching off also cuts the note that is sounding;
                                                                            // playSound only keeps later notes from starting.
                                                                            if (!_soundEnabled)
                                                                                _sounds->stop();
                                                                        }}}));
        button->setName(on ? "soundOn" : "soundOff");
        return button;
    };
    _soundOnButton = soundButton(Icons::ICONSOUNDON, true);
    _soundOffButton = soundButton(Icons::ICONSOUNDOFF, false);
    _soundOffButton->setVisible(false);
    _settingsButton =
        _menu->addChild(make<ZdButton>({.width = MENU_BUTTON,
                                        .icon = toolBridge->getIcon(Icons::ICONSETTINGS, BaseStyles::colorWhite),
                                        .onClick = {this, &SimonDocClass_591::settingsClicked}}));
    _settingsButton->setName("settingsButton");
    // The right group: the information button first, where there is one, then sound and settings, each in its own
    // place whether or not the information button is there.
    if (const auto info = _menu->getChildByName("info"))
        info->setX(RIGHT_GROUP);
    // Both sound buttons share x 760, since only one of them is visible at a time.
    _soundOnButton->setX(RIGHT_GROUP + 30);
    _soundOffButton->setX(RIGHT_GROUP + 30);
    _settingsButton->setX(RIGHT_GROUP + 60);
}

Ref<ZdLabelSizeColor> SimonDocClass_591::optionLabel(Sprite& content, const char* key, QPointF at)
{
    const auto label = content.addChild(make<ZdLabelSizeColor>(
        ZdLabelSizeColor::Options{.text = lang->get(key), .size = 14, .width = LABEL_WIDTH, .bold = false}));
    label->setPosition(at);
    return label;
}

// Stacks one radio button per label downwards from `at` and reports the lower edge of the last one
// in `bottom`. With two buttons 20 high from y 30, they stand at 30 and 55, y ends at 80 and
// bottom becomes 75. The group numbers its choices by position, not by label, so the options hold
// 0 for the first button, whatever it says.
Ref<ZdRadioGroup> SimonDocClass_591::radioColumn(Sprite& content, const QStringList& labels, QPointF at, double& bottom,
                                                 Callback<void()> onUpdate)
{
    const auto group = make<ZdRadioGroup>(std::move(onUpdate));
    double y = at.y();
    for (const QString& text : labels) {
        const auto button = content.addChild(make<ZdRadioButton>(text));
        button->setName("radio " + text);
        button->setPosition(at.x(), y);
        y += button->height() + RADIO_GAP;
        group->addItem(button);
    }
    bottom = y - RADIO_GAP;
    return group;
}

// Lays out the panel in two columns with the palettes below them. The left column starts at 10 and
// the right one at 10 + 200 + 30 = 240, which makes the content 440 wide and the panel 460.
void SimonDocClass_591::buildOptions()
{
    _optionsContent = make<Sprite>();
    Sprite& content = *_optionsContent;
    const double left = OPTIONS_INSET;
    double y = optionLabel(content, "nrOfButtons", {left, 0})->height() + RADIO_GAP;
    double bottom = 0;
    // nrOfButtons receives the position of the choice, 0 for "4" and 1 for "8"; code that needs
    // the real count asks _options.buttons(). The board is rebuilt at once, because the number of
    // buttons is fixed when they are made.
    _buttonsGroup = radioColumn(content, {"4", "8"}, {left, y}, bottom, {this, [this] {
                                                                             _options.nrOfButtons =
                                                                                 _buttonsGroup->selectedId();
                                                                             buildButtons();
                                                                         }});
    y = bottom + 30;
    y += optionLabel(content, "level", {left, y})->height() + RADIO_GAP;
    // `bottom` is overwritten here, so from now on it marks the end of the level group, the lowest
    // point of the left column.
    _levelGroup = radioColumn(content, {"1", "2", "3"}, {left, y}, bottom,
                              {this, [this] { _options.level = _levelGroup->selectedId(); }});
    const double rightColumn = left + LABEL_WIDTH + COLUMN_GAP;
    // `right` is a y, the height at which the radio buttons of the right column begin.
    double right = optionLabel(content, "nrOfPlayers", {rightColumn, 0})->height() + RADIO_GAP;
    double rightBottom = 0;
    _playersGroup = radioColumn(content, {"1", "2", "3", "4"}, {rightColumn, right}, rightBottom,
                                {this, [this] {
                                     _options.nrOfPlayers = _playersGroup->selectedId();
                                     showPlayers();
                                 }});
    const double contentWidth = rightColumn + LABEL_WIDTH;
    // The dividing line is measured from the left column, which is the longer one: two labels and
    // five buttons against one label and four buttons.
    y = bottom + 20;
    const auto line = content.addChild(make<Shape>());
    line->graphics().beginFill(BaseStyles::colorBlue);
    line->graphics().drawRect(left, y, contentWidth - left - 5, 1);
    line->graphics().endFill();
    y += 1 + 10;
    y += optionLabel(content, "colorPalette", {left, y})->height() + 10;
    double x = left;
    for (std::size_t palette = 0; palette < _paletteButtons.size(); ++palette) {
        const auto button = content.addChild(make<ZdButtonImage>(
            {.image = assetLibrary->instanceSprite(QString("simon_colorPalette%1").arg(palette + 1)),
             .onClick = {this, [this, palette] { choosePalette(int(palette)); }}}));
        button->setName(QString("palette%1").arg(palette));
        button->setPosition(x, y);
        x += button->width() + PALETTE_GAP;
        _paletteButtons.at(palette) = button;
    }
    _paletteButtons.at(0)->selectForce(true);
    // Each group starts on its first choice: four buttons, level 1 and one player.
    for (const auto& group : {_buttonsGroup, _levelGroup, _playersGroup})
        group->selectItem(0);

    const double width = contentWidth + 20;
    _optionsPanel = _app->addChild(make<ZdSlideout>({.content = _optionsContent,
                                                     .openFrom = ZdSlideout::Side::Right,
                                                     .width = width,
                                                     .height = PANEL_HEIGHT,
                                                     .title = lang->get("optionsTitle"),
                                                     .cornerSize = 2}));
    // Placed by its right edge: 849 - 460 puts the panel at x 389.
    _optionsPanel->setPosition(PANEL_RIGHT - width, PANEL_TOP);
    _optionsPanel->setLinkedButton(_settingsButton);
    _optionsPanel->setCloseOnClickOutsideContent(Ref<DisplayObjectContainer>(this));
}

// A single player is called just by the word for player; with more players each gets a number
// counted from 1, so player 0 becomes "player 1" in the language of the program.
QString SimonDocClass_591::playerName(int player) const
{
    const QString name = lang->get("player");
    return player == 0 && _options.players() == 1 ? name : name + " " + QString::number(player + 1);
}

void SimonDocClass_591::showPlayers()
{
    for (std::size_t player = 0; player < _scorePlayers.size(); ++player)
        _scorePlayers.at(player)->setVisible(int(player) < _options.players());
    // Only the first name depends on the number of players, so the other panels keep the name they
    // were built with.
    _scorePlayers.at(0)->setPlayerName(playerName(0));
}

// The index is clamped first because it may come from a saved document as well as from a click,
// and it goes into the asset names of the buttons. Marking every palette button anew leaves
// exactly one chosen.
void SimonDocClass_591::choosePalette(int palette)
{
    _options.colorPalette = std::clamp(palette, 0, SimonOptions::PALETTES - 1);
    for (std::size_t index = 0; index < _paletteButtons.size(); ++index)
        _paletteButtons.at(index)->selectForce(int(index) == _options.colorPalette);
    buildButtons();
}

// Replaces the whole set, since a button receives its two pictures when it is made. Ids are handed
// out in the order of the vector, so a button's id is also its index in _buttons, and playSequence
// relies on that.
void SimonDocClass_591::buildButtons()
{
    for (const auto& button : _buttons) {
        button->destroy();
        button->removeFromParent();
    }
    _buttons.clear();
    for (int id = 0; id < _options.buttons(); ++id) {
        // There is art for four colours, which the second four buttons repeat: in palette 0, id 5
        // uses simon_button_0_1_off and simon_button_0_1_on.
        const QString art = QString("simon_button_%1_%2_").arg(_options.colorPalette).arg(id % 4);
        const auto button = _buttonHolder->addChild(make<SimonButton>(
            Weak<SimonDocClass_591>(this), id, assetLibrary->instanceSprite(art + "off"),
            assetLibrary->instanceSprite(art + "on"), Callback<void(int)>{this, &SimonDocClass_591::onButtonClick}));
        button->setName(QString("simonButton%1").arg(id));
        button->setPosition(BUTTON_POSITIONS.at(std::size_t(id)));
        _buttons.push_back(button);
    }
}

// The switch is read at every note, so turning the sound on or off during a playback counts from
// the next note.
void SimonDocClass_591::playSound(int id)
{
    if (_soundEnabled && _sounds)
        _sounds->play(QString::number(id));
}

// The mode is also the index of the start button's text, so the values of the modes and the order
// of LABELS have to agree. A new mode needs its own label, or at() throws.
void SimonDocClass_591::setMode(int mode)
{
    _mode = mode;
    static constexpr std::array<const char*, 3> LABELS{"start", "stop", "alertContinue"};
    _startButton->setLabelText(lang->get(LABELS.at(std::size_t(mode))));
}

void SimonDocClass_591::setButtonsActive(bool active)
{
    for (const auto& button : _buttons)
        button->setButtonActive(active);
}

void SimonDocClass_591::refreshHighlights()
{
    // Outside a game no panel is lit, even though _game still has a current player. Any change of
    // mode or player therefore has to be followed by a call to this method.
    for (std::size_t player = 0; player < _scorePlayers.size(); ++player)
        _scorePlayers.at(player)->setActive(_mode == PLAYING && int(player) == _game.currentPlayer());
}

// Serves both the start button and the button of the alert after a mistake. What it does depends
// on the mode: it ends a running game, begins a turn when stopped, and otherwise leaves the finish
// view.
void SimonDocClass_591::start()
{
    switch (_mode) {
    case PLAYING:
        showWinnerScreen();
        break;
    case STOPPED:
        setMode(PLAYING);
        addRandomValue();
        playSequence();
        break;
    default:
        hideWinnerScreen();
        break;
    }
    refreshHighlights();
}

// A turn grows by one step on the first level and by three on the third, as level counts from 0.
void SimonDocClass_591::addRandomValue()
{
    // With four buttons a draw of 0.99 gives int(3.96) = 3. A draw of exactly 1 would give 4, one
    // past the last id, which the min brings back to 3.
    _game.addSteps(_options.level + 1, _options.buttons(),
                   [](int count) { return std::min(int(Random::next() * count), count - 1); });
}

// Schedules the whole row at once instead of letting one flash start the next. The buttons stay
// inactive until newTurn, so a press cannot come in the middle of the playback.
void SimonDocClass_591::playSequence()
{
    _turnPanel->setActive(false);
    setButtonsActive(false);
    // Calls from an earlier playback would flash among the new ones, and an old newTurn would open
    // the input too early.
    cancelPending();
    const std::vector<int>& sequence = _game.sequence();
    for (std::size_t step = 0; step < sequence.size(); ++step) {
        const int id = sequence.at(step);
        _pending.push_back(EventLoop::delayedCall(
            seconds(_game.stepAt(int(step))), {this, [this, id] {
                                                   // Checked again when the call runs, because the mode
                                                   // or the number of buttons may have changed since it
                                                   // was scheduled.
                                                   if (_mode == PLAYING && id < int(_buttons.size()))
                                                       _buttons.at(std::size_t(id))->doAnimate(_game.flashDuration());
                                               }}));
    }
    _pending.push_back(EventLoop::delayedCall(seconds(_game.inputAt()), {this, &SimonDocClass_591::newTurn}));
}

void SimonDocClass_591::newTurn()
{
    if (_mode != PLAYING)
        return;
    _turnPanel->setActive(true);
    // The game is opened for input before the buttons are, so that it is ready for the first
    // press.
    _game.openInput();
    setButtonsActive(true);
}

void SimonDocClass_591::onButtonClick(int id)
{
    if (_mode != PLAYING)
        return;
    // press gets the same number of steps that addRandomValue adds for the level. After an
    // expected press that does not complete the row there is nothing to do but wait for the next
    // one.
    switch (_game.press(id, _options.level + 1)) {
    case SimonGame::Press::Wrong:
        onWrongAction();
        break;
    case SimonGame::Press::Repeated:
        _turnPanel->setScore(_game.score());
        // The turn panel follows the running score, while a player's own panel changes only on a
        // new high score and so keeps the best result.
        if (_game.newHighScore())
            _scorePlayers.at(std::size_t(_game.currentPlayer()))->setScore(_game.score());
        addRandomValue();
        playSequence();
        break;
    case SimonGame::Press::Expected:
        break;
    }
}

// Ends the turn after a wrong press. The text is put together first, while _game still points at
// the player who made the mistake; nextPlayer comes further down.
void SimonDocClass_591::onWrongAction()
{
    QString description = lang->get(_game.newHighScore() ? "alertDescriptionGood" : "alertDescriptionWrong");
    description += "<br><br>";
    // The turn wraps round: with three players, player index 2 is followed by (2 + 1) % 3 = 0,
    // which the message shows as 1.
    const int next = (_game.currentPlayer() + 1) % _options.players();
    description += _options.players() == 1
                       ? lang->get("alertDescriptionTryAgain")
                       : lang->get("alertDescription2").replace("[playerId]", QString::number(next + 1));
    // The question from settingsClicked may still be open, and _alert can hold only one alert.
    if (_alert)
        ZdAlert::removeAlert(_alert);
    _alert = ZdAlert::show({.stage = stage(),
                            .title = lang->get("alertTitle"),
                            .description = description,
                            .descriptionWidth = 320,
                            .buttons = {{lang->get("alertContinue"), Callback<void()>{this, [this] {
                                                                                          _alert.reset();
                                                                                          start();
                                                                                      }}}}});
    // The alert's button calls start, which begins the next turn only from the stopped mode; in
    // the playing mode it would end the game.
    setMode(STOPPED);
    cancelPending();
    _game.nextPlayer(_options.players());
    _turnPanel->setScore(0);
    setButtonsActive(false);
    refreshHighlights();
}

// Ends a game that is stopped by hand. With one player there is nobody to compare with, so winners
// stays empty and the game is simply reset, as it also is when the finish view reports that it has
// nothing to show.
void SimonDocClass_591::showWinnerScreen()
{
    const std::vector<int> winners = _options.players() >= 2 ? _game.winners(_options.players()) : std::vector<int>{};
    QStringList names;
    // Names are gathered for all the panels, hidden ones too, so that a winner's number can serve
    // as an index into the list.
    for (int player = 0; player < SimonGame::MAX_PLAYERS; ++player)
        names.append(_scorePlayers.at(std::size_t(player))->playerName());
    if (!winners.empty() && _finishView->showWinners(winners, names)) {
        cancelPending();
        setMode(FINISHVIEW);
        setButtonsActive(false);
        _buttonHolder->setVisible(false);
        _turnPanel->setVisible(false);
        return;
    }
    reset();
}

// Brings the board back with a fade of half a second and clears the game that the finish view was
// still showing.
void SimonDocClass_591::hideWinnerScreen()
{
    for (const Ref<DisplayObject>& shown : {Ref<DisplayObject>(_buttonHolder), Ref<DisplayObject>(_turnPanel)}) {
        shown->setVisible(true);
        shown->setAlpha(0);
        Tween::to(shown, 0.5s, {.alpha = 1});
    }
    _finishView->setVisible(false);
    // The mode has to change before reset is called: in the finish view mode reset calls this
    // method, and the two would call each other without end.
    setMode(STOPPED);
    reset();
}

// Returns to an empty, stopped game from any mode. From the finish view it takes the way through
// hideWinnerScreen, which restores the board and then calls reset again in the stopped mode.
void SimonDocClass_591::reset()
{
    if (_mode == FINISHVIEW)
        return hideWinnerScreen();
    setMode(STOPPED);
    setButtonsActive(false);
    cancelPending();
    _game.reset();
    for (const auto& panel : _scorePlayers)
        panel->setScore(0);
    _turnPanel->setScore(0);
    refreshHighlights();
}

// _pending also keeps the ids of calls that have already run, as nothing removes them one by one;
// the list is emptied only here.
void SimonDocClass_591::cancelPending()
{
    for (const EventLoop::CallId call : _pending)
        EventLoop::cancel(call);
    _pending.clear();
}

// Opening the options ends the game, so outside the stopped mode the teacher is asked first. "No"
// only lets go of the alert and leaves the game as it was.
void SimonDocClass_591::settingsClicked()
{
    if (_mode == STOPPED)
        return openOptions();
    if (_alert)
        ZdAlert::removeAlert(_alert);
    _alert = ZdAlert::show({.stage = stage(),
                            .title = lang->get("alertOptions"),
                            .description = lang->get("alertOptionsDesc"),
                            .descriptionWidth = 320,
                            .buttons = {{lang->get("yes"), Callback<void()>{this,
                                                                            [this] {
                                                                                _alert.reset();
                                                                                openOptions();
                                                                            }}},
                                        {lang->get("no"), Callback<void()>{this, [this] { _alert.reset(); }}}}});
}

void SimonDocClass_591::openOptions()
{
    // Resetting first means the options change only while the game is stopped. Otherwise going
    // from eight buttons to four could leave a row with ids that no longer have a button.
    reset();
    _optionsPanel->toggleSlide();
}

QString SimonDocClass_591::saveState()
{
    return jsonObjectToXMLstring(_options.save());
}

void SimonDocClass_591::setLoadedData(const Xml& state)
{
    applyOptions(SimonOptions::read(XMLtoJsonObject(state), _options));
}

// Needs the widgets from appInit. The three radio choices are not written to _options here; that
// is left to the groups' callbacks, the same way a click takes. choosePalette stores the palette
// itself.
void SimonDocClass_591::applyOptions(const SimonOptions& options)
{
    _buttonsGroup->selectItem(options.nrOfButtons);
    _playersGroup->selectItem(options.nrOfPlayers);
    _levelGroup->selectItem(options.level);
    choosePalette(options.colorPalette);
}

void SimonDocClass_591::closeTool()
{
    if (_sounds)
        _sounds->stop();
    // An alert left open would start a turn on a tool that has gone to the trash.
    if (_alert) {
        ZdAlert::removeAlert(_alert);
        _alert.reset();
    }
    // reset works on widgets that appInit builds, so it is skipped for a tool that never got that
    // far.
    if (_appInitialized && _startButton)
        reset();
    ToolAppBase::closeTool();
}

// Scheduled calls go first, so that none can reach a button that has been destroyed, and the base
// class goes last. The checks for null let a tool be destroyed before appInit has built its
// widgets.
void SimonDocClass_591::destroy()
{
    cancelPending();
    if (_alert) {
        ZdAlert::removeAlert(_alert);
        _alert.reset();
    }
    if (_sounds) {
        _sounds->stop();
        _sounds->destroy();
    }
    for (const auto& button : _buttons)
        button->destroy();
    _buttons.clear();
    for (const auto& button : _paletteButtons)
        if (button)
            button->destroy();
    for (const auto& group : {_buttonsGroup, _levelGroup, _playersGroup})
        if (group)
            group->destroy();
    if (_optionsPanel)
        _optionsPanel->destroy();
    if (_finishView)
        _finishView->destroy();
    for (const auto& panel : _scorePlayers)
        if (panel)
            panel->destroy();
    if (_turnPanel)
        _turnPanel->destroy();
    for (const auto& button : {_startButton, _soundOnButton, _soundOffButton})
        if (button)
            button->destroy();
    ToolAppBase::destroy();
}

} // namespace vistrel
