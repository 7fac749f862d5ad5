#pragma once

#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"

namespace vistrel {

class ZdLabelSizeColor;

/// The bar under a stack in value mode, as long as the stack, with a badge in its middle that tells how many cubes it
/// holds.
class ValueLine final : public Sprite {
public:
    ValueLine();

    int value() const { return _value; }
    /// The badge shows it at once; bar and badge glide to their new length and place.
    void setValue(int cubes);
    double barWidth() const { return _barWidth; }
    const Ref<Sprite>& badge() const { return _badge; }

private:
    void drawBar(double width);

    Ref<Shape> _bar;
    Ref<Sprite> _badge;
    Ref<ZdLabelSizeColor> _label;
    double _barWidth = 0;
    int _value = 1;
};

} // namespace vistrel
