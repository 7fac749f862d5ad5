#pragma once

#include "board/draw/models/DrawingModel.h"

namespace vistrel {

class ElementWriter;
class Xml;

/// What the elements of strokes on pages and on pupils' screens have in common.
namespace StrokeElement {

enum class Coordinates { Shortest, TwoDecimals };

/// Wider than any brush of the board, pressed hard on a pressure pen as well: a wider one, in a lesson or in the
/// preferences, is a damaged one, which would black out the whole page.
constexpr double WIDEST_BRUSH = 200;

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
