#pragma once

#include "platform/object/Object.h"

#include <QRectF>
#include <QString>

namespace vistrel {

class Sprite;

/// A frame beneath a page object. `content` is what it surrounds, in the object's coordinates.
class IStageStyle : public virtual Object {
public:
    /// One of FrameStyles.
    virtual QString id() const = 0;
    virtual void init(const Ref<Sprite>& target, const QRectF& content) = 0;
    virtual void updateSize(const QRectF& content) = 0;
    /// Fits it to the object's present scale.
    virtual void updateToScale() = 0;
    /// A hidden frame does not count in the object's bounds.
    virtual void setVisible(bool visible) = 0;
};

/// A new frame of that name; none for "noBorder" and for unknown names.
Ref<IStageStyle> createFrameStyle(const QString& name);

} // namespace vistrel
