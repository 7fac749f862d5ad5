#pragma once

#include "platform/events/EventDispatcher.h"

#include <vector>

namespace vistrel {

class Document;
class FileDataModel;
class PageManager;
class UndoQueue;
class Vistrel;

/// Owns the open documents and knows the current one. Dispatches DocumentManagerEvents.
class DocumentManager final : public EventDispatcher {
public:
    /// A maximum of 0 means one document, which is replaced when another is opened.
    DocumentManager(Vistrel& mainApp, int maxNumberOfDocuments);

    /// At the maximum it shows an alert instead.
    void newDocument(bool makeActive = true);
    void makeActiveDocument(const Ref<Document>& document);
    /// Closing the last document leaves a new, empty one.
    void destroyDocument(const Ref<Document>& document);
    void closeAndDestroyAllDocuments();

    /// Makes room for a document that is about to be opened: true if the current document is now an empty one.
    bool requestNewDocument();
    bool maxDocumentsReached() const;
    /// If a document holds that stored file, it becomes the current one.
    bool checkIfPresentationIsAlreadyOpened(const Ref<FileDataModel>& model);

    /// Puts the current document on the screen, or takes it off.
    void activate();
    void deactivate();
    /// Whether commands are recorded, in whichever document is current.
    void setUndoQueueActive(bool active);

    int maxNumberOfDocuments() const { return _maxNumberOfDocuments; }
    const std::vector<Ref<Document>>& documents() const { return _documents; }
    Ref<Document> currentDocument() const { return _currentDocument; }
    Ref<PageManager> currentPageManager() const;
    Ref<UndoQueue> currentUndoQueue() const;

    void destroy() override;

    /// Called whenever a document starts or ends loading. There is one slot: setting it replaces the holder.
    Callback<void()> onDocumentLoading;

private:
    void showMaximumAlert();

    Vistrel& _mainApp;
    int _maxNumberOfDocuments;
    int _documentIDCounter = 0;
    bool _undoQueueActive = false;
    Ref<Document> _currentDocument;
    std::vector<Ref<Document>> _documents;
};

} // namespace vistrel
