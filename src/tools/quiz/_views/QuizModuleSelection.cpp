/*
 * Drives the three module tiles through one small state machine. A click runs through
 * preMoveToModule(), which either reports the choice by _onChosen in moveToModule() or first sends
 * the user to the file browser; a chosen file then passes openQuizAfterLoad() and onQuizLoaded()
 * before it reaches moveToModule() too. _selected is the tile being aimed for and _shown the
 * module last reported, so a load that comes to nothing can fall back from the first to the
 * second. _opening marks a file on its way and makes onLoadError() ignore the browser's closing.
 * Dialogs are requested as events on the config's dispatcher, and their answers return through
 * callbacks in which 0 means go ahead.
 */
#include "tools/quiz/_views/QuizModuleSelection.h"

#include "core/models/FileDataModel.h"
#include "core/models/VistrelLoadSaveSettingsModel.h"
#include "core/style/BaseStyles.h"
#include "platform/events/InputEvents.h"
#include "platform/library/MovieClip.h"
#include "platform/tween/Tween.h"
#include "toolFramework/AssetLibraryLoader.h"
#include "toolFramework/IToolsIntface.h"
#include "tools/quiz/_config/QuizConfig.h"
#include "tools/quiz/_constants/QuizTypes.h"
#include "tools/quiz/_events/QuizEvents.h"
#include "tools/quiz/_logic/LoadSaveQuiz.h"
#include "widgets/assets/Icons.h"
#include "widgets/draw/DrawRoundedBox.h"
#include "widgets/ui/flyouts/ZdFlyoutArea.h"
#include "widgets/ui/labels/ZdLabelSizeColor.h"
#include "widgets/ui/layout/XRow.h"

namespace vistrel::quiz {

namespace {
constexpr double TILE_WIDTH = 172, TILE_HEIGHT = 266;
// Place and scale of the shrunk row: at 0.3 a tile 266 high takes about 80 on screen.
constexpr double SMALL_X = 700, SMALL_SCALE = 0.3;
/// The results icon at five times its size fills the tile's picture as the others do at theirs.
constexpr QSizeF RESULTS_BOX{16, 17};
constexpr auto SHRINK = std::chrono::milliseconds(500), GROW = std::chrono::milliseconds(700);

/// The icon, scaled to fit the box, in a holder of the box's size.
Ref<DisplayObject> fitted(const Ref<DisplayObject>& icon, QSizeF box)
{
    // The scale that makes the icon fit stays on the icon inside the holder, so the constructor
    // can set the tile's own scale on the holder without overwriting it.
    const auto holder = make<Sprite>();
    holder->addChild(icon);
    const QRectF bounds = icon->getBounds(icon);
    // The smaller ratio wins, so the icon keeps its proportions and neither side passes the box.
    const double scale = std::min(box.width() / bounds.width(), box.height() / bounds.height());
    icon->setScaleX(scale);
    icon->setScaleY(scale);
    // Centres the scaled icon and takes out the offset of its own drawing. With bounds of 20 by 34
    // starting at (2, 0) and a box of 16 by 17, the scale is 0.5 and the position is ((16 - 10) /
    // 2 - 1, 0) = (2, 0).
    icon->setPosition(QPointF(box.width() - bounds.width() * scale, box.height() - bounds.height() * scale) / 2 -
                      bounds.topLeft() * scale);
    return holder;
}

/// The modules' names are kept in lower case for the title line and the leave warning ("You are leaving the maker."),
/// and stand on their tiles as headings.
QString tileText(QString text)
{
    // An empty text has no first character to change, so it is returned as it is.
    if (!text.isEmpty())
        text[0] = text[0].toUpper();
    return text;
}

// Gives the tile index of a module name, in the order that the looks in the constructor and the
// warnings in click() also follow; a change of order must be made in all three. Any other name
// gives -1, which callers take as "no tile".
int moduleIndex(const QString& module)
{
    if (module == quizModuleTypes::MAKER)
        return 0;
    if (module == quizModuleTypes::PLAYER)
        return 1;
    if (module == quizModuleTypes::RESULTS)
        return 2;
    return -1;
}
} // namespace

// Builds the tiles in their large state and starts listening to the quiz's events. Mouse input
// does nothing until activateListeners(true) is called, and opening a file also needs
// setQuizLoader().
QuizModuleSelection::QuizModuleSelection(const Ref<QuizConfig>& config, Callback<void(int)> onChosen,
                                         Callback<void()> onBackToChoice)
    : _config(config), _onChosen(std::move(onChosen)), _onBackToChoice(std::move(onBackToChoice))
{
    setName("quizModuleSelection");
    const auto& bridge = config->toolBridge;
    const auto& assets = config->assetLibrary;
    // What differs from tile to tile: the two icons, their scale and position on the base icon,
    // and the key of the label's text.
    struct Look {
        Ref<DisplayObject> normal, active;
        double scale;
        QPointF at;
        const char* label;
    };
    const std::array<Look, 3> looks{
        Look{bridge->getIcon(Icons::ICONSETTINGS, BaseStyles::colorWhite),
             bridge->getIcon(Icons::ICONSETTINGS, BaseStyles::defaultColorYellow),
             4.5,
             {14, 15},
             "maker"},
        Look{assets->instanceClip("quizModule_mcIconPlay"),
             assets->instanceClip("quizModule_mcIconPlayActive"),
             3,
             {38, 27},
             "player"},
        Look{fitted(bridge->getIcon(Icons::ICONRESULTS, BaseStyles::colorWhite), RESULTS_BOX),
             fitted(bridge->getIcon(Icons::ICONRESULTS, BaseStyles::defaultColorYellow), RESULTS_BOX),
             5,
             {35, 32},
             "results"}};

    _row = addChild(make<XRow>(0, 2));
    for (std::size_t index = 0; index < looks.size(); ++index) {
        const Look& look = looks.at(index);
        Tile& tile = _tiles.at(index);
        tile.tile = make<Sprite>();
        tile.tile->setName(QString::number(index));
        tile.tile->setButtonMode(true);
        // Picture and label take no mouse events of their own, so the tile reacts as one surface.
        tile.tile->setMouseChildren(false);
        tile.background = tile.tile->addChild(make<Sprite>());
        DrawRoundedBox::drawContentBox(tile.background->graphics(), {0, 0, TILE_WIDTH, TILE_HEIGHT},
                                       {.outlineColor = BaseStyles::defaultColorBlue, .borderWidth = 2});
        tile.graphic = tile.tile->addChild(make<Sprite>());
        tile.graphic->addChild(assets->instanceClip("quizModule_mcQuizBaseIcon"));
        for (const auto& icon : {look.normal, look.active}) {
            tile.graphic->addChild(icon);
            icon->setScaleX(look.scale);
            icon->setScaleY(look.scale);
            icon->setPosition(look.at);
        }
        tile.normalIcon = look.normal;
        tile.activeIcon = look.active;
        // Both icons lie on the same spot, and setIcon() keeps exactly one of them visible.
        tile.activeIcon->setVisible(false);
        tile.graphic->setPosition((TILE_WIDTH - tile.graphic->width()) / 2, 20);
        tile.label = tile.tile->addChild(
            make<ZdLabelSizeColor>(ZdLabelSizeColor::Options{.text = tileText(config->text(look.label)),
                                                             .size = BaseStyles::fontSize30,
                                                             .width = 100,
                                                             .align = TextAlign::Center}));
        tile.label->setPosition((TILE_WIDTH - tile.label->width()) / 2 - 1,
                                tile.graphic->y() + tile.graphic->height() + 30);
        _row->addMC(tile.tile, {.extraOffset = index == 0 ? 0.0 : 20.0});
    }
    _row->positionObjects();
    // The resting places are read after the layout has set them. Shrinking and growing both count
    // from these values and not from the current x, so a tile cannot drift over repeated changes.
    for (std::size_t index = 0; index < _tiles.size(); ++index)
        _rowX.at(index) = _tiles.at(index).tile->x();
    _largePosition = {(QuizConfig::width - _row->rowWidth() + 2) / 2, (QuizConfig::height - TILE_HEIGHT) / 2};
    _row->setPosition(_largePosition);

    config->event()->addEventListener(quizEventTypes::QUIZMODULECHANGEDEVENT,
                                      {this, &QuizModuleSelection::moduleChanged});
    config->event()->addEventListener(quizEventTypes::QUIZLOADSELECTEDEVENT,
                                      {this, &QuizModuleSelection::loadSelected});
}

void QuizModuleSelection::activateListeners(bool on)
{
    for (const Tile& tile : _tiles) {
        tile.tile->setEventListener(on, MouseEvent::ROLL_OVER, {this, &QuizModuleSelection::over});
        tile.tile->setEventListener(on, MouseEvent::ROLL_OUT, {this, &QuizModuleSelection::out});
        tile.tile->setEventListener(on, MouseEvent::CLICK, {this, &QuizModuleSelection::click});
    }
}

int QuizModuleSelection::indexOf(const MouseEvent& event) const
{
    for (std::size_t index = 0; index < _tiles.size(); ++index) {
        if (_tiles.at(index).tile == event.currentTarget)
            return int(index);
    }
    return -1;
}

void QuizModuleSelection::over(MouseEvent& event)
{
    event.stopImmediatePropagation();
    setIcon(indexOf(event), true);
}

// The chosen tile stays lit when the mouse leaves it. At the choice _selected is -1, so there the
// tile goes back to its normal icon.
void QuizModuleSelection::out(MouseEvent& event)
{
    event.stopImmediatePropagation();
    if (const int index = indexOf(event); index != _selected)
        setIcon(index, false);
}

void QuizModuleSelection::click(MouseEvent& event)
{
    event.stopImmediatePropagation();
    // Kept in a member because the warning is answered later, in warningAnswer().
    _clicked = indexOf(event);
    if (_clicked < 0)
        return;
    if (!_large && _selected >= 0) {
        namespace T = quizDialogTypes;
        // Indexed by the module being left, not by the tile clicked: with the maker selected (0)
        // and a click on the player (1), the maker's warning is asked.
        const std::array kinds{T::MAKERLEAVEWARNING, T::PLAYERLEAVEWARNING, T::RESULTSLEAVEWARNING};
        dialog(kinds.at(std::size_t(_selected)), true, {this, &QuizModuleSelection::warningAnswer});
        return;
    }
    _selected = _clicked;
    preMoveToModule();
}

// Any answer but 0 leaves the selection alone. After a 0, the tile of the selected module leads
// back to the choice, and another tile becomes the new selection.
void QuizModuleSelection::warningAnswer(int answer)
{
    if (answer != 0)
        return;
    if (_clicked == _selected) {
        _onBackToChoice();
        return;
    }
    _selected = _clicked;
    preMoveToModule();
}

void QuizModuleSelection::preMoveToModule()
{
    // The player (1) needs a quiz, so without one the browser opens first and onQuizLoaded() makes
    // the move. Until then _shown still names the old module, to which onLoadError() returns if
    // the user cancels.
    const Ref<LoadSaveQuiz> loader = _loader;
    if (_selected == 1 && !(loader && loader->quizLoaded()))
        showQuizes();
    else
        moveToModule();
    allIconsOff();
    setIcon(_selected, true);
}

// Reports the choice and, when coming from the large choice, shrinks the row. With the row already
// small, only the callback is needed.
void QuizModuleSelection::moveToModule()
{
    _shown = _selected;
    _onChosen(_selected);
    if (!_large)
        return;
    _large = false;
    for (std::size_t index = 0; index < _tiles.size(); ++index) {
        const Tile& tile = _tiles.at(index);
        // Faded out, the box and the label would still take the clicks meant for the module's page under the row.
        for (const Ref<DisplayObject>& part : {Ref<DisplayObject>(tile.background), Ref<DisplayObject>(tile.label)})
            Tween::to(part, SHRINK, {.alpha = 0, .onComplete = {this, [part] { part->setVisible(false); }}});
        // The boxes vanish, so the icons are drawn closer together: the third tile moves 80 to the
        // left within the row, which is 24 on screen at the scale of 0.3.
        Tween::to(tile.tile, SHRINK, {.x = _rowX.at(index) - 40.0 * double(index)});
    }
    Tween::to(_row, SHRINK, {.x = SMALL_X, .y = 0, .scale = SMALL_SCALE});
    allIconsOff();
    setIcon(_selected, true);
}

// Acts on true only; the row shrinks solely by way of moveToModule().
void QuizModuleSelection::toggleSize(bool large)
{
    if (large)
        moveToModuleSelection();
}

void QuizModuleSelection::moveToModuleSelection()
{
    if (_large)
        return;
    // With both at -1, the next click goes straight to its module without a leave warning.
    _selected = _shown = -1;
    allIconsOff();
    for (std::size_t index = 0; index < _tiles.size(); ++index) {
        const Tile& tile = _tiles.at(index);
        for (const Ref<DisplayObject>& part : {Ref<DisplayObject>(tile.background), Ref<DisplayObject>(tile.label)}) {
            part->setVisible(true);
            Tween::to(part, GROW, {.alpha = 1});
        }
        Tween::to(tile.tile, GROW, {.x = _rowX.at(index)});
    }
    Tween::to(_row, GROW, {.x = _largePosition.x(), .y = _largePosition.y(), .scale = 1});
    _large = true;
}

// Changes the aim only: no icon, callback or animation follows, and an unknown name changes
// nothing.
void QuizModuleSelection::setSelectedModule(const QString& module)
{
    if (const int index = moduleIndex(module); index >= 0)
        _selected = index;
}

bool QuizModuleSelection::iconOn(int index) const
{
    return index >= 0 && index < int(_tiles.size()) && _tiles.at(std::size_t(index)).activeIcon->visible();
}

void QuizModuleSelection::setIcon(int index, bool on)
{
    // Callers may pass -1 for "no tile", as onLoadError() does at the choice.
    if (index < 0 || index >= int(_tiles.size()))
        return;
    const Tile& tile = _tiles.at(std::size_t(index));
    tile.activeIcon->setVisible(on);
    tile.normalIcon->setVisible(!on);
}

void QuizModuleSelection::allIconsOff()
{
    for (int index = 0; index < int(_tiles.size()); ++index)
        setIcon(index, false);
}

void QuizModuleSelection::showQuizes()
{
    const Ref<QuizConfig> config = _config;
    config->toolBridge->showToolLoadSaveBrowser(
        make<VistrelLoadSaveSettingsModel>({.action = LoadSaveSettings::Action::Open,
                                            .fileDataModel = make<FileDataModel>(),
                                            .visibleFileTypes = {quizFileTypes::QUIZ},
                                            .successCallback = {this, &QuizModuleSelection::onLoadComplete},
                                            .cancelCallback = {this, &QuizModuleSelection::onLoadError},
                                            .errorCallback = {this, &QuizModuleSelection::onLoadError}}));
}

void QuizModuleSelection::loadSelected(quizLoadNewEvent& event)
{
    // Read by onLoadComplete(), which sets it back to true once it has been used.
    _replaceWarning = event.warning;
    showQuizes();
}

void QuizModuleSelection::onLoadComplete(const Request& request)
{
    // Hiding the browser makes it report its closing at once, which must find the file already on its way.
    _kept = request;
    _opening = true;
    ZdFlyoutArea::hideAll();
    const bool results =
        request && request->fileDataModel && request->fileDataModel->fileTypeID == quizFileTypes::RESULTS;
    // At the choice the file names its module, also when the browser's closing has come first and chosen none.
    if (_selected < 0 && _shown < 0)
        _selected = results ? 2 : 1;
    // The replace question is asked only while a module shows; otherwise the file is opened as if
    // the answer had been 0.
    if (!_large && _replaceWarning)
        dialog(results ? quizDialogTypes::OPENRESULTS : quizDialogTypes::OPEN, true,
               {this, &QuizModuleSelection::openQuizAfterLoad});
    else
        openQuizAfterLoad(0);
    _replaceWarning = true;
}

void QuizModuleSelection::openQuizAfterLoad(int answer)
{
    // Emptied as it is taken, so one chosen file is opened at most once.
    const Request request = std::exchange(_kept, {});
    const Ref<LoadSaveQuiz> loader = _loader;
    if (answer != 0 || !request || !request->fileDataModel || request->fileDataModel->fileDataURL.isEmpty() ||
        !loader) {
        // Must be cleared before onLoadError(), which returns at once while it is set.
        _opening = false;
        return onLoadError();
    }
    const Ref<QuizConfig> config = _config;
    dialog(request->fileDataModel->fileTypeID == quizFileTypes::RESULTS ? quizDialogTypes::LOADINGRESULTS
                                                                        : quizDialogTypes::LOADING,
           true);
    // Added before loading starts, so the event is caught even if it comes during the call.
    config->event()->addEventListener(quizEventTypes::QUIZLOADEDEVENT, {this, &QuizModuleSelection::onQuizLoaded});
    loader->loadQuizUrl(request->fileDataModel->fileDataURL, request, {this, &QuizModuleSelection::quizLoadFailed});
}

void QuizModuleSelection::onQuizLoaded(quizLoadCompleteEvent&)
{
    const Ref<QuizConfig> config = _config;
    // Listens for one load only; a later loaded event must not move the user to another module.
    config->event()->removeEventListener(quizEventTypes::QUIZLOADEDEVENT, {this, &QuizModuleSelection::onQuizLoaded});
    _opening = false;
    dialog(quizDialogTypes::LOADING, false);
    const Ref<LoadSaveQuiz> loader = _loader;
    // Reached when a load ended without a quiz, as loadQuizObject() can bring about: the player
    // asks for a file instead of opening empty.
    if (_selected == 1 && !(loader && loader->quizLoaded()))
        return showQuizes();
    moveToModule();
}

void QuizModuleSelection::quizLoadFailed()
{
    // The quiz that was open stays; the teacher hears that the file did not open.
    const Ref<QuizConfig> config = _config;
    config->event()->removeEventListener(quizEventTypes::QUIZLOADEDEVENT, {this, &QuizModuleSelection::onQuizLoaded});
    _opening = false;
    onLoadError();
    // Comes after onLoadError(), whose last step asks for a dialog to be hidden.
    dialog(quizDialogTypes::FAILED, true);
}

void QuizModuleSelection::onLoadError(const Request&)
{
    // The browser reports its closing after a chosen file too, which then is still to be answered or fetched.
    if (_opening)
        return;
    // Nothing opened: the tile of the module on show is the chosen one again, so that its leave warning names it.
    _selected = _shown;
    // Without a module on show this leaves every tile with its normal icon.
    allIconsOff();
    setIcon(_selected, true);
    dialog(quizDialogTypes::LOADING, false);
}

// Opens a quiz already at hand as an object, with no browser and no replace question. A name
// without a tile becomes the player.
void QuizModuleSelection::loadQuizObject(const QJsonObject& quiz, QString module)
{
    const Ref<QuizConfig> config = _config;
    const Ref<LoadSaveQuiz> loader = _loader;
    if (moduleIndex(module) < 0)
        module = quizModuleTypes::PLAYER;
    _selected = moduleIndex(module);
    dialog(quizDialogTypes::LOADING, true);
    _opening = true;
    config->event()->addEventListener(quizEventTypes::QUIZLOADEDEVENT, {this, &QuizModuleSelection::onQuizLoaded});
    // A quiz that counts no questions is not read at all, its heading included; the player then asks for a quiz.
    if (LoadSaveQuiz::countsNoQuestions(quiz) || !loader || !loader->loadedQuizData(quiz)) {
        // Nothing was read, so the event is sent from here: onQuizLoaded() then still clears
        // _opening, hides the loading dialog and goes on.
        config->event()->dispatchEvent(quizLoadCompleteEvent(quizEventTypes::QUIZLOADEDEVENT, config->quizID));
    }
}

// Follows module changes made elsewhere, so that the lit tile and the next leave warning fit the
// module on show. While the row is large it only clears the icons, as moveToModule() lights the
// chosen one itself.
void QuizModuleSelection::moduleChanged(quizModuleChangedEvent& event)
{
    if (event.module == quizModuleTypes::VIEW)
        return;
    allIconsOff();
    if (_large)
        return;
    if (const int index = moduleIndex(event.module); index >= 0)
        _selected = _shown = index;
    setIcon(_selected, true);
}

void QuizModuleSelection::dialog(const char* kind, bool show, Callback<void(int)> answer)
{
    const Ref<QuizConfig> config = _config;
    config->event()->dispatchEvent(quizDialogEvent(quizEventTypes::QUIZDIALOGEVENT, kind, show, std::move(answer)));
}

void QuizModuleSelection::destroy()
{
    if (const Ref<QuizConfig> config = _config) {
        config->event()->removeEventListeners(this);
    }
    // Listeners and tweens are taken off while _tiles still holds the sprites, so this and the
    // loop below must come before _tiles is emptied.
    activateListeners(false);
    for (const Tile& tile : _tiles) {
        for (const Ref<DisplayObject>& part :
             {Ref<DisplayObject>(tile.tile), Ref<DisplayObject>(tile.background), Ref<DisplayObject>(tile.label)})
            Tween::killTweensOf(part);
    }
    // The row is animated as a whole besides its tiles, so its tween is ended separately, before
    // the row is destroyed.
    Tween::killTweensOf(_row);
    _config.reset();
    _loader.reset();
    _onChosen = nullptr;
    _onBackToChoice = nullptr;
    _kept.reset();
    _tiles = {};
    if (_row)
        _row->destroy();
    _row.reset();
    removeChildren();
}

} // namespace vistrel::quiz
