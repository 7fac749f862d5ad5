#pragma once

#include "core/models/TextEditorOptions.h"
#include "widgets/ui/inputs/ZdInputField.h"

namespace vistrel {

class ZdThrowScroll;

/// A long text in a fixed rectangle, which scrolls to keep the caret in view. Its scroll bar stands to the right of
/// the rectangle.
class ZdInputFieldScrollable : public Sprite, public virtual IActivateListeners, public virtual IDestroyableComponent {
public:
    struct Options {
        double width = 0;
        double height = 0;
        QString text;
        QString tempText;
        /// Called at every key and every change.
        Callback<void()> onTextChange;
        /// Whether dragging the text scrolls it.
        bool useThrow = false;
        /// A thin outline in place of the white background.
        bool showBorder = false;
    };

    explicit ZdInputFieldScrollable(const Options& options);

    Ref<ZdInputField> txtInput() const { return _input; }
    const Ref<ZdThrowScroll>& scrollArea() const { return _scrollArea; }
    /// Scrolls the caret into view and calls the owner back.
    void onTextChange();

    /// With this hook a press hands the editing to the full-screen editor; the other two tell of its start and end.
    void setOnTabletEditor(Callback<void(const TextEditorOptions&)> hook) { _onTabletEditor = std::move(hook); }
    void setOnFullScreenTabletInputActivate(Callback<void()> hook) { _onEditorOpens = std::move(hook); }
    void setOnFullScreenTabletInputClose(Callback<void()> hook) { _onEditorCloses = std::move(hook); }

    /// Switches the opening of the editor; typing and scrolling stay on.
    void activateListeners(bool state) override;
    void destroy() override;

private:
    void keepCaretInView();
    void focusFromEmptyRoom(MouseEvent& event);
    void openEditor();
    void takeEditedText();

    QSizeF _view;
    Ref<ZdInputField> _input;
    Ref<ZdThrowScroll> _scrollArea;
    Callback<void()> _onTextChange;
    Callback<void(const TextEditorOptions&)> _onTabletEditor;
    Callback<void()> _onEditorOpens;
    Callback<void()> _onEditorCloses;
};

} // namespace vistrel
