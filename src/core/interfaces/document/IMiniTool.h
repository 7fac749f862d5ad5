#pragma once

#include "core/interfaces/lifecycle/IActivateListeners.h"
#include "core/interfaces/lifecycle/IDestroyableComponent.h"
#include <QPointF>

namespace vistrel {

/// A measuring instrument that floats over the page.
class IMiniTool : public virtual IActivateListeners, public virtual IDestroyableComponent {
public:
    /// Shows it with its centre at that point of the instruments' layer.
    virtual void activateTool(QPointF at) = 0;
    virtual void deactivateTool() = 0;
    /// Moves it back inside the stage.
    virtual void onResize() = 0;
    virtual bool isActive() const = 0;
};

} // namespace vistrel
