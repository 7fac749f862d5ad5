/*
 * Draws display objects page by page onto a printer or into a PDF file. start() sets up the
 * printer, the first addPage() begins painting on it, and send() ends the painting and gives the
 * printer up. Without a started job, pageSize() is empty, addPage() does nothing and send() gives
 * false.
 */
#include "platform/print/PrintJob.h"

#include "platform/render/TreePainter.h"
#include "platform/time/EventLoop.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QWindow>

namespace vistrel {

namespace {

constexpr double POINTS_PER_INCH = 72;

std::optional<QString> answerInPlaceOfDialog;

} // namespace

struct PrintJob::Output {
    // Declared before the painter so that it is destroyed after it: a painter must not outlive
    // what it paints on.
    QPrinter printer{QPrinter::HighResolution};
    QPainter painter;
};

PrintJob::PrintJob() = default;
PrintJob::~PrintJob() = default;

void PrintJob::answerDialogWith(const QString& pdfPath)
{
    answerInPlaceOfDialog = pdfPath;
}

bool PrintJob::start()
{
    auto output = std::make_unique<Output>();
    if (answerInPlaceOfDialog) {
        if (answerInPlaceOfDialog->isEmpty())
            return false;
        output->printer.setOutputFormat(QPrinter::PdfFormat);
        output->printer.setOutputFileName(*answerInPlaceOfDialog);
    } else {
        const EventLoop::Turn keepsObjectsAlive;
        const QPointer<QWindow> asking = QGuiApplication::focusWindow();
        const int answer = QPrintDialog(&output->printer).exec();
        // As after a file dialog, the window that asked takes the keys back at once, and with them shows its page
        // again, also where no window manager hands them back.
        if (asking)
            asking->requestActivate();
        if (answer != QDialog::Accepted)
            return false;
    }
    _output = std::move(output);
    return true;
}

QSizeF PrintJob::pageSize() const
{
    return _output ? _output->printer.pageRect(QPrinter::Point).size() : QSizeF();
}

void PrintJob::addPage(const Ref<DisplayObject>& content, const QTransform& matrix)
{
    if (!_output)
        return;
    auto& [printer, painter] = *_output;
    // begin() opens the first page by itself; only later pages need newPage().
    if (!(painter.isActive() ? printer.newPage() : painter.begin(&printer)))
        return;
    // At 600 dots per inch a point is 8.33 dots. The scale is applied after the matrix, so the
    // matrix works in points.
    const double dotsPerPoint = printer.resolution() / POINTS_PER_INCH;
    TreePainter::draw(painter, *content, matrix * QTransform::fromScale(dotsPerPoint, dotsPerPoint));
}

bool PrintJob::send()
{
    // Moved out first, so that the job is over whatever the result. A job without pages has an
    // inactive painter and gives false.
    const auto output = std::move(_output);
    return output && output->painter.isActive() && output->painter.end();
}

} // namespace vistrel
