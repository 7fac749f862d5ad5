/*
 * Builds a pencil line twice in step, as drawing commands in a model and as a preview on the mini
 * tools' canvas layer. An instrument makes one stroke per gesture, feeds it stage points, and
 * calls commit at the end, which hides the layer and puts the model on the page. AngleSpan and
 * polarPoint add the angle arithmetic for round instruments.
 */
#include "board/minitools/MiniToolStroke.h"

#include "board/Vistrel.h"
#include "board/logic/canvas/DrawCanvasController.h"
#include "board/logic/drawing/DrawEngineVistrel.h"
#include "board/logic/drawing/StrokePlacement.h"
#include "core/constants/StageObjectTypes.h"
#include "platform/display/Shape.h"
#include "platform/graphics/Geometry.h"

#include <cmath>

namespace vistrel {

MiniToolStroke::MiniToolStroke(Vistrel& mainApp, Fill fill) : _mainApp(mainApp)
{
    BrushSettings& pencil = mainApp.myDraw->getBrushPropertiesPotlood();
    // pencil is a reference, so this outlasts the stroke; dotted is cleared on the model alone.
    if (fill == Fill::Off)
        pencil.fillOn = false;
    _model->toolMode = DrawPathSubTypes::POTLOOD;
    _model->brushProperties = pencil;
    _model->brushProperties.dotted = false;
    mainApp.myDrawCanvasController->showCanvasLayerMiniTools();
    _preview = mainApp.myDrawCanvasController->canvasLayerMiniTools()->addChild(make<Shape>());
}

void MiniToolStroke::addPoint(QPointF stagePoint)
{
    const QPointF point = _preview->globalToLocal(stagePoint);
    Graphics& graphics = _preview->graphics();
    if (_model->commands.empty()) {
        graphics.lineStyle(_model->brushProperties.brushSize, _model->brushProperties.lineColor);
        graphics.moveTo(point);
        _model->moveTo(point);
    } else {
        graphics.lineTo(point);
        _model->lineTo(point);
    }
}

void MiniToolStroke::setPoints(const std::vector<QPointF>& stagePoints)
{
    // With no commands left, the next addPoint starts with moveTo and sets the line style anew.
    _model->commands.clear();
    _model->paths.clear();
    _preview->graphics().clear();
    for (const QPointF point : stagePoints)
        addPoint(point);
}

void MiniToolStroke::commit()
{
    _mainApp.myDrawCanvasController->hideCanvasLayerMiniTools();
    if (!_model->commands.empty())
        StrokePlacement::addToPage(_mainApp, _model);
}

double AngleSpan::turnTo(double angle)
{
    // remainder yields -180 to 180: from 350 to 10 the step is 20, and _current becomes 370.
    const double step = std::remainder(angle - _current, 360);
    _current += step;
    // Compared before the bounds move; afterwards neither test could hold.
    if (_current < _low || _current > _high)
        _grewUpwards = _current > _high;
    _low = std::min(_low, _current);
    _high = std::max(_high, _current);
    return step;
}

QPointF polarPoint(double distance, double degrees)
{
    return distance * QPointF(std::cos(toRadians(degrees)), std::sin(toRadians(degrees)));
}

} // namespace vistrel
