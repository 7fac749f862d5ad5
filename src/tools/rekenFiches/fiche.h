#pragma once

#include "toolFramework/objectTypes/dragDrop/DragItem.h"

namespace vistrel {

class FlipCard;

/// A two-sided counter: a tap turns it over to its other colour. Its faces are centred on its origin.
class fiche final : public DragItem {
public:
    fiche(const Ref<DisplayObject>& front, const Ref<DisplayObject>& back);

    const Ref<FlipCard>& card() const { return _card; }
    /// Whether the back shows, or is turning into view.
    bool backShown() const;
    void destroy() override;

private:
    void tapped();

    Ref<FlipCard> _card;
};

} // namespace vistrel
