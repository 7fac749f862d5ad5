#pragma once

#include "board/loadSave/DocumentFormat.h"
#include "platform/object/Callback.h"

namespace vistrel {

class Document;
class DocumentXMLGenerator;
class INotification;
class Page;
class StageObject;
class Vistrel;

/// A file whose parts have been gathered, to be put together on any thread.
struct FileParts {
    DocumentFormat::Envelope envelope;
    SvgBin svgs;
    std::vector<DocumentFormat::Medium> media;
    QString body;

    QString text() const { return DocumentFormat::file(envelope, svgs, media, body); }
};

/// The writing side of LoadSaveDocument, which describes the operations. Saves and copies may overlap: each has a
/// media bin of its own.
class DocumentWriter final : public virtual Object {
public:
    DocumentWriter(Vistrel& mainApp, const Ref<Document>& document) : _mainApp(mainApp), _document(document) {}

    QString collectDocument(const Callback<void(const QString&)>& onCollected, const Callback<void()>& onStarted);
    /// For a recovery copy, as LoadSaveDocument describes.
    void collectCopy(const Callback<void(const FileParts&)>& onCollected, int sliceMilliseconds, int objectsPerSlice,
                     const Callback<bool()>& holdBack);
    QString collectCopyNow();
    void cancelCopy();
    void saveToDisk();
    QString copyOfObject(const Ref<StageObject>& object, bool cut);
    QString copyOfPage(const Ref<Page>& page);

    QString writeObject(const Ref<StageObject>& object, bool saveAction);
    /// Writes an object, and through it its members, as a part of that save.
    QString writeForSave(const Ref<StageObject>& object, const Ref<DocumentXMLGenerator>& save);

    /// Ends the saves that are under way, without calling back.
    void destroy() override;

private:
    QString finishSave(const Ref<DocumentXMLGenerator>& save);
    QString fileAround(const QString& body, const SvgBin& svgs) const { return partsAround(body, svgs).text(); }
    FileParts partsAround(const QString& body, const SvgBin& svgs) const;
    void localSaveStarted();
    void localSaveCollected(const QString& text, int savedAt);
    void offerFile(const QString& text, int savedAt);

    Vistrel& _mainApp;
    Weak<Document> _document;
    std::vector<Ref<DocumentXMLGenerator>> _saves;
    Weak<DocumentXMLGenerator> _saveInHand;
    Ref<DocumentXMLGenerator> _copy;
    SvgBin _copyBin;
    Ref<INotification> _notification;
};

} // namespace vistrel
