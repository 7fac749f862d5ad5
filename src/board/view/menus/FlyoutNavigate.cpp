/*
 * Shows the page as a reduced picture built of two bitmaps, the background below and the objects
 * above. Opening the flyout registers listeners and calls resize(), which fits the clip to the
 * canvas and then calls redrawNavigator(); later events repeat one or both steps. Closing removes
 * the listeners and lets go of the bitmaps, so a closed flyout does no rendering. A press on a
 * sector passes that sector's name to the zoom.
 */
#include "board/view/menus/FlyoutNavigate.h"

#include "board/Vistrel.h"
#include "board/logic/ToolManager.h"
#include "board/logic/canvas/CanvasEngine.h"
#include "board/logic/canvas/ZoomPan.h"
#include "board/logic/pageManager/BackgroundLayer.h"
#include "board/logic/pageManager/Page.h"
#include "board/view/menus/MenuParts.h"
#include "core/config/Config.h"
#include "core/events/EventCentral.h"
#include "core/events/EventTypes.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Stage.h"
#include "platform/events/InputEvents.h"
#include "platform/graphics/BitmapData.h"
#include "platform/library/Library.h"
#include "platform/library/MovieClip.h"
#include "widgets/assets/Icons.h"
#include "widgets/ui/flyouts/ZdFlyoutArea.h"

namespace vistrel {

namespace {

constexpr auto TITLE = "navigeer_pagina";
/// Three sectors across, each at a tenth of its size.
constexpr double PICTURE_SCALE = 0.3;

void stretch(DisplayObject& object, QSizeF size)
{
    // Starts from an unscaled state, so that the result does not depend on the stretch of an
    // earlier call.
    object.setScale(1);
    object.setWidth(size.width());
    object.setHeight(size.height());
}

} // namespace

FlyoutNavigate::FlyoutNavigate(Vistrel& mainApp)
    : _mainApp(mainApp),
      _clip(mainApp.getIconClass("gridButtons").create()),
      _background(_clip->find<Sprite>("gridBack")->addChild(make<Bitmap>())),
      _objects(_clip->find<Sprite>("gridBack")->addChild(make<Bitmap>())),
      _flyout(MenuParts::titledFlyout(mainApp, _clip, TITLE, Icons::ICONWORKAREAS))
{
    Config::containsLanguageClasses.emplace_back(this);
    const auto fields = _clip->find<Sprite>("buttonLinksContainer");
    fields->setButtonMode(true);
    fields->addEventListener(MouseEvent::MOUSE_DOWN, {this, &FlyoutNavigate::sectorPressed});
    _flyout->onOpenCallFunction({this, &FlyoutNavigate::opened});
    _flyout->onCloseCallFunction({this, &FlyoutNavigate::closed});
}

// Scales the canvas size by PICTURE_SCALE: a canvas of 1000 by 600 gives a picture of 300 by 180.
QSizeF FlyoutNavigate::pictureSize() const
{
    return QSizeF(_mainApp.myCanvasEngine->canvasWidth(), _mainApp.myCanvasEngine->canvasHeight()) * PICTURE_SCALE;
}

void FlyoutNavigate::toggleAndUpdateFlyout()
{
    _flyout->toggleVisibility();
}

void FlyoutNavigate::opened()
{
    _mainApp.myToolManager->setActiveToolTo(ToolManager::TOOLARROW);
    // Registered at opening and removed in closed(), so the pair must stay balanced.
    EventCentral::addEventListener(EventTypes::CANVASCHANGEDEVENT, {this, &FlyoutNavigate::resize});
    // Every change of page activates the tool mode anew.
    EventCentral::addEventListener(EventTypes::TOOLMODECHANGEDEVENT, {this, &FlyoutNavigate::redrawNavigator});
    resize();
}

void FlyoutNavigate::closed()
{
    // Takes away whatever this object has registered with EventCentral, so a listener meant to
    // last beyond closing could not be added there.
    EventCentral::removeEventListeners(this);
    // Empty bitmap data drops the pictures; the next opening renders them again through resize().
    _background->setBitmapData({});
    _objects->setBitmapData({});
}

void FlyoutNavigate::resize()
{
    const QSizeF size = pictureSize();
    stretch(*_clip->find("gridVisual"), size);
    stretch(*_clip->find("buttonLinksContainer"), size);
    Graphics& paper = _clip->find<Sprite>("gridBack")->graphics();
    // Without this the white sheets of earlier sizes would pile up, and a larger one would show
    // behind a smaller picture.
    paper.clear();
    paper.fillRect({{}, size}, BaseStyles::colorWhite);
    MenuParts::fitFlyout(*_flyout, size);
    redrawNavigator();
}

void FlyoutNavigate::redrawNavigator()
{
    const Ref<Page> page = _mainApp.currentPage();
    // Events can arrive while there is no page or while the old one is already destroyed; the last
    // picture then stays.
    if (!page || page->destroyed())
        return;
    const QSizeF size = pictureSize();
    // Counts real screen pixels, so that the picture stays sharp: a width of 300 at pixel ratio 2
    // and a flyout scale of 1.5 is rendered 900 wide.
    const QSize pixels = (size * _mainApp.stage()->pixelRatio() * _flyout->concatenatedMatrix().m11()).toSize();
    // At least one pixel each way, even if the scaled size rounds to 0. The background is left out
    // because it has a bitmap of its own.
    _objects->setBitmapData(
        page->renderPageToBitmap(std::max(pixels.width(), 1), std::max(pixels.height(), 1),
                                 {.forcedRectangle = page->fullCanvas(), .includeBackground = false}));
    _background->setBitmapData(page->backgroundLayer()->bmpThumb());
    // Follows the new bitmap data, whose pixel size differs from the size shown.
    stretch(*_objects, size);
    stretch(*_background, size);
}

void FlyoutNavigate::sectorPressed(MouseEvent& event)
{
    event.stopImmediatePropagation();
    // The names of the clip's children serve as the sector ids here, so renaming one in the
    // artwork changes where a press leads.
    _mainApp.myZoomPan->zoomToBounds(event.targetAs<DisplayObject>()->name());
}

void FlyoutNavigate::resetLanguage()
{
    _flyout->setTitle(Config::text(TITLE));
}

} // namespace vistrel
