#pragma once

#include "platform/object/Object.h"
#include "platform/print/PdfWriter.h"

#include <QRectF>

#include <vector>

namespace vistrel {

class Document;
class INotificationProgress;
class Page;
class Vistrel;

/// Exports a document as a PDF of pictures: an A4 page for each sector that holds the centre of an object. It takes
/// one sector at a time, so that the program goes on answering.
class SavePDF final : public virtual Object {
public:
    explicit SavePDF(Vistrel& mainApp) : _mainApp(mainApp) {}

    /// Exports the pages that the document has now. It takes the place of an export that is under way.
    void save(const Ref<Document>& document, int canvasWidth = 1024, int canvasHeight = 576);

    /// Gives up the export that is under way.
    void destroy() override;

private:
    void scheduleStep();
    void stepInNextFrame();
    void generateSector();
    void addSector(const Ref<Page>& page, const QRectF& sector);
    void finish();

    Vistrel& _mainApp;
    Weak<Document> _document;
    std::vector<Weak<Page>> _pages;
    QSizeF _sectorSize;
    std::size_t _stepsDone = 0;
    PdfWriter _pdf;
    Ref<INotificationProgress> _notification;
};

} // namespace vistrel
