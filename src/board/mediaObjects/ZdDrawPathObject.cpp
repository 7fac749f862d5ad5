/*
 * Holds a stroke's model and has a child renderer draw it. A stroke comes in whole, as a model or
 * as an element, or goes on in parts that are handed to the renderer together with the present
 * model. After destroy() there is no renderer, and the drawing calls do nothing.
 */
#include "board/mediaObjects/ZdDrawPathObject.h"

#include "board/stageObjects/support/ElementWriter.h"
#include "board/stageObjects/support/StrokeElement.h"
#include "core/constants/StageObjectTypes.h"
#include "platform/data/Values.h"
#include "platform/data/Xml.h"

namespace vistrel {

ZdDrawPathObject::ZdDrawPathObject(const Ref<DisplayObjectContainer>& parent)
{
    setMouseEnabled(false);
    setMouseChildren(false);
    parent->addChild(this);
}

void ZdDrawPathObject::loadDrawingModel(const Ref<DrawingModel>& model)
{
    _model = model;
    render();
}

void ZdDrawPathObject::appendDrawingData(const QString& commands, const QString& coordinates)
{
    const PathData part = StrokeElement::readPath(commands, coordinates);
    // A part without commands or without points is dropped, as the renderer needs both.
    if (_renderer && !part.commands.empty() && !part.paths.empty())
        _renderer->renderPart(_model, part);
}

Ref<DisplayObject> ZdDrawPathObject::loadXML(const Xml& element, bool doRender)
{
    _locked = element.attribute("locked") == "true";
    _linkTo = unescape(element.attribute("linkTo"));
    _id = element.integer("objectID", _id);
    // One coordinate alone is ignored, so the stroke never moves along a single axis.
    if (element.hasAttribute("x") && element.hasAttribute("y"))
        setPosition(element.number("x"), element.number("y"));
    // The bound counts only for strokes read from here on, so boundPoints() has to come before the
    // load.
    _model = StrokeElement::read(element, _pointBound);
    if (doRender)
        render();
    return this;
}

QString ZdDrawPathObject::saveXML(int zOrder, double rotation) const
{
    ElementWriter element;
    element.add("objectID", _id).add("objectType", StageObjectTypes::DRAWPATH_OBJECT).add("toolType", _model->toolMode);
    element.add("locked", _locked).add("linkTo", escape(_linkTo)).add("x", x()).add("y", y());
    // The scale is a fixed 1, and loadXML() reads none back.
    element.add("scaleX", 1).add("scaleY", 1).add("rotation", rotation);
    StrokeElement::addBrush(element, *_model);
    return StrokeElement::finish(element.add("order", zOrder), *_model, StrokeElement::Coordinates::TwoDecimals);
}

void ZdDrawPathObject::render()
{
    if (_renderer)
        _renderer->render(_model);
}

void ZdDrawPathObject::destroy()
{
    destroyAndReset(_renderer);
    removeChildren();
    removeFromParent();
}

} // namespace vistrel
