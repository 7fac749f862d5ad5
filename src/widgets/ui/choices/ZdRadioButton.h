#pragma once

#include "core/interfaces/controls/IRadioItem.h"
#include "core/style/BaseStyles.h"
#include "platform/display/Shape.h"
#include "widgets/ui/links/ZdBaseButton.h"

namespace vistrel {

/// A round button with a label and an optional icon. Outside a group it is a toggle.
class ZdRadioButton : public ZdBaseButton, public virtual IRadioItem {
public:
    explicit ZdRadioButton(const QString& label = {}, Callback<void()> onClick = {});

    bool selected() const override { return _selected; }
    void setSelected(bool selected) override;
    bool checked() const { return selected(); }
    void setChecked(bool checked) { setSelected(checked); }
    /// A disabled button is pale and does not flip itself, but still calls back, and so can be chosen in a group.
    bool checkEnalbed() const { return _enabled; }
    void setCheckEnalbed(bool enabled);
    void setOnClick(Callback<void()> onClick) override { _onClick = std::move(onClick); }
    void setControlledByRadioGroup(bool controlled) override { _inGroup = controlled; }

    /// The label is as wide as its text.
    QString label() const;
    void setLabel(const QString& text);
    void setTextSize(double size) { applyFormat({.size = size}); }
    void setTextColor(Rgb color) { applyFormat({.color = color}); }
    void setFont(const QString& face) { applyFormat({.font = face}); }
    void setTextY(double y);
    /// The icon stands behind the label, or at the offset from the circle. Its y is the owner's.
    void addIcon(const Ref<DisplayObject>& icon, std::optional<double> offset = {});
    void updateDisplayState();

    void doUp() override;
    /// Only greys the label.
    void activateListeners(bool state) override;
    void destroy() override;

private:
    void applyFormat(const TextFormat& format);

    Ref<Shape> _circle = addChild(make<Shape>());
    Ref<TextField> _label;
    Ref<DisplayObject> _icon;
    std::optional<double> _iconOffset;
    Callback<void()> _onClick;
    bool _selected = false;
    bool _enabled = true;
    bool _inGroup = false;
};

} // namespace vistrel
