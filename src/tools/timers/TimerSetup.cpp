/*
 * Draws a frame and a face with digits inside it, and keeps a number of seconds that goes through
 * setValue whether it comes from the owner or from a step button.
 */
#include "tools/timers/TimerSetup.h"

#include "core/interfaces/controls/IIconsIntFace.h"
#include "platform/graphics/Geometry.h"
#include "widgets/draw/DrawRoundedBox.h"

namespace vistrel {

TimerSetup::TimerSetup(const Options& options) : _digits(addChild(make<SegmentDigits>(options.largest)))
{
    constexpr Rgb RIM_COLOR = 0xC6C6C6, FRAME_COLOR = 0xEBEBEB;
    const QRectF frame({}, options.size);
    const QRectF face = grown(frame, -options.margin);
    DrawRoundedBox::drawContentBox(graphics(), frame,
                                   {.color = FRAME_COLOR, .outlineColor = RIM_COLOR, .rounding = 2 * options.margin});
    graphics().beginFill(SegmentDigits::FACE_COLOR);
    graphics().drawRoundRect(face.x(), face.y(), face.width(), face.height(), options.margin);
    graphics().endFill();

    _digits->fitInto(grown(face, -face.height() / 9));
    if (options.icons)
        _digits->addStepButtons(*options.icons, frame, {this, [this](int seconds) { setValue(_value + seconds); }});
}

void TimerSetup::setValue(int seconds)
{
    // A step below zero stays at 0, and one past the digits' largest number stays there, so _value
    // and the digits agree.
    _value = std::clamp(seconds, 0, _digits->maxSeconds());
    _digits->setSeconds(_value);
    dispatchEvent(Event(Event::CHANGE));
}

} // namespace vistrel
