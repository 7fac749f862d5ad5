#pragma once

#include "core/interfaces/lifecycle/IActivateListeners.h"
#include "core/interfaces/lifecycle/IContainsLanguage.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextFormat.h"

namespace vistrel {

class FocusEvent;
class KeyboardEvent;
class IIconsIntFace;
class TextField;
class TextFormatBar;
class ZdButton;
class ZdLabelSizeColor;
struct TextEditorOptions;

/// The text editor's panel, which covers the stage: a title, the formatting bar, the field, Delete and OK.
class TextEditorTabletView final : public Sprite, public virtual IActivateListeners, public IContainsLanguage {
public:
    struct Callbacks {
        /// Gets only what has changed.
        Callback<void(const TextFormat& change)> onStyle;
        Callback<void()> onConfirm;
    };

    TextEditorTabletView(IIconsIntFace& icons, const Callbacks& callbacks);

    /// Shows a copy of the text, with the caret at its end, under the title and controls that are asked for.
    void open(const TextEditorOptions& options);
    void close();
    void focusField();

    const Ref<TextField>& field() const { return _field; }
    const Ref<TextFormatBar>& bar() const { return _bar; }
    bool showOptionsRow() const;

    void activateListeners(bool state) override;
    void resetLanguage() override;

private:
    void positionView();
    void freeze(bool frozen);
    void emptyField();
    void keepFocus(FocusEvent& event);
    void keyPressed(KeyboardEvent& event);

    Ref<Sprite> _content = addChild(make<Sprite>());
    Ref<Sprite> _barBack = addChild(make<Sprite>());
    Ref<ZdLabelSizeColor> _title;
    Ref<TextFormatBar> _bar;
    Ref<TextField> _field;
    Ref<ZdButton> _delete;
    Ref<ZdButton> _ok;
    Callback<void()> _onConfirm;
};

} // namespace vistrel
