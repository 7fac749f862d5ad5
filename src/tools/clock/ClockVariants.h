#pragma once

#include "tools/clock/lessons/ClockLesson.h"

#include <functional>

namespace vistrel {

/// One of the clock tools.
struct ClockVariant {
    int id;
    std::function<Ref<ClockLesson>(const ClockContext&)> createLesson;
    /// Without bounds of its own, the tool has the usual size and a menu strip.
    std::optional<QRectF> bounds;
};

const std::vector<ClockVariant>& clockVariants();

} // namespace vistrel
