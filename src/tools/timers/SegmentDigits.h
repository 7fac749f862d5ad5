#pragma once

#include "platform/display/Sprite.h"

namespace vistrel {

class IIconsIntFace;
class TextField;

/// A time in pairs of seven-segment digits, lit over their unlit segments, with colons between the pairs.
class SegmentDigits final : public Sprite {
public:
    enum class Unit { Seconds, Minutes, Hours, Days };

    static constexpr Rgb FACE_COLOR = 0x004979;

    /// Shows the units from `largest` down to `smallest`.
    explicit SegmentDigits(Unit largest, Unit smallest = Unit::Seconds);

    /// The most that it can show; it shows that for anything more.
    int maxSeconds() const;
    void setSeconds(int seconds);
    /// Such as "01:02:03".
    QString text() const;
    bool colonsLit() const { return _colons->visible(); }
    void setColonsLit(bool lit) { _colons->setVisible(lit); }

    /// Scales and centres the digits in that rectangle of the parent.
    void fitInto(const QRectF& box);
    /// Gives the parent a plus button above the frame and a minus button below it for every digit. A click reports
    /// the seconds that the digit stands for, negative for minus.
    void addStepButtons(IIconsIntFace& icons, const QRectF& frame, const Callback<void(int seconds)>& onStep);

private:
    static double digitX(int index);
    /// The unit of that digit, counted from the left.
    Unit unitOf(int index) const { return Unit(int(_largest) - index / 2); }

    std::vector<Ref<TextField>> _digits;
    Ref<Sprite> _colons = make<Sprite>();
    Unit _largest, _smallest;
};

} // namespace vistrel
