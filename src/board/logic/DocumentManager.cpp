/*
 * Keeps the list of open documents and moves the role of current document between them. Switching
 * runs through makeActiveDocument(), which takes the old document off the screen, sets the canvas
 * to the new one's size and then shows it. A new document is listed and made current before its
 * init(), so newDocument() sends the event for the change itself once the pages exist. The setting
 * for recording commands belongs to the manager and is handed to whichever document becomes
 * current.
 */
#include "board/logic/DocumentManager.h"

#include "board/Vistrel.h"
#include "board/loadSave/LoadSaveManager.h"
#include "board/logic/Document.h"
#include "board/logic/ToolManager.h"
#include "board/logic/UndoQueue.h"
#include "board/logic/canvas/CanvasEngine.h"
#include "core/config/Config.h"
#include "core/events/DocumentEvents.h"
#include "core/log/Logger.h"
#include "platform/display/Stage.h"
#include "widgets/ui/alerts/ZdAlert.h"
#include "widgets/ui/flyouts/ZdFlyoutArea.h"

namespace vistrel {

DocumentManager::DocumentManager(Vistrel& mainApp, int maxNumberOfDocuments)
    : _mainApp(mainApp), _maxNumberOfDocuments(maxNumberOfDocuments)
{}

void DocumentManager::newDocument(bool makeActive)
{
    // The test for 0 is needed because maxDocumentsReached() is true for any list when the maximum
    // is 0, and then not even the first document could be made.
    if (_maxNumberOfDocuments > 0 && maxDocumentsReached()) {
        showMaximumAlert();
        return;
    }
    Logger::logNewFile("DocumentManager::newDocument");
    const auto document = make<Document>(_documentIDCounter++, _mainApp);
    _documents.push_back(document);
    if (makeActive)
        makeActiveDocument(document);
    // Runs after the activation, so the document takes its sector size from the canvas as it
    // stands. makeActiveDocument() left the canvas alone, as the width was still 0.
    document->init();
    if (makeActive)
        dispatchEvent(DocumentManagerEvent(DocumentManagerEvent::ACTIVEDOCUMENTCHANGED));
    dispatchEvent(DocumentManagerEvent(DocumentManagerEvent::DOCUMENTLISTCHANGED));
}

void DocumentManager::showMaximumAlert()
{
    // The tool in use is finished before the alert covers the stage, and the alert's button brings
    // it back.
    _mainApp.myToolManager->finishTools();
    ZdAlert::show({.stage = _mainApp.stage(),
                   .description = Config::text("maxNumberOfDocumentsReached"),
                   .buttons = {{Config::text("ok"), {_mainApp.myToolManager, &ToolManager::reActivateTool}}}});
}

void DocumentManager::makeActiveDocument(const Ref<Document>& document)
{
    if (document == _currentDocument)
        return;
    deactivate();
    _currentDocument = document;
    // The document that is left keeps its last setting, so the one that comes in may hold an
    // outdated one and gets the present value here.
    document->undoQueue()->setUndoQueueActive(_undoQueueActive);
    // The size comes first, because showing the page zooms to one of its sectors.
    if (_mainApp.myCanvasEngine && document->sectorWidth() != 0)
        _mainApp.myCanvasEngine->setCanvasSize(CanvasEngine::SIZECUSTOM, document->sectorWidth(),
                                               document->sectorHeight());
    activate();
    // During newDocument() the document has no pages yet, so listeners must not be told here.
    if (document->initialized())
        dispatchEvent(DocumentManagerEvent(DocumentManagerEvent::ACTIVEDOCUMENTCHANGED));
}

void DocumentManager::destroyDocument(const Ref<Document>& document)
{
    // The argument may be an element of the list.
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): keeps the document while the list changes
    const Ref<Document> closed = document;
    closed->destroy();
    const auto place = std::ranges::find(_documents, closed);
    std::ptrdiff_t index = 0;
    if (place != _documents.end()) {
        index = place - _documents.begin();
        _documents.erase(place);
        dispatchEvent(DocumentManagerEvent(DocumentManagerEvent::DOCUMENTLISTCHANGED));
    }
    if (closed != _currentDocument)
        return;
    if (_documents.empty())
        newDocument();
    else
        makeActiveDocument(_documents.at(std::max<std::ptrdiff_t>(index - 1, 0)));
}

void DocumentManager::closeAndDestroyAllDocuments()
{
    // The list is emptied first, or newDocument() could meet the maximum and show the alert
    // instead.
    destroy();
    newDocument();
}

void DocumentManager::destroy()
{
    // Walks a copy, so the list may change while a document is being taken down.
    for (const auto& document : std::vector(_documents))
        document->destroy();
    _documents.clear();
}

// False means that the maximum is reached and every document has content, so the caller has to
// decide what gives way. With a maximum of 3 and three open documents of which the second is
// empty, the second becomes current and the answer is true.
bool DocumentManager::requestNewDocument()
{
    if (!_currentDocument->hasContent())
        return true;
    if (maxDocumentsReached()) {
        // With every tab taken, an empty one still takes the lesson before the teacher is asked to give up hers.
        const auto empty =
            std::ranges::find_if(_documents, [](const Ref<Document>& document) { return !document->hasContent(); });
        if (empty == _documents.end())
            return false;
        makeActiveDocument(Ref<Document>(*empty));
        return true;
    }
    newDocument();
    return true;
}

bool DocumentManager::maxDocumentsReached() const
{
    return int(_documents.size()) >= _maxNumberOfDocuments;
}

// Also true when the holder is the current document already; the switch then does nothing.
bool DocumentManager::checkIfPresentationIsAlreadyOpened(const Ref<FileDataModel>& model)
{
    const auto holder = std::ranges::find_if(_documents, [&](const Ref<Document>& document) {
        return document->loadSaveManager()->isPresentationOpened(model);
    });
    if (holder == _documents.end())
        return false;
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): keeps the document while the list changes
    const Ref<Document> document = *holder;
    ZdFlyoutArea::hideAll();
    makeActiveDocument(document);
    return true;
}

void DocumentManager::activate()
{
    if (_currentDocument)
        _currentDocument->setActive(true);
}

void DocumentManager::deactivate()
{
    if (_currentDocument)
        _currentDocument->setActive(false);
}

void DocumentManager::setUndoQueueActive(bool active)
{
    _undoQueueActive = active;
    if (_currentDocument)
        _currentDocument->undoQueue()->setUndoQueueActive(active);
}

Ref<PageManager> DocumentManager::currentPageManager() const
{
    return _currentDocument ? _currentDocument->pageManager() : nullptr;
}

Ref<UndoQueue> DocumentManager::currentUndoQueue() const
{
    return _currentDocument ? _currentDocument->undoQueue() : nullptr;
}

} // namespace vistrel
