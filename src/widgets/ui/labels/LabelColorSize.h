#pragma once

#include "widgets/ui/labels/BoxedLabel.h"

namespace vistrel {

/// A caption with a size and colour of its own.
class LabelColorSize : public BoxedLabel {
public:
    struct Options {
        QString text;
        TextAlign align = TextAlign::Left;
        double size = 12;
        Rgb color = 0x9A9A9A;
        double width = 100;
        double height = 22;
        Ref<DisplayObject> leftImage;
        Ref<DisplayObject> rightImage;
        bool wrapping = false;
    };

    explicit LabelColorSize(const Options& options);
    explicit LabelColorSize(const QString& text = {}) : LabelColorSize(Options{.text = text}) {}
};

} // namespace vistrel
