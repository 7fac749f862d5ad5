#pragma once

#include <QColor>
#include <QPainterPath>
#include <QTransform>

#include <array>
#include <string_view>
#include <vector>

/// The small languages inside SVG attributes. Reading stops at the first fault and keeps what came before it.
namespace vistrel::svg {

/// One function of a `transform` attribute, kept apart from the others so that two poses can be blended.
struct TransformStep {
    enum class Kind { Matrix, Translate, Scale, Rotate, SkewX, SkewY };

    Kind kind = Kind::Translate;
    std::array<double, 6> values{};
};
using TransformList = std::vector<TransformStep>;

std::vector<double> parseNumbers(std::string_view text);

/// A number, with any unit ignored; a percentage gives its fraction.
double parseNumber(std::string_view text, double fallback = 0);

/// An invalid colour for "none" and for anything unknown.
QColor parseColor(std::string_view text);

QPainterPath parsePath(std::string_view text);

TransformList parseTransform(std::string_view text);
QTransform toMatrix(const TransformList& steps);

/// The pose part of the way between two that list the same functions. An empty list counts as the other at rest.
TransformList blend(const TransformList& from, const TransformList& to, double progress);

} // namespace vistrel::svg
