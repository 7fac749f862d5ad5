#pragma once

#include "board/loadSave/ObjectReader.h"

namespace vistrel {

class Document;
class HttpTransfer;
class INotificationProgress;

/// The reading side of LoadSaveDocument, which describes the operations. Nothing of the document changes before a file
/// has parsed.
class DocumentReader final : public virtual Object {
public:
    DocumentReader(Vistrel& mainApp, const Ref<Document>& document);

    void renderFullScene(const Xml& file, bool clearDocument);
    void loadFromDisk(const QString& path, const Callback<void()>& onParsed);
    static void chooseFile(const Callback<void(const QString& path)>& onChosen);
    /// `onFailed` comes after the failure has been told. Until the file is in, closing its notice cancels the request,
    /// with nothing changed, and then `onCancelled` comes.
    void loadFromUrl(const QString& url, bool clearDocument, const Callback<void()>& onParsed,
                     const Callback<void()>& onFailed = {}, const Callback<void()>& onCancelled = {});

    Ref<StageObject> renderObject(const Xml& element, const Ref<SmartObjectsLayer>& layer,
                                  const Callback<void()>& onLoaded, bool select);
    void renderPage(const Xml& page);
    /// Gives the media store the pictures, sounds and data that a file or copy carries, where it lacks them.
    void addCarriedMedia(const Xml& media);

    void destroy() override;

private:
    void clearFor(const Xml& file);
    void warnIfNewer(const Xml& file);
    void registerMedia(const Xml& media);
    void addPages(const std::vector<Xml>& pages);
    void openPath(const QString& path, const Callback<void()>& onParsed);
    bool open(const QByteArray& bytes, bool clearDocument, const Callback<void()>& onParsed);
    void showProgress(const Callback<void()>& onClose = {});
    void cancelDownload();
    void fail(const QString& message, const QString& from);

    Vistrel& _mainApp;
    Weak<Document> _document;
    ObjectReader _objects;
    /// That of a file on its way; once there are pages, their loaders have it.
    Ref<INotificationProgress> _notification;
    Ref<HttpTransfer> _transfer;
    Callback<void()> _onFailed;
    Callback<void()> _onCancelled;
};

} // namespace vistrel
