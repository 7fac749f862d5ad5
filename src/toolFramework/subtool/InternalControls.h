#pragma once

#include "toolFramework/subtool/TransformToolControl.h"
#include "widgets/draw/TransformCursors.h"

namespace vistrel::subtool {

/// A built-in handle, rotation zone or skew bar, or the move area.
class TransformToolInternalControl final : public TransformToolControl {
public:
    struct Options {
        const char* name;
        /// Also decides what the control looks like.
        TransformCursor kind;
        void (TransformTool::*step)();
        /// Its place on the frame, as boundsPoint() takes it. A skew bar runs there from `start`.
        QPointF place;
        QPointF start;
    };

    explicit TransformToolInternalControl(const Options& options);

    const Options& options() const { return _options; }
    /// Shown in place of the drawn form.
    const Ref<DisplayObject>& skin() const { return _skin; }
    void setSkin(const Ref<DisplayObject>& skin);

    void controlInit() override;
    std::optional<QPointF> referencePoint() const override;
    void destroy() override;

private:
    void draw();
    void drawSkewBar();
    void followTarget();
    void place();
    void runStep();

    Options _options;
    Ref<DisplayObject> _skin;
    /// The target whose presses the move area hears.
    Weak<DisplayObject> _watched;
};

/// A built-in cursor. Those for scaling and skewing turn to the handle under the pointer.
class TransformToolInternalCursor final : public TransformToolCursor {
public:
    explicit TransformToolInternalCursor(TransformCursor kind);

private:
    void touched(const Ref<DisplayObject>& reference) override;

    Ref<Sprite> _icon = addChild(make<Sprite>());
};

} // namespace vistrel::subtool
