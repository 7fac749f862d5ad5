/*
 * Gathers light objects that one factory makes, one for each element loaded, and hands saving,
 * moving, drawing and destroying on to all of them in the order they came.
 */
#include "board/mediaObjects/MediaObjectAggregate.h"

#include "platform/data/Xml.h"

namespace vistrel {

Ref<DisplayObject> MediaObjectAggregate::loadXML(const Xml& element, bool)
{
    // Once an id of 0 or more is taken, later elements no longer change it.
    if (_id < 0)
        _id = element.number("objectID", _id);
    _objects.push_back(_factory->create(element));
    return {};
}

QString MediaObjectAggregate::saveXML(int zOrder, double rotation) const
{
    QString text;
    for (const auto& object : _objects)
        text += object->saveXML(zOrder, rotation);
    return text;
}

void MediaObjectAggregate::updatePosition(bool incremental, double x, double y)
{
    for (const auto& object : _objects)
        object->updatePosition(incremental, x, y);
}

void MediaObjectAggregate::render()
{
    for (const auto& object : _objects)
        object->render();
}

void MediaObjectAggregate::destroy()
{
    for (const auto& object : _objects)
        object->destroy();
}

} // namespace vistrel
