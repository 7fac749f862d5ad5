/*
 * Keeps the shape brush in step with the "Shape" preferences: loading resets the brush before
 * filling it, and a new fill colour is stored at once.
 */
#include "board/logic/drawing/ShapeEngineVistrel.h"

#include "core/config/Config.h"

namespace vistrel {

ShapeEngineVistrel::ShapeEngineVistrel(Vistrel& mainApp)
    : PageDragEngine(mainApp, BrushPreferences("Shape"), Config::fxgShapes)
{
    loadPreferences();
}

void ShapeEngineVistrel::loadPreferences()
{
    resetBrush();
    preferences.loadInto(brush);
}

void ShapeEngineVistrel::setFillColor(Rgb color)
{
    ShapeEngine::setFillColor(color);
    preferences.storeFillColor(color);
}

} // namespace vistrel
