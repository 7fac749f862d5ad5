#pragma once

#include "core/interfaces/lifecycle/IActivateListeners.h"

#include <QString>

namespace vistrel {

/// What tools and events know of an object on a page. The board itself works with StageObject.
class IStageObject : public virtual IActivateListeners {
public:
    /// Unique while the program runs, and never saved.
    virtual int stageObjectID() const = 0;
    /// One of StageObjectTypes.
    virtual const QString& objectType() const = 0;
    virtual const QString& subObjectType() const = 0;
    /// A locked object cannot be moved or scaled.
    virtual bool locked() const = 0;
    virtual void setLocked(bool locked) = 0;
};

} // namespace vistrel
