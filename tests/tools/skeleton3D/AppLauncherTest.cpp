/*
 * Places three launcher tools and clicks their buttons against a test desktop that records what
 * would be opened or started. A click starts the app if its desktop entry exists, otherwise asks
 * the desktop to install it, and shows a notice if neither can be done. The saved page is compared
 * before and after, since launching must leave no trace in it.
 */
#include "boardSupport/ToolTest.h"
#include "platform/system/Files.h"
#include "platform/text/TextField.h"
#include "support/TestDesktop.h"
#include "toolFramework/objectTypes/appLauncher/TabletAppLauncher.h"
#include "widgets/ui/buttons/ZdButton.h"

#include <QStandardPaths>

namespace vistrel {
namespace {

class AppLauncher : public ToolTest {};

TEST_F(AppLauncher, EachShowsItsPictureAndAButtonThatStartsOrInstallsItsApp)
{
    // The padding is what the button adds to the width of its label; without one the button has a
    // fixed width of 150.
    struct Case {
        int id;
        QString app;
        QString label;
        std::optional<double> padding;
    };
    for (const auto& [id, app, label, padding] :
         {Case{526, "nl.vistrel.skeleton3d", "Open the skeleton", 20.0}, Case{529, "nl.vistrel.ear3d", "Start", 50.0},
          Case{549, "nl.vistrel.earthpositions", "Start", std::nullopt}}) {
        const auto host = placeTool(id);
        const auto tool = host->tool().as<TabletAppLauncher>();
        ASSERT_TRUE(tool) << id;
        EXPECT_EQ(tool->getFixedBounds(), QRectF(0, 0, 350, 350));
        const auto button = tool->button();
        EXPECT_EQ(button->getButtonText(), label);
        EXPECT_EQ(button->y(), 309);
        // The right edge stays at 330, 20 from the tool's edge, so a longer label makes the button
        // grow to the left.
        EXPECT_DOUBLE_EQ(button->x() + button->buttonWidth(), 330) << id;
        const auto labelField = findByText(label);
        ASSERT_TRUE(labelField && button->contains(labelField)) << id;
        if (padding)
            EXPECT_NEAR(button->buttonWidth(), labelField->width() + *padding, 1) << id;
        else
            EXPECT_EQ(button->buttonWidth(), 150);
        if (id == 549)
            EXPECT_TRUE(findByText("Positions on the earth")) << "the app's title";
        saveScreenshot(QString("launcher-%1").arg(id));

        // Missing, the app is installed; once there, it is started. The page stays as it was.
        const QString state = host->saveXML();
        // Emptied for each app, so that the comparison below sees the address of this click alone.
        testDesktop().openedAddresses.clear();
        click(button);
        EXPECT_EQ(testDesktop().openedAddresses, QStringList("appstream:" + app));
        const QString entry =
            QStandardPaths::writableLocation(QStandardPaths::ApplicationsLocation) + "/" + app + ".desktop";
        // The file holds no more than a heading: its presence is enough for the next click to
        // start the app instead of installing it.
        ASSERT_TRUE(Files::write(entry, QByteArray("[Desktop Entry]")));
        testDesktop().startedPrograms.clear();
        click(button);
        EXPECT_EQ(testDesktop().startedPrograms, std::vector<QStringList>({{"gio", "launch", entry}}));
        EXPECT_EQ(host->saveXML(), state);
        EXPECT_EQ(reopen(host)->saveXML(), state);
    }
}

TEST_F(AppLauncher, ADesktopThatCanNeitherStartNorInstallTheAppLeadsToANotice)
{
    const auto host = placeTool(526);
    const QString state = host->saveXML();
    // With no scheme handled, the install address cannot be opened either.
    testDesktop().handledSchemes.clear();
    testDesktop().openedAddresses.clear();
    click(host->tool().as<TabletAppLauncher>()->button());
    // Put back right after the click, because the desktop is shared and a failing ASSERT below
    // would leave the test early.
    testDesktop().handledSchemes = {"http", "https", "appstream"};
    EXPECT_TRUE(testDesktop().openedAddresses.isEmpty());
    const auto notice = findByText("This app cannot be opened or installed on this computer.");
    ASSERT_TRUE(notice);
    // It stands within the tool, its text wrapped to the tool's width.
    const auto tool = host->tool();
    // Both corners are converted to stage coordinates, the same space in which the notice is
    // measured.
    const QRectF area(tool->localToGlobal({0, 0}), tool->localToGlobal({350, 350}));
    EXPECT_TRUE(area.contains(notice->getBounds(stage))) << notice->getBounds(stage).width() << " in " << area.width();
    saveScreenshot("launcher-not-opened");
    EXPECT_EQ(host->saveXML(), state);
}

} // namespace
} // namespace vistrel
