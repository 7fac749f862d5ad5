/*
 * Ties an object to the layer of its page. Arriving on the stage registers it there and turns its
 * listeners on, leaving the stage undoes both, and destroy() takes it out for good. The layer is
 * held weakly, so the code here checks that it is still there before calling it.
 */
#include "board/stageObjects/StageObject.h"

#include "board/Vistrel.h"
#include "board/logic/Document.h"
#include "board/logic/pageManager/Page.h"
#include "board/logic/pageManager/SmartObjectsLayer.h"
#include "board/stageObjects/StageObjectGroup.h"
#include "platform/data/Xml.h"

namespace vistrel {

StageObject::StageObject(Vistrel& mainApp, const Ref<SmartObjectsLayer>& layer, const QString& objectType)
    : mainApp(mainApp), _layer(layer), _objectType(objectType), _id(mainApp.getNewStageObjectID())
{
    addEventListener(Event::ADDED_TO_STAGE, {this, &StageObject::addedToStage});
    addEventListener(Event::REMOVED_FROM_STAGE, {this, &StageObject::removedFromStage});
}

Ref<Document> StageObject::document() const
{
    const Ref<Page> page = _layer ? _layer->page() : nullptr;
    return page ? page->document() : nullptr;
}

// The parent may be the group itself or a container inside it, so one level more is looked at.
// From there the call climbs from group to group until one has no group around it.
Ref<StageObject> StageObject::highestStageObject()
{
    const auto holder = parent();
    auto group = holder.as<StageObjectGroup>();
    if (!group && holder)
        group = holder->parent().as<StageObjectGroup>();
    return group ? group->highestStageObject() : this;
}

QString StageObject::saveXML(int mediaReference, bool saveAction)
{
    return getSaveXMLInternal(parent() ? parent()->getChildIndex(this) : 0, mediaReference, saveAction);
}

void StageObject::setActivated(bool activated)
{
    _activated = activated;
    activateListeners(activated);
}

void StageObject::setAllowedToDestroy(bool allowed)
{
    _allowedToDestroy = allowed;
    if (const auto touchable = as<IStageObjectMultiTouch>(this); touchable && allowed)
        touchable->multiTouchTransformActive(false);
}

void StageObject::destroy()
{
    _destroyed = true;
    setAllowedToDestroy(true);
    // Asked before the removal, because afterwards the layer no longer contains the object and the
    // change would go unreported.
    const bool wasOnPage = _layer && _layer->contains(this);
    removeFromParent();
    if (wasOnPage)
        communicateThatImChanged();
    // An object that was not on the stage gets no removal event, so it is unregistered here as
    // well.
    if (_layer)
        _layer->unregisterStageObject(this);
    _layer.reset();
    removeChildren();
    removeEventListeners(this);
}

void StageObject::addToLayer()
{
    if (_layer)
        _layer->addStageObject(this);
}

void StageObject::communicateThatImChanged()
{
    if (_layer)
        _layer->stageObjectContentChanged(this);
}

void StageObject::readPlacement(const Xml& element, const char* xName, const char* yName)
{
    setPosition(element.number(xName), element.number(yName));
    setScaleX(element.number("scaleX"));
    setScaleY(element.number("scaleY"));
    setRotation(element.number("rotation"));
}

void StageObject::addedToStage()
{
    if (!_layer)
        return;
    if (parent().is<SmartObjectsLayer>() || parent().is<StageObject>()) {
        _layer->registerStageObject(this);
        postOnAddedToStage();
    } else {
        // Under another kind of parent it counts as unregistered and postOnAddedToStage() does not
        // run, but its listeners are turned on all the same.
        _layer->unregisterStageObject(this);
    }
    activateListeners(true);
}

void StageObject::removedFromStage()
{
    activateListeners(false);
    if (_layer)
        _layer->unregisterStageObject(this);
    postOnRemovedFromStage();
}

} // namespace vistrel
