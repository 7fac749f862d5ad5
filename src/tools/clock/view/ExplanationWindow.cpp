/*
 * Wraps a clock in a window and tells how far it has been stepped from its start time. The start
 * time lives in the clock itself: the jump buttons move the clock on and step compares the two,
 * while reset makes a given time both the start and the present one.
 */
#include "tools/clock/view/ExplanationWindow.h"

#include "tools/clock/view/ClockControls.h"

namespace vistrel {

namespace {

constexpr double WIDTH = 370, HEIGHT = 262;
constexpr double BUTTON_WIDTH = 135, BUTTON_HEIGHT = 23, BUTTONS_Y = 226;

// The scales keep either face left of the jump buttons at 224: the digital one is 270 * 0.7 = 189
// wide and ends at 199.
ClockComponent::Layout layoutOf(ExplanationWindow::Face face)
{
    if (face == ExplanationWindow::Face::Digital)
        return {.digital = {{10, 60, 0.7}}, .toggle = {{171, 124, 0.75}}};
    return {.dial = {{22, 30, 0.46}}};
}

} // namespace

// The clock first runs in real time; a reset or a step is what stops it.
ExplanationWindow::ExplanationWindow(const ClockContext& context, Face face)
    // It lies in the tool's menu strip, so bounds reckoned from the stage would hold it below the strip's top.
    : ZdWindowPanel(
          {.width = WIDTH, .height = HEIGHT, .draggable = true, .actOnResize = false, .useDraggableRectangle = true}),
      _context(context),
      _face(face),
      _clock(make<ClockComponent>(context, layoutOf(face)))
{
    const auto content = make<Sprite>();
    content->setMouseEnabled(false);
    const auto place = [&](const Ref<DisplayObject>& part, double x, double y) {
        content->addChild(part)->setPosition(x, y);
    };
    const TextFormat format{.font = BaseStyles::defaultFont, .size = 16, .color = BaseStyles::colorBlueDark};
    place(
        make<TextField>(
            {.text = context.text("uitlegklok"), .format = format, .autoSize = AutoSize::Left, .mouseEnabled = false}),
        2, 2);
    place(_clock, 0, 0);
    _addedTime = make<TextField>({.format = format.with({.align = TextAlign::Center}), .width = 210, .height = 24});
    place(_addedTime, 0, 199);
    place(ClockControls::jumpButtons(context, {this, &ExplanationWindow::step}, true, 3), 224, 38);

    const auto button = [&](const char* key, const Callback<void()>& onClick) {
        return make<ZdButton>({.label = context.text(key),
                               .width = BUTTON_WIDTH,
                               .height = BUTTON_HEIGHT,
                               .labelY = 3,
                               .onClick = onClick,
                               .multiLine = false});
    };
    place(button("analoogDigitaal", {this, &ExplanationWindow::switchFace}), 0, BUTTONS_Y);
    place(button("resetNaarBeginTijd", {this, [this] { reset(_clock->startTime()); }}), 222, BUTTONS_Y);
    addMC(content);
}

// setTime comes first, because storeCurrentTime copies the time the clock then has.
void ExplanationWindow::reset(ClockTime start)
{
    _clock->setTime(start);
    _clock->storeCurrentTime();
    setAddedTimeText(_context.text("voorbeeld"));
}

void ExplanationWindow::setShown(bool shown)
{
    if (shown != windowIsOpen())
        shown ? openWindow() : closeWindow();
}

// Changes only the display: the clock keeps its time, its start time and its choice of 12 or 24
// hours.
void ExplanationWindow::setFace(Face face)
{
    _face = face == Face::Digital ? face : Face::Analog;
    _clock->setLayout(layoutOf(_face));
}

// Unlike setFace, this also goes back to the start time.
void ExplanationWindow::switchFace()
{
    setFace(_face == Face::Digital ? Face::Analog : Face::Digital);
    reset(_clock->startTime());
}

// The text is worked out from the start time on each step, not summed: from 10:00, steps of +30,
// +30 and -5 give 10:55 and so 55 minutes.
void ExplanationWindow::step(int minutes)
{
    _clock->addToTime(minutes);
    setAddedTimeText(_context.words().duration(_clock->startTime().minutesUntil(_clock->time())));
}

} // namespace vistrel
