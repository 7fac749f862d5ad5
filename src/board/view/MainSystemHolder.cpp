/*
 * Fills one layer with a fixed ground and outlines the canvas sectors on another, which ignores
 * the mouse.
 */
#include "board/view/MainSystemHolder.h"

#include "board/logic/canvas/CanvasEngine.h"
#include "board/logic/canvas/WorkAreaOverlayController.h"

namespace vistrel {

namespace {

// Reaches from -1280 to 2320 across and from -1024 to 1776 down.
constexpr QRectF GROUND{-1280, -1024, 3600, 2800};
constexpr LineStyle GUIDE_LINE{.thickness = 2, .color = 0xCECECE, .alpha = 0.4};

} // namespace

MainSystemHolder::MainSystemHolder(Vistrel& mainApp) : _overlay(make<WorkAreaOverlayController>(mainApp, *this))
{
    _hitLayer->graphics().fillRect(GROUND, 0xFFFFFF);
    _guides->setMouseEnabled(false);
}

void MainSystemHolder::drawWorkAreaGuides(int canvasWidth, int canvasHeight)
{
    Graphics& graphics = _guides->graphics();
    // Else the outlines for the former canvas size would remain.
    graphics.clear();
    graphics.setLineStyle(GUIDE_LINE);
    for (int sector = 0; sector < CanvasEngine::SECTOR_COUNT; ++sector)
        graphics.drawRect(CanvasEngine::sectorRectangle(sector, {canvasWidth, canvasHeight}));
}

} // namespace vistrel
