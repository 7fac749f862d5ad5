#pragma once

#include "core/interfaces/lifecycle/IDestroyableComponent.h"
#include "core/style/BaseStyles.h"
#include "platform/display/Sprite.h"
#include "platform/time/Clock.h"

namespace vistrel {

class ZdButton;

/// A thought bubble with a hint, which floats above its origin.
class ZdInfoBubble final : public Sprite, public virtual IDestroyableComponent {
public:
    struct Options {
        /// Lines break only where the text does.
        QString text;
        double fontSize = 13;
        Rgb plateColor = BaseStyles::colorWhite;
        Rgb lineColor = BaseStyles::colorBlue;
        Rgb fontColor = BaseStyles::colorBlue;
        /// Stands left of the text, and is destroyed with the bubble.
        Ref<ZdButton> infoButton;
    };

    explicit ZdInfoBubble(const Options& options);

    const QString& value() const { return _options.text; }
    void setValue(const QString& text);
    /// Moves the plate sideways from the origin.
    double shiftX() const { return _shiftX; }
    void setShiftX(double shift);
    /// The side to which the tail leans: -1 for left, 1 for right.
    int tailDirection() const { return _tailDirection; }
    void setTailDirection(int direction);
    /// Shows the bubble for that long, and then fades it out.
    void showInfoAndFade(Duration showTime);

    void destroy() override;

private:
    void draw();

    Options _options;
    Ref<TextField> _field;
    double _shiftX = 0;
    int _tailDirection = -1;
};

} // namespace vistrel
