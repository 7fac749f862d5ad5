#include "platform/print/PrintJob.h"
#include "support/StageTest.h"

#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <QWindow>

namespace vistrel {
namespace {

class PrintJobTest : public StageTest {};

TEST_F(PrintJobTest, TheWindowThatAskedHasTheKeysAgainOnceThePrintDialogCloses)
{
    QWindow asking;
    ASSERT_TRUE(showWithTheKeys(asking));

    // The dialog holds the program until it is answered: it is given up from inside, once it has the keys.
    bool dialogHadTheKeys = false;
    QTimer giveUp;
    QObject::connect(&giveUp, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog || QGuiApplication::focusWindow() == &asking)
            return;
        dialogHadTheKeys = true;
        dialog->reject();
    });
    giveUp.start(50);
    PrintJob job;
    EXPECT_FALSE(job.start());
    giveUp.stop();
    ASSERT_TRUE(dialogHadTheKeys);
    EXPECT_TRUE(waitFor([&] { return QGuiApplication::focusWindow() == &asking; }));
}

} // namespace
} // namespace vistrel
