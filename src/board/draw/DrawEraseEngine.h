#pragma once

#include "board/view/ZdDrawPathRenderer.h"
#include "core/interfaces/lifecycle/IActivateListeners.h"
#include "platform/display/Sprite.h"
#include "platform/events/InputEvents.h"

namespace vistrel {

/// A ring that follows the pointer and cuts out of strokes whatever it touches. A stroke with nothing left is
/// destroyed. A subclass says which strokes those are.
class DrawEraseEngine : public virtual IActivateListeners, public IBrushProperties {
public:
    /// Without a listening layer, only a subclass starts a press.
    DrawEraseEngine(const Ref<Stage>& stage, const Ref<Sprite>& mouseListenTo, const Ref<DisplayObject>& hitArea);

    /// Switching off ends a press.
    void activateListeners(bool state) override;
    void destroy() override { activateListeners(false); }

    /// The ring's radius on the screen.
    double brushSize() const { return _brush.brushSize; }
    void setBrushSize(double size) { _brush.brushSize = size; }
    const BrushSettings& getBrushProperties() const override { return _brush; }

protected:
    struct Press {
        /// In place of the brush size.
        std::optional<double> size;
        bool endsAtRollOut = true;
    };

    /// The display objects that may be erased; asked once per press.
    virtual std::vector<Ref<IDrawPathRenderer>> eraseList() = 0;
    /// Whether a touch removes the whole stroke.
    virtual bool fastDetect() const { return false; }
    virtual void erasingStarts() {}
    virtual void erasingEnded() {}
    /// A stroke with no ink left.
    virtual void strokeErased(const Ref<IDrawPathRenderer>& stroke) { stroke->destroy(); }

    /// Once pressed, the eraser follows the pointer by itself until that is released.
    void doDown(QPointF stagePoint, const Press& press);
    void doMove(QPointF stagePoint);
    void doUp();
    bool listening() const { return _listening; }

private:
    void pressed(MouseEvent& event);
    void moved(MouseEvent& event);
    void released(MouseEvent& event);

    Weak<Stage> _stage;
    Weak<Sprite> _mouseListenTo;
    Weak<DisplayObject> _hitArea;
    bool _listening = false;
    BrushSettings _brush{.brushSize = 10};
    /// There during a press.
    Ref<Sprite> _ring;
    std::vector<Ref<IDrawPathRenderer>> _eraseList;
};

} // namespace vistrel
