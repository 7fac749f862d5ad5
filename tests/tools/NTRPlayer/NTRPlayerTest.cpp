/*
 * Checks the card of tool 602 from the state it is given, through the requests it makes, to the
 * state it saves. The fixture answers item and picture requests from its own fields, reply and
 * still, so a test changes those before it calls open(). open() builds the tool, waits for the
 * replies and keeps the tool's host in a field, which the tests use to reopen or destroy it.
 * Requests are counted over a whole test, so an unchanged count shows that a later step asked
 * nothing.
 */
#include "boardSupport/ToolTest.h"
#include "platform/display/Bitmap.h"
#include "platform/text/TextField.h"
#include "support/TestDesktop.h"
#include "support/TestMedia.h"
#include "support/TestServer.h"
#include "tools/NTRPlayer/NTRPlayerDocClass_602.h"
#include "widgets/ui/buttons/ZdButton.h"
#include "widgets/ui/scrolling/ZdThrowScroll.h"

#include <QBuffer>
#include <QImage>

namespace vistrel {
namespace {

/// The search result that the school-TV tab writes as the card's state.
QJsonObject freshItem(const QString& base, const QString& url = "https://school.test/film?id=7")
{
    // The id holds a space and an ampersand so that the request shows whether it was escaped. The
    // item has a title but no program or episode, which are keys of the state that the card saves.
    return {{"id", "a b&c"},
            {"url", url},
            {"title", "Cirkels in cirkels"},
            {"description", "Welke ring is het grootst?"},
            {"thumb", base + "still.png"},
            {"agegroups", QJsonArray{2, 3}}};
}

QByteArray stillPicture(QSize size = {320, 180})
{
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(0xFF43A047);
    QByteArray bytes;
    // The buffer writes straight into bytes and must be open before save() can write to it.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return bytes;
}

/// The data service is a stand-in here, to count and answer the card's requests.
class NTRPlayerTest : public ToolTest {
protected:
    void SetUp() override
    {
        ToolTest::SetUp();
        // The lambda reads reply and still when a request comes in, not when it is set, so a test
        // can replace either one up to the moment it opens the card. Matching on the start of the
        // target lets the query string through.
        server.answer = [this](const TestServer::Request& request) -> TestServer::Reply {
            if (request.target.startsWith("/data/toolschooltv/item"))
                return {reply};
            if (request.target.startsWith("/still.png"))
                return {still};
            return {.status = 404};
        };
        // Has to be set before a card is opened, or its item request would not go to this server.
        Config::BASEDATAURL = server.address("/");
    }

    Ref<NTRPlayerDocClass_602> open(const QJsonObject& state)
    {
        host = onceReady(readTool(602, state));
        awaitReplies();
        return host->tool().as<NTRPlayerDocClass_602>();
    }
    // Counts from the start of the test, across every card opened in it.
    int itemRequests() const
    {
        return int(std::ranges::count_if(server.requests, [](const TestServer::Request& request) {
            return request.target.startsWith("/data/toolschooltv/item");
        }));
    }

    TestServer server;
    QByteArray still = stillPicture();
    QByteArray reply = R"({"success":true,"result":{"description":"Een ring in een ring in een ring. Welke ring is )"
                       R"(het kleinst, welke het grootst?","publication_date":"03-02-2026","duration":"12:30"}})";
    Ref<StageObjectTool> host;
};

TEST_F(NTRPlayerTest, AFreshItemAsksOnceForItsCardAndSavesItsParts)
{
    const auto tool = open(freshItem(server.address("/")));
    ASSERT_EQ(itemRequests(), 1);
    // A raw ampersand would end the id parameter after "a b", so the target is compared in its
    // escaped form: the space as %20, the ampersand as %26.
    EXPECT_TRUE(std::ranges::any_of(server.requests, [](const TestServer::Request& request) {
        return request.target == "/data/toolschooltv/item?id=a%20b%26c";
    })) << "the id is escaped";
    // The heading joins the item's title and its own short description, while the longer
    // description from the reply fills the text below.
    EXPECT_EQ(tool->heading(), "Cirkels in cirkels - Welke ring is het grootst?");
    EXPECT_EQ(tool->descriptionText(),
              "Een ring in een ring in een ring. Welke ring is het kleinst, welke het grootst?");
    EXPECT_EQ(tool->dateText(), "Date: 03-02-2026");
    EXPECT_EQ(tool->playTimeText(), "Running time: 12:30");
    const auto playTime = findByText("Running time: 12:30");
    ASSERT_TRUE(playTime);
    // The running time ends at 519 with a date beside it, and the partial reply further down
    // expects the same edge without one.
    EXPECT_NEAR(playTime->getBounds(tool).right(), 519, 1);
    EXPECT_LT(findByText("Date: 03-02-2026")->getBounds(tool).right(), playTime->getBounds(tool).left());
    EXPECT_EQ(tool->websiteButton()->width(), 250);
    saveScreenshot("ntr-card");

    // Title and short description come back as program and episode, and the description is the one
    // from the reply. The date, the running time and the age groups are not saved, which is why
    // the reopened card shows the first two empty.
    const QJsonObject saved = ToolAppBase::XMLtoJsonObject(Xml::parse(tool->saveState()));
    EXPECT_EQ(saved, (QJsonObject{{"id", "a b&c"},
                                  {"url", "https://school.test/film?id=7"},
                                  {"program", "Cirkels in cirkels"},
                                  {"episode", "Welke ring is het grootst?"},
                                  {"description", tool->descriptionText()},
                                  {"thumb", server.address("/still.png")}}));

    // Reopened it shows what it saved and asks nothing more.
    host = reopen(host);
    awaitReplies();
    const auto reopened = host->tool().as<NTRPlayerDocClass_602>();
    EXPECT_EQ(itemRequests(), 1);
    EXPECT_EQ(reopened->heading(), "Cirkels in cirkels - Welke ring is het grootst?");
    EXPECT_EQ(reopened->descriptionText(), saved["description"].toString());
    EXPECT_EQ(reopened->dateText(), "");
    EXPECT_EQ(reopened->playTimeText(), "");
}

TEST_F(NTRPlayerTest, APictureTallerThanAWideOneStaysAboveTheDatesAndTheButton)
{
    // At a width of 500 this picture would be 375 high, against about 281 for the default 320 by
    // 180, so it tests the limit on height.
    still = stillPicture({400, 300});
    const auto tool = open(freshItem(server.address("/")));
    const auto playTime = findByText("Running time: 12:30");
    ASSERT_TRUE(playTime && tool->picture());
    const QRectF times = playTime->getBounds(tool);
    const QRectF shown = tool->picture()->getBounds(tool);
    EXPECT_LE(shown.bottom(), times.top() + 1);
    EXPECT_LT(times.bottom(), tool->websiteButton()->getBounds(tool).top());
    EXPECT_LE(shown.width(), 500.5);
}

TEST_F(NTRPlayerTest, AFailedOrPartialReplyChangesOnlyWhatItBrings)
{
    // The reply carries a duration although it reports failure, to show that nothing of a failed
    // result is used.
    reply = R"({"success":false,"result":{"duration":"1:00"}})";
    auto tool = open(freshItem(server.address("/")));
    EXPECT_EQ(tool->descriptionText(), "Welke ring is het grootst?") << "the tab's description stays";
    EXPECT_EQ(tool->playTimeText(), "");
    // open() puts the next tool in host, so the first one is destroyed while host still refers to
    // it.
    host->destroy();

    // Succeeds with the duration alone: the date stays empty and the running time keeps its right
    // edge.
    reply = R"({"success":true,"result":{"duration":"1:00"}})";
    tool = open(freshItem(server.address("/")));
    EXPECT_EQ(tool->playTimeText(), "Running time: 1:00");
    EXPECT_EQ(tool->dateText(), "");
    EXPECT_NEAR(findByText("Running time: 1:00")->getBounds(tool).right(), 519, 1);
}

TEST_F(NTRPlayerTest, ACardWithoutDescriptionSaysSoInTheTeachersLanguage)
{
    // The program and episode keys make this a saved card, so the missing description is not asked
    // for and a fixed sentence takes its place.
    const auto tool = open(QJsonObject{{"id", "x"}, {"program", "Programma"}, {"episode", "Aflevering"}});
    EXPECT_EQ(itemRequests(), 0) << "a saved card asks nothing";
    EXPECT_EQ(tool->heading(), "Programma - Aflevering");
    EXPECT_EQ(tool->descriptionText(), "There is no description of this video");
}

TEST_F(NTRPlayerTest, ALongHeadingAndDescriptionStayOnTheCard)
{
    // The sentence is 38 characters long, so 60 of them make 2280, more than the card can show at
    // once.
    const QString description = QString("Een egel zoekt een plek om te slapen. ").repeated(60);
    const auto tool = open(QJsonObject{{"id", "x"},
                                       {"program", QString("Een heel lang programma over de Lage Landen ").repeated(2)},
                                       {"episode", "Aflevering twaalf: de Romeinen aan de Rijn en het castellum"},
                                       {"description", description}});
    const auto heading = findByText(tool->heading());
    ASSERT_TRUE(heading);
    // The tool is 850 wide, and half a pixel of slack is left on both sides.
    const QRectF across = heading->getBounds(tool);
    EXPECT_GE(across.left(), -0.5);
    EXPECT_LE(across.right(), 850.5);
    EXPECT_TRUE(tool->heading().endsWith("...")) << tool->heading().toStdString();

    // The whole description is kept and can be scrolled; what shows of it ends above the button.
    EXPECT_EQ(tool->descriptionText(), description);
    const auto text = findByText(description);
    const auto scrolls = findAll<ZdThrowScroll>();
    // Other scrollers may be on the stage, so the one holding the description is looked up. The
    // result is an iterator into scrolls, which therefore has to stay a named variable.
    const auto window = std::ranges::find_if(scrolls, [&](const auto& scroll) { return scroll->contains(text); });
    ASSERT_NE(window, scrolls.end());
    EXPECT_LT((*window)->back()->getBounds(tool).bottom(), tool->websiteButton()->getBounds(tool).top());
    EXPECT_LE((*window)->getBounds(tool).right(), 850 - 5) << "the bar stays inside the panel";
    // Without this the checks above could pass on a text that needs no scrolling.
    EXPECT_GT(text->getBounds(tool).height(), (*window)->back()->getBounds(tool).height());
}

TEST_F(NTRPlayerTest, TheButtonOpensOnlyAWebPage)
{
    for (const auto& [url, opened] : std::vector<std::pair<QString, bool>>{{"https://school.test/film?id=7", true},
                                                                           {"file:///etc/passwd", false},
                                                                           {"javascript:alert(1)", false},
                                                                           {"", false}}) {
        // An address opened in one round would otherwise still be listed in the next.
        testDesktop().openedAddresses.clear();
        const auto tool = open(freshItem(server.address("/"), url));
        click(tool->websiteButton());
        // Comparing the whole list also catches a page that is opened twice.
        EXPECT_EQ(testDesktop().openedAddresses, opened ? QStringList{url} : QStringList{}) << url.toStdString();
        host->destroy();
    }
}

} // namespace
} // namespace vistrel
