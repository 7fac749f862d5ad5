#pragma once

#include "core/interfaces/lifecycle/IDestroyableComponent.h"
#include "platform/display/Sprite.h"

#include <vector>

namespace vistrel {

/// A layer that bursts coloured dots from a point: they fly off under gravity, shrink and are gone when their life
/// ends, so the layer holds only the dots in flight.
class confettie final : public Sprite, public IDestroyableComponent {
public:
    confettie();

    /// Dots around the point of the layer's own space; life in seconds, speed in pixels a second.
    void burstConfetti(double x, double y, int particleCount = 200, double life = 2, double baseVelocity = 300);
    const std::vector<Rgb>& myColors() const { return _colors; }
    void setMyColors(std::vector<Rgb> colors) { _colors = std::move(colors); }
    void destroy() override;

    static constexpr double GRAVITY = 400;

private:
    std::vector<Rgb> _colors{0xFF3700, 0xFD41EF, 0x8C37FF, 0x64A1EC, 0x13BFFF,
                             0x41FABB, 0x35DB00, 0xB9F800, 0xFFE800, 0xFE6500};
};

} // namespace vistrel
