#pragma once

#include "platform/text/TextFormat.h"

#include <QPainterPath>

namespace vistrel {

class Xml;

/// Typesets presentation MathML as an outline whose top left is 0, 0, to be filled by the winding rule. It knows rows,
/// fractions, powers, indices, roots, brackets that grow, limits and tables; any other element counts as a row.
QPainterPath typesetMathMl(const Xml& math, const TextFormat& format);

} // namespace vistrel
