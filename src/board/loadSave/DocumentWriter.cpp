/*
 * Gathers the text of files for saving and copying: a whole document, one page or one object.
 * Whole documents go through a DocumentXMLGenerator, which may finish at once or report back
 * later. Saves under way stand in `_saves`, while there is one `_copy` at a time, which a newer
 * one replaces. SVG texts are numbered in a bin that belongs to the text being written: the
 * generator's own, or `_copyBin` for a copied page or object. Saving to disk ends in offerFile(),
 * which marks the document saved as of the start of the gathering.
 */
#include "board/loadSave/DocumentWriter.h"

#include "board/Vistrel.h"
#include "board/controller/NotificationController.h"
#include "board/loadSave/DocumentXMLGenerator.h"
#include "board/loadSave/LocalFiles.h"
#include "board/logic/Document.h"
#include "board/logic/ToolManager.h"
#include "board/logic/UndoQueue.h"
#include "board/logic/pageManager/BackgroundLayer.h"
#include "board/logic/pageManager/Page.h"
#include "board/logic/pageManager/PageManager.h"
#include "board/logic/pageManager/SmartObjectsLayer.h"
#include "board/media/MediaController.h"
#include "board/selection/SelectAndTransform.h"
#include "board/selection/SelectionActions.h"
#include "board/stageObjects/Illustrations.h"
#include "core/config/Config.h"
#include "core/log/Logger.h"
#include "core/style/BaseStyles.h"
#include "platform/data/Values.h"
#include "platform/data/Xml.h"
#include "platform/display/Stage.h"
#include "platform/graphics/Images.h"
#include "widgets/assets/Icons.h"
#include "widgets/ui/alerts/ZdAlert.h"

namespace vistrel {

namespace {

DocumentFormat::Medium mediumOf(const Ref<MediaControllerModel>& model)
{
    if (!model->data.isEmpty())
        return {model->key, MediaController::MEDIATYPESOUND, model->data};
    // Kept, so that a picture is not encoded again at every save and copy.
    if (model->encodedImage.isEmpty())
        model->encodedImage = Images::encodePng(model->image->image());
    return {model->key, MediaController::MEDIATYPEIMAGE, model->encodedImage};
}

/// It is only named in files, and never fetched.
QString dtdAddress()
{
    const QString host = Config::setting("CONSTANTS", "DTDHOST");
    return "https://" + (host.isEmpty() ? "dtd.zendrik.example" : host) + "/vistrel/7.0.dtd";
}

} // namespace

// Answers in one of two ways. If the generator finishes within the call, the text is returned and
// neither callback runs. Otherwise an empty text is returned, `onStarted` runs before the return,
// and `onCollected` gets the text later.
QString DocumentWriter::collectDocument(const Callback<void(const QString&)>& onCollected,
                                        const Callback<void()>& onStarted)
{
    _mainApp.mySat->transformToolSetTarget(nullptr);
    _mainApp.myToolManager->setActiveToolTo(ToolManager::TOOLARROW);
    Logger::logGetDocumentXML(false, "LoadSaveDocument::getXMLForDocument");

    const Callback<void(const Ref<DocumentXMLGenerator>&)> collected{
        this, [this, onCollected = onCollected.held()](const Ref<DocumentXMLGenerator>& save) {
            onCollected(finishSave(save));
        }};
    const auto save = make<DocumentXMLGenerator>(this, _document->pageManager()->getPages(), collected);
    // Listed before the start, as finishSave() takes it out again, and the list is what lets
    // destroy() reach a save that takes longer.
    _saves.push_back(save);
    if (save->startXMLGeneration())
        return finishSave(save);
    onStarted();
    return {};
}

// Unlike collectDocument(), this hands over a finished copy through `onCollected` even when the
// generator is done at once. A newer copy replaces an older one, whose callback then does not
// come.
void DocumentWriter::collectCopy(const Callback<void(const FileParts&)>& onCollected, int sliceMilliseconds,
                                 int objectsPerSlice, const Callback<bool()>& holdBack)
{
    cancelCopy();
    const Callback<void(const Ref<DocumentXMLGenerator>&)> collected{
        this, [this, onCollected](const Ref<DocumentXMLGenerator>& collected) {
            // A generator that was cancelled or replaced is no longer `_copy`, so a late report
            // from it is dropped.
            if (collected != _copy)
                return;
            // Moved into a local, as the argument may refer to `_copy` itself, which is empty from
            // here on. It is emptied because `onCollected` may start another copy, which begins by
            // cancelling `_copy`.
            const Ref<DocumentXMLGenerator> copy = std::exchange(_copy, {});
            onCollected(partsAround(copy->getPagesXML(), copy->svgBin));
        }};
    _copy = make<DocumentXMLGenerator>(this, _document->pageManager()->getPages(), collected, sliceMilliseconds);
    _copy->holdBackWhile(holdBack);
    _copy->writeAtMost(objectsPerSlice);
    if (_copy->startXMLGeneration())
        collected(_copy);
}

// Ends a sliced copy under way, without a report to its caller. The result is all or nothing: if
// collectNow() stops short, the text is empty and not a part of the pages.
QString DocumentWriter::collectCopyNow()
{
    cancelCopy();
    const auto copy = make<DocumentXMLGenerator>(this, _document->pageManager()->getPages(),
                                                 Callback<void(const Ref<DocumentXMLGenerator>&)>());
    const bool whole = copy->collectNow();
    const QString text = whole ? fileAround(copy->getPagesXML(), copy->svgBin) : QString();
    copy->destroy();
    return text;
}

void DocumentWriter::cancelCopy()
{
    if (const auto copy = std::exchange(_copy, {}))
        copy->destroy();
}

// The common end of both ways through collectDocument(). The caller must hold its own reference to
// `save`, which is still read after it has left the list.
QString DocumentWriter::finishSave(const Ref<DocumentXMLGenerator>& save)
{
    _mainApp.myToolManager->setActiveToolTo(ToolManager::TOOLARROW);
    std::erase(_saves, save);
    // The file is still delivered, without the objects that failed; the user is told that some are
    // missing.
    if (save->failedObjects > 0) {
        _mainApp.notificationController->showError({.title = Config::text("not_title_save_presentation"),
                                                    .text = Config::text("not_sub_save_presentation_objects_missing"),
                                                    .document = _document,
                                                    .forceOpen = true});
    }
    return fileAround(save->getPagesXML(), save->svgBin);
}

FileParts DocumentWriter::partsAround(const QString& body, const SvgBin& svgs) const
{
    // The store is shared by every open lesson, and a file carries every medium of it that the server does not have:
    // what is named by a tool's state or by the copy of another tab's object is thus never missing from it.
    std::vector<DocumentFormat::Medium> media;
    for (const auto& model : _mainApp.myMediaController->getNotUploadedMedia())
        media.push_back(mediumOf(model));
    // The size goes through the same check as in the reader, so the file never names one that
    // would be refused there: a side of 0 writes 1024 by 576.
    return {.envelope = {.dtdAddress = dtdAddress(),
                         .version = Config::version,
                         .minimumRequiredVersion = Vistrel::minimumRequiredVersionNumber,
                         .device = Config::device,
                         .sectorSize =
                             DocumentFormat::usableSectorSize(_document->sectorWidth(), _document->sectorHeight())},
            .svgs = svgs,
            .media = std::move(media),
            .body = body};
}

// The save is set for this one object, so that writeObject() numbers its SVG text in this save's
// bin and counts a failure there. Two saves under way thus keep their numbers apart.
QString DocumentWriter::writeForSave(const Ref<StageObject>& object, const Ref<DocumentXMLGenerator>& save)
{
    _saveInHand = save;
    QString text = writeObject(object, true);
    _saveInHand.reset();
    return text;
}

// An object that throws while it is written gives an empty text and an entry in the log, so one
// failure does not cost the whole file.
QString DocumentWriter::writeObject(const Ref<StageObject>& object, bool saveAction)
{
    if (object->destroyed())
        return {};
    const Ref<DocumentXMLGenerator> save = saveAction ? _saveInHand : nullptr;
    try {
        int reference = StageObject::NO_MEDIA_REFERENCE;
        if (const auto drawing = object.as<StageObjectSVG>()) {
            // The number must be known before saveXML(), which receives it. Equal drawings share
            // one, as the second finds its text already in the bin.
            if (const QString svg = drawing->CDATA(); !svg.isEmpty())
                reference = (save ? save->svgBin : _copyBin).referenceOf(svg);
        }
        return object->saveXML(reference, saveAction);
    } catch (const std::exception& failure) {
        Logger::logError(Logger::GETOBJECTXMLERROR, "objectType: " + object->objectType() + " Error: " + failure.what(),
                         "LoadSaveDocument::getXMLForStageObject");
        if (save && !object->highestStageObject()->allowedToDestroy())
            ++save->failedObjects;
        return {};
    }
}

QString DocumentWriter::copyOfObject(const Ref<StageObject>& object, bool cut)
{
    // Starts empty, so that the references begin at 0 and the file carries only the SVG texts of
    // this object.
    _copyBin = {};
    const QString body = "\t<copyData>\n" + writeObject(object, false) + "\t</copyData>\n";
    // The file is made first: the cut may push an old command out of the history, and media with it.
    QString copy = fileAround(body, std::exchange(_copyBin, {}));
    if (cut)
        SelectionActions::deleteSelection(_mainApp, object);
    return copy;
}

QString DocumentWriter::copyOfPage(const Ref<Page>& page)
{
    _copyBin = {};
    QString objects;
    for (const auto& object : page->smartObjectsLayer()->listObjects())
        objects += writeObject(object, false);
    const QString element = DocumentFormat::pageElement({}, page->backgroundLayer()->settings(), objects);
    return fileAround("\t<pages>\n" + element + "\t</pages>\n", std::exchange(_copyBin, {}));
}

void DocumentWriter::saveToDisk()
{
    Logger::logCustom("saveDocumentToDisk", Logger::LOGTYPEMESSAGE, "LoadSaveDocument::saveDocumentToDisk");
    // Counted once the collection has begun, as leaving the tool for it may itself record a change. What is drawn
    // while the file is gathered or its place chosen is not in the file.
    const auto savedAt = std::make_shared<int>(0);
    // The callbacks are made before the count is known, so the first shares `savedAt` and reads it
    // when it runs. With 12 changes when the gathering starts and 15 when it ends, markSaved()
    // gets 12.
    const QString text =
        collectDocument({this, [this, savedAt](const QString& text) { localSaveCollected(text, *savedAt); }},
                        {this, &DocumentWriter::localSaveStarted});
    _document->noteToolChanges();
    *savedAt = _document->changeCount();
    if (!text.isEmpty())
        offerFile(text, *savedAt);
}

void DocumentWriter::localSaveStarted()
{
    const QString title = Config::text("not_title_save_presentation");
    const QString text = Config::text("not_sub_save_presentation_collecting");
    if (_notification && !_notification->removed()) {
        _notification->changeTo(
            {.title = title, .text = text, .icon = Icons::ICONFILEVISTREL, .iconColor = BaseStyles::defaultColorBlue});
        return;
    }
    _notification = _mainApp.notificationController->showSimpleNotification({.title = title,
                                                                             .text = text,
                                                                             .document = _document,
                                                                             .icon = Icons::ICONFILEVISTREL,
                                                                             .forceOpen = true,
                                                                             .closeEnabled = false});
}

void DocumentWriter::localSaveCollected(const QString& text, int savedAt)
{
    if (const auto notification = std::exchange(_notification, {}))
        notification->changeTo({.title = notification->title(), .autoHide = 1, .closeEnabled = true});
    // The file is offered only when the first button is pressed. The other has no callback, so the
    // text is dropped and the document is not marked as saved.
    ZdAlert::show({.stage = _mainApp.stage(),
                   .title = Config::text("opslaanGereed"),
                   .buttons = {{Config::text("VoteStoreResults"),
                                Callback<void()>(this, [this, text, savedAt] { offerFile(text, savedAt); }).held()},
                               {Config::text("afbreken")}}});
}

void DocumentWriter::offerFile(const QString& text, int savedAt)
{
    // A lesson saved on this computer is as saved as one stored with the services: it needs no recovery copy.
    LocalFiles::offer(_mainApp, LocalFiles::LESSON, "'Vistrel_'dd_MM_yyyy_HH_mm'_.vistrel'", text.toUtf8(),
                      {this, [this, savedAt](const QString&) {
                           if (_document)
                               _document->markSaved(savedAt);
                       }});
}

void DocumentWriter::destroy()
{
    // The list is emptied before the saves are destroyed, as a call of finishSave() would
    // otherwise change it during the loop.
    for (const auto& save : std::exchange(_saves, {}))
        save->destroy();
    cancelCopy();
    _notification.reset();
}

} // namespace vistrel
