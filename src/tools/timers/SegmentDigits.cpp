/*
 * Shows a number of seconds as pairs of digits, one pair for each unit from the largest to the
 * smallest. The constructor lays a lit glyph over a dim 8 for each digit, and setSeconds later
 * changes the lit texts alone. digitX gives the unscaled layout that placing, fitting and step
 * buttons share. Call fitInto before addStepButtons, which reads the position and scale that it
 * sets.
 */
#include "tools/timers/SegmentDigits.h"

#include "core/interfaces/controls/IIconsIntFace.h"
#include "platform/text/TextField.h"
#include "widgets/assets/Icons.h"
#include "widgets/ui/buttons/ZdButton.h"

namespace vistrel {

namespace {

constexpr Rgb LIT_COLOR = 0x6FC6FE, UNLIT_COLOR = 0x00426D;
constexpr QSizeF DIGIT_SIZE{64, 92};
constexpr double COLON_WIDTH = 26;
// In the order of Unit, whose number is the index.
constexpr std::array SECONDS_IN{1, 60, 3600, 86400};

int secondsIn(SegmentDigits::Unit unit)
{
    return SECONDS_IN.at(int(unit));
}

/// A glyph of the display face, whose digits are one em high, centred on that x.
Ref<TextField> glyph(const QString& text, Rgb color, double centerX)
{
    constexpr double DIGIT_WIDTH_IN_EMS = 0.816;
    const double em = DIGIT_SIZE.height();
    auto field = make<TextField>({.text = text,
                                  .format = {.font = "digital-7", .size = em, .color = color},
                                  .autoSize = AutoSize::Left,
                                  .mouseEnabled = false});
    // The size measured for the first text is kept, so a later digit of another width does not
    // resize the field.
    field->setAutoSize(AutoSize::None);
    field->setScaleX(DIGIT_SIZE.width() / (em * DIGIT_WIDTH_IN_EMS));
    // The width is read after the scaling. The baseline is put one em down, so the digits fill the
    // height from 0 to one em.
    field->setPosition(centerX - field->width() / 2, em - field->getLineMetrics(0).ascent - TextField::GUTTER);
    return field;
}

} // namespace

SegmentDigits::SegmentDigits(Unit largest, Unit smallest) : _largest(largest), _smallest(smallest)
{
    // Two digits for each unit: hours down to seconds gives 2 * (2 - 0 + 1) = 6. The largest unit
    // must not be below the smallest.
    const int count = 2 * (int(largest) - int(smallest) + 1);
    for (int index = 0; index < count; ++index) {
        const double center = digitX(index) + DIGIT_SIZE.width() / 2;
        addChild(glyph("8", UNLIT_COLOR, center));
        _digits.push_back(addChild(glyph("0", LIT_COLOR, center)));
        if (index > 0 && index % 2 == 0) {
            addChild(glyph(":", UNLIT_COLOR, digitX(index) - COLON_WIDTH / 2));
            // The lit colons share one sprite, so that they switch together while their dim copies
            // stay visible.
            _colons->addChild(glyph(":", LIT_COLOR, digitX(index) - COLON_WIDTH / 2));
        }
    }
    addChild(_colons);
}

double SegmentDigits::digitX(int index)
{
    // A colon stands before every second digit except the first: digit 5 starts at 5 * 64 + 2 * 26
    // = 372.
    const int colonsBefore = index / 2;
    return index * DIGIT_SIZE.width() + colonsBefore * COLON_WIDTH;
}

int SegmentDigits::maxSeconds() const
{
    // Leading hours or days may fill both digits up to 99, while leading minutes or seconds stop
    // at 59. Hours to seconds gives 100 * 3600 - 1 = 359999, or 99:59:59; minutes to seconds gives
    // 3599.
    const int firstPairWrapsAt = _largest >= Unit::Hours ? 100 : 60;
    return firstPairWrapsAt * secondsIn(_largest) - secondsIn(_smallest);
}

void SegmentDigits::setSeconds(int seconds)
{
    // The clamp keeps each amount within two digits. Then 3723 splits into 1 hour, 2 minutes and 3
    // seconds, and whatever is less than the smallest unit is dropped.
    int rest = std::clamp(seconds, 0, maxSeconds());
    for (int index = 0; index < std::ssize(_digits); index += 2) {
        const auto [amount, remainder] = std::div(rest, secondsIn(unitOf(index)));
        rest = remainder;
        for (const auto& [field, digit] : {std::pair{_digits[index], amount / 10}, {_digits[index + 1], amount % 10}}) {
            if (const QString text = QString::number(digit); field->text() != text)
                field->setText(text);
        }
    }
}

QString SegmentDigits::text() const
{
    QStringList pairs;
    for (std::size_t index = 0; index < _digits.size(); index += 2)
        pairs.append(_digits[index]->text() + _digits[index + 1]->text());
    return pairs.join(':');
}

// Uses one scale for both directions, so the digits keep their shape. Six digits measure 436 by
// 92; in a box of 218 by 92 they get scale 0.5 and sit 23 below its top.
void SegmentDigits::fitInto(const QRectF& box)
{
    const QSizeF natural(digitX(int(_digits.size()) - 1) + DIGIT_SIZE.width(), DIGIT_SIZE.height());
    const QSizeF fitted = natural.scaled(box.size(), Qt::KeepAspectRatio);
    setScale(fitted.width() / natural.width());
    setPosition(box.center() - QPointF(fitted.width(), fitted.height()) / 2);
}

// The buttons become children of the parent, so this must already have one. They keep their own
// size there, and the digit centres are converted with this object's position and scale.
void SegmentDigits::addStepButtons(IIconsIntFace& icons, const QRectF& frame, const Callback<void(int)>& onStep)
{
    constexpr double SIZE = ZdButton::DEFAULT_HEIGHT, GAP = 4;
    for (int index = 0; index < std::ssize(_digits); ++index) {
        // The left digit of a pair counts tens: in the minutes pair the steps are 600 and 60
        // seconds.
        const int step = secondsIn(unitOf(index)) * (index % 2 == 0 ? 10 : 1);
        const double left = std::round(x() + (digitX(index) + DIGIT_SIZE.width() / 2) * scaleX() - SIZE / 2);
        for (const int seconds : {step, -step}) {
            const auto button = parent()->addChild(
                make<ZdButton>({.width = SIZE,
                                .icon = icons.getIcon(seconds > 0 ? Icons::ICONPLUS : Icons::ICONMINUS),
                                .onClick = {this, [onStep, seconds] { onStep(seconds); }}}));
            button->setName(QString::asprintf("%+d", seconds));
            button->setPosition(left, std::round(seconds > 0 ? frame.top() - SIZE - GAP : frame.bottom() + GAP));
        }
    }
}

} // namespace vistrel
