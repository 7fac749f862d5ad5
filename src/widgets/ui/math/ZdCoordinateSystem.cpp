/*
 * Draws a coordinate system: the grid on the object itself, and the dots, lines, steps, numbers
 * and names on layers of their own. A change of axis length ends in drawAll(), which rebuilds the
 * plane from _size and _axes and redraws everything, while smaller changes redraw just the layers
 * they touch. Steps depend on the numbers and names, whose bounds their lengths avoid, so
 * drawSteps() has to run after drawLabels(). With dragging enabled, pressed() starts a check on
 * each frame that shifts the origin a unit at a time, until endDrag() stops it.
 */
#include "widgets/ui/math/ZdCoordinateSystem.h"

#include "core/style/BaseStyles.h"
#include "core/util/text/LocaleNumbers.h"
#include "platform/display/Stage.h"
#include "platform/events/InputEvents.h"
#include "platform/text/TextField.h"
#include "widgets/draw/DrawLine.h"
#include "widgets/ui/labels/ZdLabelSizeColor.h"

#include <algorithm>
#include <cmath>

namespace vistrel {

namespace {

constexpr Rgb STEP_COLOR = 0xFF0000;
constexpr double STEP_THICKNESS = 3;
constexpr double DASH = 6;
constexpr double NAME_SIZE = 14;
constexpr double LABEL_WIDTH = 20;
/// At least between two unit numbers.
constexpr double GAP = 4;

/// A one-pixel line on a whole pixel is smeared over two; on the middle of one it stays sharp.
double crisp(double position)
{
    // Positions 30 and 30.7 both give 30.5.
    return std::floor(position) + 0.5;
}

/// The room that a step's length keeps from an axis number.
constexpr double NUMBER_CLEARANCE = 0;
/// How far a step's length may be slid along its leg to keep clear of the axis numbers, in steps of a pixel.
constexpr int LARGEST_SLIDE = 120;

const GlowFilter HALO{.color = 0xFFFFFF, .blurX = 4, .blurY = 4, .strength = 8};

bool touchesAny(const QRectF& box, const std::vector<QRectF>& numbers)
{
    // Boxes that merely share an edge do not intersect, so a label may lie flush against a number.
    const QRectF kept = box.adjusted(-NUMBER_CLEARANCE, -NUMBER_CLEARANCE, NUMBER_CLEARANCE, NUMBER_CLEARANCE);
    return std::ranges::any_of(numbers, [&](const QRectF& number) { return kept.intersects(number); });
}

/// The first of the places, tried in order, at which the label's text (its halo aside) touches no number; the
/// first place when none does.
void placeClear(ZdLabelSizeColor& label, const std::vector<QPointF>& places, const std::vector<QRectF>& numbers)
{
    // The label must already have a parent, in whose coordinates both the box and the places are.
    // The offset from label to text lets each place be tested without moving the label: with the
    // text at (3, 2) inside it, place (50, 40) is tested from (53, 42).
    const QRectF box = label.labelTextField()->getBounds(label.parent());
    const QPointF offset = box.topLeft() - label.position();
    for (const QPointF& place : places) {
        if (!touchesAny(QRectF(place + offset, box.size()), numbers)) {
            label.setPosition(place);
            return;
        }
    }
    if (!places.empty())
        label.setPosition(places.front());
}

/// Each of the places, then each slid along a line by one pixel more each time, to either side in turn: the nearer
/// to where it belongs, the sooner a place is tried.
std::vector<QPointF> slidAlong(const std::vector<QPointF>& starts, QPointF direction)
{
    // Two starts give 2 + 120 * 2 * 2 = 482 places. The direction has to be one pixel long for the
    // slide to count in pixels.
    std::vector<QPointF> places = starts;
    for (int slide = 1; slide <= LARGEST_SLIDE; ++slide) {
        for (const QPointF& start : starts) {
            places.push_back(start + direction * slide);
            places.push_back(start - direction * slide);
        }
    }
    return places;
}

} // namespace

// Negative and NaN sizes and lengths become 0, which leaves the plane without a grid where a whole
// direction has no length. _plane is built from _size and _axes, so both must be declared before
// it.
ZdCoordinateSystem::ZdCoordinateSystem(const Options& options)
    : _size(std::max(0.0, options.width), std::max(0.0, options.height)),
      _axes{.xPositive = std::max(0.0, options.xPositive),
            .xNegative = std::max(0.0, options.xNegative),
            .yPositive = std::max(0.0, options.yPositive),
            .yNegative = std::max(0.0, options.yNegative)},
      _plane(_size, _axes),
      _maxDots(options.maxDots),
      _draggingEnabled(options.draggingEnabled),
      _onSystemDragged(options.onSystemDragged)
{
    // The plane takes the pointer as a whole.
    setMouseChildren(false);
    if (_draggingEnabled) {
        addEventListener(MouseEvent::MOUSE_DOWN, {this, &ZdCoordinateSystem::pressed});
        addEventListener(MouseEvent::MOUSE_UP, {this, &ZdCoordinateSystem::endDrag});
        addEventListener(MouseEvent::ROLL_OUT, {this, &ZdCoordinateSystem::endDrag});
    }
    drawAll();
}

// The axis has to be a field of _axes, since drawAll() builds the plane from there. The negated
// test also turns away NaN; a refused length changes and draws nothing.
void ZdCoordinateSystem::setAxis(double& axis, double length)
{
    if (!(length >= 0) || std::isinf(length))
        return;
    axis = length;
    drawAll();
}

void ZdCoordinateSystem::setAllAxes(double length, bool positiveOnly)
{
    if (!(length >= 0) || std::isinf(length))
        return;
    _axes.xPositive = _axes.yPositive = length;
    // With positiveOnly the negative sides keep their length; they are not set to 0.
    if (!positiveOnly)
        _axes.xNegative = _axes.yNegative = length;
    drawAll();
}

// Tells whether any length is left afterwards, not whether something changed: going from 1 to 0
// redraws and still returns false. A length below 1, such as 0.5, ends at 0 as well.
bool ZdCoordinateSystem::decrease(double& axis)
{
    if (axis == 0)
        return false;
    axis = std::max(0.0, axis - 1);
    drawAll();
    return axis > 0;
}

void ZdCoordinateSystem::setLabelX(const QString& name)
{
    _labelX = name;
    drawLabels();
    // drawLabels() has just replaced the names and numbers, so the steps' lengths must be placed
    // anew around them and the halos set again.
    drawSteps();
}

void ZdCoordinateSystem::setLabelY(const QString& name)
{
    _labelY = name;
    drawLabels();
    drawSteps();
}

void ZdCoordinateSystem::setLabelsVisible(bool visible)
{
    _labelsVisible = visible;
    _numberLayer->setVisible(visible);
    // Hidden numbers take no room, so the steps' lengths may now belong elsewhere.
    drawSteps();
}

// True only when a dot was added. A dot at exactly the same coordinates gives false whether it is
// removed or kept, and this is settled before the maximum is looked at, so a full system still
// lets dots be toggled off.
bool ZdCoordinateSystem::addDot(double x, double y, bool removeDotIfExist, bool ignoreMaxDots)
{
    const auto found =
        std::ranges::find_if(_dots, [&](const Ref<CsDot>& dot) { return dot->xPos == x && dot->yPos == y; });
    if (found != _dots.end()) {
        if (removeDotIfExist) {
            _dots.erase(found);
            drawDots();
        }
        return false;
    }
    if (!ignoreMaxDots && int(_dots.size()) >= _maxDots)
        return false;
    _dots.push_back(make<CsDot>(x, y));
    drawDots();
    return true;
}

void ZdCoordinateSystem::removeDot(double x, double y)
{
    const auto found =
        std::ranges::find_if(_dots, [&](const Ref<CsDot>& dot) { return dot->xPos == x && dot->yPos == y; });
    if (found == _dots.end())
        return;
    _dots.erase(found);
    drawDots();
}

void ZdCoordinateSystem::removeDots()
{
    _dotLayer->graphics().clear();
    _dots.clear();
}

void ZdCoordinateSystem::addLineairLine(QPointF from, QPointF to, Rgb color)
{
    _lines.push_back(make<CsLineairLine>(from, to, color));
    drawLines();
}

void ZdCoordinateSystem::removeLines()
{
    _lineLayer->graphics().clear();
    _lines.clear();
}

void ZdCoordinateSystem::drawLines()
{
    drawStraightLines();
    drawSteps();
}

// Only stores the step; it shows after the next drawSteps(), which drawLines() also runs. The
// result is empty when a dot is missing or the same pair is already there in the same direction;
// the reverse step counts as another one.
Ref<CsDirectionInfoLine> ZdCoordinateSystem::addDirectionInfoLine(const Ref<CsDot>& from, const Ref<CsDot>& to,
                                                                  bool showVerticalLabel, bool showHorizontalLabel)
{
    if (!from || !to)
        return {};
    if (std::ranges::any_of(_steps,
                            [&](const Ref<CsDirectionInfoLine>& step) { return step->from == from && step->to == to; }))
        return {};
    return _steps.emplace_back(make<CsDirectionInfoLine>(from, to, showVerticalLabel, showHorizontalLabel));
}

void ZdCoordinateSystem::removeDirectionInfoLines()
{
    _stepLayer->graphics().clear();
    _stepLayer->removeChildren();
    _steps.clear();
}

QPointF ZdCoordinateSystem::getCoordsFromMousePosition(double x, double y) const
{
    return _plane.nearestGridPoint({x, y});
}

void ZdCoordinateSystem::drawAll()
{
    // The plane holds its own copy of the axes, so a change in _axes has no effect on the drawing
    // until this rebuild.
    _plane = CoordinatePlane(_size, _axes);
    drawGrid();
    // The numbers come first: the steps' lengths keep clear of them.
    drawLabels();
    drawLines();
    drawDots();
}

void ZdCoordinateSystem::drawGrid()
{
    Graphics& graphics = this->graphics();
    // Clearing comes before the check, so that a plane that has just lost its grid leaves no old
    // drawing behind. The other drawing methods keep the same order.
    graphics.clear();
    if (!_plane.hasGrid())
        return;
    const QSizeF grid = _plane.gridSize();
    const QPointF origin = _plane.origin();
    graphics.fillRect({{0, 0}, grid}, BaseStyles::colorBlueMenuTools, 0.3);

    graphics.lineStyle(1, INK, 0.5);
    for (const double x : _plane.verticalLines()) {
        // The line on the right edge would fall just outside the grid: at a width of 300,
        // crisp(300) is 300.5, while the limit of 299.5 keeps it on the last pixel. The bottom
        // edge below works the same way.
        graphics.moveTo(crisp(std::min(x, grid.width() - 0.5)), 0);
        graphics.lineTo(crisp(std::min(x, grid.width() - 0.5)), grid.height());
    }
    for (const double y : _plane.horizontalLines()) {
        graphics.moveTo(0, crisp(std::min(y, grid.height() - 0.5)));
        graphics.lineTo(grid.width(), crisp(std::min(y, grid.height() - 0.5)));
    }

    graphics.setLineStyle({.thickness = 2, .color = INK, .caps = Qt::FlatCap, .joints = Qt::MiterJoin});
    // Rounded rather than made crisp: a line two pixels thick is sharp when centred between two
    // pixels, one on either side.
    const double axisX = std::round(origin.x());
    const double axisY = std::round(origin.y());
    graphics.moveTo(axisX, 0);
    graphics.lineTo(axisX, grid.height());
    graphics.moveTo(0, axisY);
    graphics.lineTo(grid.width(), axisY);

    // The right angle in the first quadrant.
    const QRectF mark = originMark();
    graphics.moveTo(mark.topLeft());
    graphics.lineTo(mark.bottomLeft());
    graphics.lineTo(mark.bottomRight());
    graphics.lineStyle();
}

// The middle half of the first tile right of and above the origin. With a tile of 20 and the
// origin at (200, 150) it runs from (205, 135) to (215, 145). drawSteps() also keeps the lengths
// out of it.
QRectF ZdCoordinateSystem::originMark() const
{
    const QPointF origin = _plane.origin();
    const double tile = _plane.tile();
    return {QPointF(origin.x() + tile / 4, origin.y() - 3 * tile / 4),
            QPointF(origin.x() + 3 * tile / 4, origin.y() - tile / 4)};
}

void ZdCoordinateSystem::drawDots()
{
    Graphics& graphics = _dotLayer->graphics();
    graphics.clear();
    if (!_plane.hasGrid())
        return;
    for (const auto& dot : _dots) {
        // Dots out of range stay in _dots, so they show again once the axes reach them.
        if (!_plane.inRange(dot->point()))
            continue;
        const QPointF at = _plane.pixelOf(dot->point());
        graphics.lineStyle(1, dot->color);
        graphics.beginFill(dot->color);
        graphics.drawCircle(at.x(), at.y(), _plane.tile() / 5);
        graphics.endFill();
    }
}

void ZdCoordinateSystem::drawStraightLines()
{
    Graphics& graphics = _lineLayer->graphics();
    graphics.clear();
    if (!_plane.hasGrid())
        return;
    for (const auto& line : _lines) {
        const auto shown = _plane.clipLine(*line);
        if (!shown)
            continue;
        graphics.lineStyle(_plane.tile() / 6, line->color);
        graphics.moveTo(_plane.pixelOf(shown->p1()));
        graphics.lineTo(_plane.pixelOf(shown->p2()));
    }
}

// Rebuilds all dashed legs and their lengths. Bounds from the number, name and step layers are
// compared directly, which holds only while these layers share one position and scale.
void ZdCoordinateSystem::drawSteps()
{
    Graphics& graphics = _stepLayer->graphics();
    graphics.clear();
    _stepLayer->removeChildren();
    if (!_plane.hasGrid())
        return;
    const TextFormat format{.font = BaseStyles::defaultFont,
                            .size = NAME_SIZE,
                            .color = STEP_COLOR,
                            .bold = true,
                            .align = TextAlign::Center};
    const auto label = [&](const QString& text) {
        // Added to the layer before it is placed, because placeClear() measures the label in its
        // parent.
        const auto shown = _stepLayer->addChild(make<ZdLabelSizeColor>(
            ZdLabelSizeColor::Options{.text = text, .size = NAME_SIZE, .color = STEP_COLOR, .width = LABEL_WIDTH}));
        shown->setTextFormat(format);
        // A white halo keeps the length readable where it crosses the line or the grid.
        shown->setFilters({HALO});
        return shown;
    };
    // The lengths keep clear of the axis numbers, the names and each other; a number that a dashed leg runs through
    // gets the same halo, so that it stays readable above the dashes.
    std::vector<QRectF> numbers;
    for (const auto& number : _numberLayer->children()) {
        // The numbers may survive from an earlier drawing, so the halos of legs that have since
        // moved are taken off first.
        number->setFilters({});
        // A hidden number gets an empty rectangle, which intersects nothing, instead of being
        // skipped: the index in this list must stay the child index that getChildAt() takes below.
        numbers.push_back(_labelsVisible ? number->getBounds(_numberLayer) : QRectF());
    }
    std::vector<QRectF> avoided = numbers;
    for (const auto& name : _nameLayer->children())
        avoided.push_back(name->getBounds(_nameLayer));
    if (_plane.hasGrid())
        avoided.push_back(originMark());
    const auto clearNumbersUnder = [&](const QLineF& leg) {
        // A leg has no thickness of its own, so its box grows by half the line's: from (100, 50)
        // to (160, 50) it becomes (98.5, 48.5) to (161.5, 51.5). A rise that goes up has a
        // negative height, which the growing would shrink without normalized().
        const QRectF line =
            QRectF(leg.p1(), leg.p2())
                .normalized()
                .adjusted(-STEP_THICKNESS / 2, -STEP_THICKNESS / 2, STEP_THICKNESS / 2, STEP_THICKNESS / 2);
        for (std::size_t index = 0; index < numbers.size(); ++index) {
            if (line.intersects(numbers.at(index)))
                _numberLayer->getChildAt(int(index))->setFilters({HALO});
        }
    };
    for (const auto& step : _steps) {
        const QPointF from = step->from->point();
        const QPointF to = step->to->point();
        // The legs are cut to the range, but the texts still give the step's own lengths, and each
        // is centred on the part that shows.
        const auto legs = _plane.clipStep(from, to);
        const QPointF a = _plane.pixelOf(legs.a);
        const QPointF b = _plane.pixelOf(legs.b);
        graphics.setLineStyle({.thickness = STEP_THICKNESS, .color = STEP_COLOR, .caps = Qt::FlatCap});
        const QLineF runLeg(a, {b.x(), a.y()});
        const QLineF riseLeg({b.x(), a.y()}, b);
        if (legs.horizontal) {
            DrawDashedLine::doDraw(graphics, {runLeg.p1(), runLeg.p2()}, DASH);
            clearNumbersUnder(runLeg);
        }
        if (legs.vertical) {
            DrawDashedLine::doDraw(graphics, {riseLeg.p1(), riseLeg.p2()}, DASH);
            clearNumbersUnder(riseLeg);
        }
        if (legs.horizontal && step->showHorizontalLabel) {
            // On the side of the leg away from the triangle, else on the other side; slid along it where need be.
            const auto run = label(step->horizontalText);
            // Judged by the uncut ends. When the step goes up, the triangle lies above the run, so
            // away from it is below, where the label's top is at a.y(). A level step counts as not
            // rising and has its length above.
            const bool rise = to.y() > from.y();
            // With the run from 100 to 160 and a label 20 wide, this is 100 + 30 - 10 = 120.
            const double x = a.x() + (b.x() - a.x()) / 2 - run->width() / 2;
            const double away = rise ? a.y() : a.y() - run->height();
            const double toward = rise ? a.y() - run->height() : a.y();
            placeClear(*run, slidAlong({{x, away}, {x, toward}}, {1, 0}), avoided);
            // From here on the placed text is an obstacle too, for this step's rise and for all
            // later steps, so earlier steps get the better places.
            avoided.push_back(run->labelTextField()->getBounds(_stepLayer));
        }
        if (legs.vertical && step->showVerticalLabel) {
            // Right of the leg, else left of it; slid up or down along it where need be.
            const auto height = label(step->verticalText);
            const double y = a.y() + (b.y() - a.y()) / 2 - height->height() / 2;
            placeClear(*height, slidAlong({{b.x(), y}, {b.x() - height->width(), y}}, {0, 1}), avoided);
            avoided.push_back(height->labelTextField()->getBounds(_stepLayer));
        }
    }
    graphics.lineStyle();
}

// Only builds the label; the caller adds it to a layer, or uses it just to measure a text. With
// alignRight, `at` is the top right corner instead of the top left.
Ref<ZdLabelSizeColor> ZdCoordinateSystem::addName(const QString& text, QPointF at, double size, bool alignRight)
{
    const auto label = make<ZdLabelSizeColor>(
        ZdLabelSizeColor::Options{.text = text, .size = size, .color = INK, .width = LABEL_WIDTH});
    label->setPosition(alignRight ? at - QPointF(label->width(), 0) : at);
    return label;
}

void ZdCoordinateSystem::drawLabels()
{
    _numberLayer->removeChildren();
    _nameLayer->removeChildren();
    if (!_plane.hasGrid())
        return;
    const QPointF origin = _plane.origin();

    const auto o = _nameLayer->addChild(addName(QStringLiteral("O"), origin, NAME_SIZE, true));
    const auto xName = _nameLayer->addChild(addName(_labelX, {}, NAME_SIZE));
    // The name starts half a unit past the right end of the axis: with 10 units of 20 pixels on
    // both sides, at 200 + 10.5 * 20 = 410, centred on the axis in height.
    xName->setPosition(_plane.pixelOf({_axes.xPositive + 0.5, 0}).x(), origin.y() - xName->height() / 2);
    const auto yName = _nameLayer->addChild(addName(_labelY, {}, NAME_SIZE));
    // The top of the grid is at pixel 0, so a name 24 high starts at -36, above the plane.
    yName->setPosition(origin.x() - yName->width() / 2,
                       _plane.pixelOf({0, _axes.yPositive}).y() - 1.5 * yName->height());

    // Measured on the widest number, so that a thinned row of numbers never touches.
    const double longest = std::max({_axes.xPositive, _axes.xNegative, _axes.yPositive, _axes.yNegative});
    // The font size depends on the tile alone, so a width of 0 is enough to get it; the step needs
    // the measured width and comes from the second call. At 20 pixels a unit, a widest number of
    // 24 plus the gap takes 1.4 units, which makes the step 2.
    const double size = _plane.labelStep(0).size;
    const double widest = addName(LocaleNumbers::format(-std::floor(longest)), {}, size)->width();
    const auto step = _plane.labelStep(widest + GAP);
    const auto number = [&](double value) { return LocaleNumbers::format(value); };
    // Starts at the first step, not at 0, where the O stands. Numbers on the x axis hang centred
    // below it; those on the y axis end against its left side.
    for (double v = step.step; v <= _axes.xPositive; v += step.step) {
        const auto label = _numberLayer->addChild(addName(number(v), {}, step.size));
        label->setPosition(_plane.pixelOf({v, 0}).x() - label->width() / 2, origin.y());
    }
    for (double v = step.step; v <= _axes.xNegative; v += step.step) {
        const auto label = _numberLayer->addChild(addName(number(-v), {}, step.size));
        label->setPosition(_plane.pixelOf({-v, 0}).x() - label->width() / 2, origin.y());
    }
    for (double v = step.step; v <= _axes.yPositive; v += step.step) {
        const auto label = _numberLayer->addChild(addName(number(v), {}, step.size));
        label->setPosition(origin.x() - label->width(), _plane.pixelOf({0, v}).y() - label->height() / 2);
    }
    for (double v = step.step; v <= _axes.yNegative; v += step.step) {
        const auto label = _numberLayer->addChild(addName(number(-v), {}, step.size));
        label->setPosition(origin.x() - label->width(), _plane.pixelOf({0, -v}).y() - label->height() / 2);
    }
    _numberLayer->setVisible(_labelsVisible);
}

void ZdCoordinateSystem::pressed(Event&)
{
    _stepStart = mousePosition();
    _dragging = true;
    _didDrag = false;
    addEventListener(Event::ENTER_FRAME, {this, &ZdCoordinateSystem::frame});
    // The button may be released over something else, so the stage is listened to as well while
    // the drag lasts.
    if (const auto shown = stage())
        shown->addEventListener(MouseEvent::MOUSE_UP, {this, &ZdCoordinateSystem::endDrag});
}

// Shifts at most one unit per direction in a frame, once the pointer is more than a tile from
// _stepStart. That point then jumps to the pointer, so with a tile of 20 a leap of 45 pixels
// counts as one unit and the rest is dropped.
void ZdCoordinateSystem::frame()
{
    if (!_dragging)
        return;
    const QPointF pointer = mousePosition();
    const double tile = _plane.tile();
    const double dx = pointer.x() - _stepStart.x();
    // Turned round, so that dragging up is positive like the grid's y.
    const double dy = _stepStart.y() - pointer.y();
    if (tile > 0 && dx > tile) {
        _didDrag = true;
        _stepStart.setX(pointer.x());
        // The origin moves right by giving length from the positive side to the negative. With
        // nothing left to give, the increase alone would make the range grow, so both are skipped.
        if (_axes.xPositive > 0) {
            decreasePositiveX();
            increaseNegativeX();
        }
    } else if (tile > 0 && dx < -tile) {
        _didDrag = true;
        _stepStart.setX(pointer.x());
        if (_axes.xNegative > 0) {
            decreaseNegativeX();
            increasePositiveX();
        }
    }
    if (tile > 0 && dy > tile) {
        _didDrag = true;
        _stepStart.setY(pointer.y());
        if (_axes.yPositive > 0) {
            decreasePositiveY();
            increaseNegativeY();
        }
    } else if (tile > 0 && dy < -tile) {
        _didDrag = true;
        _stepStart.setY(pointer.y());
        if (_axes.yNegative > 0) {
            decreaseNegativeY();
            increasePositiveY();
        }
    }
    // _didDrag stays set until the next press, so from the first step on the callback runs on each
    // frame of the drag, also on frames without a step.
    if (_didDrag)
        _onSystemDragged();
}

// Also called when no drag is going on, by the pointer leaving and by destroy(), so it must not
// rely on pressed() having run.
void ZdCoordinateSystem::endDrag()
{
    _dragging = false;
    removeEventListener(Event::ENTER_FRAME, {this, &ZdCoordinateSystem::frame});
    if (const auto shown = stage())
        shown->removeEventListener(MouseEvent::MOUSE_UP, {this, &ZdCoordinateSystem::endDrag});
}

void ZdCoordinateSystem::destroy()
{
    // Comes first, while stage() can still be reached, to take the release listener off the stage.
    endDrag();
    removeEventListeners(this);
    _dots.clear();
    _lines.clear();
    _steps.clear();
    _onSystemDragged = {};
    for (const auto& layer : {_lineLayer, _stepLayer, _dotLayer, _numberLayer, _nameLayer}) {
        layer->graphics().clear();
        layer->removeChildren();
    }
    graphics().clear();
    removeChildren();
}

} // namespace vistrel
