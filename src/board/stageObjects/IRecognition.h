#pragma once

#include "platform/object/Object.h"

namespace vistrel {

class DrawingModel;

/// A page object that collects strokes and has them recognised after a pause in the writing.
class IRecognition : public virtual Object {
public:
    /// Lets go of the freehand engine and sends the strokes that are not yet sent.
    virtual void disableRecognition() = 0;
    /// A stroke has begun: cancels the wait for the pause.
    virtual void postponeRecognition() = 0;
    /// Takes the stroke and starts the wait anew.
    virtual void finishedDrawing(const Ref<DrawingModel>& stroke) = 0;
};

} // namespace vistrel
