/*
 * Builds, activates, watches and takes down one document around its page manager, its history and
 * its load and save helpers. The constructor makes only the undo queue, and init() makes the rest,
 * so what works on pages has to wait for init() or check for the page manager first. Unsaved work
 * is found by comparing two numbers: changeCount() adds the changes noted outside the history to
 * those inside it, and markSaved() remembers that sum. noteToolChanges() feeds the outside part by
 * asking the tools on the pages.
 */
#include "board/logic/Document.h"

#include "board/Vistrel.h"
#include "board/controller/NotificationController.h"
#include "board/loadSave/LoadSaveDocument.h"
#include "board/loadSave/LoadSaveManager.h"
#include "board/logic/DocumentManager.h"
#include "board/logic/UndoQueue.h"
#include "board/logic/canvas/CanvasEngine.h"
#include "board/logic/pageManager/Page.h"
#include "board/logic/pageManager/PageManager.h"
#include "board/logic/pageManager/SmartObjectsLayer.h"
#include "board/media/MediaController.h"
#include "board/stageObjects/StageObjectText.h"
#include "board/tools/StageObjectTool.h"
#include "core/events/DocumentEvents.h"
#include "platform/system/HostingPage.h"

namespace vistrel {

Document::Document(int id, Vistrel& mainApp) : _mainApp(mainApp), _id(id), _undoQueue(make<UndoQueue>(mainApp)) {}

void Document::init()
{
    _sectorWidth = _mainApp.myCanvasEngine->canvasWidth();
    _sectorHeight = _mainApp.myCanvasEngine->canvasHeight();
    _pageManager = make<PageManager>(_mainApp, this);
    // The page manager learns whether the document is on the screen before its first page is made.
    // DocumentManager::newDocument() can activate a document ahead of init(), when setActive() had
    // no page manager to tell and could only store the value.
    _pageManager->setActive(_active);
    _pageManager->newPage();
    _loadSaveDocument = make<LoadSaveDocument>(_mainApp, this);
    _loadSaveManager = make<LoadSaveManager>(_mainApp, this);
    _initialized = true;
}

void Document::setTitle(const QString& title)
{
    _title = title;
    HostingPage::call("setDocumentTitle", {title});
    dispatchEvent(DocumentEvent(DocumentEvent::TITLECHANGED));
}

void Document::setActive(bool active)
{
    // Compared before the new value is stored. The page manager is told on each call, but the
    // tools hear only of a real change.
    const bool changed = active != _active;
    _active = active;
    if (!_initialized || !_pageManager)
        return;
    _pageManager->setActive(active);
    if (!changed)
        return;
    // What a tool shows outside its box, such as the classroom bar, goes behind the tab with the lesson's pages.
    for (const auto& page : _pageManager->getPages()) {
        for (const auto& object :
             page->smartObjectsLayer()->listObjects({StageObjectTypes::EXTERNALAPPLICATION_OBJECT})) {
            if (const auto tool = object.as<StageObjectTool>())
                tool->lessonShown(active);
        }
    }
}

void Document::setIsLoading(bool loading)
{
    _isLoading = loading;
    if (_mainApp.myDocumentManager)
        _mainApp.myDocumentManager->onDocumentLoading();
}

// Two empty pages count as content, since any page count other than 1 does. Needs init() to have
// run, unless a file is loading.
bool Document::hasContent() const
{
    // A file that is on its way counts, or a second one would be opened over it.
    return _isLoading || _pageManager->pageCount() != 1 ||
           _pageManager->getPage(0)->smartObjectsLayer()->numChildren() > 0;
}

int Document::changeCount() const
{
    // With 5 changes in the history and 2 noted outside it the count is 7. If markSaved() stores
    // that 7, one more change gives 8 and the document is unsaved.
    return _undoQueue->changeCount() + _otherChanges;
}

void Document::noteToolChanges(bool whileAsking)
{
    if (!_pageManager)
        return;
    for (const auto& page : _pageManager->getPages()) {
        for (const auto& object :
             page->smartObjectsLayer()->listObjects({StageObjectTypes::EXTERNALAPPLICATION_OBJECT})) {
            // The loop goes on after a hit, because each tool compares with the state it had when
            // it was last asked. Two changed tools add 2.
            if (const auto tool = object.as<StageObjectTool>(); tool && tool->takeStateChange(whileAsking))
                noteChange();
        }
    }
}

QString Document::typedSoFar() const
{
    if (!_pageManager)
        return {};
    for (const auto& page : _pageManager->getPages()) {
        for (const auto& object : page->smartObjectsLayer()->listObjects({StageObjectTypes::TEXTOBJECT_OBJECT})) {
            if (const auto text = object.as<StageObjectText>()) {
                // The first text with something typed ends the search, in the order of the pages.
                if (QString typed = text->typedSoFar(); !typed.isEmpty())
                    return typed;
            }
        }
    }
    return {};
}

Ref<Sprite> Document::trashcanLayer() const
{
    return _pageManager ? _pageManager->trashcanLayer() : nullptr;
}

Ref<IMediaController> Document::mediaController() const
{
    return _mainApp.myMediaController;
}

// Only for a document that has been through init(), which makes the managers used here.
void Document::clearDocument()
{
    _mainApp.notificationController->clearAllFromDocument(this);
    _loadSaveManager->clear();
    _undoQueue->clearUndoQueue();
    _pageManager->clearAllPages();
}

void Document::destroy()
{
    // A document whose init() never ran has no page manager and leaves here.
    if (!_pageManager)
        return;
    // Finishing the tools may still record a command, so the history goes last.
    _pageManager->destroy();
    _undoQueue->destroy();
    _mainApp.notificationController->clearAllFromDocument(this);
    if (_mainApp.myMediaController)
        _mainApp.myMediaController->releaseDocumentMedia(this);
    destroyAndReset(_pageManager, _loadSaveDocument, _loadSaveManager);
}

} // namespace vistrel
