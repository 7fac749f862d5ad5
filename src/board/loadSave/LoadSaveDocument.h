#pragma once

#include "board/loadSave/DocumentWriter.h"
#include "platform/object/Callback.h"

#include <QString>

namespace vistrel {

class Document;
class DocumentReader;
class Page;
class SmartObjectsLayer;
class StageObject;
class Vistrel;
class Xml;

/// Turns one document, its pages and its objects into XML and back. docs/document-format.md describes the file.
class LoadSaveDocument final : public virtual Object {
public:
    LoadSaveDocument(Vistrel& mainApp, const Ref<Document>& document);

    /// The whole file, if it can be collected at once. Otherwise it calls `onStarted`, gives an empty text, and hands
    /// the file to `onCollected` some frames later.
    QString getDocumentAsXmlString(const Callback<void(const QString&)>& onCollected = {},
                                   const Callback<void()>& onStarted = {});
    /// For a recovery copy: the whole file, collected in slices of the given length and count of objects that leave the
    /// tool, the selection and the user alone, and that wait while `holdBack` says so. A new collection ends the one
    /// under way.
    void collectCopy(const Callback<void(const FileParts&)>& onCollected, int sliceMilliseconds, int objectsPerSlice,
                     const Callback<bool()>& holdBack);
    /// The same at once; empty while a page is still being built.
    QString collectCopyNow();
    void cancelCopy();
    /// Lets the user save the document as a local file.
    void saveDocumentToDisk();
    /// The object's element; empty if it fails to write. A group passes `saveAction` on for its members.
    QString getXMLForStageObject(const Ref<StageObject>& object, bool saveAction);

    /// Replaces the document's pages by those of the file, or appends them.
    void renderFullScene(const Xml& file, bool clearDocument = true);
    /// Opens the file at the path, or one that the user chooses. `onParsed` is called just before the document is
    /// changed, and not at all if the file cannot be read.
    void loadXMLFromDisk(const QString& path = {}, const Callback<void()>& onParsed = {});
    /// Lets the user choose a document file of this computer; a cancelled choice calls nothing.
    static void chooseLocalFile(const Callback<void(const QString& path)>& onChosen);
    /// Closing the notice of the file on its way cancels the request; `onCancelled` then comes.
    void loadOnlineDocumentFromUrl(const QString& url, bool clearDocument = true, const Callback<void()>& onParsed = {},
                                   const Callback<void()>& onFailed = {}, const Callback<void()>& onCancelled = {});
    /// Makes the object of one element, by default on the current page; empty if it cannot be made. `onLoaded` is
    /// called once either way, when the object is ready. `onLoadSelect` selects a group.
    Ref<StageObject> renderSingleXMLObject(const Xml& element, const Ref<SmartObjectsLayer>& toLayer = {},
                                           const Callback<void()>& onLoaded = {}, bool onLoadSelect = true);

    /// The copy XML of an object. With `cut`, the object is then deleted as an undo step.
    QString getXMLForCopyAction(const Ref<StageObject>& object, bool cut = false);
    /// Places the object of a copy on the current page.
    Ref<StageObject> renderXMLFromCopy(const QString& copy, const Callback<void()>& onLoaded = {});
    QString getXMLForPageCopy(const Ref<Page>& page);
    /// Gives the current page the background and the objects of a page copy.
    void renderPageFromCopy(const QString& copy);

    void destroy() override;

private:
    Ref<DocumentWriter> _writer;
    Ref<DocumentReader> _reader;
};

} // namespace vistrel
