#pragma once

#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"

namespace vistrel {

class TextField;

/// The caption that slides up over the lower edge of an enlarged picture.
class TextBarOverlay final : public Sprite {
public:
    TextBarOverlay();

    void setTitle(const QString& title, double barWidth, Rgb color);
    double barHeight() const { return _bar->height(); }
    /// Comes into view along the bottom of that rectangle.
    void slideInto(const QRectF& frame);

private:
    Ref<Sprite> _bar = addChild(make<Sprite>());
    Ref<TextField> _text;
};

} // namespace vistrel
