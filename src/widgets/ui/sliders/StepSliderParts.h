#pragma once

#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"

namespace vistrel {

/// The yellow pointer of a step slider. Its tip lies at its x.
class ZdStepSliderHandle final : public Sprite {
public:
    explicit ZdStepSliderHandle(QSizeF size);

    std::size_t selectedStep = 0;
};

/// The arrow that marks a slider's last step as open-ended.
class MargeItem final : public Shape {
public:
    static constexpr double WIDTH = 52;

    explicit MargeItem(double height);
};

} // namespace vistrel
