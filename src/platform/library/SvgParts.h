#pragma once

#include "platform/library/SvgStyle.h"
#include "platform/library/Timeline.h"

/// Turns single SVG elements and attributes into the pieces of a timeline.
namespace vistrel::svg {

/// Numbers and ranges, such as "1-3 6 7".
FrameRanges parseFrames(std::string_view text);

/// An attribute of the form "x y width height" that encloses something.
std::optional<QRectF> rectangle(pugi::xml_node element, const char* name);

/// Appends the fill and the stroke of a path, as seen through the matrix.
void appendFigures(std::vector<Figure>& figures, const QPainterPath& path, const QBrush& fill, const QPen& stroke,
                   const QTransform& matrix);

/// The drop shadows or the blur of a <filter>.
std::vector<Filter> readFilters(pugi::xml_node filter);

/// Fills in the part's text, and puts its origin at the corner of the text's box.
void readText(pugi::xml_node element, const Style& style, Part& part);

} // namespace vistrel::svg
