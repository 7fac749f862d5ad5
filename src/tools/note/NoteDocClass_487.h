#pragma once

#include "toolFramework/ToolAppBase.h"

#include <optional>
#include <vector>

namespace vistrel {

class TextField;

/// A sticky note on the page: a paper with the teacher's text that grows with it, and folds away into a small icon
/// that opens it again. The text is typed in place, or in the text panel of tablets. Which note clip it shows is the
/// tool's configuration, so several tools share this class.
class NoteDocClass_487 final : public ToolAppBase {
public:
    NoteDocClass_487();

    QString saveState() override;
    void activateListeners(bool on) override;
    void destroy() override;

    bool maximized() const { return _maximized; }
    /// The note's text: empty for a note never written in, the placeholder for one emptied or read back empty. A note
    /// that was read saves what it read until the teacher changes it.
    QString noteText() const;
    Ref<TextField> textField() const { return _text; }
    Ref<MovieClip> paper() const { return _paper; }
    Ref<MovieClip> icon() const { return _icon; }
    Ref<MovieClip> foldButton() const { return _minimize; }

private:
    void appInit() override;
    void setLoadedData(const Xml& state) override;
    void show(bool maximized);
    void resize();
    void setText(const QString& text);
    void clearPlaceholder();
    void showPlaceholder();
    void foldPressed(MouseEvent& event);
    void iconPressed(MouseEvent& event);
    void paperPressed(MouseEvent& event);
    void textPressed(MouseEvent& event);
    void textReleased(MouseEvent& event);
    void textChanged(Event& event);
    void focusGained(FocusEvent& event);
    void focusLost(FocusEvent& event);
    void startEditing();
    void panelConfirmed();

    Ref<MovieClip> _clip;
    Ref<TextField> _text;
    Ref<MovieClip> _paper, _icon, _minimize, _dragArea;
    /// What shows while the note is open, in the clip's order.
    std::vector<Ref<DisplayObject>> _openParts;
    /// The text that is saved: as it was read until the teacher changes it, for the field writes line breaks its own
    /// way and an unchanged note is saved as it came.
    QString _noteText;
    /// The text as it was read, saved in place of the note's own until the teacher changes the note.
    std::optional<QString> _readText;
    bool _maximized = true;
    bool _placeholderShown = false;
    bool _tablet = false;
};

} // namespace vistrel
