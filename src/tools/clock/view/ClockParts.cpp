/*
 * Draws the displays of a clock from the time or angles passed in, so the owner has to call them
 * again after a change. The dial and the sky look their moving pieces up by name inside library
 * symbols, which must therefore carry those names. The digital display and the words build their
 * text fields themselves and only refill them later.
 */
#include "tools/clock/view/ClockParts.h"

#include "platform/graphics/Geometry.h"
#include "platform/library/Library.h"
#include "tools/clock/view/ClockControls.h"
#include "widgets/assets/Icons.h"

namespace vistrel {

namespace {

/// The hands are drawn pointing at three o'clock.
constexpr double HAND_OFFSET = -90;

// The first centres the digits: they are 4 * 42 + 17.3 = 185.3 wide, and (270 - 185.3) / 2 =
// 42.35. With 12 hours they move left to make room for AM or PM.
constexpr double DIGITS_X_24 = 42.35, DIGITS_X_12 = 20.85;
constexpr double DIGIT_WIDTH = 42, COLON_WIDTH = 17.3, DIGIT_SIZE = 46;
constexpr double AM_Y = 21.25, PM_Y = 41.25;

// The colon comes before the third digit, so digitX(2) is 101.3. Index 4 gives the right edge of
// the last digit.
double digitX(int index)
{
    return index * DIGIT_WIDTH + (index >= 2 ? COLON_WIDTH : 0);
}

} // namespace

ClockDial::ClockDial(const QString& symbol)
    : _clip(addChild(ClassSpace::get(symbol).create())), _numbers(_clip->find<MovieClip>("cijfers"))
{
    _numbers->setMouseChildren(false);
    // The second hand takes no mouse events, so it does not catch a press meant for a hand beneath
    // it.
    secondHand()->setMouseEnabled(false);
    secondHand()->setMouseChildren(false);
}

void ClockDial::showHands(double hourAngle, double minuteAngle)
{
    hourHand()->setRotation(hourAngle + HAND_OFFSET);
    minuteHand()->setRotation(minuteAngle + HAND_OFFSET);
}

void ClockDial::showSeconds(std::optional<int> seconds)
{
    secondHand()->setVisible(seconds.has_value());
    secondHand()->setRotation(seconds.value_or(0) * 6 + HAND_OFFSET);
}

// The offset is taken from the dial's centre, with y turned over because it runs downwards on
// screen. Straight to the right atan2 gives 0, and (0 + 90 + 360) % 360 = 90; the added 360 keeps
// the sum positive before the remainder.
int ClockDial::pointerAngle() const
{
    const QPointF offset = mousePosition() - QPointF(SIZE, SIZE) / 2;
    const int rotation = -int(std::floor(toDegrees(std::atan2(-offset.y(), offset.x()))));
    return (rotation - int(HAND_OFFSET) + 360) % 360;
}

DigitalDisplay::DigitalDisplay(const QString& symbol, Rgb digitColor)
{
    addChild(ClassSpace::get(symbol).create());
    addChild(_digits);
    // The clock's library names the face of its digits.
    const QString font = ClassSpace::get("DigitalFont1").fontFace();
    for (int index = 0; index < 4; ++index) {
        const auto field =
            _digits->addChild(make<TextField>({.text = "8",
                                               .format = {.font = font, .size = DIGIT_SIZE, .color = digitColor},
                                               .autoSize = AutoSize::Left}));
        // Each field is centred once, by the width of its 8; show only changes the text.
        field->setPosition(digitX(index) + (DIGIT_WIDTH - field->width()) / 2, (HEIGHT - field->height()) / 2);
        _fields.push_back(field);
    }
    _colon = _digits->addChild(make<Sprite>());
    _colon->graphics().beginFill(digitColor);
    for (const double offset : {-10, 10})
        _colon->graphics().drawCircle(2 * DIGIT_WIDTH + COLON_WIDTH / 2, HEIGHT / 2 + offset, 3.5);
    _halfOfDay = addChild(make<TextField>(
        {.format = {.font = BaseStyles::defaultFont, .size = 20, .color = digitColor}, .autoSize = AutoSize::Left}));
}

void DigitalDisplay::show(ClockTime time, bool twelveHours, bool colonShown)
{
    // The digits must come as four characters, with leading zeros: a shorter text would leave old
    // digits standing, and at() throws on a fifth.
    const QString digits = time.digits(twelveHours).remove(':');
    for (int index = 0; index < digits.size(); ++index)
        _fields.at(index)->setText(digits[index]);
    _digits->setX(twelveHours ? DIGITS_X_12 : DIGITS_X_24);
    _colon->setVisible(colonShown);
    _halfOfDay->setVisible(twelveHours);
    _halfOfDay->setText(time.afternoon() ? "PM" : "AM");
    _halfOfDay->setPosition(DIGITS_X_12 + digitX(4) + 8, time.afternoon() ? PM_Y : AM_Y);
}

// The buttons are children of the digits, so they move along when show shifts those for AM and PM.
// The hours share one pair, centred at 42 between their two digits.
void DigitalDisplay::addSpinners(const ClockContext& context, const Callback<void(int)>& onSpin)
{
    constexpr double SIZE = ClockControls::SQUARE_SIZE, GAP = 5;
    const struct {
        const char* name;
        int minutes;
        double center;
    } columns[] = {
        {"d2", 60, digitX(1)}, {"d3", 10, digitX(2) + DIGIT_WIDTH / 2}, {"d4", 1, digitX(3) + DIGIT_WIDTH / 2}};
    for (const auto& column : columns) {
        for (const bool up : {true, false}) {
            const auto spin = [onSpin, minutes = up ? column.minutes : -column.minutes] { onSpin(minutes); };
            const auto button = _digits->addChild(
                ClockControls::iconButton(context, up ? Icons::ICONPLUS : Icons::ICONMINUS, SIZE, {this, spin}, true));
            button->setName(QString(column.name) + (up ? "plus" : "min"));
            button->setPosition(column.center - SIZE / 2, up ? -SIZE - GAP : HEIGHT + GAP);
        }
    }
}

WordsDisplay::WordsDisplay(const ClockContext& context, const Callback<void()>& onPress)
{
    constexpr double BUTTON_SIZE = 34, MARGIN = (HEIGHT - BUTTON_SIZE) / 2;
    addChild(ClassSpace::get("clock_wordsBox").create());
    _field = addChild(make<TextField>(
        {.format = {.font = BaseStyles::defaultFont, .color = BaseStyles::colorBlueDark}, .autoSize = AutoSize::Left}));
    _field->setX(2 * MARGIN);
    const auto button = addChild(ClockControls::iconButton(context, Icons::ICONEYE, BUTTON_SIZE, onPress, true));
    button->setName("showTimeButton");
    button->setPosition(WIDTH - BUTTON_SIZE - MARGIN, MARGIN);
}

void WordsDisplay::setText(const QString& text)
{
    constexpr double ROOM = 168.7;
    constexpr int LARGEST = 18, SMALLEST = 7;
    if (text == _field->text())
        return;
    _field->setText(text);
    // Tries the sizes from large to small until the line fits; one too wide even at 7 stays at 7.
    for (int size = LARGEST; size >= SMALLEST; --size) {
        _field->applyFormat({.size = size});
        if (_field->textWidth() <= ROOM)
            break;
    }
    _field->setY(std::floor((HEIGHT - _field->height()) / 2));
}

SkyWindow::SkyWindow()
{
    addChild(ClassSpace::get("clock_sky").create());
}

void SkyWindow::show(ClockTime time)
{
    // A day is one round, a degree for every 4 minutes. At noon the angle is 180: the sun stands
    // 72 above the horizon, the moon as far below it, and darkness is 0. At 21:00 the angle is
    // 315, so darkness is 0.75 and the stars are half visible.
    constexpr QPointF HORIZON(135, 104);
    constexpr QSizeF ORBIT(106, 72);
    const double angle = time.minutesOfDay() / 4.0, darkness = std::abs(angle - 180) / 180;
    const QPointF sun(-ORBIT.width() * std::sin(toRadians(angle)), ORBIT.height() * std::cos(toRadians(angle)));
    find("sun")->setPosition(HORIZON + sun);
    find("moon")->setPosition(HORIZON - sun);
    find("gradient")->setAlpha(darkness);
    find("dusk")->setAlpha(darkness);
    find("stars")->setAlpha(std::max(0.0, 2 * darkness - 1));
}

} // namespace vistrel
