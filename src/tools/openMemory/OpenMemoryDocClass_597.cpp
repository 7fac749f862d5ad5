/*
 * Runs a memory card game with an editor and a play view that share one deck and one settings
 * object. Lesson state, files and presets all go through loadJson, which fills settings and deck;
 * for a game saved while running, editorViewLoadedCallback then switches to play once the editor
 * has built its view. From that moment until Start is pressed, _restoring and _loaded hold the
 * saved turn and time, and saveState writes those in place of the game's own. appInit has to come
 * first, because it builds the parts that the buttons and load callbacks use.
 */
#include "tools/openMemory/OpenMemoryDocClass_597.h"

#include "core/interfaces/media/IMediaController.h"
#include "core/interfaces/media/ISoundController.h"
#include "core/interfaces/notifications/INotificationController.h"
#include "core/models/FileDataModel.h"
#include "core/style/BaseStyles.h"
#include "core/util/display/BitmapUtils.h"
#include "platform/data/Json.h"
#include "platform/data/Values.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Stage.h"
#include "platform/graphics/BitmapData.h"
#include "platform/text/TextField.h"
#include "platform/time/Clock.h"
#include "toolFramework/TabletToolLoader.h"
#include "tools/openMemory/models/DeckController.h"
#include "tools/openMemory/views/EditorView.h"
#include "tools/openMemory/views/GameView.h"
#include "widgets/assets/Icons.h"
#include "widgets/ui/alerts/ZdAlert.h"
#include "widgets/ui/buttons/ZdButton.h"
#include "widgets/ui/combos/ZdComboBox.h"
#include "widgets/ui/combos/ZdComboBoxItems.h"
#include "widgets/ui/flyouts/ZdFlyoutArea.h"
#include "widgets/ui/info/ZdLoadSaveToolfileDialog.h"
#include "widgets/ui/labels/ZdLabelSizeColor.h"
#include "widgets/ui/windows/ZdSlideout.h"

#include <QDir>
#include <QPainter>

#include <stdexcept>

namespace vistrel {

using openMemory::DeckController;
using openMemory::EditorView;
using openMemory::GameView;
using openMemory::MemoryConfig;
using openMemory::MemoryState;

void registerOpenMemory()
{
    TabletToolLoader::add<OpenMemoryDocClass_597>(597);
}

namespace {

// Goes into the sound group name only; registerOpenMemory spells out its own 597, so a new number
// has to be entered in both places.
constexpr int TOOL_ID = 597;
constexpr double MENU_BUTTON = 27, MENU_GAP = 5;

} // namespace

OpenMemoryDocClass_597::OpenMemoryDocClass_597()
{
    _checkForInfo = true;
}

void OpenMemoryDocClass_597::appInit()
{
    // A second call returns here, so the views, buttons and load/save hooks are not built twice.
    if (_initialised)
        return;
    setupLoadSave({.fileKind = FileTypes::FILEOPENMEMORY,
                   .saveData = {this, &OpenMemoryDocClass_597::saveState},
                   .toolIcon = toolBridge->getIcon("mcIconFlashcard", BaseStyles::defaultColorBlue),
                   .onXmlLoaded = {this, &OpenMemoryDocClass_597::onFileLoadComplete},
                   .onSaved = {this, &OpenMemoryDocClass_597::onSaveToolComplete},
                   .thumbnail = {this, &OpenMemoryDocClass_597::createThumb},
                   .describe = {this, &OpenMemoryDocClass_597::describe}});
    // The menu has to exist before layoutButtons, which reads _btSettings without a null check.
    setupTool();
    _btLoadSave = createLoadSaveButton();
    layoutButtons();
    _initialised = true;
    _editor->updateView();
    // Comes last because a file opened here can end up in loadJson, which needs the deck, both
    // views and the settings.
    openHandedFile();
}

void OpenMemoryDocClass_597::setupTool()
{
    // Builds a name such as 597_<milliseconds>_<random number>, so two open copies of the tool get
    // different groups and stopSounds silences only its own.
    _soundGroupID = QString("%1_%2_%3").arg(TOOL_ID).arg(Clock::millis()).arg(Random::next() * 10000);
    _settings = make<MemoryConfig>();
    _loading = make<ZdLoadSaveToolfileDialog>(ZdLoadSaveToolfileDialog::Options{
        .lang = lang,
        .animation = sharedAssetLibrary->instanceClip("sharedAssets_loadSave_animationLoading"),
        .saveCompletedGraphic = toolBridge->getIcon(Icons::ICONCHECK, BaseStyles::colorBlue),
        .toolIcon = toolBridge->getIcon("mcIconFlashcard", BaseStyles::defaultColorBlue)});
    _title = _app->addChild(make<ZdLabelSizeColor>(ZdLabelSizeColor::Options{.size = 25,
                                                                             .color = BaseStyles::colorBlue,
                                                                             .width = getFixedBounds().width(),
                                                                             .autoSize = AutoSize::Center,
                                                                             .align = TextAlign::Center}));
    setTitle(lang->get("toolTitle"));
    const auto box = _app->addChild(make<Sprite>());
    box->graphics().lineStyle(1, BaseStyles::colorBlue);
    box->graphics().beginFill(0xFFFFFF);
    box->graphics().drawRect(0, 41, 850, 450);
    box->graphics().endFill();
    // Has to precede the slideout, which is linked to the settings button made in buildMenu.
    buildMenu();
    // The order follows the dependencies: the deck takes the settings, and both views take the
    // deck.
    _deck = make<DeckController>(_settings, toolBridge->mediaController());
    _editor = _app->addChild(make<EditorView>(*this, lang, _deck));
    _editor->setY(62);
    _game = _app->addChild(make<GameView>(*this, lang, _deck));
    _game->setPosition(21, 62);
    // The tool opens in the editor. Visibility of the game view is also what the rest of the code
    // tests to tell play mode from edit mode.
    _game->setVisible(false);
    _slideout = _app->addChild(make<ZdSlideout>(ZdSlideout::Options{.openFrom = ZdSlideout::Side::Right,
                                                                    .width = 341,
                                                                    .height = 450,
                                                                    .title = lang->get("optionsTitle"),
                                                                    .cornerSize = 2}));
    // Lines the panel up with the right edge and with the white box, which also starts at y 41 and
    // is 450 high.
    _slideout->setPanelPosition({getFixedBounds().width() - 341, 41});
    _slideout->setCloseOnClickOutsideContent(_app);
    _slideout->setLinkedButton(_btSettings);
    fillMemoryPresets();
    _app->addChild(_slideout);
}

void OpenMemoryDocClass_597::setTitle(const QString& text)
{
    _titleText = text;
    _title->setText(text);
    // Centres the text on y 19 whatever its height: a title 30 high is placed at y 4. It must
    // follow setText, since the height depends on the text.
    _title->setY(19 - _title->height() / 2);
}

QString OpenMemoryDocClass_597::title() const
{
    return _titleText;
}

void OpenMemoryDocClass_597::buildMenu()
{
    _btStart = _menu->addChild(make<ZdButton>({.label = lang->get("start"),
                                               .width = 100,
                                               .onClick = {this, &OpenMemoryDocClass_597::btnStartClickedCallback}}));
    // Erasing needs a confirmation; the cancel button gets an empty callback, so it leaves the
    // deck alone.
    _btReset = _menu->addChild(make<ZdButton>(
        {.label = lang->get("reset"), .onClick = {this, [this] {
                                                      ask("alertEraseDesc", "buttonNew",
                                                          {this, &OpenMemoryDocClass_597::clearDeck}, "cancel", {});
                                                  }}}));
    _btEdit = _menu->addChild(
        make<ZdButton>({.label = lang->get("edit"), .onClick = {this, &OpenMemoryDocClass_597::editClicked}}));
    // Reset and edit share one spot at x 107. gotoPlayMode and gotoEditMode swap their visibility,
    // so the two never show together.
    for (const auto& button : {_btReset, _btEdit})
        button->setX(107);
    _btEdit->setVisible(false);
    _btSettings = _menu->addChild(make<ZdButton>({.width = MENU_BUTTON,
                                                  .icon = toolBridge->getIcon(Icons::ICONSETTINGS),
                                                  .onClick = {this, &OpenMemoryDocClass_597::settingsClicked}}));
    _btSettings->setVisible(false);
}

// Places the icon buttons from right to left, skipping those that are hidden or absent, so it has
// to run again after the settings button is shown or hidden. With a menu 850 wide, right starts at
// 820 and the buttons land at x 793, 761 and 729, each step being 27 plus a gap of 5.
void OpenMemoryDocClass_597::layoutButtons()
{
    // NOLINTNEXTLINE(bugprone-unchecked-optional-access): there is a menu only with its rectangle
    double right = menuRectangle->width() - 30;
    std::vector<Ref<DisplayObject>> row;
    if (_btSettings->visible())
        row.push_back(_btSettings);
    if (const auto info = _menu->getChildByName("info"))
        row.push_back(info);
    if (_btLoadSave)
        row.push_back(_btLoadSave);
    for (const auto& button : row) {
        button->setX(right - MENU_BUTTON);
        right -= MENU_BUTTON + MENU_GAP;
    }
    // The file flyout opens from where its button now stands.
    for (int i = 0; _btLoadSave && i < _menu->numChildren(); ++i) {
        if (const auto flyout = _menu->getChildAt(i).as<ZdFlyoutArea>())
            flyout->getRectangleFrom(_btLoadSave);
    }
}

void OpenMemoryDocClass_597::addToMenu(const Ref<DisplayObject>& item)
{
    _menu->addChild(item);
}

// Presets -----------------------------------------------------------------------------------------------------------

void OpenMemoryDocClass_597::fillMemoryPresets()
{
    // Without a configured list the combo box is never made, which is why other methods check
    // _presets before using it.
    const QString list = config.value("presetSets").toString();
    if (list.isEmpty())
        return;
    toolBridge->loadJSON(onlineLocationAssets() + toolBridge->locale() + "/" + list,
                         {this, &OpenMemoryDocClass_597::parsePresets}, {this, [this] { notify("presetsNotLoaded"); }});
}

void OpenMemoryDocClass_597::parsePresets(const QJsonValue& list)
{
    // Anything that is not an object with a "presets" array turns into an empty array here, so
    // malformed and empty lists get the same notice.
    const QJsonArray presets = list.toObject().value("presets").toArray();
    if (presets.isEmpty()) {
        notify("presetsNotLoaded");
        return;
    }
    // A repeated answer must not add a second combo box to the menu.
    if (_presets)
        return;
    _presets = _menu->addChild(
        make<ZdComboBox>(ZdComboBox::Options{.arrowIcon = toolBridge->getIcon(Icons::ICONARROWUP),
                                             .width = 184,
                                             .maxHeight = 27,
                                             .labelText = lang->get("preset"),
                                             .direction = ZdComboBox::Direction::Up,
                                             .onChange = {this, &OpenMemoryDocClass_597::loadPresetJSON}}));
    std::vector<Ref<IZdComboBoxItem>> items;
    for (const auto& entry : presets) {
        const auto item = make<ZdComboBoxTextDataItem>(toText(entry.toObject().value("name")), 182, 28);
        // The address travels with the item; loadPresetJSON reads it back from the selected one.
        item->data = entry.toObject().value("url");
        items.push_back(item);
    }
    _presets->addItems(items);
    // NOLINTNEXTLINE(bugprone-unchecked-optional-access): there is a menu only with its rectangle
    _presets->setX(std::floor((menuRectangle->width() - 184) / 2) - MENU_OFFSET);
    // The list arrives asynchronously, possibly after a restored game has already switched to play
    // mode, where the box has to stay hidden.
    _presets->setVisible(!_game->visible());
}

void OpenMemoryDocClass_597::loadPresetJSON()
{
    const auto chosen = _presets ? _presets->selectedItem().as<ZdComboBoxTextDataItem>() : nullptr;
    if (!chosen)
        return;
    // The address comes from a list: it must stay inside the tool's folder.
    const QString path = QDir::cleanPath(toolBridge->locale() + "/" + toText(chosen->data));
    if (path.startsWith("..") || path.startsWith('/') || path.contains(':'))
        return notify("presetNotLoaded");
    toolBridge->loadJSON(onlineLocationAssets() + path,
                         {this,
                          [this](const QJsonValue& preset) {
                              showLoading(true);
                              if (!loadJson(preset.toObject()))
                                  notify("presetNotLoaded");
                              // While a running game is being restored the dialog stays up;
                              // editorViewLoadedCallback takes it down once the editor is ready.
                              if (!_restoring)
                                  showLoading(false);
                          }},
                         {this, [this] { notify("presetNotLoaded"); }});
}

// Reading and writing -----------------------------------------------------------------------------------------------

void OpenMemoryDocClass_597::setLoadedData(const Xml& state)
{
    const QJsonObject object = XMLtoJsonObject(state);
    showLoading(true);
    if (!loadJson(object)) {
        showLoading(false);
        // A game that cannot be read stays in the lesson, with the notice that it could not be read, until the tool
        // is used, where the next save wrote the empty deck over it.
        if (!object.isEmpty())
            throw std::runtime_error("The open memory's state holds no game that it reads");
        notify("fileNotRead");
        return;
    }
    if (!_restoring)
        showLoading(false);
}

// Reads the file completely before touching the title, mode or deck. Both an exception and an
// empty result count as unreadable.
void OpenMemoryDocClass_597::onFileLoadComplete(const Xml& xml)
{
    std::optional<MemoryState> state;
    try {
        state = MemoryState::read(XMLtoJsonObject(xml), _settings->values);
    } catch (const std::exception&) {
        state.reset();
    }
    // A damaged file changes nothing, and Save keeps writing to the file it wrote to before.
    if (!state) {
        refuseLoadedFile();
        notify("fileNotRead");
        return;
    }
    if (const auto file = loadingFile())
        setTitle(file->title());
    if (_game->visible())
        gotoEditMode();
    showLoading(true);
    // Hands over the state already read, written back to JSON, so loadJson parses it a second time
    // and its own result is not checked here.
    loadJson(state->write());
    if (!_restoring)
        showLoading(false);
}

// Returns false before changing anything when the object cannot be read. On success it replaces
// settings and deck, and leaves _restoring telling the caller whether the switch to play mode is
// still to come.
bool OpenMemoryDocClass_597::loadJson(const QJsonObject& object)
{
    auto state = MemoryState::read(object, _settings->values);
    if (!state)
        return false;
    // Must happen before _restoring and _loaded are set below, because gotoEditMode clears both
    // through stopAndResetCurrentGame.
    if (_game->visible())
        gotoEditMode();
    _settings->values = state->settings;
    _deck->fillWithLoadData(state->deck, state->runningGame);
    _restoring = state->runningGame;
    if (_restoring) {
        // Set before updateView is called, since its callback does nothing but hide the dialog
        // when _loaded is empty.
        _loaded = state;
        _editor->updateView({this, &OpenMemoryDocClass_597::editorViewLoadedCallback});
    } else {
        _loaded.reset();
        _editor->updateView();
    }
    return true;
}

void OpenMemoryDocClass_597::editorViewLoadedCallback()
{
    showLoading(false);
    if (!_loaded)
        return;
    // A saved game whose cards turn out incomplete is not resumed: the restore is dropped and the
    // user stays in the editor with the notice.
    if (!_editor->mcCardEditView()->validateCards()) {
        _restoring = false;
        _loaded.reset();
        showIncomplete();
        return;
    }
    // Passing false keeps the card positions that came with the saved game; a new deal would lose
    // them.
    gotoPlayMode(false);
    // Turn and time are set after gotoPlayMode, because that call updates the game view.
    // _restoring stays true, so the next Start continues this game.
    _game->setActivePlayer(_loaded->currentPlayer);
    if (_settings->values.useTime)
        _game->setTimeElapsed(_loaded->timeElapsed);
}

QString OpenMemoryDocClass_597::saveState()
{
    // Asked while the teacher types a time, the tool leaves her field as it is.
    MemoryState state{.settings = _editor->settingsAsShown()};
    // A restored game that waits for the Start that continues it is still the game under way, where a save before
    // that Start wrote it as not running and the next reopen dealt afresh over its places, found pairs and time.
    const bool waiting = _restoring && _loaded;
    state.runningGame = waiting || (_game->visible() && _game->running());
    // The flag tells the deck whether to save for a game under way, so it has to be settled first.
    state.deck = _deck->getSaveData(state.runningGame);
    if (state.runningGame) {
        // While the restored game waits, turn and time come from _loaded. Start clears _loaded,
        // and from then on the game view's own values are written.
        state.currentPlayer = waiting ? _loaded->currentPlayer : _game->activePlayer();
        state.timeElapsed = waiting ? _loaded->timeElapsed : _game->timeElapsed();
    }
    return jsonObjectToXMLstring(state.write());
}

void OpenMemoryDocClass_597::describe(FileDataModel& file)
{
    // Asks for the deck as it is without a running game; with no words in use the file's
    // description is left untouched.
    const QStringList words = openMemory::usedWords(_deck->getSaveData(false));
    if (!words.isEmpty())
        file.description = lang->get("usedWords") + " " + words.join(", ");
}

void OpenMemoryDocClass_597::onSaveToolComplete(const Request& request)
{
    if (request && request->fileDataModel)
        setTitle(request->fileDataModel->title());
}

// Paints the logo and two tilted cards on an 800 by 450 image, keeps it in _thumbnail and returns
// it.
QImage OpenMemoryDocClass_597::createThumb()
{
    QImage image(800, 450, QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(QRgb(BaseStyles::colorBlue_50)));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setRenderHint(QPainter::Antialiasing);
    const auto holder = make<Sprite>();
    holder->addChild(assetLibrary->instanceSprite("memoryLogo"))->setScale(2);
    const QImage logo = BitmapUtils::objectToBitmap(holder)->bitmapData()->image();
    painter.drawImage(QPointF(400 - logo.width() / 2.0, 40), logo);
    const auto [first, second] = _editor->mcCardEditView()->generateBitmapsForThumbnail();
    // Draws one 200 by 200 card, moved and turned around its top left corner. Save and restore
    // keep that transform from carrying over to the next card. Without a face the card stays
    // white.
    const auto card = [&](const Ref<BitmapData>& face, QPointF corner, double turn) {
        painter.save();
        painter.translate(corner);
        painter.rotate(turn);
        painter.fillRect(QRectF(-2, 2, 200, 200), QColor(0, 0, 0, 51));
        painter.fillRect(QRectF(0, 0, 200, 200), Qt::black);
        // White covers the black square except along the slanted edges, where antialiasing lets a
        // thin dark rim show through.
        painter.fillRect(QRectF(0, 0, 200, 200), Qt::white);
        if (face && !face->image().isNull()) {
            const QImage& picture = face->image();
            // Fits the picture inside the card without distortion: one of 400 by 300 becomes 200
            // by 150 and is drawn 25 down from the top.
            const QSizeF size = QSizeF(picture.size()).scaled(200, 200, Qt::KeepAspectRatio);
            painter.drawImage(QRectF(QPointF((200 - size.width()) / 2, (200 - size.height()) / 2), size), picture);
        }
        painter.restore();
    };
    card(first, {204, 185}, -10);
    card(second, {410, 175}, 10);
    // The painter is ended by hand so that it is no longer active on the image when that is copied
    // and returned.
    painter.end();
    _thumbnail = image;
    return image;
}

// Modes and buttons -------------------------------------------------------------------------------------------------

void OpenMemoryDocClass_597::btnStartClickedCallback()
{
    if (!_game->visible()) {
        if (_editor->mcCardEditView()->validateCards())
            gotoPlayMode();
        else
            showIncomplete();
        return;
    }
    if (_game->running()) {
        // Paused before the question appears, so the game does not go on behind it; cancelling
        // resumes it.
        _game->pause();
        ask("alertRestartDesc", "buttonStop", {this, [this] { stopAndResetCurrentGame(); }}, "cancel",
            {this, [this] { _game->resume(); }});
        return;
    }
    if (_game->finished()) {
        _deck->generateCardPositions();
        _game->stop();
        _btStart->setLabelText(lang->get("start"));
        return;
    }
    if (_restoring) {
        _restoring = false;
        // The saved time has to be read before _loaded is cleared on the next line.
        const int elapsed = _loaded ? _loaded->timeElapsed : 0;
        _loaded.reset();
        // False marks a continued game, which goes on from the saved seconds count; the other
        // branch passes true for a fresh one.
        _game->start(false, elapsed);
    } else if (_editor->mcCardEditView()->validateCards()) {
        _game->start(true);
    } else {
        gotoEditMode();
        showIncomplete();
        return;
    }
    // The label changes only if the start really left a game running.
    if (_game->running())
        _btStart->setLabelText(lang->get("stop"));
}

void OpenMemoryDocClass_597::gotoPlayMode(bool newPositions)
{
    if (newPositions)
        _deck->generateCardPositions();
    const auto cards = _editor->mcCardEditView();
    // Text card bitmaps and the card back are prepared before the game view is updated further
    // down, so that it draws from current ones.
    cards->generateBitmapsForTextCards();
    if (_presets)
        _presets->setVisible(false);
    _editor->updateTimeSettings();
    _settings->setCardBack(cards->getCardBack());
    _editor->setVisible(false);
    _game->setVisible(true);
    _game->update();
    // The editor's settings panel is moved into the slideout for play mode; gotoEditMode calls
    // resetGameSettingsView when play ends.
    const auto panel = _editor->mcGameSettingsView();
    panel->mode = 1;
    panel->setPosition(0, 0);
    _slideout->setContent(panel);
    _btReset->setVisible(false);
    _btEdit->setVisible(true);
    _btSettings->setVisible(true);
    // Needed because the settings button has just appeared and takes the rightmost place.
    layoutButtons();
}

// Clearing _restoring and _loaded gives up a saved game for good: saveState no longer reports it
// as waiting, and the next Start is a fresh one.
void OpenMemoryDocClass_597::stopAndResetCurrentGame()
{
    _btStart->setLabelText(lang->get("start"));
    _restoring = false;
    _loaded.reset();
    _deck->generateCardPositions();
    _game->stop();
}

void OpenMemoryDocClass_597::gotoEditMode()
{
    _slideout->closeSlide();
    stopAndResetCurrentGame();
    _game->setVisible(false);
    _editor->setVisible(true);
    _btReset->setVisible(true);
    _btEdit->setVisible(false);
    _btSettings->setVisible(false);
    _editor->resetGameSettingsView();
    layoutButtons();
    if (_presets)
        _presets->setVisible(true);
}

// Leaves at once when no game is running; otherwise the game is paused, and it is abandoned only
// after a yes.
void OpenMemoryDocClass_597::editClicked()
{
    if (!_game->running())
        return gotoEditMode();
    _game->pause();
    ask("alertEditDesc", "buttonEdit", {this, &OpenMemoryDocClass_597::gotoEditMode}, "cancel",
        {this, [this] { _game->resume(); }});
}

void OpenMemoryDocClass_597::settingsClicked()
{
    // With no game running the cards are dealt again without asking. _restoring survives this, so
    // a restored game still continues from its saved time.
    if (!_game->running()) {
        _deck->generateCardPositions();
        _game->stop();
        keepRestoredClock();
        _btStart->setLabelText(lang->get("start"));
        return toggleSettings();
    }
    _game->pause();
    ask("alertOptionsDesc", "yes",
        {this,
         [this] {
             // Unlike the branch above, a yes here ends the running game fully, including any
             // restore state.
             stopAndResetCurrentGame();
             toggleSettings();
         }},
        "no", {this, [this] { _game->resume(); }});
}

// A restored game dealt again before its first Start still runs on from its saved time then, so its clock shows that.
void OpenMemoryDocClass_597::keepRestoredClock()
{
    if (_restoring && _loaded && _settings->values.useTime)
        _game->setTimeElapsed(_loaded->timeElapsed);
}

void OpenMemoryDocClass_597::toggleSettings()
{
    _slideout->toggleSlide();
}

void OpenMemoryDocClass_597::clearDeck()
{
    if (_presets)
        _presets->reset();
    _deck->reset();
    _editor->mcCardEditView()->updateView();
}

// Applies changed settings to the play view by dealing and drawing again. In edit mode there is
// nothing to refresh, so it returns.
void OpenMemoryDocClass_597::updateGameView(bool needsLoading)
{
    if (!_game->visible())
        return;
    const auto refresh = [this] {
        _deck->generateCardPositions();
        _editor->mcCardEditView()->generateBitmapsForTextCards();
        _settings->setCardBack(_editor->mcCardEditView()->getCardBack());
        _game->stop();
        _game->update();
        keepRestoredClock();
    };
    if (!needsLoading)
        return refresh();
    showLoading(true);
    // The callback may run after this method has returned, so it holds its own copy of refresh.
    // The cards are checked again first, and an incomplete set leads back to the editor.
    _editor->updateView({this, [this, refresh] {
                             showLoading(false);
                             if (!_editor->mcCardEditView()->validateCards()) {
                                 gotoEditMode();
                                 showIncomplete();
                                 return;
                             }
                             refresh();
                         }});
}

// Puts a late card back on the table before play starts. A running or finished game is left as it
// is.
void OpenMemoryDocClass_597::cardBackArrived()
{
    if (!_game->visible() || _game->running() || _game->finished())
        return;
    _settings->setCardBack(_editor->mcCardEditView()->getCardBack());
    // Turn and time are noted before the update and set again after it, so a restored game waiting
    // for Start keeps both on screen.
    const int player = _game->activePlayer();
    const int elapsed = _game->timeElapsed();
    _game->update();
    _game->setActivePlayer(player);
    if (_settings->values.useTime)
        _game->setTimeElapsed(elapsed);
}

void OpenMemoryDocClass_597::showIncomplete()
{
    ZdAlert::show(AlertOptions{.stage = Ref<DisplayObjectContainer>(stage()),
                               .title = lang->get("IncompleteSet"),
                               .description = TextField::escapeHtml(lang->get("pleaseCompleteSets")),
                               .buttons = {ZdAlertButtonModel{.title = lang->get("ok")}}});
}

void OpenMemoryDocClass_597::ask(const char* text, const char* yes, Callback<void()> onYes, const char* no,
                                 Callback<void()> onNo)
{
    // The answer reaches the tool, though the question stands over the whole stage.
    const auto answered = [this](Callback<void()> then) {
        // Wraps each answer so that noteReached runs first, also for a button whose callback is
        // empty.
        return Callback<void()>{this, [this, then = std::move(then)] {
                                    noteReached();
                                    if (then)
                                        then();
                                }};
    };
    ZdAlert::show(
        AlertOptions{.stage = Ref<DisplayObjectContainer>(stage()),
                     .title = lang->get("alertOptions"),
                     .description = TextField::escapeHtml(lang->get(text)),
                     .buttons = {ZdAlertButtonModel{.title = lang->get(yes), .callBack = answered(std::move(onYes))},
                                 ZdAlertButtonModel{.title = lang->get(no), .callBack = answered(std::move(onNo))}}});
}

void OpenMemoryDocClass_597::showLoading(bool on)
{
    if (!_loading)
        return;
    on ? _loading->showDialog(this, ZdLoadSaveToolfileDialog::Kind::Loading) : _loading->hideDialog();
}

void OpenMemoryDocClass_597::notify(const char* key)
{
    // Closing the loading dialog here means the failure paths that call notify need not do so
    // themselves. It happens even if there is no notification controller.
    showLoading(false);
    if (const auto notices = toolBridge->notificationController())
        notices->showError(
            {.title = lang->get("toolTitle"), .text = lang->get(key), .document = document(), .autoHide = 8});
}

void OpenMemoryDocClass_597::gameFinished()
{
    // Only the label changes; the finished cards stay on view until the next press of Start deals
    // again.
    _btStart->setLabelText(lang->get("start"));
}

void OpenMemoryDocClass_597::picturesMissing(int count)
{
    // The number is not shown; one missing picture and ten give the same notice.
    static_cast<void>(count);
    notify("picturesNotLoaded");
}

// Life cycle --------------------------------------------------------------------------------------------------------

void OpenMemoryDocClass_597::stopSounds()
{
    // Tolerates a call before setupTool, when the group name is still empty, and one without a
    // bridge or sound controller.
    if (const auto sounds = toolBridge ? toolBridge->soundController() : nullptr; sounds && !_soundGroupID.isEmpty())
        sounds->stopAllAndDumpMemoryInGroup(_soundGroupID);
}

void OpenMemoryDocClass_597::activateListeners(bool state)
{
    // Sounds stop on both activation and deactivation, so the flag makes no difference.
    static_cast<void>(state);
    stopSounds();
}

void OpenMemoryDocClass_597::closeTool()
{
    ToolAppBaseLoadSave::closeTool();
    stopSounds();
}

void OpenMemoryDocClass_597::destroy()
{
    stopSounds();
    _loaded.reset();
    _thumbnail = {};
    destroyAndReset(_loading, _btStart, _btReset, _btEdit, _btSettings, _slideout, _presets);
    // Users go before what they use: both views, then the deck they were given, then the settings
    // the deck was given. The null check covers a tool destroyed before appInit built them.
    for (const auto& part : {Ref<IDestroyableComponent>(_game), Ref<IDestroyableComponent>(_editor),
                             Ref<IDestroyableComponent>(_deck), Ref<IDestroyableComponent>(_settings)}) {
        if (part)
            part->destroy();
    }
    _game.reset();
    _editor.reset();
    _deck.reset();
    removeChildren();
    ToolAppBaseLoadSave::destroy();
}

} // namespace vistrel
