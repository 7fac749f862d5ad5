/*
 * Measures time in milliseconds and shows it on one of two faces, of which only the shown one is
 * kept up to date. setRunning() stores the clock time at which the reading would have been 0 and
 * ties tick() to the frames, and each tick works the reading out afresh from the clock. The
 * reading outlasts a pause and a change of face. The faces are made before the buttons, whose
 * places depend on a face's size.
 */
#include "board/minitools/MiniToolStopwatch.h"

#include "board/Vistrel.h"
#include "core/util/time/TimeUtils.h"
#include "platform/display/Shape.h"
#include "platform/text/TextField.h"
#include "platform/time/Clock.h"
#include "widgets/assets/Icons.h"
#include "widgets/ui/buttons/ZdButton.h"

namespace vistrel {

/// One of the stopwatch's two looks.
class StopwatchFace : public Sprite {
public:
    // Takes the whole reading and not a step, so a face that was hidden catches up with a single
    // call.
    virtual void updateDisplay(std::int64_t milliseconds) = 0;
    /// For the button that leads to this face.
    virtual QString icon() const = 0;
};

namespace {

constexpr double BUTTON_SIZE = 27, GAP = 5;
// 27 + 5 = 32 leaves room above the face for the close button, which sits at y 0.
constexpr double FACE_Y = BUTTON_SIZE + GAP;
constexpr double FIRST_BUTTON_X = 55.5;
constexpr std::int64_t SECOND = 1000, MINUTE = 60 * SECOND;

class StopwatchDisplayAnalogue final : public StopwatchFace {
public:
    explicit StopwatchDisplayAnalogue(const Ref<DisplayObject>& dial)
    {
        addChild(dial);
        _minutes = addHand("minuteHand", {100, 81}, {2, 28}, BaseStyles::colorRed);
        _seconds = addHand("secondsHand", {100, 115}, {3, 80}, BaseStyles::colorBlue);
    }

    void updateDisplay(std::int64_t milliseconds) override
    {
        // The whole division makes this hand jump once a minute, while the other one glides. At
        // 150000 milliseconds it stands at 2 * 6 = 12 degrees, and the seconds hand at 30000 * 360
        // / 60000 = 180. After an hour it starts again from the top.
        _minutes->setRotation(double(milliseconds / MINUTE % 60) * 6);
        _seconds->setRotation(double(milliseconds % MINUTE) * 360 / MINUTE);
    }

    QString icon() const override { return Icons::ICONSTOPWATCHANALOGUE; }

private:
    /// It points up from a dot on its pivot.
    Ref<Shape> addHand(const QString& name, QPointF pivot, QSizeF size, Rgb color)
    {
        auto hand = addChild(make<Shape>());
        hand->setName(name);
        hand->setPosition(pivot);
        Graphics& graphics = hand->graphics();
        graphics.beginFill(color);
        // The bar ends at the shape's origin, so rotating the shape swings the hand about its
        // pivot.
        graphics.drawRoundRect(-size.width() / 2, -size.height(), size.width(), size.height(), size.width());
        graphics.endFill();
        graphics.beginFill(color);
        graphics.drawCircle(0, 0, size.width() + 1);
        graphics.endFill();
        return hand;
    }

    Ref<Shape> _minutes;
    Ref<Shape> _seconds;
};

class StopwatchDisplayDigital final : public StopwatchFace {
public:
    StopwatchDisplayDigital(const Ref<DisplayObject>& housing, const QString& font)
    {
        addChild(housing);
        _time = addDigits(font, 28, {33, 99});
        _hundredths = addDigits(font, 17, {135, 111});
    }

    void updateDisplay(std::int64_t milliseconds) override
    {
        // NOLINTNEXTLINE(bugprone-integer-division): whole seconds
        const auto time = TimeUtils::convertToHHMMSS(double(milliseconds / SECOND));
        _time->setText(time.minutes + ":" + time.seconds);
        // The hundredths are cut off and not rounded: 12345 milliseconds leave 345, which shows as
        // .34 beside 12 seconds.
        _hundredths->setText("." + TimeUtils::doubleDigitFormat(milliseconds % SECOND / 10));
    }

    QString icon() const override { return Icons::ICONSTOPWATCHDIGITAL; }

private:
    Ref<TextField> addDigits(const QString& font, double size, QPointF at)
    {
        // The field grows to the right from its place, so the digits start at the same point
        // whatever they are.
        auto field = addChild(
            make<TextField>({.format = {.font = font, .size = size, .color = 0x6FC6FE}, .autoSize = AutoSize::Left}));
        field->setPosition(at);
        return field;
    }

    Ref<TextField> _time;
    Ref<TextField> _hundredths;
};

} // namespace

MiniToolStopwatch::MiniToolStopwatch(Vistrel& mainApp)
    : MiniTool(mainApp, MiniToolManager::STOPWATCH),
      _shownFace(addChild(make<StopwatchDisplayAnalogue>(artwork("minitool_stopwatch_analogue").create()))),
      _otherFace(addChild(make<StopwatchDisplayDigital>(artwork("minitool_stopwatch_digital").create(),
                                                        artwork("timerDigitalFont").fontFace())))
{
    _shownFace->setY(FACE_Y);
    _otherFace->setY(FACE_Y);
    const auto inRow = [this](int place) {
        // The places are 32 apart, at x 55.5, 87.5 and 119.5, with the row 5 above the lower edge
        // of the analogue face. The buttons stay there when the faces change.
        return QPointF(FIRST_BUTTON_X + place * (BUTTON_SIZE + GAP), FACE_Y + _shownFace->height() - BUTTON_SIZE - GAP);
    };
    _startButton = addButton({this, &MiniToolStopwatch::toggleRunning}, inRow(0));
    addButton({this, &MiniToolStopwatch::reset}, inRow(1))->addIcon(mainApp.getIcon(Icons::ICONAGAIN));
    _faceButton = addButton({this, &MiniToolStopwatch::switchFace}, inRow(2));
    const auto closeButton =
        addButton({this, &MiniToolStopwatch::close}, QPoint(int(_shownFace->width() - BUTTON_SIZE) / 2, 0));
    closeButton->setStyle({.outColor = BaseStyles::colorRed});
    closeButton->addIcon(mainApp.getIcon(Icons::ICONCLOSE));

    onPress(this, {this, &MiniToolStopwatch::beginMove});
    // Gives the start button its first icon, so that button has to exist by now.
    setRunning(false);
    showFace();
}

Ref<ZdButton> MiniToolStopwatch::addButton(const Callback<void()>& onClick, QPointF at)
{
    auto button = addChild(make<ZdButton>({.width = BUTTON_SIZE, .onClick = onClick}));
    button->setPosition(at);
    return button;
}

void MiniToolStopwatch::setRunning(bool running)
{
    // Moving the zero back by the reading lets a paused watch go on where it stopped. With the
    // clock at 50000 and a reading of 12000 the zero is 38000, and a second later tick() gets
    // 13000.
    _zeroTime = running ? std::optional(Clock::millis() - _reading) : std::nullopt;
    // Listener and zero time change together, and tick() relies on that when it reads the zero
    // time unchecked.
    setEventListener(running, Event::ENTER_FRAME, {this, &MiniToolStopwatch::tick});
    _startButton->addIcon(_mainApp.getIcon(running ? Icons::ICONPAUSE : Icons::ICONPLAY));
}

void MiniToolStopwatch::tick()
{
    // Taken from the clock and not added up by frames, so slow or skipped frames do not make the
    // watch lag.
    _reading = Clock::millis() - *_zeroTime; // NOLINT(bugprone-unchecked-optional-access): it ticks only while running
    _shownFace->updateDisplay(_reading);
}

void MiniToolStopwatch::reset()
{
    // A running watch is stopped as well, and then waits at 0 for the start button.
    setRunning(false);
    _shownFace->updateDisplay(_reading = 0);
}

void MiniToolStopwatch::switchFace()
{
    std::swap(_shownFace, _otherFace);
    showFace();
}

void MiniToolStopwatch::showFace()
{
    // This face missed the ticks while it was hidden, so it gets the reading before it shows.
    _shownFace->updateDisplay(_reading);
    _shownFace->setVisible(true);
    _otherFace->setVisible(false);
    _faceButton->addIcon(_mainApp.getIcon(_otherFace->icon()));
}

void MiniToolStopwatch::deactivateTool()
{
    // A running watch is stopped and set to 0, so that it does not tick on while hidden. A paused
    // one keeps its reading for as long as the tool exists.
    if (_zeroTime)
        reset();
    MiniTool::deactivateTool();
}

void MiniToolStopwatch::destroy()
{
    // Ends the ticking of a watch that still runs, before the base class takes down the faces that
    // tick() writes to.
    removeEventListeners(this);
    MiniTool::destroy();
}

} // namespace vistrel
