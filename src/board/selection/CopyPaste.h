#pragma once

#include "platform/object/Object.h"

#include <QPointF>
#include <QString>

#include <optional>

namespace vistrel {

class Page;
class StageObject;
class Vistrel;

/// The program's own clipboard for page objects, shared by all documents. The system's is never touched.
class CopyPaste final : public virtual Object {
public:
    explicit CopyPaste(Vistrel& mainApp) : _mainApp(mainApp) {}

    /// Both clear the selection. With nothing selected they empty the clipboard.
    void copyToVistrelClipBoard(bool cutAction = false);
    void cutClipboard() { copyToVistrelClipBoard(true); }
    /// One undo step. The copy lies where its source lay in the view, or just beside that if the source is there.
    void pasteFromVistrelClipBoard();
    /// Pastes a copy of the selection beside it, and leaves the clipboard as it is.
    void duplicate();
    bool isClipboardEmpty() const { return !_clipboard; }

private:
    struct Copy {
        QString xml;
        /// From the middle of the view.
        QPointF offset;
    };

    Copy copyOf(const Ref<StageObject>& object);
    void paste(const Copy& copy);
    void record(const Ref<StageObject>& pasted);

    Vistrel& _mainApp;
    std::optional<Copy> _clipboard;
    /// Where the latest copy was taken; nowhere after a cut.
    Weak<Page> _sourcePage;
    int _sourceSector = -1;
};

} // namespace vistrel
