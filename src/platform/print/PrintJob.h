#pragma once

#include "platform/display/DisplayObject.h"

#include <memory>

namespace vistrel {

/// Pages for the system's printer: start(), addPage(), send().
class PrintJob {
public:
    PrintJob();
    ~PrintJob();

    /// Shows the print dialog and waits for it. False if the user cancels.
    bool start();
    /// The printable area in points, once the job has started.
    QSizeF pageSize() const;
    /// Draws the object, without its own transform, through the matrix into the printable area.
    void addPage(const Ref<DisplayObject>& content, const QTransform& matrix = {});
    /// Gives whether the pages reached the printer.
    bool send();

    /// For tests: no dialog shows, and pages go to that PDF file. An empty path cancels.
    static void answerDialogWith(const QString& pdfPath);

private:
    struct Output;
    std::unique_ptr<Output> _output;
};

} // namespace vistrel
