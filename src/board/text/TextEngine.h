#pragma once

#include "platform/object/Object.h"

#include <QPointF>

namespace vistrel {

class MouseEvent;
class StageObjectText;
class TextField;
class Vistrel;

/// The text tool: a press on the canvas opens the page text there in the editor, or a new one. It starts off.
class TextEngine final : public virtual Object {
public:
    explicit TextEngine(Vistrel& mainApp) : _mainApp(mainApp) {}

    bool createTextActive() const { return _active; }
    void setCreateTextActive(bool active);
    /// While set, the next press on empty canvas only ends the editing.
    void setJustLeftTextField(bool left) { _justLeftTextField = left; }

    void enableNewStageObjectText(const Ref<StageObjectText>& text);
    /// Opens the page text that owns the field, if one does.
    void enableStageObjectText(const Ref<TextField>& field);
    /// Ends the editing, which removes a text that is left empty.
    void disableLastStageObjectText();

private:
    void pressed(MouseEvent& event);
    Ref<TextField> pageTextFieldAt(QPointF stagePoint) const;
    void createText(QPointF stagePoint);

    Vistrel& _mainApp;
    Weak<StageObjectText> _text;
    bool _active = false;
    bool _justLeftTextField = false;
};

} // namespace vistrel
