#pragma once

#include "platform/object/Object.h"

#include <QString>

namespace vistrel {

class IIconsIntFace;
class INotificationController;
class Stage;

/// The part of the tools bridge that video players use. Derive from it virtually.
class IVideoBridge : public virtual Object {
public:
    virtual Ref<IIconsIntFace> getIconInterface() const = 0;
    /// Such as "tool_arrow".
    virtual QString toolMode() const = 0;
    virtual Ref<Stage> getMainStage() const = 0;
    virtual void closeVistrelFullScreen() = 0;
    virtual Ref<INotificationController> notificationController() const = 0;
};

} // namespace vistrel
