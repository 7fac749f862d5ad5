#pragma once

#include "board/draw/models/DrawingModel.h"

namespace vistrel {

class ElementWriter;
class Xml;

/// What the elements of strokes on pages and on pupils' screens have in common.
namespace StrokeElement {

enum class Coordinates { Shortest, TwoDecimals };

/// The brush, the tool, the origin and the drawing, in its present or its older form.
Ref<DrawingModel> read(const Xml& element);
/// From lists joined with blanks.
PathData readPath(const QString& commands, const QString& coordinates);

/// The attributes from `brushSize` to `canvasOffsetY`.
void addBrush(ElementWriter& element, const DrawingModel& model);
/// The whole element, with the drawing after `firstChild`.
QString finish(const ElementWriter& element, const DrawingModel& model, Coordinates form,
               const QString& firstChild = {});

} // namespace StrokeElement

} // namespace vistrel
