#pragma once

#include "board/text/ITextEditor.h"
#include "core/models/TextEditorOptions.h"
#include "platform/display/Sprite.h"

namespace vistrel {

class TextEditorTabletView;
class Vistrel;

/// The full-screen text editor. It edits a copy of the text, and writes that back on OK.
class TextEditorTablet final : public Sprite, public ITextEditor {
public:
    explicit TextEditorTablet(Vistrel& mainApp);

    void setCurrentTextField(const Ref<TextField>& field) override;
    void addKeyUpEvent() override { followTyping(true); }
    void removeKeyUpEvent() override { followTyping(false); }
    void resetSelection() override;
    TextFormat getActiveTextFormat() const override;
    void focusOnTextfield(const TextEditorOptions& options) override;
    void focusOnStageObjectText(const Ref<StageObjectText>& text) override;
    void showHideTextEditor(bool show) override;
    Ref<TextField> typedSoFar(const Ref<TextField>& pageText) const override;
    void confirmOpenEdit() override;
    void activateListeners(bool state) override;

private:
    void open(const TextEditorOptions& options);
    void followTyping(bool on);
    void typed();
    void editTextFormat(const TextFormat& change);
    void showFormat();
    void scheduleBullets();
    void applyBullets();
    void confirm();
    void writePageText(TextField& field) const;

    Vistrel& _mainApp;
    Ref<TextEditorTabletView> _view;
    Weak<TextField> _edited;
    /// The one format of the whole text. Its font is a family.
    TextFormat _format;
    Callback<void()> _onWritten;
    bool _editsPageText = false;
};

} // namespace vistrel
