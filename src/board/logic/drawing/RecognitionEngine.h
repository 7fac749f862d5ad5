#pragma once

#include "platform/events/InputEvents.h"

namespace vistrel {

class IRecognition;
class Vistrel;

/// Routes ink to handwriting and formula recognition. While it is armed, a press makes a recognition object, which
/// gets that stroke and all further ones until it has its result and arms the routing again.
class RecognitionEngine final : public virtual Object {
public:
    explicit RecognitionEngine(Vistrel& mainApp) : _mainApp(mainApp) {}

    /// `type` is the tool mode. It arms only while a recognition tool is active.
    void setCreateRecognitionActive(bool state, const QString& type);
    /// Switches the freehand engine off, if an object is being written into, and has that send its strokes.
    void disableLastRecognitionObject();
    /// Sends ink to that object from now on, starting with a stroke at that point.
    void enableRecognition(const Ref<IRecognition>& object, QPointF stagePoint);
    /// The next press starts a new object.
    void endTurn();
    bool strokeUnderWay() const;
    Ref<IRecognition> activeObject() const { return _activeObject; }

private:
    void recognitionMouseDown(MouseEvent& event);
    Ref<IRecognition> createObject();

    Vistrel& _mainApp;
    QString _type;
    Ref<IRecognition> _activeObject;
};

} // namespace vistrel
