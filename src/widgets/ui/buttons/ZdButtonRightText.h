#pragma once

#include "widgets/ui/buttons/ZdButton.h"

namespace vistrel {

/// A button of one line with a second text at its right edge, for a count or a date.
class ZdButtonRightText : public ZdButton {
public:
    struct Options {
        QString label;
        double width = 100;
        double height = DEFAULT_HEIGHT;
        TextAlign align = TextAlign::Left;
        Callback<void()> onClick;
    };

    explicit ZdButtonRightText(const Options& options);

    QString rightTextFieldText() const;
    /// A text as long as the one before takes its place, so that a running count does not shift the label.
    void setRightTextFieldText(const QString& text);
    /// The size of both texts.
    void setTextSize(double size);
    void updateDisplayState() override;

private:
    Ref<TextField> _rightText;
};

} // namespace vistrel
