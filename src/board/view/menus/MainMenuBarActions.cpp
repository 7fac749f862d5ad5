/*
 * Turns presses on the bar into calls on the tool manager, the undo queue and the UI controller,
 * or into opening and closing flyouts and windows. Most click handlers first end text editing,
 * then toggle one flyout or pass the request on. Most of the flyout members are used without a
 * check, so the bar has to be built before a handler runs. A plug-in window opened for one page is
 * remembered by name and page, so that it can be closed once another page shows.
 */
#include "board/Vistrel.h"
#include "board/controller/UIController.h"
#include "board/desktop/AnnotateController.h"
#include "board/logic/DocumentManager.h"
#include "board/logic/ToolManager.h"
#include "board/logic/UndoQueue.h"
#include "board/logic/pageManager/Page.h"
#include "board/taviro/_interfaces/ITaviroVistrelLogic.h"
#include "board/text/TextEngine.h"
#include "board/tools/CommandToolAdd.h"
#include "board/view/mediaBrowser/MediaWindows.h"
#include "board/view/menus/FlyOutAdd.h"
#include "board/view/menus/FlyOutLoadSave.h"
#include "board/view/menus/FlyoutNavigate.h"
#include "board/view/menus/FlyoutViewModes.h"
#include "board/view/menus/MainMenuBar.h"
#include "board/view/menus/MenuParts.h"
#include "board/view/menus/PluginWindows.h"
#include "board/view/objectFlyouts/FlyoutAdjust.h"
#include "board/view/objectFlyouts/FlyoutLinkTo.h"
#include "board/view/pages/FlyoutPageSorter.h"
#include "board/view/settings/FlyoutUserSettings.h"
#include "board/view/taviro/TaviroVistrelFlyOut.h"
#include "board/view/touchtabletools/TouchTableMenu.h"
#include "core/config/Config.h"
#include "core/events/EventTypes.h"
#include "platform/display/Stage.h"
#include "platform/time/Clock.h"
#include "toolFramework/taviro/ITaviroMenu.h"
#include "widgets/ui/bars/ZdBarGroup.h"
#include "widgets/ui/flyouts/ZdFlyoutArea.h"

namespace vistrel {

namespace {
/// The quiz, which the add group places as a tool of its own.
constexpr int QUIZ_TOOL = 583;
} // namespace

void MainMenuBar::toolModeChanged(ToolModeChangeChangedEvent& event)
{
    // Closes at every mode change, even one that leads to the transform tool again; the group that
    // opens it shows for that tool alone.
    _adjust->flyoutWindow()->close();
    _adjustGroup->setVisible(event.activeTool == ToolManager::TOOLTRANSFORM);
}

void MainMenuBar::pressed()
{
    // A drawing tool gives way to the arrow; another active tool stays as it is.
    if (_mainApp.myToolManager->drawToolActive())
        _mainApp.myToolManager->setActiveToolTo(ToolManager::TOOLARROW);
}

void MainMenuBar::endTextEditing()
{
    _mainApp.myText->disableLastStageObjectText();
}

void MainMenuBar::loadSaveClicked()
{
    endTextEditing();
    _loadSave->flyoutWindow()->toggleVisibility();
}

void MainMenuBar::addClicked(int index)
{
    endTextEditing();
    if (index == MEDIA) {
        _add->flyOutWindow()->toggleVisibility();
    } else if (index == TOOLS) {
        // Comes before the opening, so that it reaches only flyouts that were open already.
        ZdFlyoutArea::hideAll();
        _mediaWindows->tools->openWindow();
    }
    // A press at 5000 ms moves the limit to 6000: presses up to and including 6000 place nothing,
    // one at 6001 places another quiz. An ignored press has still ended text editing.
    if (index == QUIZ && Clock::millis() > _lastClickTimeQuiz) {
        _lastClickTimeQuiz = Clock::millis() + 1000;
        _mainApp.myToolManager->setActiveToolTo(ToolManager::TOOLARROW);
        ZdFlyoutArea::hideAll();
        // The quiz is placed as a command in the current document's undo queue, so that undo can
        // take it back.
        _mainApp.myDocumentManager->currentUndoQueue()->addCommand(
            make<CommandToolAdd>(_mainApp, _mainApp.currentPage(), QUIZ_TOOL, true, true));
    }
}

void MainMenuBar::taviroClicked()
{
    endTextEditing();
    // Until setupTaviro() has made the flyout, a press does no more than end text editing.
    if (_taviro)
        _taviro->flyoutWindow()->toggleVisibility();
}

void MainMenuBar::undoRedoClicked()
{
    _mainApp.myUIcontroller->undo();
    // Follows the undo, so that the tool starts again from the state the undo has left.
    _mainApp.myToolManager->reActivateTool();
}

void MainMenuBar::adjustClicked()
{
    endTextEditing();
    // The group is measured at each press, since the flyout lies on the stage and doesn't move
    // with the bar. placeOnStage() returns the same flyout, which is then toggled.
    MenuParts::placeOnStage(_adjust->flyoutWindow(), _adjustGroup)->toggleVisibility();
}

void MainMenuBar::pageGroupClicked(int index)
{
    endTextEditing();
    switch (index) {
    case PREVIOUS_PAGE:
        return _mainApp.myUIcontroller->previousPage();
    case PAGE_SORTER:
        return _pageSorter->flyoutWindow()->toggleVisibility();
    case NEXT_PAGE:
        return _mainApp.myUIcontroller->nextPage();
    case NAVIGATOR:
        return _navigator->toggleAndUpdateFlyout();
    default:
        return;
    }
}

void MainMenuBar::settingsGroupClicked(int index)
{
    endTextEditing();
    if (index == USER_SETTINGS) {
        _userSettings->flyoutWindow()->toggleVisibility();
    } else if (Config::tabletVersion) {
        // The tablet version has no choice of view modes here: the item goes straight to present
        // mode.
        _mainApp.myUIcontroller->modeIsPresentMode();
    } else {
        _viewModes->flyoutWindow()->toggleVisibility();
    }
}

void MainMenuBar::annotateClicked()
{
    _mainApp.annotateController->open();
}

void MainMenuBar::touchTableToolClick()
{
    _mainApp.myToolManager->setActiveToolTo(ToolManager::TOOLARROW);
    ZdFlyoutArea::hideAll();
    // Built at the first press and kept for later ones; after destroyTouchTableMenu() the next
    // press builds a new one.
    if (!_touchTableMenu)
        _touchTableMenu = make<TouchTableMenu>(_mainApp);
    stage()->addChild(_touchTableMenu)->makeVisible();
}

void MainMenuBar::destroyTouchTableMenu()
{
    destroyAndReset(_touchTableMenu);
}

bool MainMenuBar::touchTableMenuShown() const
{
    // The kept menu may be off the stage or hidden, so its existence alone doesn't count as shown.
    return _touchTableMenu && _touchTableMenu->stage() && _touchTableMenu->shown();
}

void MainMenuBar::showPluginWindow(const QString& name, const Ref<Object>& request, bool forThisPage)
{
    if (!_pluginWindows)
        return;
    // One window at a time is tied to a page, and a later one takes its place. If the tied window
    // is asked for again without a page, the tie is dropped and a page change leaves it open;
    // asking for a different window that way keeps the tie.
    if (forThisPage) {
        _pageWindow = name;
        _pageWindowPage = _mainApp.currentPage();
    } else if (_pageWindow == name) {
        _pageWindow.clear();
    }
    _pluginWindows->show(name, request);
}

// The name is taken out of _pageWindow before close() runs, so a call back into this method during
// the closing finds nothing left to close. The page is held weakly, so remembering it doesn't keep
// it alive.
void MainMenuBar::closeWindowOfOtherPage()
{
    if (_pageWindow.isEmpty() || _pageWindowPage == _mainApp.currentPage().get())
        return;
    // Closing tells the page's tool that nothing was chosen.
    if (_pluginWindows)
        _pluginWindows->close(std::exchange(_pageWindow, {}));
}

void MainMenuBar::openFlyoutImage(const Ref<SelectMediaModel>& model)
{
    _mediaWindows->image->openWindow(model);
}

void MainMenuBar::openIllustrationsFlyOut(const Ref<SelectMediaModel>& model)
{
    _mediaWindows->illustrations->openWindow(model);
}

void MainMenuBar::openVideoFlyOut(const Ref<SelectMediaModel>& model)
{
    _mediaWindows->video->openWindow(model);
}

void MainMenuBar::openAudioFlyOut(const Ref<SelectMediaModel>& model)
{
    _mediaWindows->audio->openWindow(model);
}

void MainMenuBar::openBackgroundsFlyOut()
{
    _mediaWindows->backgrounds->openWindow();
}

void MainMenuBar::openToolsFlyOut()
{
    _mediaWindows->tools->openWindow();
    // The services title the classroom connection's tools in the teacher's language, as the board names the
    // connection; a category that still bears the inner name "Taviro" is found as well.
    const QString title = Config::text("connectTaviro");
    _mediaWindows->tools->selectCategory(_mediaWindows->tools->hasCategory(title) ? title : "Taviro");
}

std::optional<QRectF> MainMenuBar::roomLeftOfClassBar() const
{
    // A tool's chooser opened beside the class's bar keeps left of it, so that the bar's pause and clear stay in reach.
    const auto stage = Stage::main();
    // The classroom logic, its menu and the bar itself may each be absent, and then there is no
    // limit.
    const auto menu = _mainApp.taviroLogic ? _mainApp.taviroLogic->menu() : nullptr;
    const auto bar = menu ? menu->menu() : nullptr;
    if (!stage || !bar || !bar->stage() || !bar->visible())
        return std::nullopt;
    constexpr double GAP = 4;
    const QRectF bounds = bar->getBounds(stage);
    // With the bar's left edge at 800 on a stage 1000 wide, the room runs from 0 to 796. An edge
    // at 0 or at 1000 sets no limit.
    if (bounds.left() <= 0 || bounds.left() >= stage->stageWidth())
        return std::nullopt;
    return QRectF(0, 0, bounds.left() - GAP, stage->stageHeight());
}

void MainMenuBar::openFlyoutLinkTo(const Callback<void(const GetLinkReturnModel&)>& callback,
                                   const QString& currentLink, const Ref<DisplayObject>& attachTo,
                                   const Callback<void()>& onError)
{
    const auto flyout = MenuParts::placeOnStage(_linkTo->flyoutWindow(), attachTo);
    // Passed at each opening, even when empty, because the same flyout is used again and the
    // class's bar may have come or gone since.
    flyout->setPositionInBounds(roomLeftOfClassBar());
    _linkTo->open({.onSelected = callback, .onError = onError, .currentLink = currentLink});
}

} // namespace vistrel
