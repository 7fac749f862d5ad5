#pragma once

#include "core/interfaces/lifecycle/IDestroyableComponent.h"
#include "widgets/ui/pickers/PickerSlot.h"

namespace vistrel {

/// Chooses one of the house's sixty colours, or none. It is not shown itself: its owner puts the swatch on a button and
/// the chooser into a flyout, and closes that in the callback.
class ZdColorPicker : public virtual IDestroyableComponent {
public:
    struct Options {
        /// After the no-colour slot it gets the earlier colour and false.
        Callback<void(Rgb color, bool visible)> onColorChanged;
        /// Adds the no-colour slot.
        bool noColorActive = false;
        QSizeF swatchSize{27, 27};
        QSizeF slotSize{30, 30};
        double slotPadding = 3;
    };

    explicit ZdColorPicker(const Options& options);

    Ref<Sprite> colorChooser() const { return _chooser; }
    /// Empty until there is a colour.
    Ref<Sprite> colorSwatch() const { return _swatch; }

    /// Does not call back. With false only the swatch changes, to show no colour.
    void setColorTo(Rgb color, bool state = true);
    Rgb activeColor() const { return _color; }
    bool activeColorVisible() const { return _colorVisible; }
    /// Whether the swatch is a frame, for line colours. It counts from the next colour.
    bool isOutline() const { return _isOutline; }
    void setIsOutline(bool outline) { _isOutline = outline; }

    void destroy() override;

private:
    void markSlot(std::optional<Rgb> color);
    void choose(Rgb color, bool visible);

    Options _options;
    Ref<Sprite> _chooser = make<Sprite>();
    Ref<Sprite> _swatch = make<Sprite>();
    std::vector<Ref<PickerSlot>> _slots;
    Rgb _color = 0;
    bool _colorVisible = false;
    bool _isOutline = false;
};

} // namespace vistrel
