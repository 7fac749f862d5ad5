#pragma once

#include "board/transformTool/CustomControls.h"

namespace vistrel {

class FlyoutAttach;

/// The buttons of the selection frame: adjust, attach, lock, rotate and delete.
class SelectionButtons final : public virtual Object {
public:
    SelectionButtons(Vistrel& mainApp, const Ref<TransformTool>& tool);

private:
    void followTarget();
    void toggleAdjustFlyout();
    void toggleAttachFlyout();
    void closeFlyouts();
    void toggleLock();

    Vistrel& _mainApp;
    Weak<TransformTool> _tool;
    Ref<CustomControlPositionController> _row;
    Ref<CustomControl> _adjust, _attach, _lock, _rotate;
    Ref<FlyoutAttach> _attachFlyout;
};

/// The buttons round a text that is being edited: move and delete above it, and its width at the right.
class TextButtons final : public virtual Object {
public:
    TextButtons(Vistrel& mainApp, const Ref<TransformTool>& tool);

private:
    void placeWidthButton();
    void startWidthDrag();
    void dragWidth();

    Vistrel& _mainApp;
    Weak<TransformTool> _tool;
    Ref<CustomControlPositionController> _row;
    Ref<CustomControl> _width;
    /// How far the field's right edge lay beyond the pointer at the press.
    double _grabOffset = 0;
};

} // namespace vistrel
