#pragma once

#include "core/interfaces/lifecycle/IActivateListeners.h"
#include "platform/text/TextFormat.h"

namespace vistrel {

class StageObjectText;
class TextField;
struct TextEditorOptions;

/// The editor in which the texts of pages, and on tablets those of tools, are typed.
class ITextEditor : public virtual IActivateListeners {
public:
    /// The field of the page text that is being edited.
    virtual void setCurrentTextField(const Ref<TextField>& field) = 0;
    /// Start and stop following what is typed, to keep the bullets up to date.
    virtual void addKeyUpEvent() = 0;
    virtual void removeKeyUpEvent() = 0;
    virtual void resetSelection() = 0;
    /// What the controls show, which new page texts start with.
    virtual TextFormat getActiveTextFormat() const = 0;
    /// Opens on any field. Confirming writes the plain text back and calls the options' callback.
    virtual void focusOnTextfield(const TextEditorOptions& options) = 0;
    /// Opens on a page text. Confirming gives the whole text one format.
    virtual void focusOnStageObjectText(const Ref<StageObjectText>& text) = 0;
    /// Puts the editor on top of everything, where it stays empty until it is given a text, or hides it.
    virtual void showHideTextEditor(bool show) = 0;
    /// What the page text would be, were its edit confirmed now: a field of its own with what is typed so far. Empty
    /// where that text is not open in the editor.
    virtual Ref<TextField> typedSoFar(const Ref<TextField>& pageText) const = 0;
    /// Writes back what is being typed, as confirming does, when the editor is open: the program is about to end.
    virtual void confirmOpenEdit() = 0;
};

} // namespace vistrel
