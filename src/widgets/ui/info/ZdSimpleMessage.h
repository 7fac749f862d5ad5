#pragma once

#include "core/interfaces/lifecycle/IDestroyableComponent.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"

namespace vistrel {

class TextField;

/// A small balloon whose arrow points at the control that it speaks of. It takes no pointer input.
class ZdSimpleMessage final : public Sprite, public virtual IDestroyableComponent {
public:
    enum class Arrow { Left, Right, Down, None };
    /// Red or blue.
    enum class Type { Warning, Info };

    struct Options {
        /// Markup in a balloon of several lines, else plain.
        QString text;
        Arrow direction = Arrow::Left;
        bool multiline = false;
        double maxWidth = 200;
        Type type = Type::Warning;
    };

    explicit ZdSimpleMessage(const Options& options);

    void setText(const QString& text);
    /// Moves a left or right arrow down.
    void setShiftUpY(double shift);
    /// Call redraw() after restyling it.
    const Ref<TextField>& txtLabel() const { return _field; }
    void redraw();

    /// With the arrow, without the shadow.
    double width() const override { return _balloon->width(); }
    double height() const override { return _balloon->height(); }
    /// Also leaves its parent.
    void destroy() override;

private:
    Rgb inkColor() const;
    void drawOutline(Graphics& graphics) const;

    Options _options;
    Ref<Shape> _shadow = addChild(make<Shape>());
    Ref<Shape> _balloon = addChild(make<Shape>());
    Ref<TextField> _field;
    double _arrowShift = 0;
};

} // namespace vistrel
