#pragma once

#include "core/input/TouchPoints.h"
#include "platform/events/InputEvents.h"
#include "platform/object/Callback.h"

#include <QTransform>

namespace vistrel {

class StageObject;

/// Lets one finger drag a page object, and two pan, scale and turn it. A touch on a locked object is a click.
class ZdGestureTransformTouchPoint final : public virtual Object {
public:
    struct Options {
        Weak<StageObject> object;
        bool rotateGestureActive = true;
        /// After the last finger. An object that was not transformed is exactly where it was.
        Callback<void(bool transformed, const QTransform& startMatrix)> allTouchPointsUp;
    };

    /// Listens from now on.
    explicit ZdGestureTransformTouchPoint(Options options);

    /// Ends a gesture without a report.
    void destroy() override;

private:
    void touchBegan(TouchEvent& event);
    void touchMoved(TouchEvent& event);
    void touchEnded(TouchEvent& event);
    void pinch(QLineF before, QLineF after);

    Options _options;
    TouchPoints _touches;
    QTransform _startMatrix;
};

} // namespace vistrel
