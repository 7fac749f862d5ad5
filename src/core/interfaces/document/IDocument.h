#pragma once

#include "platform/object/Object.h"

#include <QString>

namespace vistrel {

class IMediaController;

/// What tools, plug-ins and controls know of an open document. The board itself works with Document.
class IDocument : public virtual Object {
public:
    virtual QString title() const = 0;
    virtual void setTitle(const QString& title) = 0;
    /// The size of one of the canvas's nine sectors.
    virtual double sectorWidth() const = 0;
    virtual double sectorHeight() const = 0;
    /// Whether this is the document that is shown.
    virtual bool active() const = 0;
    /// The one media store that all documents share.
    virtual Ref<IMediaController> mediaController() const = 0;
};

} // namespace vistrel
