#pragma once

#include "board/draw/DragEngine.h"

namespace vistrel {

class StageObject;
class Vistrel;

/// How the engines' strokes get onto the current page.
namespace StrokePlacement {

/// Makes the stroke a page object, as one undo step.
Ref<StageObject> addToPage(Vistrel& mainApp, const Ref<DrawingModel>& stroke);
/// For ink drawn in stage pixels: counts its origin from the page's, still in stage pixels.
void moveOriginToPage(const Vistrel& mainApp, DrawingModel& stroke);
/// The layers on which lines and shapes are dragged out.
DragEngine::Layers dragLayers(const Vistrel& mainApp);

} // namespace StrokePlacement

} // namespace vistrel
