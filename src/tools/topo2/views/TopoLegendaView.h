#pragma once

#include "core/interfaces/lifecycle/IDestroyableComponent.h"
#include "platform/display/Sprite.h"

namespace vistrel {

class TextField;

/// The key of one map type: its picture with the texts at their places. A press folds it to its title and opens
/// it again.
class TopoLegendaView final : public Sprite, public virtual IDestroyableComponent {
public:
    TopoLegendaView(const Ref<DisplayObject>& picture, const std::vector<QPointF>& textPositions,
                    const QStringList& texts, int index);

    int linkedToMap() const { return _index; }
    bool open() const { return _open; }
    void toggleLegenda();
    void destroy() override;

private:
    void pressed(class MouseEvent& event);

    Ref<Sprite> _body = addChild(make<Sprite>());
    Ref<Sprite> _folded = addChild(make<Sprite>());
    std::vector<Ref<TextField>> _texts;
    int _index;
    bool _open = true;
};

} // namespace vistrel
