#pragma once

#include "core/interfaces/input/IMouseInputControlable.h"
#include "platform/display/Sprite.h"

namespace vistrel {

class CountTo20ViewController;

/// One picture of a set. A tap counts it once: it gets its bubble and floats to the next free slot.
class CountTo20CountableItem final : public Sprite, public virtual IMouseInputControlable {
public:
    CountTo20CountableItem(const Ref<Sprite>& image, const Ref<Sprite>& bubble, const QString& spriteName,
                           const Ref<CountTo20ViewController>& controller);

    const QString& spriteName() const { return _spriteName; }
    bool clicked() const { return _clicked; }
    /// Shows or drops the bubble with it.
    void setClicked(bool clicked);
    const Ref<Sprite>& bubble() const { return _bubble; }

    void doOver() override {}
    void doOut() override {}
    void doDown() override;
    void doUp() override {}
    void destroy() override;

private:
    QString _spriteName;
    Ref<Sprite> _image;
    Ref<Sprite> _bubble;
    bool _clicked = false;
    Weak<CountTo20ViewController> _controller;
};

} // namespace vistrel
