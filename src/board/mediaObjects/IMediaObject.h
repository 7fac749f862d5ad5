#pragma once

#include "platform/object/Object.h"

#include <QString>

namespace vistrel {

class DisplayObject;
class DisplayObjectContainer;
class Xml;

/// Shows a stroke or text element of a pupil's screen. It is no page object: it has no layer, input or undo.
class IMediaObject : public virtual Object {
public:
    /// The id that the sender gave it.
    virtual double getObjectID() const = 0;
    virtual Ref<DisplayObject> loadXML(const Xml& element, bool doRender = true) = 0;
    virtual QString saveXML(int zOrder = -1, double rotation = 0) const = 0;
    /// Puts it at that point, whatever `incremental` says.
    virtual void updatePosition(bool incremental, double x, double y) = 0;
    virtual void render() = 0;
};

/// Marks a light object that holds others.
class IMediaAggregate : public IMediaObject {};

class IMediaFactory : public virtual Object {
public:
    struct Settings {
        /// Where the objects show themselves.
        Weak<DisplayObjectContainer> parentSprite;
    };

    /// Gives this factory. Throws if a setting that it needs is missing.
    virtual Ref<IMediaFactory> config(const Settings& settings) = 0;
    virtual Ref<IMediaObject> create(const Xml& element) = 0;
};

} // namespace vistrel
