#pragma once

#include "core/interfaces/document/IDocument.h"
#include "platform/display/Sprite.h"

namespace vistrel {

class LoadSaveDocument;
class LoadSaveManager;
class PageManager;
class UndoQueue;
class Vistrel;

/// One open document: its pages, its history, and what reads and writes it. Dispatches DocumentEvents.
class Document final : public EventDispatcher, public IDocument {
public:
    static constexpr auto DEFAULT_TITLE = "Zendrik Vistrel";

    Document(int id, Vistrel& mainApp);
    /// Makes the first page. The document is in the manager's list by then.
    void init();
    bool initialized() const { return _initialized; }
    int id() const { return _id; }

    QString title() const override { return _title; }
    void setTitle(const QString& title) override;
    double sectorWidth() const override { return _sectorWidth; }
    double sectorHeight() const override { return _sectorHeight; }
    void setSectorWidth(double width) { _sectorWidth = width; }
    void setSectorHeight(double height) { _sectorHeight = height; }
    bool active() const override { return _active; }
    void setActive(bool active);
    /// Whether a file is being built into pages.
    bool isLoading() const { return _isLoading; }
    void setIsLoading(bool loading);
    /// False for a single page without objects, whatever its background.
    bool hasContent() const;

    /// Whether something has changed since the document was last opened or saved.
    bool hasUnsavedChanges() const { return changeCount() != _savedAt; }
    /// The change count that was last opened or stored; -1 when what the document holds is stored nowhere.
    int savedChangeCount() const { return _savedAt; }
    /// Grows with every change: those of the history, and those made on a page outside it, such as in a tool.
    int changeCount() const;
    void noteChange() { ++_otherChanges; }
    /// Counts a change for each tool whose state, which the lesson's file holds, is not what it was when last asked
    /// and which something reached since. What a tool changes by itself, as a clock does, is no change of the lesson.
    /// What happens in a tool does not pass through the history. Without `whileAsking`, as when the lessons are looked
    /// at every few seconds, a tool that waits for the answer to a question of its own counts what changed before the
    /// question and the question once it has the answer, for an answer may leave all as it was; a save and the
    /// program's end take it as it is.
    void noteToolChanges(bool whileAsking = true);
    /// What is typed so far in a text of its pages that is still open, where the lesson does not hold it yet: no change
    /// until the text is finished, and yet what a copy for recovery must keep. Empty when there is none.
    QString typedSoFar() const;
    /// What the document holds now, or held at that change count, is what was opened or stored.
    void markSaved(std::optional<int> at = {}) { _savedAt = at.value_or(changeCount()); }
    /// What it holds now is not stored anywhere, whatever its file says.
    void markUnsaved() { _savedAt = -1; }

    Ref<PageManager> pageManager() const { return _pageManager; }
    Ref<UndoQueue> undoQueue() const { return _undoQueue; }
    Ref<LoadSaveDocument> loadSaveDocumentXML() const { return _loadSaveDocument; }
    Ref<LoadSaveManager> loadSaveManager() const { return _loadSaveManager; }
    Ref<Sprite> trashcanLayer() const;
    Ref<IMediaController> mediaController() const override;

    /// Leaves one empty page, no history and no tie to a stored file.
    void clearDocument();
    void destroy() override;

private:
    Vistrel& _mainApp;
    int _id;
    bool _initialized = false;
    bool _active = false;
    bool _isLoading = false;
    QString _title = DEFAULT_TITLE;
    double _sectorWidth = 0;
    double _sectorHeight = 0;
    int _otherChanges = 0;
    int _savedAt = 0;
    Ref<UndoQueue> _undoQueue;
    Ref<PageManager> _pageManager;
    Ref<LoadSaveDocument> _loadSaveDocument;
    Ref<LoadSaveManager> _loadSaveManager;
};

} // namespace vistrel
