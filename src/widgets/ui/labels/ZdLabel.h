#pragma once

#include "widgets/ui/labels/BoxedLabel.h"

namespace vistrel {

/// A caption in the house style, as in settings and tool menus.
class ZdLabel : public BoxedLabel {
public:
    struct Options {
        QString text;
        TextAlign align = TextAlign::Left;
        double width = 100;
        double height = 22;
        Ref<DisplayObject> leftImage;
        Ref<DisplayObject> rightImage;
        bool wrapping = false;
    };

    explicit ZdLabel(const Options& options);
    explicit ZdLabel(const QString& text = {}) : ZdLabel(Options{.text = text}) {}

    QString getButtonText() const { return text(); }
};

} // namespace vistrel
