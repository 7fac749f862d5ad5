#include "board/view/ZdDrawPathRenderer.h"

#include "board/draw/StrokePainter.h"

namespace vistrel {

ZdDrawPathRenderer::ZdDrawPathRenderer()
{
    setMouseChildren(false);
}

void ZdDrawPathRenderer::render(const Ref<DrawingModel>& model, bool clearGraphics)
{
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
    StrokePainter painter(graphics(), *_model);
    painter.drawBody(path);
    painter.drawArrowHeads(path, _erasable ? &*_erasable : nullptr);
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
    destroyAndReset(_model);
    _erasable.reset();
    graphics().clear();
}

} // namespace vistrel
