/*
 * Collects pointer input into freehand strokes, one InkStroke per pointer in _strokes. Presses,
 * moves and releases come from _input in stage coordinates, or from a caller in canvas
 * coordinates, and both paths meet in the externalMouse methods. A release, a roll-out, a second
 * press of the same pointer and the idle limit all finish a stroke through endStroke(), which
 * hands the model to strokeFinished(). dropStrokes() takes the ink away without handing over
 * anything.
 */
#include "board/draw/DrawEngine.h"

#include "core/constants/StageObjectTypes.h"
#include "platform/display/Stage.h"
#include "widgets/ui/flyouts/ZdFlyoutArea.h"

namespace vistrel {

namespace {

constexpr Rgb YELLOW = 0xFFD800, INK_BLUE = 0x03083D;

std::map<QString, BrushSettings> initialBrushes()
{
    using namespace DrawPathSubTypes;
    const BrushSettings pencil{.brushSize = 2, .fillColor = YELLOW, .fillAllowed = true};
    std::map<QString, BrushSettings> brushes{{POTLOOD, pencil}, {PENARROW, pencil}, {MATH, pencil}, {TEXT, pencil}};
    // The map holds copies of the pencil's brush, so this arrow reaches no other tool.
    brushes[PENARROW].arrowEnd = true;
    brushes[PEN] = {.brushSize = 10, .lineColor = INK_BLUE, .fillColor = YELLOW, .fillAllowed = true};
    brushes[MARKER] = {.brushSize = 14,
                       .lineColor = YELLOW,
                       .fillColor = YELLOW,
                       .fillAlpha = 0.5,
                       .fillAllowed = true,
                       .lineAlpha = 0.5};
    return brushes;
}

} // namespace

DrawEngine::DrawEngine(const Ref<Stage>& stage, const Ref<Sprite>& canvas, const Ref<Sprite>& mouseListenTo,
                       const Ref<DisplayObject>& mouseHitArea)
    : _stage(stage),
      _input(make<PointerInput>({.onDown = {this, &DrawEngine::pressed},
                                 .onMove = {this, &DrawEngine::moved},
                                 .onUp = {this, &DrawEngine::released}})),
      _toolSettings(initialBrushes()),
      _toolMode(DrawPathSubTypes::POTLOOD)
{
    setCanvas(canvas, mouseListenTo, mouseHitArea);
}

void DrawEngine::setCanvas(const Ref<Sprite>& canvas, const Ref<Sprite>& mouseListenTo,
                           const Ref<DisplayObject>& mouseHitArea)
{
    // The roll-out listeners sit on the canvas itself. They must go before the pointer is
    // replaced, because switching off later reaches just the current canvas.
    if (_canvas)
        _canvas->removeEventListeners(this);
    _canvas = canvas;
    _mouseListenTo = mouseListenTo;
    _mouseHitArea = mouseHitArea;
}

void DrawEngine::activateListeners(bool state)
{
    // A repeated call with the same state returns here, so listeners are not added twice.
    if (std::exchange(_listening, state) == state)
        return;
    if (!state) {
        _input->stop();
        if (_canvas)
            _canvas->removeEventListeners(this);
        dropStrokes();
        return;
    }
    _input->listen(_stage, _mouseListenTo, _mouseHitArea, supportsMultiTouchWriting());
    // A roll-out goes the same way as a release. For a pointer without a stroke, released()
    // answers false and nothing happens.
    _canvas->addEventListener(MouseEvent::ROLL_OUT, {this, [this](MouseEvent& event) {
                                                         released(PointerInput::PRIMARY, event.stagePoint());
                                                     }});
    _canvas->addEventListener(TouchEvent::TOUCH_ROLL_OUT,
                              {this, [this](TouchEvent& event) { released(event.touchPointID, event.stagePoint()); }});
}

const BrushSettings& DrawEngine::getBrushProperties() const
{
    // at() throws for a tool mode that has no brush yet, whereas brushOf() creates a default one.
    return _toolSettings.at(_toolMode);
}

BrushSettings& DrawEngine::getBrushPropertiesPotlood()
{
    return brushOf(DrawPathSubTypes::POTLOOD);
}

void DrawEngine::pressed(int pointer, QPointF stagePoint)
{
    externalMouseDown(pointer, _canvas->globalToLocal(stagePoint));
}

bool DrawEngine::moved(int pointer, QPointF stagePoint)
{
    // The answer false leaves the event unconsumed, so that other listeners can still have it.
    if (!_strokes.contains(pointer))
        return false;
    externalMouseMove(pointer, _canvas->globalToLocal(stagePoint));
    return true;
}

bool DrawEngine::released(int pointer, QPointF stagePoint)
{
    if (!_strokes.contains(pointer))
        return false;
    externalMouseUp(pointer, _canvas->globalToLocal(stagePoint));
    return true;
}

void DrawEngine::externalMouseDown(int pointer, QPointF point)
{
    // If the release of an earlier press never arrived, its stroke ends here. Otherwise
    // try_emplace() would keep the old stroke and ignore the new press.
    endStroke(pointer);
    if (_strokes.empty()) {
        ZdFlyoutArea::hideAll();
        drawingStarts();
    }
    _strokes.try_emplace(pointer, *_canvas, _toolMode, brush(), point);
    restartIdleTime();
    strokeStarted();
}

void DrawEngine::externalMouseMove(int pointer, QPointF point)
{
    if (const auto stroke = _strokes.find(pointer); stroke != _strokes.end()) {
        stroke->second.extendTo(point);
        restartIdleTime();
    }
}

void DrawEngine::externalMouseUp(int pointer, QPointF point)
{
    // extendTo() marks the stroke as moved, so a plain click must not go through it, or finish()
    // would not make its dot.
    if (const auto stroke = _strokes.find(pointer); stroke != _strokes.end() && stroke->second.moved())
        stroke->second.extendTo(point);
    endStroke(pointer);
}

void DrawEngine::endStroke(int pointer)
{
    // The stroke leaves the map before any hook runs, so mouseCountDown() no longer counts it in
    // drawingEnded() and strokeFinished().
    auto taken = _strokes.extract(pointer);
    if (!taken)
        return;
    const Ref<DrawingModel> stroke = taken.mapped().finish();
    if (_tabletMode && !stroke->isPen) {
        stroke->commands.erase(stroke->commands.begin());
        stroke->paths.erase(stroke->paths.begin(), stroke->paths.begin() + 2);
    }
    // With other pointers still drawing, the wait goes on as it was. After the last stroke it is
    // cancelled, and drawingEnded() comes before strokeFinished().
    if (_strokes.empty()) {
        restartIdleTime();
        drawingEnded();
    }
    strokeFinished(stroke);
}

void DrawEngine::restartIdleTime()
{
    // All strokes share one wait: while one finger moves, another that rests keeps its stroke, and
    // when the wait runs out they all end together.
    InkStroke::restartIdleLimit({this, &DrawEngine::endStrokes}, !_strokes.empty());
}

void DrawEngine::endStrokes()
{
    // endStroke() removes the entry and runs subclass code, so the first entry is looked up afresh
    // in each round.
    while (!_strokes.empty())
        endStroke(_strokes.begin()->first);
}

void DrawEngine::dropStrokes()
{
    if (_strokes.empty())
        return;
    // The canvas holds the shapes too, so clearing the map alone would leave their ink visible.
    for (auto& [pointer, stroke] : _strokes)
        stroke.discard();
    _strokes.clear();
    restartIdleTime();
    drawingEnded();
}

void DrawEngine::clearCanvas()
{
    // Strokes under way go first. Otherwise they would stay in the map and keep drawing on shapes
    // that are no longer in the canvas.
    dropStrokes();
    if (_canvas)
        _canvas->removeChildren();
}

} // namespace vistrel
