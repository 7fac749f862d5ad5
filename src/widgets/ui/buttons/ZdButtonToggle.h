#pragma once

#include "widgets/ui/buttons/ZdButton.h"

namespace vistrel {

class IIconsIntFace;
class ZdCheckboxToggle;

/// A button with a switch at its right edge, at first off. A click anywhere on it flips the switch.
class ZdButtonToggle : public ZdButton {
public:
    struct Options {
        QString label;
        double width = 100;
        double height = DEFAULT_HEIGHT;
        TextAlign align = TextAlign::Left;
        Callback<void()> onChange;
    };

    explicit ZdButtonToggle(const Options& options);
    /// Takes the switch's icons from another source than the program's.
    ZdButtonToggle(IIconsIntFace& icons, const Options& options);

    /// The state of the switch. Setting it does not report.
    bool checked() const override;
    void setChecked(bool checked) override;
    void setOnChange(Callback<void()> onChange) { _onChange = std::move(onChange); }
    void updateDisplayState() override;
    void destroy() override;

private:
    void flip();

    Ref<ZdCheckboxToggle> _toggle;
    Callback<void()> _onChange;
};

} // namespace vistrel
