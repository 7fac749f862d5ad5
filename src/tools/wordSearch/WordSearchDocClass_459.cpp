/*
 * Switches one tool between an editor for words and board choices and a puzzle made from them. The
 * editor hands its choices over as a settings model, which feeds play, printing and the thumbnail
 * alike. setEditMode keeps the flag, both views and both menus in step. The document's state and
 * the tool's own file share one JSON object, written by saveJson and taken in by loadJson. appInit
 * builds the title, views and menus before it opens a handed file, because loading touches them
 * all.
 */
#include "tools/wordSearch/WordSearchDocClass_459.h"

#include "core/models/FileDataModel.h"
#include "core/style/BaseStyles.h"
#include "core/util/display/PrintUtil.h"
#include "core/util/text/TextUtils.h"
#include "platform/data/Json.h"
#include "platform/display/Stage.h"
#include "platform/graphics/BitmapData.h"
#include "platform/text/TextField.h"
#include "toolFramework/TabletToolLoader.h"
#include "tools/wordSearch/views/WordSearchEditView.h"
#include "tools/wordSearch/views/WordSearchPuzzleView.h"
#include "widgets/assets/Icons.h"
#include "widgets/draw/DrawRoundedBox.h"
#include "widgets/ui/alerts/ZdAlert.h"
#include "widgets/ui/buttons/ZdButton.h"
#include "widgets/ui/flyouts/ZdFlyoutArea.h"
#include "widgets/ui/labels/ZdLabelSizeColor.h"

namespace vistrel {

using namespace wordsearch;

void registerWordSearch()
{
    TabletToolLoader::add<WordSearchDocClass_459>(WordSearchDocClass_459::ID);
}

WordSearchDocClass_459::WordSearchDocClass_459()
{
    id = ID;
}

void WordSearchDocClass_459::appInit()
{
    setupLoadSave({.fileKind = FileTypes::FILEWORDSEARCH,
                   .saveData = {this, [this] { return jsonText(saveJson()); }},
                   .toolIcon = toolBridge->getIcon(Icons::ICONWORDSEARCH, BaseStyles::colorBlue),
                   .onJsonLoaded = {this, &WordSearchDocClass_459::onFileLoaded},
                   .onSaved = {this,
                               [this](const Request& request) {
                                   // The saved file's title becomes the base name, to which
                                   // updateTitle adds the edit suffix in edit mode.
                                   _fileName = request->fileDataModel->title();
                                   updateTitle();
                               }},
                   .thumbnail = {this, &WordSearchDocClass_459::createThumb},
                   .describe = {this, [](FileDataModel&) {}}});
    // The tool's own name stands in until a file with a title is opened or saved.
    _fileName = lang->get("toolTitle");
    DrawRoundedBox::drawContentBox(_app->graphics(), {0, 35, 850, 455}, {.rounding = BaseStyles::cornerStyle4});
    _title = _app->addChild(make<ZdLabelSizeColor>(QString(), 25));
    _editor = _app->addChild(make<WordSearchEditView>(*this));
    _editor->setPosition(0, 35);
    _puzzle = _app->addChild(make<WordSearchPuzzleView>(*this));
    _puzzle->setPosition(20, 55);
    // Hidden to match _isInEditMode, which starts as true; buildMenu hides the play menu for the
    // same reason.
    _puzzle->setVisible(false);
    buildMenu();
    // A new tool shows its name alone; the mode joins the title when a file is opened or saved.
    showTitle(_fileName);
    // Comes last, so that a file loaded through it finds the title, views and menus in place.
    openHandedFile();
}

void WordSearchDocClass_459::buildMenu()
{
    // Sets buttons side by side, 5 apart: after one that is 80 wide the next starts at x = 85. The
    // common holder lets setEditMode show or hide a whole menu at once.
    const auto row = [this](std::initializer_list<std::pair<const char*, Callback<void()>>> buttons) {
        const auto holder = _menu->addChild(make<Sprite>());
        double x = 0;
        for (const auto& [key, onClick] : buttons) {
            const auto button = holder->addChild(make<ZdButton>({.label = lang->get(key), .onClick = onClick}));
            button->setX(x);
            x += button->width() + 5;
        }
        return holder;
    };
    _editMenu = row(
        {{"start", {this, &WordSearchDocClass_459::onStart}}, {"reset", {this, &WordSearchDocClass_459::askReset}}});
    _playMenu =
        row({{"edit", {this, &WordSearchDocClass_459::edit}}, {"reset", {this, [this] { _puzzle->resetPuzzle(); }}}});
    _playMenu->setVisible(false);

    _btLoadSave = createLoadSaveButton();
    // A tablet build ends here with load and save alone; _btPrint and _printFlyout stay null.
    if (toolBridge->tabletBuild())
        return;
    const QStringList labels{lang->get("printEmpty"), lang->get("printSolution")};
    // Both buttons get the width of the longer label plus 20, so they line up and neither label
    // needs to wrap.
    const double width = TextUtils::getMaxTextWidth(labels, {.wordWrap = false}) + 20;
    const auto choices = make<Sprite>();
    for (const bool solution : {false, true}) {
        const auto button =
            choices->addChild(make<ZdButton>({.label = labels.at(solution ? 1 : 0),
                                              .width = width,
                                              .onClick = {this, [this, solution] { onPrintClick(solution); }},
                                              .multiLine = false}));
        button->setY(solution ? ZdButton::DEFAULT_HEIGHT + 5 : 0);
    }
    _printFlyout = _menu->addChild(
        make<ZdFlyoutArea>({.content = choices, .titleBar = true, .closeButton = true, .closeOnClickOutside = true}));
    _printFlyout->addIcon(toolBridge->getIcon(Icons::ICONPRINT, BaseStyles::colorBlue));
    // The flyout is a child of the menu, so the bounds are shifted into the menu's coordinates:
    // with the menu at (10, 500), a bound at (0, 0) becomes (-10, -500).
    _printFlyout->setPositionInBounds(getFixedBounds().translated(-_menu->x(), -_menu->y()));
    _btPrint = _menu->addChild(make<ZdButton>({.width = ZdButton::DEFAULT_HEIGHT,
                                               .icon = toolBridge->getIcon(Icons::ICONPRINT),
                                               .onClick = {this, [this] { _printFlyout->toggleVisibility(false); }}}));
    _btPrint->setName("print");
    // Stands to the left of the load and save button with a gap of 5, so that button must be
    // created first.
    _btPrint->setX(_btLoadSave->x() - 5 - ZdButton::DEFAULT_HEIGHT);
    _printFlyout->getRectangleFrom(_btPrint);
}

QString WordSearchDocClass_459::title() const
{
    // Empty before appInit and after destroy, when there is no label.
    return _title ? _title->text() : QString();
}

void WordSearchDocClass_459::updateTitle()
{
    showTitle(_isInEditMode ? _fileName + " - " + lang->get("edit2") : _fileName);
}

void WordSearchDocClass_459::showTitle(const QString& text)
{
    _title->setText(text);
    // Centres the label in the width of 850 and around y = 19, on whole pixels; the text is set
    // first because it decides the size. A label of 201 by 30 lands at x = 325 (from 324.5) and y
    // = 4.
    _title->setPosition(std::round((850 - _title->width()) / 2), std::round(19 - _title->height() / 2));
}

void WordSearchDocClass_459::onStart()
{
    // A true result starts the puzzle at once. Otherwise it can still start through the callback,
    // if that answers with goOn; a false answer leaves the editor open.
    if (_editor->checkForValidInput(true, {this, [this](bool goOn) {
                                               if (goOn)
                                                   start();
                                           }}))
        start();
}

void WordSearchDocClass_459::start()
{
    setEditMode(false);
    _puzzle->createPuzzleFromSettings(_editor->createPuzzleSettingsModel());
}

void WordSearchDocClass_459::edit()
{
    setEditMode(true);
}

void WordSearchDocClass_459::setEditMode(bool on)
{
    _isInEditMode = on;
    _editMenu->setVisible(on);
    _editor->setVisible(on);
    _playMenu->setVisible(!on);
    _puzzle->setVisible(!on);
    // Going back to the editor takes away the reward, but the puzzle itself is just hidden, not
    // cleared.
    if (on)
        _puzzle->removeReward();
}

void WordSearchDocClass_459::askReset()
{
    // The description is escaped, so that signs such as "<" in a translation appear as text and
    // are not read as markup.
    AlertOptions question{.stage = stage(),
                          .title = lang->get("alertResetTitle"),
                          .description = TextField::escapeHtml(lang->get("alertReset"))};
    // The answer reaches the tool, though the question stands over the whole stage.
    question.buttons.push_back({lang->get("yes"), Callback<void()>{this, [this] {
                                                                       noteReached();
                                                                       _editor->reset();
                                                                   }}});
    question.buttons.push_back({lang->get("no"), {}});
    ZdAlert::show(std::move(question));
}

void WordSearchDocClass_459::onPrintClick(bool solution)
{
    // In play mode the puzzle on the board is printed. In edit mode there may be none for the
    // present words, so one is made from the settings and shown for the length of the print.
    // Without valid words the flyout closes and an alert takes the place of printing.
    if (_isInEditMode) {
        if (!_editor->checkForValidInput(false)) {
            _printFlyout->close();
            return _editor->showAlert(lang->get("noWordsAlertTitle"), lang->get("noWordsAlertDesc"));
        }
        _puzzle->createPuzzleFromSettings(_editor->createPuzzleSettingsModel());
        _puzzle->setVisible(true);
    }
    _printFlyout->close();
    // Preparing and restoring enclose the print and get the same flag, so that what was changed
    // for the page is put back for the screen.
    _puzzle->prepareToPrint(solution);
    PrintUtil::printPage(_puzzle);
    _puzzle->restoreAfterPrint(solution);
    if (_isInEditMode)
        _puzzle->setVisible(false);
}

QImage WordSearchDocClass_459::createThumb()
{
    // In play mode the present puzzle is pictured; in edit mode one is made from the current
    // settings first.
    if (_isInEditMode)
        _puzzle->createPuzzleFromSettings(_editor->createPuzzleSettingsModel());
    _puzzle->prepareForThumb();
    const QRectF bounds = _puzzle->getBounds(_puzzle);
    // Leaves a white margin of 10 on each side. Bounds 300.4 wide starting at x = -5 give a
    // picture of 301 + 20 = 321, and the drawing is shifted by 10 + 5 = 15.
    const auto picture =
        make<BitmapData>(int(std::ceil(bounds.width())) + 20, int(std::ceil(bounds.height())) + 20, false, 0xFFFFFFFF);
    picture->draw(_puzzle, QTransform::fromTranslate(10 - bounds.x(), 10 - bounds.y()));
    _puzzle->restoreAfterThumb();
    return picture->image();
}

QJsonObject WordSearchDocClass_459::saveJson() const
{
    WordSearchState state{.isInEditMode = _isInEditMode, .edit = _editor->saveState()};
    // A grid is stored in play mode alone; while editing, the editor's record is the whole state.
    if (!_isInEditMode)
        state.puzzle = _puzzle->saveState();
    return state.write();
}

QString WordSearchDocClass_459::saveState()
{
    return jsonObjectToXMLstring(saveJson());
}

void WordSearchDocClass_459::setLoadedData(const Xml& state)
{
    loadJson(XMLtoJsonObject(state));
}

void WordSearchDocClass_459::onFileLoaded(const QJsonValue& data)
{
    // Tests the data before anything changes, so a refused file leaves the name, the words and the
    // mode alone.
    if (!WordSearchState::read(data))
        return refuseFile();
    if (!loadingFile()->title().isEmpty())
        _fileName = loadingFile()->title();
    updateTitle();
    loadJson(data);
    // A file without a usable grid goes straight on to play when its input passes the check. One
    // with a grid has already left edit mode in loadJson.
    if (_isInEditMode)
        onStart();
}

void WordSearchDocClass_459::refuseFile()
{
    refuseLoadedFile();
    _editor->showAlert(lang->get("fileNotReadTitle"), lang->get("fileNotReadDesc"));
}

bool WordSearchDocClass_459::loadJson(const QJsonValue& data)
{
    const auto state = WordSearchState::read(data);
    if (!state)
        return false;
    // The bare word list goes to the editor by its own route, and the tool stays in the mode it
    // was in.
    if (state->wordsOnly) {
        _editor->loadOldState(state->edit.inputText);
        return true;
    }
    // The editor is loaded first, because the settings model passed along with the stored puzzle
    // is built from what the editor then holds.
    _editor->loadState(state->edit);
    if (state->puzzle) {
        setEditMode(false);
        _puzzle->loadState(*state->puzzle, _editor->createPuzzleSettingsModel());
    } else {
        setEditMode(true);
    }
    return true;
}

void WordSearchDocClass_459::activateListeners(bool on)
{
    if (_puzzle)
        _puzzle->activateListeners(on);
}

void WordSearchDocClass_459::destroy()
{
    // The puzzle's listeners are switched off while the puzzle still exists; the reset below
    // empties its reference.
    activateListeners(false);
    destroyAndReset(_title, _editor, _puzzle, _editMenu, _playMenu, _btPrint, _btLoadSave, _printFlyout);
    ToolAppBaseLoadSave::destroy();
}

} // namespace vistrel
