#pragma once

#include "platform/display/Sprite.h"

namespace vistrel {

class TextField;
class ZdButton;

/// The head of a flyout: icon, title, the owner's buttons, a close button and a dividing line, each as asked.
class FlyoutAreaTitleBar final : public Sprite {
public:
    struct Options {
        /// A bar without a title never gets one.
        QString title;
        /// Without it there is neither close button nor divider.
        Callback<void()> onClose;
        bool divider = true;
        Ref<DisplayObject> buttonRow;
    };

    explicit FlyoutAreaTitleBar(const Options& options);

    QString getTitle() const;
    void setTitle(const QString& title);
    /// An empty icon removes the present one.
    void addIcon(const Ref<DisplayObject>& icon);

    /// Lays the bar out over content of that width, and gives the width that it took: more if the title needs it.
    double layOut(double contentWidth, double padding);
    double barHeight() const { return _barHeight; }

    void destroy() override;

private:
    Ref<TextField> _label;
    Ref<DisplayObject> _icon;
    Ref<ZdButton> _closeButton;
    double _barHeight = 35;
    bool _hasDivider;
    bool _hasButtonRow;
};

} // namespace vistrel
