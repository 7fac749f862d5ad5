/*
 * Runs the tool with an editor and a show, of which `_mode` decides the visible one. The deck
 * passes between them through `_settings`: the editor fills it from its inputs, then the show is
 * prepared, and this order holds wherever both are called. A stored document and an opened file
 * both go through loadJson, which counts the pictures being fetched; picturesDone finishes the
 * restore when that count is back at zero. updateView has to follow a change of mode or file name.
 */
#include "tools/flashCards/FlashCardsDocClass_593.h"

#include "core/interfaces/notifications/INotificationController.h"
#include "core/models/FileDataModel.h"
#include "core/style/BaseStyles.h"
#include "platform/data/Json.h"
#include "platform/display/Stage.h"
#include "platform/graphics/BitmapData.h"
#include "platform/text/TextField.h"
#include "toolFramework/TabletToolLoader.h"
#include "tools/flashCards/views/EditCardsView.h"
#include "tools/flashCards/views/FlashCardCreateCombiView.h"
#include "tools/flashCards/views/ShowCardsView.h"
#include "widgets/assets/Icons.h"
#include "widgets/draw/DrawRoundedBox.h"
#include "widgets/ui/alerts/ZdAlert.h"
#include "widgets/ui/buttons/ZdButton.h"
#include "widgets/ui/info/ZdLoadSaveToolfileDialog.h"
#include "widgets/ui/labels/ZdLabelSizeColor.h"
#include "widgets/ui/media/ZdTimeBar.h"

namespace vistrel {

using namespace flashcards;
using Dialog = ZdLoadSaveToolfileDialog::Kind;

void registerFlashCards()
{
    TabletToolLoader::add<FlashCardsDocClass_593>(FlashCardsDocClass_593::ID);
}

FlashCardsDocClass_593::FlashCardsDocClass_593()
{
    id = ID;
    _checkForInfo = true;
}

void FlashCardsDocClass_593::appInit()
{
    setupLoadSave({.fileKind = FileTypes::FILEFLASHCARD,
                   .saveData = {this, [this] { return jsonText(saveJson()); }},
                   .toolIcon = toolBridge->getIcon(Icons::ICONFLASHCARD, BaseStyles::colorBlue),
                   .onJsonLoaded = {this, &FlashCardsDocClass_593::onFileLoaded},
                   .onSaved = {this,
                               [this](const Request& request) {
                                   _fileName = request->fileDataModel->title();
                                   updateView();
                               }},
                   .thumbnail = {this, &FlashCardsDocClass_593::createThumb},
                   .describe = {this, &FlashCardsDocClass_593::describe}});
    _loadingDialog = make<ZdLoadSaveToolfileDialog>(
        {.lang = lang,
         .animation = sharedAssetLibrary->instanceClip("sharedAssets_loadSave_animationLoading"),
         .saveCompletedGraphic = toolBridge->getIcon(Icons::ICONCHECK, BaseStyles::colorBlue),
         .toolIcon = toolBridge->getIcon(Icons::ICONFLASHCARD, BaseStyles::colorBlue)});
    _fileName = lang->get("toolTitle");
    DrawRoundedBox::drawContentBox(_app->graphics(), {0, 35, 850, 455}, {.rounding = BaseStyles::cornerStyle4});
    _title = _app->addChild(make<ZdLabelSizeColor>(QString(), 25));
    _editor = _app->addChild(make<EditCardsView>(*this));
    _editor->setPosition(0, 35);
    _show = _app->addChild(make<ShowCardsView>(*this));
    _show->setY(35);
    buildMenu();
    _show->prepareToStart();
    // With a state to come, the first rows are left to setLoadedData, which takes them from the
    // state or adds empty ones, and to startWithoutState.
    if (!stateFollows())
        addEmptyRows();
    openHandedFile();
    updateView();
}

// Start and Restart share the place at 0, Reset and Edit the one at 105. They begin hidden, and
// updateView shows one pair at a time.
void FlashCardsDocClass_593::buildMenu()
{
    const auto button = [this](const char* key, Callback<void()> onClick, double x) {
        const auto made = _menu->addChild(make<ZdButton>({.label = lang->get(key), .onClick = std::move(onClick)}));
        made->setX(x);
        made->setVisible(false);
        return made;
    };
    _btStart = button("start", {this, &FlashCardsDocClass_593::start}, 0);
    _btReset = button("reset", {this, &FlashCardsDocClass_593::askReset}, 105);
    _btRestart = button("restart", {this, [this] { _show->onBtStart(_btRestart); }}, 0);
    _btEdit = button("edit", {this, &FlashCardsDocClass_593::edit}, 105);
    _btLoadSave = createLoadSaveButton();
}

QString FlashCardsDocClass_593::title() const
{
    return _title ? _title->text() : QString();
}

void FlashCardsDocClass_593::updateView()
{
    if (!_show)
        return;
    const bool editing = _mode == FlashCardsState::EDITCARDS, timed = _settings.useTime;
    _editor->setVisible(editing);
    _show->setVisible(!editing);
    _btStart->setVisible(editing);
    _btReset->setVisible(editing);
    _btEdit->setVisible(!editing);
    _btRestart->setVisible(!editing);
    _show->timebarHolder()->setVisible(!editing && timed);
    _show->manualButtonHolder()->setVisible(!editing && !timed);
    _show->lblProgress()->setVisible(!editing);
    // Without time the button always reads as a restart. With time it reads as a start until the
    // show runs; during a run the label is left as it is.
    if (!timed)
        _btRestart->setLabelText(lang->get("restart"));
    else if (_show->state() != ShowCardsView::RUNNING)
        _btRestart->setLabelText(lang->get("start"));
    _title->setText(editing ? _fileName + " - " + lang->get("edit2") : _fileName);
    // Centred on the panel and around y 19, measured after the new text is set: a title 200 wide
    // and 30 high goes to 325, 4.
    _title->setPosition(std::round((850 - _title->width()) / 2), std::round(19 - _title->height() / 2));
}

// The editor goes first, as it writes the deck and the times into `_settings` before the show is
// prepared.
void FlashCardsDocClass_593::start()
{
    _editor->prepareToStart();
    _show->prepareToStart();
    _mode = FlashCardsState::SHOWCARDS;
    updateView();
}

// A timed show stops first, so that no card goes on changing unseen.
void FlashCardsDocClass_593::edit()
{
    _show->restart(_btRestart);
    _mode = FlashCardsState::EDITCARDS;
    updateView();
}

void FlashCardsDocClass_593::askReset()
{
    AlertOptions question{.stage = stage(),
                          .title = lang->get("alertResetTitle"),
                          .description = TextField::escapeHtml(lang->get("alertReset"))};
    // The answer reaches the tool, though the question stands over the whole stage.
    question.buttons.push_back({lang->get("yes"), Callback<void()>{this, [this] {
                                                                       noteReached();
                                                                       reset(false);
                                                                   }}});
    question.buttons.push_back({lang->get("no"), {}});
    ZdAlert::show(std::move(question));
}

// Stops the show and empties the editor. For an opened file it ends there, since onFileLoaded
// brings the rows and the name. Otherwise the tool returns to a new deck with a blank row in both
// lists and no current file.
void FlashCardsDocClass_593::reset(bool openingFile)
{
    _show->restart(_btRestart);
    // At zero, updateLoadingCount ignores late reports from the rows being dropped.
    _picturesLoading = 0;
    _pictureFailed = false;
    _editor->reset();
    if (openingFile)
        return;
    addEmptyRows();
    forgetCurrentFile();
    _fileName = lang->get("toolTitle");
    updateView();
}

void FlashCardsDocClass_593::addEmptyRows()
{
    _editor->inputCreateCombiView()->onBtAddFlashCard();
    _editor->inputCreateImageOnlyView()->onBtAddFlashCard();
}

// The settings are written without their deck, which is built again from the editor's inputs when
// picturesDone gathers the cards.
QJsonObject FlashCardsDocClass_593::saveJson() const
{
    return FlashCardsState{.mode = _mode, .settings = _settings, .editView = _editor->saveData()}.write();
}

QString FlashCardsDocClass_593::saveState()
{
    return jsonObjectToXMLstring(saveJson());
}

void FlashCardsDocClass_593::setLoadedData(const Xml& state)
{
    const auto read = FlashCardsState::read(XMLtoJsonObject(state));
    if (!read)
        return addEmptyRows();
    // Shown before loadJson, because a deck without pictures gets to picturesDone, which hides the
    // dialog, before loadJson returns.
    _loadingDialog->showDialog(this, Dialog::Loading);
    loadJson(*read);
}

void FlashCardsDocClass_593::startWithoutState()
{
    addEmptyRows();
}

// Puts a state that was read into the tool. It ends in picturesDone, either directly or through
// the last picture's report; until then Start and Restart stay disabled, as the deck is not
// gathered yet.
void FlashCardsDocClass_593::loadJson(const FlashCardsState& state)
{
    _picturesLoading = 0;
    _pictureFailed = false;
    _mode = state.mode;
    _btStart->setButtonEnabled(false);
    _btRestart->setButtonEnabled(false);
    // Loaded before the editor, whose loadData reads the order and the use of time from
    // `_settings`.
    _settings.loadData(state.settings.saveData());
    // A picture may report while later rows are still being loaded. If the first row registers and
    // reports at once, the count goes 1, 0, and without this flag the restore would finish before
    // the second row is in.
    _restoring = true;
    _editor->loadData(state.editView);
    _restoring = false;
    if (_picturesLoading <= 0)
        picturesDone();
}

void FlashCardsDocClass_593::registerPictureLoad()
{
    ++_picturesLoading;
}

void FlashCardsDocClass_593::updateLoadingCount(bool loaded)
{
    // Rows of a restore that was given up report as they go.
    if (_picturesLoading <= 0)
        return;
    // One failure is enough for the notice, which waits for the last picture: with three pictures
    // and the second missing, the count runs 2, 1, 0 and one message follows.
    _pictureFailed = _pictureFailed || !loaded;
    if (--_picturesLoading <= 0 && !_restoring)
        picturesDone();
}

void FlashCardsDocClass_593::picturesDone()
{
    _picturesLoading = 0;
    gatherCards();
    _show->prepareToStart();
    _loadingDialog->hideDialog();
    _btStart->setButtonEnabled(true);
    _btRestart->setButtonEnabled(true);
    updateView();
    // Reads and clears the flag in one go, so a failure does not carry over to the next restore.
    if (!std::exchange(_pictureFailed, false))
        return;
    if (const auto notices = toolBridge->notificationController())
        notices->showError({.title = lang->get("picturesMissingTitle"),
                            .text = lang->get("picturesMissing"),
                            .document = document(),
                            .forceOpen = true});
}

// The editor gathers the cards from its rows. The times are those the show ran with: what was typed into the editor's
// time fields and not yet started stays there, until the next start, also when a save draws and describes the deck.
void FlashCardsDocClass_593::gatherCards()
{
    // The editor overwrites both times when the show is timed. If the show ran at 2000 and 5
    // seconds were typed since, prepareToStart sets 5000 and the lines after it return to 2000.
    const int visible = _settings.timeCardVisible, between = _settings.timeBetweenCards;
    _editor->prepareToStart();
    _settings.timeCardVisible = visible;
    _settings.timeBetweenCards = between;
}

void FlashCardsDocClass_593::onFileLoaded(const QJsonValue& data)
{
    // Read before anything is cleared, so a file that cannot be read leaves the present deck in
    // place.
    const auto read = FlashCardsState::read(data);
    if (!read) {
        refuseLoadedFile();
        AlertOptions notice{.stage = Ref<DisplayObjectContainer>(this),
                            .title = lang->get("fileNotReadTitle"),
                            .description = TextField::escapeHtml(lang->get("fileNotReadDesc"))};
        notice.buttons.push_back({lang->get("oke"), {}});
        ZdAlert::show(std::move(notice));
        return;
    }
    reset(true);
    if (!loadingFile()->title().isEmpty())
        _fileName = loadingFile()->title();
    _loadingDialog->showDialog(this, Dialog::Loading);
    loadJson(*read);
    // loadJson has set the mode the file was saved in; an opened file starts in the show instead.
    // The view is updated again because picturesDone may already have run with the saved mode.
    _mode = FlashCardsState::SHOWCARDS;
    updateView();
}

void FlashCardsDocClass_593::describe(FileDataModel& file)
{
    if (_mode == FlashCardsState::EDITCARDS)
        gatherCards();
    if (const auto words = rules::description(lang->get("usedWords"), _settings.flashCards))
        file.description = *words;
}

QImage FlashCardsDocClass_593::createThumb()
{
    if (_mode == FlashCardsState::EDITCARDS) {
        gatherCards();
        _show->prepareToStart();
    }
    const auto face = _show->flashCardView();
    // The picture is drawn with the show's own card face, so its present card is remembered and
    // put back at the end.
    const FlashCard shown = face->card();
    face->redrawCard(true);
    face->setNewFlashCard(_settings.flashCards.empty() ? FlashCard{.text = lang->get("toolTitle")}
                                                       : _settings.flashCards.front());
    const double height = face->cardHeight();
    // The extra 20 and the shift by 10 leave a white edge of 10 on each side; a card 200 high
    // gives a picture 220 high.
    const auto picture = make<BitmapData>(int(FlashCardView::WIDTH) + 20, int(height) + 20, false, 0xFFFFFFFF);
    picture->draw(face, QTransform::fromTranslate(10, 10));
    face->setNewFlashCard(shown);
    return picture->image();
}

void FlashCardsDocClass_593::activateListeners(bool on)
{
    if (_editor)
        _editor->activateListeners(on);
}

// The listeners go first, while `_editor` still exists, and the base class last, after the tool's
// own parts are gone.
void FlashCardsDocClass_593::destroy()
{
    activateListeners(false);
    destroyAndReset(_title, _show, _editor, _btStart, _btReset, _btEdit, _btRestart, _btLoadSave, _loadingDialog);
    _settings = {};
    ToolAppBaseLoadSave::destroy();
}

} // namespace vistrel
