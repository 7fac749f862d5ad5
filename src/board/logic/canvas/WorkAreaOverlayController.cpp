/*
 * Draws one dimming shape with a hole over the sector in view and fades it in. Each update clears
 * the old shape first and then draws only if the overlay is enabled, not ignored, and the zoom is
 * at least the fitted level.
 */
#include "board/logic/canvas/WorkAreaOverlayController.h"

#include "board/Vistrel.h"
#include "board/logic/canvas/CanvasEngine.h"
#include "board/logic/canvas/ZoomPan.h"
#include "platform/tween/Tween.h"

namespace vistrel {

namespace {

constexpr Rgb BAND_COLOR = 0xF2F2F2;
constexpr double BAND_ALPHA = 0.9;
/// A zoom step that is undone comes back to its level only within rounding.
constexpr double LEVEL_TOLERANCE = 1e-9;

} // namespace

WorkAreaOverlayController::WorkAreaOverlayController(Vistrel& mainApp, DisplayObjectContainer& holder)
    : _mainApp(mainApp)
{
    // The bands lie over the board, so they must not take the pointer from what is below them.
    _bands->setMouseEnabled(false);
    holder.addChild(_bands);
}

void WorkAreaOverlayController::updateOverlayPositions(const QString& gridLocation, Duration fadeInDelay,
                                                       Duration fadeInTime)
{
    // Comes before the test, so that a call that may not draw still removes the old bands.
    clearOverlay();
    const Ref<ZoomPan> view = _mainApp.myZoomPan;
    if (_ignoreOverlay || !_overlayEnabled || view->currentZoomLevel() < view->defaultZoomLevel() - LEVEL_TOLERANCE)
        return;

    const QRectF sector = _mainApp.myCanvasEngine->getSectorRectangleByIndex(ZoomPan::sectorIndex(gridLocation));
    // One fill with a hole, reaching one sector beyond the grid: separate bands would show seams.
    Graphics& graphics = _bands->graphics();
    graphics.beginFill(BAND_COLOR, BAND_ALPHA);
    // The grid runs from -1 to 2 sector widths, the fill from -2 to 3: with sectors of 1024 by 576
    // that is x from -2048 to 3072 and y from -1152 to 1728.
    graphics.drawRect(-2 * sector.width(), -2 * sector.height(), 5 * sector.width(), 5 * sector.height());
    graphics.drawRect(sector);
    graphics.endFill();
    _plainSector = sector;
    _bands->setAlpha(0);
    Tween::to(_bands, fadeInTime, {.alpha = 1, .delay = fadeInDelay});
}

void WorkAreaOverlayController::clearOverlay()
{
    Tween::killTweensOf(_bands);
    _bands->graphics().clear();
    _plainSector.reset();
}

void WorkAreaOverlayController::setOverlayEnabled(bool enabled)
{
    _overlayEnabled = enabled;
    // The overlay can be set before the view exists; the choice is then only stored.
    if (_mainApp.myZoomPan)
        updateOverlayPositions(_mainApp.myZoomPan->currentSectorName(), 0s);
}

} // namespace vistrel
