#pragma once

#include "widgets/ui/pickers/ZdColorPicker.h"

namespace vistrel {

class ZdButton;
class ZdFlyoutArea;

/// A small button that shows a colour and opens the palette above it. It always measures 27 by 27.
class ZdColorChooser final : public Sprite, public virtual IDestroyableComponent {
public:
    struct Options {
        Rgb color = 0;
        QString label;
        /// After the user has chosen.
        Callback<void()> onChange;
        bool closeButton = true;
    };

    explicit ZdColorChooser(const Options& options);

    Rgb color() const { return _picker->activeColor(); }
    void setColor(Rgb color) { _picker->setColorTo(color); }
    /// Called when the palette opens.
    void setOnClick(Callback<void()> onClick) { _onClick = std::move(onClick); }
    /// Whether opening raises the palette above the siblings.
    void setForceOnTop(bool force) { _forceOnTop = force; }

    const Ref<ZdColorPicker>& mcColorText() const { return _picker; }
    /// An owner may put it into a layer of its own.
    const Ref<ZdFlyoutArea>& mcFlyoutColor() const { return _flyout; }
    const Ref<ZdButton>& btColorText() const { return _button; }

    double width() const override;
    double height() const override { return width(); }
    void destroy() override;

private:
    void opened();
    void closed();
    void chosen();

    Ref<ZdColorPicker> _picker;
    Ref<ZdFlyoutArea> _flyout;
    Ref<ZdButton> _button;
    Callback<void()> _onChange;
    Callback<void()> _onClick;
    bool _forceOnTop = false;
};

} // namespace vistrel
