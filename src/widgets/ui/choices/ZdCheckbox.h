#pragma once

#include "core/interfaces/lifecycle/IActivateListeners.h"
#include "core/interfaces/lifecycle/IDestroyableComponent.h"
#include "core/style/BaseStyles.h"
#include "platform/display/Shape.h"
#include "widgets/ui/links/ZdBaseButton.h"

namespace vistrel {

/// A tick box with a label. A release flips it and calls back; setting it from code does not call back.
class ZdCheckbox : public ZdBaseButton, public virtual IActivateListeners, public virtual IDestroyableComponent {
public:
    struct Options {
        QString label;
        Callback<void()> onClick;
        /// A plain ground, as large as the check box is at first.
        std::optional<Rgb> backgroundColor;
        std::optional<TextFormat> textFormat;
    };

    explicit ZdCheckbox(const Options& options);
    explicit ZdCheckbox(const QString& label = {}, Callback<void()> onClick = {})
        : ZdCheckbox(Options{.label = label, .onClick = std::move(onClick)})
    {}

    bool selected() const { return _selected; }
    void setSelected(bool selected);
    bool checked() const { return selected(); }
    void setChecked(bool checked) { setSelected(checked); }
    /// A disabled box is pale and ignores releases.
    bool checkEnabled() const { return _enabled; }
    void setCheckEnabled(bool enabled);
    /// A red rim, until the user's next flip.
    void showError(bool state);
    void setOnClick(Callback<void()> onClick) { _onClick = std::move(onClick); }

    const QString& label() const { return _text; }
    void setLabel(const QString& text);
    /// The width within which a label of several lines wraps.
    double textWidth() const { return _textWidth; }
    void setTextWidth(double width);
    void setMultiLine(bool multiLine);
    /// Empty until there is a label.
    const Ref<TextField>& textField() const { return _label; }
    void updateDisplayState();

    void doUp() override;
    /// It starts armed. Disarmed, its label is grey and it ignores releases.
    void activateListeners(bool state) override;
    /// Also leaves its parent.
    void destroy() override;

protected:
    virtual void drawBox(Graphics& graphics);

private:
    Ref<Shape> _box = addChild(make<Shape>());
    Ref<TextField> _label;
    QString _text;
    TextFormat _format;
    Callback<void()> _onClick;
    double _textWidth = 107;
    bool _selected = false;
    bool _enabled = true;
    bool _armed = true;
    bool _multiLine = false;
    bool _showsError = false;
};

} // namespace vistrel
