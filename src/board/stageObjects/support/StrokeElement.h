#pragma once

#include "board/draw/models/DrawingModel.h"

namespace vistrel {

class ElementWriter;
class Xml;

/// What the elements of strokes on pages and on pupils' screens have in common.
namespace StrokeElement {

enum class Coordinates { Shortest, TwoDecimals };

/// The brush, the tool, the origin and the drawing, in its present or its older form. Of a drawing from a stranger
/// only the first `maxPoints` points are read.
Ref<DrawingModel> read(const Xml& element, std::size_t maxPoints = SIZE_MAX);
/// From lists joined with blanks.
PathData readPath(const QString& commands, const QString& coordinates, std::size_t maxPoints = SIZE_MAX);

/// The attributes from `brushSize` to `canvasOffsetY`.
void addBrush(ElementWriter& element, const DrawingModel& model);
/// The whole element, with the drawing after `firstChild`.
QString finish(const ElementWriter& element, const DrawingModel& model, Coordinates form,
               const QString& firstChild = {});

} // namespace StrokeElement

} // namespace vistrel
