/*
 * Gives one document a single entry point for writing and reading, and forwards each call to a
 * writer or a reader made for that document. Loading from a copy does more: it parses the text,
 * hands the media that the copy carries to the reader, and then has the object or the page made.
 * Both helpers are created with this object and end with it.
 */
#include "board/loadSave/LoadSaveDocument.h"

#include "board/loadSave/DocumentReader.h"
#include "board/loadSave/DocumentWriter.h"

namespace vistrel {

LoadSaveDocument::LoadSaveDocument(Vistrel& mainApp, const Ref<Document>& document)
    : _writer(make<DocumentWriter>(mainApp, document)), _reader(make<DocumentReader>(mainApp, document))
{}

// An empty text here means that the file is still being collected, not that the document is empty,
// so a caller must be ready for `onCollected`.
QString LoadSaveDocument::getDocumentAsXmlString(const Callback<void(const QString&)>& onCollected,
                                                 const Callback<void()>& onStarted)
{
    return _writer->collectDocument(onCollected, onStarted);
}

void LoadSaveDocument::collectCopy(const Callback<void(const FileParts&)>& onCollected, int sliceMilliseconds,
                                   int objectsPerSlice, const Callback<bool()>& holdBack)
{
    _writer->collectCopy(onCollected, sliceMilliseconds, objectsPerSlice, holdBack);
}

QString LoadSaveDocument::collectCopyNow()
{
    return _writer->collectCopyNow();
}

void LoadSaveDocument::cancelCopy()
{
    _writer->cancelCopy();
}

void LoadSaveDocument::saveDocumentToDisk()
{
    _writer->saveToDisk();
}

// A group's members come through here as well, so the call may be nested inside the writing of
// another object.
QString LoadSaveDocument::getXMLForStageObject(const Ref<StageObject>& object, bool saveAction)
{
    return _writer->writeObject(object, saveAction);
}

void LoadSaveDocument::renderFullScene(const Xml& file, bool clearDocument)
{
    _reader->renderFullScene(file, clearDocument);
}

void LoadSaveDocument::loadXMLFromDisk(const QString& path, const Callback<void()>& onParsed)
{
    _reader->loadFromDisk(path, onParsed);
}

void LoadSaveDocument::chooseLocalFile(const Callback<void(const QString&)>& onChosen)
{
    // Needs no reader and so no document, which lets a caller have the file chosen before it is
    // known which document will take it.
    DocumentReader::chooseFile(onChosen);
}

void LoadSaveDocument::loadOnlineDocumentFromUrl(const QString& url, bool clearDocument,
                                                 const Callback<void()>& onParsed, const Callback<void()>& onFailed,
                                                 const Callback<void()>& onCancelled)
{
    _reader->loadFromUrl(url, clearDocument, onParsed, onFailed, onCancelled);
}

Ref<StageObject> LoadSaveDocument::renderSingleXMLObject(const Xml& element, const Ref<SmartObjectsLayer>& toLayer,
                                                         const Callback<void()>& onLoaded, bool onLoadSelect)
{
    return _reader->renderObject(element, toLayer, onLoaded, onLoadSelect);
}

QString LoadSaveDocument::getXMLForCopyAction(const Ref<StageObject>& object, bool cut)
{
    return _writer->copyOfObject(object, cut);
}

Ref<StageObject> LoadSaveDocument::renderXMLFromCopy(const QString& copy, const Callback<void()>& onLoaded)
{
    // What the copied object uses may have left the media store since, with the object it came from.
    const Xml file = Xml::parse(copy);
    _reader->addCarriedMedia(file.child("media"));
    // The empty layer stands for the current page, and the last argument has a group selected once
    // it is placed.
    return _reader->renderObject(file.child("copyData").child("object"), {}, onLoaded, true);
}

QString LoadSaveDocument::getXMLForPageCopy(const Ref<Page>& page)
{
    return _writer->copyOfPage(page);
}

void LoadSaveDocument::renderPageFromCopy(const QString& copy)
{
    const Xml file = Xml::parse(copy);
    // The media come first here too, because the objects of the page may refer to them as soon as
    // they are made.
    _reader->addCarriedMedia(file.child("media"));
    _reader->renderPage(file.child("pages").child("page"));
}

void LoadSaveDocument::destroy()
{
    // This ends the saves under way without their callbacks, so whoever waits for a collected text
    // gets none.
    _writer->destroy();
    _reader->destroy();
}

} // namespace vistrel
