#include "platform/window/StageWindow.h"
#include "platform/display/Shape.h"
#include "support/StageTest.h"

#include <QCoreApplication>
#include <QProcess>
#include <QScreen>
#include <QWindow>

using namespace vistrel;

namespace {

class StageWindowTest : public StageTest {};

// The stage paints into the window's own buffer: what the window shows is the stage, and each change reaches it.
TEST_F(StageWindowTest, TheWindowShowsTheStageAndEachChange)
{
    StageWindow window({.title = "Lesson", .size = {240, 160}});
    const auto box = make<Shape>();
    box->graphics().fillRect({10, 10, 30, 20}, 0xFF0000);
    window.stage()->addChild(box);
    window.show();
    QWindow& native = window.native();
    // The screen's picture of a window is in its pixels, of which it gives as many as the window has points: the
    // places looked at lie in the first half of the window.
    const auto shown = [&](QPoint point) {
        const QImage picture = native.screen()->grabWindow(native.winId()).toImage();
        return picture.pixelColor(QPointF(point * native.devicePixelRatio()).toPoint()).rgb() & 0xFFFFFF;
    };
    ASSERT_TRUE(waitInRealTime([&] { return native.isExposed() && shown({25, 20}) == 0xFF0000; })) << "the box shows";
    EXPECT_EQ(shown({75, 50}), 0xFFFFFFU);

    box->setPosition(50, 30);
    ASSERT_TRUE(waitInRealTime([&] { return shown({75, 50}) == 0xFF0000; })) << "the box shows where it went";
    EXPECT_EQ(shown({25, 20}), 0xFFFFFFU);
}

TEST_F(StageWindowTest, AWindowThatQtScalesShowsTheStageAsWell)
{
    if (qEnvironmentVariableIsSet("QT_SCALE_FACTOR"))
        GTEST_SKIP() << "in the scaled run itself";
    for (const char* factor : {"2", "1.5"}) {
        QProcess run;
        run.setProcessChannelMode(QProcess::MergedChannels);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QT_SCALE_FACTOR", factor);
        run.setProcessEnvironment(environment);
        run.start(QCoreApplication::applicationFilePath(),
                  {"--gtest_filter=StageWindowTest.TheWindowShowsTheStageAndEachChange"});
        ASSERT_TRUE(run.waitForFinished(120000)) << factor;
        const QString output = QString::fromUtf8(run.readAll());
        EXPECT_EQ(run.exitStatus(), QProcess::NormalExit) << factor << output.toStdString();
        EXPECT_EQ(run.exitCode(), 0) << factor << output.toStdString();
        EXPECT_TRUE(output.contains("PASSED  ] 1 test")) << factor << output.toStdString();
    }
}

} // namespace
