#pragma once

#include "core/interfaces/lifecycle/IDestroyableComponent.h"
#include "platform/display/Sprite.h"

namespace vistrel {

class MouseEvent;

/// The corner handle with which the teacher sizes the card, between a smallest size and what the stage leaves.
class DragKnob final : public Sprite, public virtual IDestroyableComponent {
public:
    static constexpr QSizeF SMALLEST{200, 150};

    DragKnob(const Ref<DisplayObject>& graphic, QSizeF size);

    double knobWidth() const { return _size.width(); }
    double knobHeight() const { return _size.height(); }
    void setKnobWidth(double width) { _size.setWidth(width); }
    void setKnobHeight(double height) { _size.setHeight(height); }
    /// The largest size that a drag may reach.
    QSizeF largest() const { return _largest; }
    void setLargest(QSizeF largest) { _largest = largest; }
    /// After every change that the user makes.
    void setOnResize(Callback<void()> callback) { _onResize = std::move(callback); }

    void destroy() override;

private:
    void pressed(MouseEvent& event);
    void moved(MouseEvent& event);
    void released(MouseEvent& event);
    void follow(const MouseEvent& event);
    void listen(bool on);

    QSizeF _size;
    QSizeF _largest{1e6, 1e6};
    QSizeF _startSize;
    QPointF _startPoint;
    double _stageScale = 1;
    Weak<Stage> _stage;
    Callback<void()> _onResize;
};

} // namespace vistrel
