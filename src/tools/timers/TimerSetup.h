#pragma once

#include "tools/timers/SegmentDigits.h"

namespace vistrel {

/// A framed digital display that holds a number of seconds. With buttons the user changes it by whole amounts, so
/// carries pass between the digits and nothing wraps round.
class TimerSetup final : public Sprite {
public:
    struct Options {
        QSizeF size;
        /// The width of the frame.
        double margin = 14;
        SegmentDigits::Unit largest = SegmentDigits::Unit::Hours;
        /// With icons it gets plus and minus buttons, which lie above and below the frame.
        Ref<IIconsIntFace> icons;
    };

    explicit TimerSetup(const Options& options);

    int value() const { return _value; }
    /// Keeps within what can be shown, and always dispatches Event::CHANGE.
    void setValue(int seconds);
    Ref<SegmentDigits> digits() const { return _digits; }

private:
    Ref<SegmentDigits> _digits;
    int _value = 0;
};

} // namespace vistrel
