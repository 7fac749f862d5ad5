/*
 * Goes the whole way from the classroom button to a group on a running broker, and in one test
 * lets a second socket play the pupil. Answers come over the network, so steps that depend on them
 * use waitFor(), while advance() covers the movement of the screens. The group code cannot be
 * known beforehand: it is read off the screen by its pattern, then compared with the flyout or
 * used to join.
 */
#include "board/taviro/_interfaces/ITaviroScreens.h"
#include "board/taviro/websocket/WebsocketFactory.h"
#include "board/view/menus/MainMenuBar.h"
#include "boardSupport/BoardTest.h"
#include "core/config/PreferenceManager.h"
#include "platform/data/Json.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Shape.h"
#include "platform/text/TextField.h"
#include "widgets/assets/Icons.h"
#include "widgets/ui/progress/ZdLoadingIcon.h"

#include <QJsonArray>
#include <QRegularExpression>

namespace vistrel::test {
namespace {

/// The board's own classroom logic and screens, with the broker of its services.
class TaviroLiveGroupTest : public BoardTest {
protected:
    void SetUp() override
    {
        BoardTest::SetUp();
        // With the wizard off, "Start" leads straight to the group request. The test of the wizard
        // turns it on again for itself.
        PreferenceManager::getInstance()->setProperty("showTaviroWelcomeWizard", false);
    }

    /// The group code of the dialog or the flyout, once there is one.
    QString shownCode(const QString& pattern) const
    {
        const QRegularExpression code(pattern);
        // The first match wins. The callers anchor their pattern at both ends, so "1234 5678" is
        // taken but a sentence that contains it is not; an empty string means no code is shown
        // yet.
        for (const QString& text : shownTexts()) {
            if (code.match(text).hasMatch())
                return text;
        }
        return {};
    }
};

TEST_F(TaviroLiveGroupTest, TheClassroomButtonOpensAGroupWhoseCodeTheFlyoutShowsUntilItIsStopped)
{
    click(findByName(Icons::ICONTAVIRO));
    advance(500ms);
    ASSERT_TRUE(findByText("Start a group"));
    click(findByText("Start"));
    // "0000 0000" fits the pattern as well, so it is ruled out by name; otherwise the wait could
    // end before the real code is there.
    ASSERT_TRUE(waitFor(
        [&] { return !shownCode("^\\d{4} \\d{4,5}$").isEmpty() && shownCode("^\\d{4} \\d{4,5}$") != "0000 0000"; }));
    const QString code = shownCode("^\\d{4} \\d{4,5}$");
    advance(500ms);
    ASSERT_TRUE(findByText("Your group is ready"));
    saveScreenshot("taviro-live-group");
    click(findByText("OK"));
    advance(500ms);

    click(findByName(Icons::ICONTAVIRO));
    advance(500ms);
    EXPECT_TRUE(findByText("Your group is active"));
    EXPECT_TRUE(findByText(code.toUpper()));
    click(findByName("taviroStopButton"));
    advance(500ms);
    EXPECT_TRUE(findByText("New group")) << "the closed group's page";
    EXPECT_TRUE(findByText("Start a group"));

    // The group has already ended here. Logging out must still take away the page that reports it.
    for (const auto& resettable : std::vector(Config::resetClassesOnLogout)) {
        if (const Ref<IResettable> object = resettable)
            object->reset();
    }
    advance(500ms);
    EXPECT_FALSE(findByText("New group")) << "the closed group's page";
}

TEST_F(TaviroLiveGroupTest, TheFirstGroupRequestShowsTheServicesWizardWithItsPictures)
{
    PreferenceManager::getInstance()->setProperty("showTaviroWelcomeWizard", true);
    click(findByName(Icons::ICONTAVIRO));
    advance(500ms);
    click(findByText("Start"));
    advance(1s);
    ASSERT_TRUE(findByText("Getting started with the classroom connection"));
    // A picture may arrive as a bitmap or as a shape, so both are counted. The missing loading
    // icon is not enough alone, since it would also be missing before loading starts.
    ASSERT_TRUE(
        waitFor([&] { return findAll<Bitmap>().size() + findAll<Shape>().size() > 0 && !find<ZdLoadingIcon>(); }));
    advance(1s);
    saveScreenshot("taviro-wizard");
}

TEST_F(TaviroLiveGroupTest, PupilManagementPausesAndStopsARealPupil)
{
    click(findByName(Icons::ICONTAVIRO));
    advance(500ms);
    click(findByText("Start"));
    ASSERT_TRUE(waitFor([&] { return !shownCode("^\\d{4} \\d{4,5}$").isEmpty(); }));
    const QString code = shownCode("^\\d{4} \\d{4,5}$");
    advance(500ms);
    click(findByText("OK"));
    advance(500ms);

    const auto factory = make<WebsocketFactory>();
    factory->setStage(stage);
    const auto pupil = factory->getWebsocket({"127.0.0.1", services.port(), false});
    QStringList heard;
    // Added before connect(), so no early message is lost. Of the arrays that begin with 36 it
    // keeps the action in the sixth element: one ending in {"action": "pause"} adds "pause".
    pupil->addEventListener(WebSocketEvent::MESSAGE, {unowned, [&](WebSocketEvent& event) {
                                                          const auto message = parseJson(event.message->utf8Data);
                                                          if (message.isArray() && message.toArray().at(0) == 36)
                                                              heard << message.toArray().at(5)["action"].toString();
                                                      }});
    pupil->connect();
    ASSERT_TRUE(waitFor([&] { return pupil->connected(); }));
    // The pupil speaks the protocol by hand: first the greeting with the name, then the join. The
    // markup in the name is there to show up later as plain text.
    pupil->sendUTF(jsonText(QJsonArray{1, "Taviro", QJsonObject{{"name", "Ann <i>"}}}));
    // The code is sent without its space, "1234 5678" as "12345678". remove() changes the string
    // it is called on, hence the copy.
    pupil->sendUTF(jsonText(QJsonArray{32, "join", QJsonObject(), QString(code).remove(' ')}));
    // The board sends "unpause" to a pupil who joins, so from here on it knows Ann and can list
    // her.
    ASSERT_TRUE(waitFor([&] { return heard.contains("unpause"); }));

    click(findByName(Icons::ICONTAVIRO));
    advance(500ms);
    click(findByText("Participants"));
    advance(500ms);
    ASSERT_TRUE(findByText("Ann <i>"));
    click(findByText("Ann <i>"));
    click(findByName("taviroUsersPause"));
    ASSERT_TRUE(waitFor([&] { return heard.contains("pause"); }));
    click(findByName("taviroUsersStop"));
    ASSERT_TRUE(waitFor([&] { return heard.contains("disconnect"); }));
    advance(300ms);
    // A stopped pupil leaves the list, even though the pupil's own socket is closed only below.
    EXPECT_FALSE(findByText("Ann <i>"));
    pupil->close(false);
}

} // namespace
} // namespace vistrel::test
