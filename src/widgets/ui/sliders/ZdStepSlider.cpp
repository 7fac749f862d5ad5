/*
 * Keeps the selection as step indices in the handles and derives the handle positions, the fill
 * and the values from them. While a handle is held it slides freely along the bar, and snap()
 * turns its x into a step at every frame. The release snaps once more, lets settle() put the
 * handle exactly on its step and then calls onChange. setSteps(), setRange() and
 * setSliderOnePosition() also end in settle(), but without calling back.
 */
#include "widgets/ui/sliders/ZdStepSlider.h"

#include "platform/data/Values.h"
#include "platform/display/Stage.h"
#include "platform/events/InputEvents.h"
#include "platform/text/TextField.h"
#include "widgets/draw/DrawRoundedBox.h"

namespace vistrel {

namespace {

constexpr double ROOM_FOR_ARROW = 25;
constexpr double FILL_INSET = 2;
/// Ahead of the pointer router, which stops a release on a button.
constexpr int RELEASE_PRIORITY = 100;

} // namespace

ZdStepSlider::ZdStepSlider(const Options& options) : _options(options), _length(options.barWidth - ROOM_FOR_ARROW)
{
    DrawRoundedBox::drawContentBox(graphics(), {0, 0, _length, options.barHeight},
                                   {.outlineColor = BaseStyles::colorBlue_50, .rounding = BaseStyles::cornerStyle4});
    // With a barWidth of 200 the bar is 175 long and the arrow starts at 150, over the bar's last
    // 25.
    if (options.addMargeItem)
        addChild(make<MargeItem>(options.barHeight))->setX(_length - ROOM_FOR_ARROW);
    _fill = addChild(make<Shape>());
    _labels = addChild(make<Sprite>());
    // Handles are added last, so they lie above fill and labels. With a single handle, front() and
    // back() are the same object, which the methods below have to allow for.
    for (int count = options.show2Handles ? 2 : 1; count > 0; --count) {
        _handles.push_back(addChild(make<ZdStepSliderHandle>(options.handleSize)));
        _handles.back()->setY(std::floor(options.barHeight / 2) - options.handleSize.height() + 3);
    }
    if (!options.steps.empty())
        setSteps(options.steps);
    activateListeners(true);
}

double ZdStepSlider::stepX(std::size_t index) const
{
    // On a bar of 175, five steps lie at 2, 44.5, 87, 129.5 and 172. The max() avoids a division
    // by zero when there is one step or none.
    return FILL_INSET + (_length - 5) * double(index) / double(std::max<std::size_t>(lastStep(), 1));
}

void ZdStepSlider::setSteps(const std::vector<Step>& steps)
{
    _options.steps = steps;
    _labels->removeChildren();
    for (std::size_t index = 0; index < steps.size(); ++index) {
        const auto label = _labels->addChild(
            make<TextField>({.text = steps[index].label.value_or(numberText(steps[index].value)),
                             .format = BaseStyles::uiTextFormatRegular().with({.color = _options.stepTextColor}),
                             .autoSize = AutoSize::Left,
                             .mouseEnabled = false}));
        label->setPosition(stepX(index) - label->width() / 2, _options.barHeight);
    }
    // The order matters: a single handle is set twice and has to end on step 0.
    _handles.back()->selectedStep = lastStep();
    _handles.front()->selectedStep = 0;
    settle();
}

// Values are compared exactly, and of several equal steps the last wins. A value without a step
// leaves its handle where it was, but the slider counts as having a value afterwards.
void ZdStepSlider::setRange(double first, double second)
{
    for (std::size_t index = 0; index < _options.steps.size(); ++index) {
        if (_options.steps[index].value == first)
            _handles.front()->selectedStep = index;
        // Without the second condition, a single handle would be moved by `second` as well.
        if (_options.steps[index].value == second && _options.show2Handles)
            _handles.back()->selectedStep = index;
    }
    settle();
}

void ZdStepSlider::setSliderOnePosition(int index)
{
    if (index < 0 || index >= std::ssize(_options.steps))
        return;
    _handles.front()->selectedStep = std::size_t(index);
    settle();
}

void ZdStepSlider::reset()
{
    if (_options.show2Handles) {
        // For a barWidth of 200 this is the bar's end at 175, or the arrow's middle at 150 + 26 =
        // 176, rather than the last step at 172.
        _handles.back()->setX(_options.addMargeItem ? _length - ROOM_FOR_ARROW + MargeItem::WIDTH / 2 : _length);
        _handles.back()->selectedStep = lastStep();
    }
    _handles.front()->selectedStep = 0;
    // settle() is not used here, since its drawFill() would set this flag again. The value getters
    // still return steps, so ask hasValue() first.
    _hasValue = false;
    _fill->graphics().clear();
}

ZdStepSlider::Step ZdStepSlider::minValue() const
{
    // A single handle makes this equal to maxValue(); without steps both give a default Step of
    // value 0.
    return stepAt(std::min(_handles.front()->selectedStep, _handles.back()->selectedStep));
}

ZdStepSlider::Step ZdStepSlider::maxValue() const
{
    return stepAt(std::max(_handles.front()->selectedStep, _handles.back()->selectedStep));
}

void ZdStepSlider::drawFill()
{
    const double from = stepX(_options.show2Handles ? _handles.back()->selectedStep : 0);
    // The width is often negative: with the front handle at 2 and the back one at 172 it is -170,
    // which normalized() turns round. A single handle fills from the first step.
    const QRectF span(from, FILL_INSET, stepX(_handles.front()->selectedStep) - from,
                      _options.barHeight - 2 * FILL_INSET);
    _hasValue = true;
    _fill->graphics().clear();
    _fill->graphics().fillRect(span.normalized(), BaseStyles::defaultColorBlue);
}

void ZdStepSlider::settle()
{
    for (const auto& handle : _handles)
        handle->setX(stepX(handle->selectedStep));
    drawFill();
}

void ZdStepSlider::press(MouseEvent& event)
{
    _held = event.currentTargetAs<ZdStepSliderHandle>();
    // Handles can meet or cross, and the held one should lie on top.
    _held->raise();
    // A rectangle without height keeps the handle on its line.
    _held->startDrag(false, QRectF(0, _held->y(), _length, 0));
    _dragStage = stage();
    for (const bool capture : {true, false})
        _dragStage->addEventListener(MouseEvent::MOUSE_UP, {this, &ZdStepSlider::release}, {capture, RELEASE_PRIORITY});
    addEventListener(Event::ENTER_FRAME, {this, &ZdStepSlider::snap});
}

void ZdStepSlider::snap()
{
    // Exactly between two steps, the higher one wins.
    std::size_t step = 0;
    // With steps at 2, 44.5 and 87, a handle at 60 is past the midpoint 23.25 but short of 65.75,
    // so step 1 is chosen.
    while (step < lastStep() && _held->x() >= (stepX(step) + stepX(step + 1)) / 2)
        ++step;
    // The second condition draws the fill after reset() even when the handle stays on its step.
    if (std::exchange(_held->selectedStep, step) != step || !_hasValue)
        drawFill();
}

void ZdStepSlider::release()
{
    // Has to come before endDrag(), which empties the _held that snap() reads. The callback comes
    // last and so sees the settled selection.
    snap();
    endDrag();
    settle();
    _options.onChange();
}

void ZdStepSlider::endDrag()
{
    if (const auto held = std::exchange(_held, {}))
        held->stopDrag();
    if (const auto dragStage = std::exchange(_dragStage, {}))
        dragStage->removeEventListeners(this);
    removeEventListener(Event::ENTER_FRAME, {this, &ZdStepSlider::snap});
}

void ZdStepSlider::activateListeners(bool state)
{
    for (const auto& handle : _handles)
        handle->setEventListener(state, MouseEvent::MOUSE_DOWN, {this, &ZdStepSlider::press});
}

void ZdStepSlider::destroy()
{
    activateListeners(false);
    // Disarming only stops new presses, so a drag under way is ended separately.
    endDrag();
    _options.onChange = {};
    graphics().clear();
    removeChildren();
}

} // namespace vistrel
