/*
 * Walks through every page in nine sectors and turns each occupied sector into a picture in the
 * PDF. The single counter _stepsDone says which page and sector come next, and each step schedules
 * its successor through the event loop. save() sets up the state, generateSector() does one step,
 * and finish() hands over the bytes. All of them share the members of one export, which destroy()
 * empties.
 */
#include "board/loadSave/SavePDF.h"

#include "board/Vistrel.h"
#include "board/controller/NotificationController.h"
#include "board/loadSave/LocalFiles.h"
#include "board/logic/Document.h"
#include "board/logic/pageManager/Page.h"
#include "board/logic/pageManager/PageManager.h"
#include "board/logic/pageManager/SmartObjectsLayer.h"
#include "board/selection/SelectAndTransform.h"
#include "core/config/Config.h"
#include "core/style/BaseStyles.h"
#include "platform/time/EventLoop.h"
#include "widgets/assets/Icons.h"

#include <array>

namespace vistrel {

namespace {

// The default canvas of 1024 by 576 thus becomes a picture of 2560 by 1440 pixels.
constexpr double PIXELS_PER_UNIT = 2.5;
constexpr int JPEG_QUALITY = 85;
constexpr Duration PAUSE = 50ms;
/// Column and row of each sector: the centre, then clockwise from the top left.
constexpr std::array<QPoint, 9> SECTORS{{{0, 0}, {-1, -1}, {0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}}};

// Left and top edges count as inside, right and bottom edges do not, so a centre on a shared
// border belongs to one sector only. With a width of 1024, a centre at x = 1024 falls in the
// sector to the right. An object centred outside all nine sectors appears only where a neighbour's
// sector shows part of it.
bool holdsAnObject(const Ref<SmartObjectsLayer>& layer, const QRectF& sector)
{
    return std::ranges::any_of(layer->children(), [&](const Ref<DisplayObject>& object) {
        const QPointF center = object->getBounds(layer).center();
        return center.x() >= sector.left() && center.x() < sector.right() && center.y() >= sector.top() &&
               center.y() < sector.bottom();
    });
}

} // namespace

void SavePDF::save(const Ref<Document>& document, int canvasWidth, int canvasHeight)
{
    // Cancels the pending step of an earlier export and resets the counter and the writer;
    // otherwise old pictures would end up in the new PDF.
    destroy();
    _document = document;
    _pages.assign(document->pageManager()->getPages().begin(), document->pageManager()->getPages().end());
    _sectorSize = QSizeF(canvasWidth, canvasHeight);
    _notification =
        _mainApp.notificationController->showProgressNotification({.title = Config::text("not_title_pdf_export"),
                                                                   .document = document,
                                                                   .priority = 1,
                                                                   .icon = Icons::ICONFILEPDF,
                                                                   .forceOpen = true});
    _mainApp.mySat->transformToolSetTarget(nullptr);
    scheduleStep();
}

void SavePDF::scheduleStep()
{
    EventLoop::delayedCall(PAUSE, {this, &SavePDF::stepInNextFrame});
}

void SavePDF::stepInNextFrame()
{
    EventLoop::delayedFrames(1, {this, &SavePDF::generateSector});
}

void SavePDF::generateSector()
{
    // The document is held weakly and may vanish between two steps. The export then ends without a
    // file and its notification is removed.
    if (!_document || !_document->pageManager()) {
        destroy();
        return;
    }
    // Step 20, for example, is page 20 / 9 = 2 and sector 20 % 9 = 2, the one above the centre of
    // the third page.
    const Ref<Page> page = _pages.at(_stepsDone / SECTORS.size());
    const std::size_t sectorIndex = _stepsDone % SECTORS.size();
    // The counter stays as it is, so the same sector is tried again after the pause.
    if (page && !page->loaded()) {
        scheduleStep();
        return;
    }
    // A page that has gone is passed over, but its steps are still counted, which keeps the page
    // index and the progress right.
    if (page && !page->destroyed()) {
        if (sectorIndex == 0)
            _document->pageManager()->moveToPage(page);
        // With the default canvas, the sector {1, -1} starts at (1024, -576).
        const QPoint place = SECTORS[sectorIndex];
        addSector(page, {QPointF(place.x() * _sectorSize.width(), place.y() * _sectorSize.height()), _sectorSize});
    }

    const std::size_t stepCount = _pages.size() * SECTORS.size();
    // The counter goes up before the division: two pages make 18 steps, and the first one reports
    // 1/18.
    _notification->setProgress(double(++_stepsDone) / double(stepCount));
    if (_stepsDone < stepCount)
        scheduleStep();
    else
        finish();
}

void SavePDF::addSector(const Ref<Page>& page, const QRectF& sector)
{
    if (!holdsAnObject(page->smartObjectsLayer(), sector))
        return;
    const QSizeF size = _sectorSize * PIXELS_PER_UNIT;
    const auto picture = page->renderPageToBitmap(int(size.width()), int(size.height()), {.forcedRectangle = sector});
    _pdf.addImagePage(picture->image(), JPEG_QUALITY);
}

void SavePDF::finish()
{
    // Emptying the member first keeps destroy() below from removing the notification that now
    // shows the outcome.
    std::exchange(_notification, {})
        ->changeTo({.title = Config::text("not_title_pdf_export"),
                    .text = Config::text("not_sub_pdf_export_complete"),
                    .style = NotificationStyle::Complete,
                    .autoHide = 1,
                    .closeEnabled = true,
                    .icon = Icons::ICONFILEPDF,
                    .iconColor = BaseStyles::defaultColorBlue});
    // The bytes have to be taken before destroy(), which replaces the writer with an empty one.
    LocalFiles::askAndOffer(_mainApp, Config::text("pdfBestandNuOpslaan"), LocalFiles::PDF,
                            "'presentation_'dd_MM_yyyy__HH_mm'.pdf'", _pdf.bytes());
    destroy();
}

void SavePDF::destroy()
{
    EventLoop::cancelAll(this);
    if (const auto notification = std::exchange(_notification, {}))
        notification->remove();
    _document.reset();
    _pages.clear();
    _pdf = PdfWriter();
    _stepsDone = 0;
}

} // namespace vistrel
