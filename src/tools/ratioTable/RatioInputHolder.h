#pragma once

#include "core/interfaces/input/IMouseInputControlable.h"
#include "platform/display/Sprite.h"

namespace vistrel {

class RatioTableDocClass_594;

/// The table's background, which holds its cells. A release on the background rather than on a cell's text gives the
/// cell under the pointer the focus, so that a tap anywhere in a cell types there.
class RatioInputHolder final : public Sprite, public virtual IMouseInputControlable {
public:
    explicit RatioInputHolder(const Ref<RatioTableDocClass_594>& table) : _table(table) {}

    void doOver() override {}
    void doOut() override {}
    void doDown() override {}
    void doUp() override;

private:
    Weak<RatioTableDocClass_594> _table;
};

} // namespace vistrel
