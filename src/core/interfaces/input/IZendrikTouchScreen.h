#pragma once

#include "platform/graphics/Color.h"
#include "platform/object/Object.h"

#include <array>

namespace vistrel {

/// The settings of the pressure-sensitive pen screen.
class IZendrikTouchScreen : public virtual Object {
public:
    virtual double pressureOffset() const = 0;
    virtual void setPressureOffset(double offset) = 0;
    /// The line colours that the pen's upper and lower button choose. What is written here counts at once.
    virtual std::array<Rgb, 2>& colors() = 0;
};

} // namespace vistrel
