#pragma once

#include "widgets/draw/shapes/PathData.h"

/// Reads the path data of a shapes list into what a stroke can hold.
namespace vistrel::FxgToPathData {

/// Cubic curves become this many lines, and arcs quadratic curves of at most 45 degrees.
inline constexpr int BEZIER_DETAIL = 20;

/// Numbers have no exponent. Those that belong to no command are dropped, and so is a command that is cut short.
PathData parse(const QString& data);
/// From the smallest coordinate to the largest, or to 0 if that is larger. Control points count.
QSizeF extentOf(const PathData& path);

} // namespace vistrel::FxgToPathData
