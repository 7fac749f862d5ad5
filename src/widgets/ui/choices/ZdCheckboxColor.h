#pragma once

#include "core/interfaces/lifecycle/IDestroyableComponent.h"
#include "core/style/BaseStyles.h"
#include "platform/display/Shape.h"
#include "widgets/ui/links/ZdBaseButton.h"

namespace vistrel {

/// An entry of a colour legend that switches its group on and off: a square in that colour, at first filled.
class ZdCheckboxColor final : public ZdBaseButton, public virtual IDestroyableComponent {
public:
    struct Options {
        Rgb color = BaseStyles::colorBlue;
        QSizeF size{17, 17};
        QString label;
        /// Called at every release, also while it is disabled.
        Callback<void(bool selected)> onClick;
    };

    explicit ZdCheckboxColor(const Options& options);

    bool selected() const { return _selected; }
    void setSelected(bool selected);
    bool checkEnalbed() const { return _enabled; }
    void setCheckEnalbed(bool enabled) { _enabled = enabled; }
    QString label() const;
    void setLabel(const QString& text);
    double textWidth() const;
    void setTextWidth(double width);
    /// Fits the label to its text.
    void enableAutoSize();
    const Ref<TextField>& myLabel() const { return _label; }

    void doUp() override;
    bool prevent() const override { return false; }
    void destroy() override;

private:
    Options _options;
    Ref<Shape> _box = addChild(make<Shape>());
    Ref<TextField> _label;
    bool _selected = true;
    bool _enabled = true;
};

} // namespace vistrel
