#pragma once

#include "core/interfaces/lifecycle/IDestroyableComponent.h"
#include "platform/display/Sprite.h"

namespace vistrel {

/// A ring round its origin that closes as the percentage rises.
class ZdProgressBarCircle final : public Sprite, public virtual IDestroyableComponent {
public:
    explicit ZdProgressBarCircle(int size = 45) : _size(size) {}

    /// 0 to 100.
    double progress() const { return _progress; }
    void setProgress(double percentage);

    void destroy() override { graphics().clear(); }

private:
    int _size;
    double _progress = 0;
};

} // namespace vistrel
