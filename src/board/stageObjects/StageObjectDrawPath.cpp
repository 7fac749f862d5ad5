/*
 * Draws a stroke from its DrawingModel and writes the model back into the element. The brush
 * setters change the model and then call render(), which draws it anew and has the decorations and
 * the page follow. The renderer is content and hit area in one, and it is gone after destroy().
 */
#include "board/stageObjects/StageObjectDrawPath.h"

#include "board/stageObjects/support/ElementWriter.h"
#include "board/stageObjects/support/StrokeElement.h"
#include "platform/data/Values.h"
#include "platform/display/Shape.h"
#include "platform/time/EventLoop.h"

namespace vistrel {

StageObjectDrawPath::StageObjectDrawPath(Vistrel& mainApp, const Ref<SmartObjectsLayer>& layer,
                                         const Ref<DrawingModel>& model)
    : StageObjectExtended(mainApp, layer, StageObjectTypes::DRAWPATH_OBJECT),
      _renderer(addChild(make<ZdDrawPathRenderer>())),
      _model(model ? model : make<DrawingModel>())
{
    setMouseChildren(false);
    setHitArea(_renderer);
    // Erasing changes the ink without passing through render(), so the decorations and the
    // thumbnail are brought up to date from here.
    _renderer->onErased = {this, &StageObjectDrawPath::contentRedrawn};
    if (model)
        setSubObjectType(model->toolMode);
    addToLayer();
    if (!model)
        return;

    // The model itself is rounded to two decimals, so that 12.3456 becomes 12.35 for drawing and
    // saving alike.
    for (double& coordinate : model->paths)
        coordinate = parseNumber(toFixed(coordinate, 2));
    model->paths.shrink_to_fit();
    model->commands.shrink_to_fit();
    render();
    // The shape drawn during the stroke stays two frames longer, which covers the change to the
    // renderer's picture. Taking it out of the model keeps the model from holding on to it.
    if (const auto liveShape = std::exchange(model->canvas, {}))
        EventLoop::delayedFrames(2, {liveShape, &Shape::removeFromParent});
}

Ref<DisplayObject> StageObjectDrawPath::content() const
{
    return _renderer;
}

void StageObjectDrawPath::render()
{
    if (!_renderer)
        return;
    _renderer->render(_model);
    // Off the stage no removal event will come to release the curves, as postOnRemovedFromStage()
    // does, so they are released at once.
    if (!stage())
        _renderer->releaseCurves();
    contentRedrawn();
}

void StageObjectDrawPath::postOnRemovedFromStage()
{
    StageObjectExtended::postOnRemovedFromStage();
    if (_renderer)
        _renderer->releaseCurves();
}

void StageObjectDrawPath::contentRedrawn()
{
    refitDecorations();
    communicateThatImChanged();
}

const BrushSettings& StageObjectDrawPath::getBrushProperties() const
{
    return _model->brushProperties;
}

void StageObjectDrawPath::setNewBrushSize(double size)
{
    _model->brushProperties.brushSize = size;
    render();
}

void StageObjectDrawPath::setNewLineColor(Rgb color)
{
    _model->brushProperties.lineColor = color;
    render();
}

void StageObjectDrawPath::setFillColor(Rgb color, bool on)
{
    _model->brushProperties.fillColor = color;
    _model->brushProperties.fillOn = on;
    render();
}

Ref<StageObject> StageObjectDrawPath::loadXML(const Xml& element, bool doRender)
{
    readDecorations(element);
    readPlacement(element);
    _model = StrokeElement::read(element);
    _model->brushProperties.fillAllowed = _model->brushProperties.fillOn;
    setSubObjectType(_model->toolMode);
    if (doRender)
        render();
    // Runs after render(), so that frame and block are fitted to the drawn stroke.
    attachDecorations();
    return this;
}

// The stroke's data goes into the element itself, so the media reference is not used.
QString StageObjectDrawPath::getSaveXMLInternal(int zOrder, int, bool)
{
    ElementWriter element = startElement(NO_MEDIA_REFERENCE, toolType());
    StrokeElement::addBrush(element.addPlacement(*this), *_model);
    element.add("order", zOrder).add("alpha", Alpha()).add("buildingBlock", buildingBlockID());
    element.add("replicate", replicate());
    return StrokeElement::finish(element, *_model, StrokeElement::Coordinates::Shortest,
                                 buildingBlockSettingsElement());
}

void StageObjectDrawPath::destroy()
{
    // The base goes first: leaving the stage runs postOnRemovedFromStage(), which still uses the
    // renderer.
    StageObjectExtended::destroy();
    setHitArea({});
    destroyAndReset(_renderer);
}

} // namespace vistrel
