/*
 * Displays one drawing and turns the mouse into strokes from dot to dot. The constructor finds the
 * dots by name in the library clip, numbers them and adds two line layers: _lines for what is
 * joined and _canvas for the line under way. A press on the current dot makes the stage listen;
 * moves and the release then go through reached, where the DotStroke decides whether to advance,
 * break or finish. _dots and _dotGraphics share their index with that DotStroke.
 */
#include "tools/dotToDot/view/DotDrawing.h"

#include "core/style/BaseStyles.h"
#include "platform/display/Shape.h"
#include "platform/display/Stage.h"
#include "platform/events/InputEvents.h"
#include "platform/library/MovieClip.h"
#include "platform/text/TextField.h"
#include "platform/tween/Tween.h"

namespace vistrel {

namespace {

constexpr Rgb ERROR_COLOR = 0xD9534F;
// Added to half a dot's width, so a dot 20 wide catches the pointer up to 14 from its middle.
constexpr double REACH = 4;
const QString DOT_PREFIX = QStringLiteral("mcDot");

} // namespace

DotDrawing::DotDrawing(const QString& id, const Ref<MovieClip>& libItem, double width, double height)
    : _id(id), _libItem(addChild(libItem))
{
    setScrollRect(QRectF(0, 0, width, height));
    _finished = _libItem->find("mcFinished");
    _lines = make<Shape>();
    // At the index of the finished picture the lines slip in just beneath it, so it lies over them
    // when it fades in.
    if (_finished)
        _libItem->addChildAt(_lines, _libItem->getChildIndex(_finished));
    else
        _libItem->addChild(_lines);
    // The dots are collected before any is moved, as adding children during the walk would change
    // the indexes it runs over.
    std::vector<std::pair<int, Ref<MovieClip>>> found;
    for (int index = 0; index < _libItem->numChildren(); ++index) {
        const auto child = _libItem->getChildAt(index);
        bool isNumber = false;
        const int number =
            child->name().startsWith(DOT_PREFIX) ? child->name().mid(DOT_PREFIX.size()).toInt(&isNumber) : 0;
        if (isNumber && number > 0)
            found.emplace_back(number, child.as<MovieClip>());
    }
    // The order of the children need not be the order of joining. The labels count the dots found:
    // mcDot1, mcDot2 and mcDot4 show 1, 2 and 3.
    std::ranges::sort(found, {}, &std::pair<int, Ref<MovieClip>>::first);
    for (const auto& [number, graphic] : found) {
        if (!graphic)
            continue;
        // The dot takes over its child's place, and the child lies in it at its origin.
        const auto dot = _libItem->addChild(make<MovieClip>());
        dot->setPosition(graphic->x(), graphic->y());
        graphic->setPosition(0, 0);
        dot->addChild(graphic);
        const auto label =
            dot->addChild(make<TextField>({.text = QString::number(_dots.size() + 1),
                                           .format = {.size = 12, .color = BaseStyles::colorWhite, .bold = true},
                                           .autoSize = AutoSize::Left,
                                           .mouseEnabled = false}));
        label->setPosition(std::round((graphic->width() - label->width()) / 2),
                           std::round((graphic->height() - label->height()) / 2));
        dot->setMouseChildren(false);
        _dots.push_back(dot);
        _dotGraphics.push_back(graphic);
    }
    _canvas = addChild(make<Shape>());
    // Needs the final number of dots, and reset() below needs the stroke.
    _stroke = DotStroke(int(_dots.size()));
    addEventListener(MouseEvent::MOUSE_DOWN, {this, &DotDrawing::pressed});
    reset();
}

QPointF DotDrawing::center(int dot) const
{
    const auto& placed = _dots.at(std::size_t(dot));
    const auto& graphic = _dotGraphics.at(std::size_t(dot));
    // A dot at x 100 that is 25 wide has its middle at 112.5, rounded to 113.
    return {std::round(placed->x() + graphic->width() / 2), std::round(placed->y() + graphic->height() / 2)};
}

void DotDrawing::reset()
{
    listenToStage(false);
    if (_finished) {
        // A fade still running from finish() would go on changing the alpha, so the tween stops
        // before the value is set; the lines and dots below follow the same order.
        Tween::killTweensOf(_finished);
        _finished->setVisible(false);
        _finished->setAlpha(0);
    }
    Tween::killTweensOf(_lines);
    _lines->setAlpha(1);
    for (const auto& dot : _dots) {
        Tween::killTweensOf(dot);
        dot->setAlpha(1);
        dot->setVisible(true);
    }
    _canvas->graphics().clear();
    _canvas->setAlpha(1);
    setMouseChildren(true);
    setMouseEnabled(true);
    setCurrentDot(0);
}

void DotDrawing::setCurrentDot(int index)
{
    listenToStage(false);
    _canvas->graphics().clear();
    const bool finishes = _stroke.setCurrent(index) == DotStroke::Outcome::Finished;
    colorDots();
    drawLines();
    // Comes after drawLines, which clears _lines and would wipe the closing line that finish adds.
    if (finishes)
        finish();
}

void DotDrawing::colorDots()
{
    for (std::size_t dot = 0; dot < _dotGraphics.size(); ++dot) {
        const Rgb color = int(dot) == _stroke.current() ? FINISHED_COLOR : LINE_COLOR;
        Tween::killTweensOf(_dotGraphics[dot]);
        Tween::to(_dotGraphics[dot], 0.5s, {.tint = color});
    }
}

void DotDrawing::drawLines()
{
    Graphics& graphics = _lines->graphics();
    graphics.clear();
    graphics.lineStyle(LINE_THICKNESS, LINE_COLOR);
    // At current dot 3 this draws 0-1, 1-2 and 2-3, and at dot 0 nothing.
    for (int dot = 1; dot <= _stroke.current(); ++dot) {
        graphics.moveTo(center(dot - 1).x(), center(dot - 1).y());
        graphics.lineTo(center(dot).x(), center(dot).y());
    }
}

int DotDrawing::dotAt(QPointF point) const
{
    // Runs from the last dot down, so that where two dots overlap the one added later, which lies
    // on top, wins.
    for (int dot = int(_dots.size()) - 1; dot >= 0; --dot) {
        const double radius = _dotGraphics.at(std::size_t(dot))->width() / 2 + REACH;
        const QPointF offset = point - center(dot);
        if (offset.x() * offset.x() + offset.y() * offset.y() <= radius * radius)
            return dot;
    }
    return -1;
}

void DotDrawing::pressed(MouseEvent& event)
{
    const QPointF point = globalToLocal(event.stagePoint());
    if (!_stroke.press(dotAt(point)))
        return;
    event.stopPropagation();
    listenToStage(true);
    // The -1 draws the line from the current dot to the pointer without reporting a dot.
    reached(-1, point);
}

void DotDrawing::moved(MouseEvent& event)
{
    if (!_stroke.drawing())
        return;
    const QPointF point = globalToLocal(event.stagePoint());
    reached(dotAt(point), point);
}

void DotDrawing::reached(int dot, QPointF pointer)
{
    // -1 is open space and must not reach the stroke, which would take it for a wrong dot and
    // break.
    const auto outcome = dot < 0 ? DotStroke::Outcome::None : _stroke.over(dot);
    switch (outcome) {
    case DotStroke::Outcome::Broken:
        breakStroke();
        return;
    case DotStroke::Outcome::Finished:
        listenToStage(false);
        colorDots();
        drawLines();
        finish();
        return;
    case DotStroke::Outcome::Advanced:
        colorDots();
        drawLines();
        break;
    case DotStroke::Outcome::None:
        break;
    }
    Graphics& graphics = _canvas->graphics();
    graphics.clear();
    graphics.lineStyle(LINE_THICKNESS, LINE_COLOR, 0.6);
    // After an advance this is the dot just reached, so the line now starts there.
    const QPointF from = center(_stroke.current());
    graphics.moveTo(from.x(), from.y());
    graphics.lineTo(pointer.x(), pointer.y());
}

void DotDrawing::released(MouseEvent& event)
{
    if (!_stroke.drawing())
        return;
    const QPointF point = globalToLocal(event.stagePoint());
    // A release may end a stroke that moved onto the next dot between two moves.
    reached(dotAt(point), point);
    // reached has then broken or finished the stroke and stopped the listening itself.
    if (!_stroke.drawing())
        return;
    const bool onADot = dotAt(point) == _stroke.current();
    if (_stroke.release(onADot) == DotStroke::Outcome::Broken)
        breakStroke();
    else
        _canvas->graphics().clear();
    listenToStage(false);
}

void DotDrawing::breakStroke()
{
    listenToStage(false);
    _stroke.release(false);
    // The line under way turns red and fades, and the pupil starts again from the current dot.
    Tween::killTweensOf(_canvas);
    _canvas->setAlpha(1);
    Tween::to(_canvas, 0.4s, {.tint = ERROR_COLOR});
    // Starts when the line is fully red, 0.4 seconds in. Alpha and tint are put back at the end,
    // or the next line would be invisible or red.
    Tween::to(_canvas, 0.4s, {.alpha = 0, .delay = 0.4s, .onComplete = {this, [this] {
                                                                            _canvas->graphics().clear();
                                                                            _canvas->setAlpha(1);
                                                                            Tween::to(_canvas, 0s,
                                                                                      {.removeTint = true});
                                                                        }}});
}

void DotDrawing::finish()
{
    listenToStage(false);
    _canvas->graphics().clear();
    if (_dots.empty())
        return;
    Graphics& graphics = _lines->graphics();
    graphics.lineStyle(LINE_THICKNESS, LINE_COLOR);
    graphics.moveTo(center(int(_dots.size()) - 1).x(), center(int(_dots.size()) - 1).y());
    graphics.lineTo(center(0).x(), center(0).y());
    Tween::to(_lines, 0.5s, {.tint = FINISHED_COLOR});
    for (std::size_t dot = 0; dot < _dots.size(); ++dot) {
        Tween::to(_dotGraphics[dot], 0.5s, {.tint = FINISHED_COLOR});
        // The dots vanish one after another: the first starts after 0.3 seconds, the twelfth after
        // 0.3 + 0.05 * 11 = 0.85.
        Tween::to(
            _dots[dot], 0.3s,
            {.alpha = 0,
             .delay = std::chrono::duration_cast<Duration>(std::chrono::duration<double>(0.3 + 0.05 * double(dot)))});
    }
    if (_finished) {
        _finished->setVisible(true);
        Tween::to(_finished, 0.7s, {.alpha = 1, .delay = 0.3s});
    }
    Tween::to(_lines, 0.6s, {.alpha = 0, .delay = 0.7s});
    setMouseChildren(false);
}

void DotDrawing::listenToStage(bool state)
{
    if (!Stage::main())
        return;
    // The handlers bear a second call for one event: a dot just reached is the current one by
    // then, and after a release no stroke is under way.
    for (const bool capture : {true, false}) {
        Stage::main()->setEventListener(state, MouseEvent::MOUSE_MOVE, {this, &DotDrawing::moved}, {capture});
        Stage::main()->setEventListener(state, MouseEvent::MOUSE_UP, {this, &DotDrawing::released}, {capture});
    }
}

void DotDrawing::destroy()
{
    // The stage and the running tweens can call back into this drawing, so both are cut off before
    // it goes.
    listenToStage(false);
    Tween::killTweensOf(_canvas);
    Tween::killTweensOf(_lines);
    if (_finished)
        Tween::killTweensOf(_finished);
    for (std::size_t dot = 0; dot < _dots.size(); ++dot) {
        Tween::killTweensOf(_dots[dot]);
        Tween::killTweensOf(_dotGraphics[dot]);
    }
    Sprite::destroy();
}

} // namespace vistrel
