/*
 * Turns a chain of wedges on a dial into the span of a countdown. A wedge passes from pickUp
 * through moveWedge to drop, which hands it to the dial or lets it shrink away. updateValue then
 * brings the dial, the hand and the buttons into line with the dial's total, the one source for
 * the planned time. start reads that total into the timer, whose seconds then move the hand
 * through placeHand. Saving stores the wedge values beside the timer's record, and loading
 * rebuilds the chain before it restores the count.
 */
#include "tools/timers/ColorTimer.h"

#include "core/util/text/LocaleNumbers.h"
#include "platform/data/Values.h"
#include "platform/events/InputEvents.h"
#include "platform/graphics/Geometry.h"
#include "platform/text/TextField.h"
#include "platform/tween/Tween.h"
#include "toolFramework/objectTypes/dragDrop/DragSources.h"
#include "toolFramework/objectTypes/valueContainers/ValueContainers.h"
#include "widgets/draw/DrawRoundedBox.h"
#include "widgets/ui/buttons/ZdButton.h"

#include <QJsonArray>

#include <algorithm>

namespace vistrel {

namespace {

using Self = ColorClockDocClass_501;

// Written into the saved state; a state with another number is ignored on loading.
constexpr int VERSION = 1;
constexpr int SECONDS_ON_DIAL = 3600;
constexpr QSizeF SIZE{362, 455};
constexpr double DIAL_DIAMETER = 220;
/// What the dial holds, in hours, with room for the rounding of the shares.
constexpr double HOUR_WITH_TOLERANCE = 1.0001;
/// Within this distance of the dial's centre, a dragged wedge makes room for itself.
constexpr double CATCH_RADIUS = 100;
constexpr Duration TURN_TIME = 0.2s;
/// The colours of the wedges, in the order of their sizes.
constexpr std::array<Rgb, 9> FRACTION_COLORS{0xFF0000, 0x5EC858, 0x00ACEF, 0xFF6602, 0xFAA50A,
                                             0xA3195B, 0xFCE610, 0x6225B9, 0x227CBE};

/// Its share of the hour.
double valueOf(const Ref<ICloneAble>& wedge)
{
    return wedge.as<ValueItemWedge>()->value();
}

/// Clockwise from twelve o'clock, in the object's own frame.
double pointerDegrees(const DisplayObject& object)
{
    // atan2 gives 0 at three o'clock and, with y pointing down, grows clockwise, so adding 90 puts
    // 0 at twelve. The result runs from -90 to 270: right of the centre is 90, straight left is
    // 270, and the upper left quarter is negative.
    return toDegrees(std::atan2(object.mouseY(), object.mouseX())) + 90;
}

} // namespace

ColorClockDocClass_501::ColorClockDocClass_501()
    : TimerTool(SIZE, {.onSecond = {this, &Self::placeHand}, .onFinish = {this, &Self::finished}}),
      _follow(make<PointerDrag>())
{}

void Self::appInit()
{
    constexpr double TOP_MARGIN = 3;
    const Ref<Sprite> picture = _app->addChild(assetLibrary->instanceSprite("colorTimer_content"));
    picture->setPosition(SIZE.width() / 2, TOP_MARGIN + int(picture->height() / 2));
    const auto hand = picture->find<Sprite>("wijzer");
    // The hand lies over the dial, and would otherwise catch the presses meant for the wedges
    // under it.
    hand->setMouseEnabled(false);
    hand->setMouseChildren(false);
    _hand = hand;
    _dial = picture->find<Sprite>("timerRondMC")->addChildAt(make<ZdValueContainerCircle>(DIAL_DIAMETER), 1);
    // Only the outline shows, over the face.
    _dial->setGradient({{0xFFFFFF, 0, 0}, {0xFFFFFF, 0, 255}});
    buildToolBox();

    _start = addButton("start", {this, &Self::start});
    _pause = addButton("pause", {this, [this] { setRunning(false, true); }});
    _resume = addButton("resume", {this, [this] { setRunning(true); }});
    _reset = addButton("reset", {this, &Self::reset});
    _clear = addButton("clear", {this, &Self::clear});
    // This has to come after the buttons are made, since it enables and shows them.
    updateValue();
}

void Self::buildToolBox()
{
    constexpr double MARGIN = 15, PITCH = 66, HEIGHT = 150, TIP_Y = 65, SHOWN_WIDTH = 333, GAP_BELOW = 8;
    constexpr double RADIUS = ValueItemWedge::RADIUS;
    _toolBox = _app->addChild(make<Sprite>());
    double x = MARGIN;
    for (std::size_t index = 0; index < MINUTE_SIZES.size(); ++index) {
        const double minutes = MINUTE_SIZES.at(index);
        // The wedge takes the number of its kind that fill an hour: 15 minutes gives 4, 2.5
        // minutes gives 24.
        const auto pattern = make<ValueItemWedge>(FRACTION_COLORS.at(index % 8), 60 / minutes, false);
        const auto creator = _toolBox->addChild(
            make<DragCreateClone>(pattern, _app, Callback<void(const Ref<ICloneAble>&)>(this, &Self::pickUp),
                                  Callback<void(const Ref<ICloneAble>&)>(this, &Self::drop)));
        creator->dragSize = creator->dropSize = WEDGE_SCALE;
        creator->useOffset = false;
        // Something to take hold of, since the smallest wedges are thin.
        creator->graphics().beginFill(0xFFFFFF);
        creator->graphics().drawRoundRect(0, -RADIUS, RADIUS, RADIUS, 14);
        creator->graphics().endFill();
        const auto label = creator->addChild(make<TextField>(
            {.text = LocaleNumbers::format(minutes),
             .format = {.font = BaseStyles::defaultFont, .size = 22, .color = BaseStyles::defaultColorBlue},
             .autoSize = AutoSize::Left}));
        label->setY(RADIUS + 2);
        creator->setButtonMode(true);
        creator->setPosition(x, TIP_Y);
        _creators.push_back(creator);
        x += PITCH;
    }
    // Drawn after the loop, when x has become the full width: 15 + 7 * 66 = 477. The scale is then
    // 333 / 477, about 0.7, and the box is as wide on screen however many sizes there are.
    DrawRoundedBox::drawContentBox(_toolBox->graphics(), {0, 0, x, HEIGHT}, {.rounding = 14});
    const double scale = SHOWN_WIDTH / x;
    _toolBox->setScale(scale);
    _toolBox->setPosition((SIZE.width() - SHOWN_WIDTH) / 2, SIZE.height() - MENU_HEIGHT - GAP_BELOW - HEIGHT * scale);
}

// Finds the toolbox entry that makes wedges of this share, or null if there is none. The tolerance
// absorbs rounding in computed and saved shares, and is far below the smallest gap between two
// sizes, 2.5 minutes or about 0.042.
Ref<DragCreateClone> Self::creatorOf(double value) const
{
    constexpr double TOLERANCE = 1e-4;
    const auto found = std::ranges::find_if(_creators, [value](const Ref<DragCreateClone>& creator) {
        return std::abs(valueOf(creator->pattern()) - value) < TOLERANCE;
    });
    return found == _creators.end() ? nullptr : *found;
}

// Serves both a new clone from the toolbox and a wedge taken off the dial. The latter leaves the
// chain at once, so the total is already without it when moveWedge looks for room.
void Self::pickUp(const Ref<ICloneAble>& wedge)
{
    Tween::killTweensOf(wedge);
    wedge->setAlpha(1);
    if (std::ranges::find(_dial->currentItems(), wedge.as<IValueItem>()) != _dial->currentItems().end()) {
        // It keeps its direction on the screen as it leaves the turned dial.
        wedge->setRotation(wedge->rotation() + _dial->rotation());
        _dial->removeItem(wedge.as<IValueItem>());
        updateValue();
    }
    _follow->begin(stage(), {this, [this, wedge] { moveWedge(wedge); }}, {});
    // Places the wedge straight away, without waiting for the pointer to move.
    moveWedge(wedge);
}

// Previews the drop without adding the wedge. Near the centre, the dial and hand turn as if the
// wedge were already in the chain; farther out, they return to the chain as it is.
void Self::moveWedge(const Ref<ICloneAble>& wedge)
{
    const double value = valueOf(wedge);
    if (std::hypot(_dial->mouseX(), _dial->mouseY()) >= CATCH_RADIUS) {
        _dial->updateDisplay();
        updateValue();
        return;
    }
    // A wedge that would take the chain past the hour gets no preview: with 45 minutes planned, 15
    // more still fit, but 20 do not.
    if (_dial->currentValue() + value > HOUR_WITH_TOLERANCE)
        return;
    // The dial is turned back by the whole chain, so that its end lies at twelve. With 15 minutes
    // planned and 15 dragged, that is (0.25 + 0.25) * 360 = 180 degrees.
    const double turn = (_dial->currentValue() + value) * 360;
    const auto place = _dial->proposePlaceMent(pointerDegrees(*_dial), value);
    Tween::killTweensOf(wedge);
    // The proposed angle is in the dial's frame, but the dragged wedge is not yet inside it, so
    // the turn that the dial is about to make is taken off.
    wedge->setRotation(place.angle - turn);
    for (const Ref<DisplayObject>& turned : {_dial.as<DisplayObject>(), _hand})
        Tween::to(turned, TURN_TIME, {.shortRotation = -turn});
}

// Ends the drag. The place is worked out anew here, because a wedge can touch the dial while the
// pointer is outside the catch radius, where no place was proposed.
void Self::drop(const Ref<ICloneAble>& wedge)
{
    _follow->cancel();
    bool kept = false;
    if (wedge->hitTestObject(_dial)) {
        const double value = valueOf(wedge);
        const auto place = _dial->proposePlaceMent(pointerDegrees(*_dial), value);
        // From where it lies in the dial's frame, it turns to its place.
        wedge->setRotation(wedge->rotation() - _dial->rotation());
        kept = _dial->addItemAt(wedge.as<IValueItem>(), place.index);
    }
    if (!kept)
        vanish(wedge);
    // Needed on both paths: after a refusal it also takes back the turn made for the preview.
    updateValue();
}

void Self::vanish(const Ref<ICloneAble>& wedge)
{
    // The wedge must not be picked up again while it shrinks, since it is destroyed at the end.
    wedge->setMouseEnabled(false);
    const auto gone = [this, wedge] {
        if (const auto creator = creatorOf(valueOf(wedge)))
            creator->destroyClone(wedge);
    };
    Tween::to(wedge, 0.5s, {.scale = 0, .alpha = 0, .ease = Ease::cubicOut, .onComplete = {this, gone}});
}

// Call this after every change to the chain. It also drops a pause: a changed plan is offered with
// the start button, not with resume.
void Self::updateValue()
{
    const bool planned = !_dial->currentItems().empty();
    _start->setButtonEnabled(planned);
    _clear->setButtonEnabled(planned);
    for (const Ref<DisplayObject>& turned : {_dial.as<DisplayObject>(), _hand})
        Tween::to(turned, TURN_TIME, {.shortRotation = -_dial->currentValue() * 360});
    _paused = false;
    updateButtons();
}

int Self::chainSeconds() const
{
    // Rounds, because sums of shares such as 1/12 can land just below a whole second, and a plain
    // cut would lose that second.
    return int(std::lround(_dial->currentValue() * SECONDS_ON_DIAL));
}

void Self::start()
{
    if (_timer->isCounting())
        return;
    // Kept for the saved state. The span must be set before the count starts.
    _timeSet = chainSeconds();
    _timer->setSpan(_timeSet * 1000);
    setRunning(true);
    placeHand();
}

// Starts or stops the count, and hides the toolbox while it runs, so that no new wedges are
// brought in. The pause button alone passes true by itself; loading passes the saved flag.
void Self::setRunning(bool running, bool paused)
{
    running ? _timer->startCounting() : _timer->stopCounting();
    _paused = paused;
    _toolBox->setVisible(!running);
    updateButtons();
}

// Goes back to the beginning of the planned chain and keeps the wedges; updateValue returns the
// hand to the chain's start.
void Self::reset()
{
    _timer->rewind();
    setRunning(false);
    updateValue();
}

void Self::clear()
{
    // Copied before the dial is emptied, so that the wedges can still be reached and given back to
    // their creators.
    const std::vector<Ref<IValueItem>> wedges = _dial->currentItems();
    _dial->reset();
    for (const Ref<IValueItem>& item : wedges) {
        const auto wedge = item.as<ICloneAble>();
        if (const auto creator = creatorOf(valueOf(wedge)))
            creator->destroyClone(wedge);
    }
    updateValue();
}

void Self::finished()
{
    playGong();
    // The hand is placed before the rewind, so it rests where the count ended and not at the
    // rewound time.
    placeHand();
    _timer->rewind();
    setRunning(false);
}

void Self::placeHand()
{
    // A turn still under way from updateValue would otherwise overwrite the rotation set here.
    // With 900 seconds left the hand stands at -90 degrees, at nine o'clock.
    Tween::killTweensOf(_hand);
    _hand->setRotation(-360 * (_timer->currentTime() / 1000.0) / SECONDS_ON_DIAL);
}

void Self::updateButtons()
{
    if (_timer->isCounting())
        showButtons({_pause, _reset});
    else
        showButtons({_paused ? _resume : _start, _clear});
}

// Wedges are saved in chain order as pairs of share and scale. Loading uses the share alone, and
// derives the toolbox's visibility from whether the count runs.
QString Self::saveState()
{
    QJsonArray wedges;
    for (const Ref<IValueItem>& wedge : _dial->currentItems())
        wedges.append(QJsonArray{wedge->value(), wedge.as<DisplayObject>()->scaleX()});
    return jsonObjectToXMLstring(QJsonObject{{"version", VERSION},
                                             {"timerSet", _timeSet},
                                             {"toolboxVisible", _toolBox->visible()},
                                             {"timer", _timer->saveState()},
                                             {"paused", _paused},
                                             {"itemValues", wedges}});
}

// Rebuilds the chain, then the count. Saved shares without a matching toolbox entry are skipped,
// and wedges that the dial refuses vanish.
void Self::setLoadedData(const Xml& state)
{
    const QJsonObject data = XMLtoJsonObject(state);
    if (toInt(data["version"]) != VERSION)
        return;
    clear();
    for (const QJsonValue saved : data["itemValues"].toArray()) {
        const auto creator = creatorOf(toNumber(saved[0]));
        if (!creator)
            continue;
        const auto wedge = creator->retrieveClone();
        wedge->setScale(WEDGE_SCALE);
        if (!_dial->addItem(wedge.as<IValueItem>()))
            vanish(wedge);
    }
    // This must precede setRunning, because it clears the pause flag that setRunning then
    // restores.
    updateValue();
    for (const Ref<IValueItem>& wedge : _dial->currentItems())
        Tween::killTweensOf(wedge.as<DisplayObject>(), true);
    for (const Ref<DisplayObject>& turned : {_dial.as<DisplayObject>(), _hand})
        Tween::killTweensOf(turned, true);

    // A count is started on a chain of at most the dial's hour; a state that names no time of its own, or none above
    // nought, counts the chain that it holds.
    const int named = toInt(data["timerSet"]);
    _timeSet = named > 0 ? std::min(named, SECONDS_ON_DIAL) : chainSeconds();
    // Without the count's record the count stands at its start, with the whole of the time last set left.
    if (const QJsonValue timer = data["timer"]; timer.isObject())
        _timer->loadState(timer.toObject());
    else
        _timer->setSpan(_timeSet * 1000);
    setRunning(_timer->isCounting(), toBool(data["paused"]));
    // A count that is neither running nor paused leaves the hand at the start of the chain, where
    // updateValue sent it.
    if (_timer->isCounting() || _paused)
        placeHand();
}

void Self::destroy()
{
    _follow->cancel();
    // The dial is null until appInit has run. The wedges leave it before their creators are
    // destroyed, and the list is emptied first, so no destroyed creator stays in it.
    if (_dial) {
        _dial->reset();
        for (const auto& creator : std::exchange(_creators, {}))
            creator->destroy();
        _dial->destroy();
    }
    TimerTool::destroy();
}

} // namespace vistrel
