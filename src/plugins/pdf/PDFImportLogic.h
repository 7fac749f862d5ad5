#pragma once

#include "platform/object/Object.h"
#include "plugins/pdf/PdfImportRules.h"

#include <QJsonArray>

namespace vistrel {
class HttpTransfer;
class IPluginInterface;
class Timer;
struct HttpReply;
} // namespace vistrel

namespace vistrel::pdf {

class PDFImportWidget;

/// One import at a time: the file is sent, its pages are chosen, and the document goes to the host. Replies that
/// come for an import that was left, and page pictures once the document is asked for, are dropped.
class PDFImportLogic final : public virtual Object {
public:
    PDFImportLogic(PDFImportWidget& window, const Ref<IPluginInterface>& host);
    ~PDFImportLogic() override;

    void selectFile();
    /// Leaves the import under way, if any.
    void cancel();
    int pages() const { return _pages; }
    void openAllPages() { loadPages(false); }
    void openSelectedPages() { loadPages(true); }
    /// The page grid has scrolled further.
    void loadExtraThumbs();
    void loadVistrelXML(bool clearPage);
    void destroy() override;

    /// Sends a chosen file; one too large shows its notice instead.
    void fileChosen(const QString& path);

private:
    void upload(const QString& path);
    void uploadProgress(qint64 sent, qint64 total);
    void uploaded(const HttpReply& reply);
    void sendBatch(ThumbnailBatches::Batch batch);
    void batchArrived(const HttpReply& reply);
    void loadPages(bool chosenOnly);
    void documentArrived(const HttpReply& reply);
    void failed(const QString& message, const QString& function);
    QJsonObject fields() const;
    /// Starts a new round, in which replies of the old one are dropped.
    void forget();

    PDFImportWidget* _window;
    Ref<IPluginInterface> _host;
    QString _fileName;
    qint64 _importID = 0;
    int _pages = 0;
    ThumbnailBatches _batches;
    double _fraction = 0;
    QString _document;
    int _round = 0;
    bool _documentAsked = false;
    Ref<HttpTransfer> _upload;
    Ref<HttpTransfer> _batch;
    Ref<HttpTransfer> _documentRequest;
    Ref<Timer> _stillCheck;
};

} // namespace vistrel::pdf
