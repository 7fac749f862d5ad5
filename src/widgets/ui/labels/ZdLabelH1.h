/*
 * Declares a heading whose setText(), inherited from HeadingLabel, survives every new layout.
 */
#pragma once

#include "widgets/ui/labels/BoxedLabel.h"

namespace vistrel {

/// The heading of a window.
class ZdLabelH1 : public HeadingLabel {
public:
    struct Options {
        QString text;
        TextAlign align = TextAlign::Left;
        double width = 200;
        double height = 27;
        Ref<DisplayObject> leftImage;
        Ref<DisplayObject> rightImage;
    };

    explicit ZdLabelH1(const Options& options);
    // A text alone gives a left-aligned box of 200 by 27 without icons.
    explicit ZdLabelH1(const QString& text = {}) : ZdLabelH1(Options{.text = text}) {}
};

} // namespace vistrel
