/*
 * Declares a heading whose setText(), inherited from HeadingLabel, survives every new layout.
 */
#pragma once

#include "widgets/ui/labels/BoxedLabel.h"

namespace vistrel {

/// The heading of a section.
class ZdLabelH2 : public HeadingLabel {
public:
    struct Options {
        QString text;
        TextAlign align = TextAlign::Left;
        double width = 200;
        double height = 24;
        Ref<DisplayObject> leftImage;
        Ref<DisplayObject> rightImage;
    };

    explicit ZdLabelH2(const Options& options);
    // A text alone gives a left-aligned box of 200 by 24 without icons.
    explicit ZdLabelH2(const QString& text = {}) : ZdLabelH2(Options{.text = text}) {}
};

} // namespace vistrel
