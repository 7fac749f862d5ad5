/*
 * Draws one stroke from its model and lets the eraser cut it. While the curves are released,
 * bounds and weight come from saved numbers, and painting and hit tests trace the model again. The
 * next draw ends that state. The eraser works on a path built from the model at its first check,
 * and what remains is written back and rendered.
 */
#include "board/view/ZdDrawPathRenderer.h"

#include "board/draw/StrokePainter.h"
#include "platform/display/Shape.h"
#include "platform/graphics/Geometry.h"

namespace vistrel {

ZdDrawPathRenderer::ZdDrawPathRenderer()
{
    setMouseChildren(false);
}

void ZdDrawPathRenderer::render(const Ref<DrawingModel>& model, bool clearGraphics)
{
    // The eraser's own call passes the same model, so its half-cut path survives for the next
    // check.
    if (model != _model)
        _erasable.reset();
    _model = model;
    if (clearGraphics)
        graphics().clear();
    draw(*_model);
}

void ZdDrawPathRenderer::renderPart(const Ref<DrawingModel>& model, const PathData& part)
{
    _erasable.reset();
    _model = model;
    for (const PathData::Step& step : part.steps())
        _model->append(step);
    draw(part);
}

void ZdDrawPathRenderer::draw(const PathData& path)
{
    setPosition(_model->canvasOffset());
    // Released graphics are empty, so a part alone would lose the rest. The whole model is traced,
    // and renderPart has already appended the part to it.
    if (_released) {
        contentWillChange();
        _released.reset();
        trace(graphics(), *_model);
    } else {
        trace(graphics(), path);
    }
}

void ZdDrawPathRenderer::trace(Graphics& target, const PathData& path) const
{
    StrokePainter painter(target, *_model);
    painter.drawBody(path);
    painter.drawArrowHeads(path, _erasable ? &*_erasable : nullptr);
}

void ZdDrawPathRenderer::releaseCurves()
{
    // A second release drops just the retraced shape, as measuring the emptied graphics would
    // overwrite the saved values.
    if (_released) {
        _released->traced.reset();
    } else if (_model) {
        _released = std::make_unique<Released>(graphics().bounds(false), graphics().bounds(true), graphics().weight());
        graphics().clearAndFree();
    }
}

Graphics& ZdDrawPathRenderer::tracedAgain() const
{
    if (!_released->traced) {
        _released->traced = make<Shape>();
        trace(_released->traced->graphics(), *_model);
    }
    return _released->traced->graphics();
}

std::optional<QRectF> ZdDrawPathRenderer::contentBounds(bool withLines) const
{
    if (!_released)
        return Sprite::contentBounds(withLines);
    return withLines ? _released->boundsWithLines : _released->bounds;
}

void ZdDrawPathRenderer::paintContent(PaintContext& context) const
{
    if (!_released)
        return Sprite::paintContent(context);
    tracedAgain().paint(context);
    if (!stage())
        std::exchange(_released->traced, {})->graphics().clear();
}

bool ZdDrawPathRenderer::hitsContent(QPointF point) const
{
    return _released ? tracedAgain().contains(point, scaleOf(concatenatedMatrix())) : Sprite::hitsContent(point);
}

int ZdDrawPathRenderer::contentWeight() const
{
    return _released ? _released->weight : Sprite::contentWeight();
}

bool ZdDrawPathRenderer::checkCollisionOnSegment(QPointF center, double radius, bool fastDetect)
{
    if (!_model)
        return true;
    if (!_erasable)
        _erasable.emplace(*_model);
    if (!_erasable->erase(center, radius, _model->hasPressure))
        return true;
    PathData left = _erasable->remainder();
    if (fastDetect || left.commands.size() < 2) {
        // The path is already cut but the model is not, so the next check must start again from
        // the model.
        _erasable.reset();
        return false;
    }
    _model->commands = std::move(left.commands);
    _model->paths = std::move(left.paths);
    render(_model);
    onErased();
    return true;
}

void ZdDrawPathRenderer::destroy()
{
    contentWillChange();
    _released.reset();
    destroyAndReset(_model);
    _erasable.reset();
    graphics().clear();
}

} // namespace vistrel
