#pragma once

#include "core/interfaces/lifecycle/IActivateListeners.h"
#include "core/interfaces/lifecycle/IDestroyableComponent.h"
#include "platform/display/Sprite.h"
#include "tools/mab/rules/PlaceValue.h"

#include <array>

namespace vistrel {

class MABBlock;
class MABViewController;
class MouseEvent;
class PointerDrag;

/// The supply: one of each kind that it offers, from which every press pulls a new block at full size. A block let
/// go goes to the current mode; one that the mode does not take shrinks away.
class MABInventoryView final : public Sprite, public virtual IActivateListeners, public virtual IDestroyableComponent {
public:
    /// `dragLayer` holds the blocks while they are carried; it lies above the work area.
    MABInventoryView(MABViewController& controller, double width, double height, bool colored,
                     const Weak<DisplayObjectContainer>& dragLayer);

    /// Which kinds it offers: thousands, hundreds, tens and ones.
    void updateBlocks(bool thousands, bool hundreds, bool tens, bool ones);
    void setBlockType(bool colored);
    void activateListeners(bool state) override;
    void destroy() override;

private:
    void layout();
    void pull(PlaceValue::Kind kind);
    void release();

    MABViewController& _controller;
    double _width, _height;
    bool _colored;
    bool _active = true;
    std::array<bool, PlaceValue::KINDS> _offered{true, true, true, true};
    std::array<Ref<Sprite>, PlaceValue::KINDS> _slots;
    std::array<Ref<MABBlock>, PlaceValue::KINDS> _samples;
    Weak<DisplayObjectContainer> _dragLayer;
    Ref<PointerDrag> _drag;
    Ref<MABBlock> _carried;
    QPointF _grip;
};

} // namespace vistrel
