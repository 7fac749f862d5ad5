#pragma once

#include "board/transformTool/TransformTool.h"

namespace vistrel {

class Vistrel;
class ZdButton;

/// One small button of a transform frame, clicked or dragged.
class CustomControl final : public TransformToolControl {
public:
    static constexpr double SIZE = 24;

    struct Options {
        QString icon;
        /// Shown in the icon's place while the button is checked.
        QString checkedIcon;
        /// Red, for what deletes or denies.
        bool warning = false;
        /// Only after a press on this button, so that a drag that ends on it does nothing.
        Callback<void()> onClick;
    };

    CustomControl(Vistrel& mainApp, const Ref<TransformTool>& tool, const Options& options);

    Ref<ZdButton> btn() const { return _button; }

private:
    Ref<ZdButton> _button;
};

/// Keeps the buttons of one frame in a row above its highest corner, within the stage and between the bars.
class CustomControlPositionController final : public virtual Object {
public:
    CustomControlPositionController(Vistrel& mainApp, const Ref<TransformTool>& tool);

    /// Adds a button to the frame, at the right end of the row.
    Ref<CustomControl> add(const CustomControl::Options& options);

private:
    void update();

    Vistrel& _mainApp;
    Weak<TransformTool> _tool;
    std::vector<Ref<CustomControl>> _controls;
};

} // namespace vistrel
