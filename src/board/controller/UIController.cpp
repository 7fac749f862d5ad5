/*
 * Carries out what menus, toolbars and keys ask of the document, the view and the brush, mostly by
 * passing it to the part of Vistrel that owns it, such as the page manager, the undo queue or the
 * canvas engine. Nothing is remembered between calls: the tool, the selection and the display
 * state are looked up at the moment they are needed. Destructive choices and logging out go
 * through confirm(), which leaves the work to a callback of the dialog's button. Brush choices go
 * first to the engine of the active tool and then to the objects from selectedInk().
 */
#include "board/controller/UIController.h"

#include "board/Vistrel.h"
#include "board/localMedia/SelectDataFromDisk.h"
#include "board/logic/Document.h"
#include "board/logic/DocumentManager.h"
#include "board/logic/LinkUtil.h"
#include "board/logic/ToolManager.h"
#include "board/logic/UndoQueue.h"
#include "board/logic/canvas/CanvasEngine.h"
#include "board/logic/canvas/DrawCanvasController.h"
#include "board/logic/canvas/ZoomPan.h"
#include "board/logic/drawing/DrawEngineVistrel.h"
#include "board/logic/drawing/DrawEraseEngineVistrel.h"
#include "board/logic/drawing/DrawLineEngineVistrel.h"
#include "board/logic/drawing/ShapeEngineVistrel.h"
#include "board/logic/pageManager/PageManager.h"
#include "board/stageObjects/StageObjectDrawPath.h"
#include "board/stageObjects/StageObjectGroup.h"
#include "board/stageObjects/recognition/RecognitionObjects.h"
#include "board/taviro/_interfaces/ITaviroVistrelLogic.h"
#include "board/view/menus/MainMenuBar.h"
#include "board/view/toolbars/DrawToolBar.h"
#include "core/config/Config.h"
#include "core/util/runtime/DetectBrowser.h"
#include "platform/display/Stage.h"
#include "platform/system/Desktop.h"
#include "platform/system/HostingPage.h"
#include "widgets/ui/alerts/ZdAlert.h"
#include "widgets/ui/flyouts/ZdFlyoutArea.h"

// The actions on the document, the view and the brush. Those on objects are in UIControllerObjects.cpp.

namespace vistrel {

// Title and description come in as finished text, while yesKey is a key that is looked up here.
// The cancel button runs onRefused, which is an empty callback when the caller leaves it out.
void UIController::confirm(const QString& title, const QString& description, const QString& yesKey,
                           const Callback<void()>& action, const Callback<void()>& onRefused)
{
    ZdAlert::show({.stage = _mainApp.stage(),
                   .title = title,
                   .description = description,
                   .buttons = {{Config::text(yesKey), action}, {Config::text("afbreken"), onRefused}}});
}

void UIController::wisModeClicked(Clear what)
{
    ZdFlyoutArea::hideAll();
    switch (what) {
    // Only the question is asked here. The clearing runs from the dialog's button, so the page may
    // be unchanged when this method returns.
    case Clear::Writing:
        return confirm({}, Config::text("weet_u_zeker_dat_u_al_het_schrijven_op_de_pagina_wilt_wissen"), "wissen",
                       {this, &UIController::clearCanvasPaint});
    case Clear::Page:
        return confirm({}, Config::text("weet_u_zeker_dat_u_deze_pagina_wilt_wissen_"), "wissen",
                       {this, &UIController::clearCurrentPage});
    case Clear::Document:
        return confirm({}, Config::text("weet_u_zeker_dat_u_het_document_wilt_verwijderen_"), "ok",
                       {this, &UIController::clearDocument});
    case Clear::Background:
        return _mainApp.myCanvasEngine->clearBackground();
    }
}

void UIController::clearCanvasPaint()
{
    _mainApp.myDrawCanvasController->hideCanvasLayer();
    // Deselects before the paint goes, so that the selection does not keep hold of a stroke that
    // is no longer on the page.
    select({});
    _mainApp.myDocumentManager->currentPageManager()->clearPaintOnCurrentPage();
    _mainApp.myToolManager->setActiveToolTo(ToolManager::TOOLARROW);
}

void UIController::clearCurrentPage()
{
    if (_mainApp.taviroLogic)
        _mainApp.taviroLogic->clearTaviro();
    _mainApp.myDrawCanvasController->hideCanvasLayer();
    select({});
    _mainApp.myDocumentManager->currentPageManager()->clearCurrentPage();
    // The background belongs to the canvas engine and not to the page manager, so it needs a call
    // of its own. clearCanvasPaint leaves it as it is.
    _mainApp.myCanvasEngine->clearBackground();
    _mainApp.myToolManager->setActiveToolTo(ToolManager::TOOLARROW);
}

void UIController::clearDocument()
{
    _mainApp.currentDocument()->clearDocument();
}

void UIController::undo()
{
    _mainApp.myDocumentManager->currentUndoQueue()->undo();
}

void UIController::redo()
{
    _mainApp.myDocumentManager->currentUndoQueue()->redo();
}

void UIController::previousPage()
{
    _mainApp.myDocumentManager->currentPageManager()->previousPage();
}

void UIController::nextPage()
{
    _mainApp.myDocumentManager->currentPageManager()->nextPage();
}

void UIController::navigateToSector(int id)
{
    // Sectors count from 1 and the list from 0, so id 1 takes entry 0 and id 9 takes entry 8.
    // Zero, a negative id or one past the end of the list does nothing.
    if (id >= 1 && id <= ZoomPan::SECTORINDEXES.size())
        _mainApp.myZoomPan->zoomToBounds(ZoomPan::SECTORINDEXES.at(id - 1));
}

void UIController::modeIsPresentMode()
{
    _mainApp.setAppMode(AppMode::Present);
}

void UIController::toggleRemotePresentationMode()
{
    _mainApp.setAppMode(_mainApp.appMode() == AppMode::Present ? AppMode::Design : AppMode::Present);
}

void UIController::toggleFullscreenMode()
{
    _mainApp.toggleFullscreenButton();
}

void UIController::checkFullScreenReturn()
{
    // The display state has to be tested, because toggleFullscreenMode works in both directions
    // and would enter full screen from the normal state.
    if (Config::fullScreen && DetectBrowser().browser() == DetectBrowser::CHROME &&
        _mainApp.stage()->displayState() != DisplayState::Normal)
        toggleFullscreenMode();
}

// Gives the colour and size methods their targets. The list is empty without a selection or with a
// tool other than the transform tool, so picking a colour while drawing leaves existing objects
// alone.
std::vector<Ref<StageObject>> UIController::selectedInk() const
{
    const Ref<StageObject> object = selection();
    if (!object || _mainApp.myToolManager->getActiveTool() != ToolManager::TOOLTRANSFORM)
        return {};
    const auto group = object.as<StageObjectGroup>();
    // A group of strokes is opened up: five grouped strokes come back as five objects. Any other
    // object or group is one entry, and the callers pick out by type what they can change.
    if (group && group->subObjectType() == StageObjectTypes::DRAWPATH_OBJECT)
        return group->getObjectsInGroup();
    return {object};
}

void UIController::frontColorClicked(Rgb color)
{
    const Ref<IBrushProperties> engine = _mainApp.myToolManager->activeEngine();
    if (const auto ink = engine.as<DrawEngine>())
        ink->setLineColor(color);
    else if (const auto figures = engine.as<DragEngine>())
        figures->setLineColor(color);

    for (const auto& object : selectedInk()) {
        if (const auto stroke = object.as<StageObjectDrawPath>())
            stroke->setNewLineColor(color);
        else if (const auto formula = object.as<StageObjectMath>())
            formula->redraw(color);
    }
    ZdFlyoutArea::hideAll();
}

void UIController::fillColorClicked(Rgb color, bool colorSelected)
{
    // With the fill switched off only the flag changes, so the engine keeps its last fill colour
    // for when the flag is set again.
    const auto fill = [&](auto& engine) {
        engine.setFillOn(colorSelected);
        if (colorSelected)
            engine.setFillColor(color);
    };
    const QString tool = _mainApp.myToolManager->getActiveTool();
    // These three tools share one engine, so a fill chosen with the marker also holds for the pen.
    if (tool == ToolManager::TOOLPOTLOOD || tool == ToolManager::TOOLMARKER || tool == ToolManager::TOOLPEN)
        fill(*_mainApp.myDraw);
    else if (tool == ToolManager::TOOLSHAPE)
        fill(*_mainApp.myShapeEngine);

    for (const auto& object : selectedInk()) {
        // Unlike the engines, a stroke receives the colour even when the fill is switched off,
        // together with the flag.
        if (const auto stroke = object.as<StageObjectDrawPath>())
            stroke->setFillColor(color, colorSelected);
    }
    ZdFlyoutArea::hideAll();
}

void UIController::brushSizeClicked(double size)
{
    const Ref<IBrushProperties> engine = _mainApp.myToolManager->activeEngine();
    if (const auto ink = engine.as<DrawEngine>())
        ink->setBrushSize(size);
    else if (const auto figures = engine.as<DragEngine>())
        figures->setBrushSize(size);
    else if (const auto eraser = engine.as<DrawEraseEngine>())
        eraser->setBrushSize(size);

    for (const auto& object : selectedInk()) {
        // Strokes alone are resized here; a selected formula keeps its size, though
        // frontColorClicked does recolour it.
        if (const auto stroke = object.as<StageObjectDrawPath>())
            stroke->setNewBrushSize(size);
    }
    ZdFlyoutArea::hideAll();
}

void UIController::startLink(const QString& link)
{
    _mainApp.setToNormalScreen();
    Desktop::openWebAddress(LinkUtil::webAddress(link));
}

void UIController::gotoLink(const QString& link)
{
    // Tested before the screen changes, so a refused link has no effect at all. Unlike in
    // startLink, the text is not completed into an address.
    if (!Desktop::isWebAddress(link))
        return;
    _mainApp.setToNormalScreen();
    HostingPage::available() ? HostingPage::navigate(link) : Desktop::openWebAddress(link);
}

void UIController::setCanvasMode(const QString& size)
{
    // The size must be set before the zoom, which fits the current sector to the canvas as it is
    // by then. The zoom stays out of the command queue, so it does not become a step of its own
    // there.
    _mainApp.myCanvasEngine->setCanvasSize(size);
    _mainApp.myZoomPan->zoomToBounds(_mainApp.myZoomPan->currentSectorName(),
                                     {.addToCommandQueue = false, .updateDefaultScaleFactor = true});
}

void UIController::canvasMode43()
{
    setCanvasMode(CanvasEngine::SIZE43);
}

void UIController::canvasMode169()
{
    setCanvasMode(CanvasEngine::SIZE169);
}

QString UIController::currentCanvasMode() const
{
    return _mainApp.myCanvasEngine->getCanvasSize();
}

void UIController::toolbarStaand()
{
    _mainApp.myDrawToolbar->verticalToolBar();
}

void UIController::toolbarLiggend()
{
    _mainApp.myDrawToolbar->horizontalToolBar();
}

QString UIController::currentToolbarPosition() const
{
    // Read from where the toolbar is now, not from the last call to toolbarStaand or
    // toolbarLiggend.
    return _mainApp.menubar->toolbarIsMounted() ? "liggend" : "staand";
}

void UIController::selectLocalMedia(const Callback<void(const QString& key)>& onLoaded, LocalDataTypes loadType,
                                    const Ref<SelectMediaModel>& model, bool returnOnSelected)
{
    // The file dialog is the camera roll too, and stands in for the camera.
    const LocalDataTypes kind = loadType == LocalDataTypes::IMAGECAPTURE ? LocalDataTypes::IMAGE : loadType;
    _mainApp.myLoadImageFromDisk->openFileDialog({onLoaded, kind, model, returnOnSelected});
}

void UIController::logout(const Callback<void()>& onRefused)
{
    confirm({}, Config::text("logoutUserWarning"), "doorgaan",
            {this,
             [this] {
                 _mainApp.setVisible(false);
                 _mainApp.logoutUser();
             }},
            onRefused);
}

} // namespace vistrel
