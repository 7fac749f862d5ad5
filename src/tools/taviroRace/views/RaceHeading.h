#pragma once

#include "platform/text/TextField.h"

namespace vistrel {

/// A heading of a themed race's settings page: 25 points, bold, left-aligned.
Ref<TextField> makeRaceHeading(const QString& text, Rgb color = 0x000000, double width = 800);

} // namespace vistrel
