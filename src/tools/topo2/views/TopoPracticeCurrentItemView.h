#pragma once

#include "core/interfaces/lifecycle/IDestroyableComponent.h"
#include "platform/display/Sprite.h"

namespace vistrel {

class TextField;

/// The question of a practice: the asked name on a card at the top edge of the map, with the highlighted icon
/// beside it where two asked places share the name.
class TopoPracticeCurrentItemView final : public Sprite, public virtual IDestroyableComponent {
public:
    TopoPracticeCurrentItemView();

    /// An empty text clears the card.
    void setText(const QString& text);
    void setIcon(const Ref<DisplayObject>& picture);
    QString text() const;
    Ref<DisplayObject> iconShown() const { return _icon; }
    void destroy() override;

private:
    void layout();

    Ref<Sprite> _card = addChild(make<Sprite>());
    Ref<TextField> _label;
    Ref<DisplayObject> _icon;
};

} // namespace vistrel
