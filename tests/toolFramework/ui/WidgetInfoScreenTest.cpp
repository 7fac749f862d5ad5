/*
 * Builds the information screen from small JSON descriptions and checks its examples, its logo and
 * its about page. Clicking a tile reports the example through a callback, and the tests compare
 * what was collected. Addresses an entry does not give are made from its link and the endings in
 * the constants. Tiles are searched for anew at each check, because switching between examples and
 * about text takes them away and brings them back.
 */
#include "toolFramework/ui/WidgetInfoScreen.h"
#include "platform/text/TextField.h"
#include "support/ControlsTest.h"
#include "support/TestDesktop.h"
#include "widgets/ui/buttons/ZdButton.h"
#include "widgets/ui/tiles/ZdMediaGridTile.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace vistrel {
namespace {

class WidgetInfoScreenTest : public ControlsTest {
protected:
    // The logo is stored in the fixture while the options are filled in, so a test can measure it
    // after the screen has scaled it. Each call replaces the one before.
    Ref<WidgetInfoScreen> screen(const char* info, QSizeF logoSize = {100, 50}, bool large = false)
    {
        return show(make<WidgetInfoScreen>(
            {.size = {700, 500},
             .icons = icons,
             .title = "Type a word",
             .callback = {unowned, [this](const WidgetInfoScreen::Example& example) { picked.push_back(example); }},
             .logo = logo = block(logoSize.width(), logoSize.height()),
             .info = QJsonDocument::fromJson(info).object(),
             .largeThumbnails = large,
             .constants =
                 QJsonDocument::fromJson(
                     R"({"JPGFILEEND": "_file.png", "THUMBNAILSDJPGEND": "_s.png", "THUMBNAILHDJPGEND": "_l.png"})")
                     .object()}));
    }
    std::vector<Ref<ZdMediaGridTile>> tiles() const { return findAll<ZdMediaGridTile>(); }

    std::vector<WidgetInfoScreen::Example> picked;
    Ref<Sprite> logo;
};

TEST_F(WidgetInfoScreenTest, ExamplesArePickedWithTheirAddresses)
{
    const auto shown = screen(R"({"VIDEOS": [{"link": "v/1", "id": "one", "title": "One"},
                                             {"link": "v/2", "thumb": "t/2.png", "url": "u/2", "id": "two"}],
                                  "IMAGES": [{"link": "i/1"}]})");
    // Only the two videos get tiles: the images are not shown when there are videos.
    ASSERT_EQ(tiles().size(), 2u);
    EXPECT_FALSE(find<ZdButton>()) << "no about text, so no information button";
    // A row of two stands where a row of three would start, two gaps narrower, centred.
    EXPECT_EQ(tiles()[0]->localToGlobal({}).x(), std::floor((700 - (2 * 136 + 10)) / 2.0));
    for (const auto& tile : tiles())
        click(tile);
    ASSERT_EQ(picked.size(), 2u);
    // The link "v/1" plus the file ending gives the address. The second entry brings its own url
    // and thumb, and these take precedence over anything made from its link.
    EXPECT_EQ(picked[0].url, "v/1_file.png");
    EXPECT_EQ(picked[0].thumbnail, "v/1_s.png");
    EXPECT_EQ(picked[0].id, "one");
    EXPECT_EQ(picked[1].url, "u/2");
    EXPECT_EQ(picked[1].thumbnail, "t/2.png");
    EXPECT_EQ(picked[1].data["id"], "two");
    // Taken away before the next screen opens, so that tiles() finds only the new one's.
    shown->destroy();

    // Large thumbnails use the other ending, and without videos the images get the tiles.
    screen(R"({"IMAGES": [{"link": "i/1"}]})", {100, 50}, true);
    click(tiles().at(0));
    EXPECT_EQ(picked.back().thumbnail, "i/1_l.png");
}

TEST_F(WidgetInfoScreenTest, TheLogoFitsItsBand)
{
    // The logo keeps its proportions within 275 by 75. The first is bound by its width, 550 halved
    // to 275 by 50; the second by its height, 150 halved to 75.
    for (const auto& [size, shown] : {std::pair(QSizeF(550, 100), QSizeF(275, 50)), {{100, 150}, {50, 75}}}) {
        const auto shownScreen = screen(R"({"IMAGES": []})", size);
        EXPECT_EQ(QSizeF(logo->width(), logo->height()), shown);
        // The band starts at 15 and is 75 high. A logo of 50 leaves 25, of which 12 go above it,
        // so it stands at 27; one of 75 stands at 15.
        EXPECT_EQ(logo->y(), 15 + std::floor((75 - shown.height()) / 2));
        shownScreen->destroy();
        settle();
    }
}

TEST_F(WidgetInfoScreenTest, TheAboutTextTakesThePlaceOfTheExamplesAndOpensItsLinks)
{
    const auto shown = screen(
        R"({"about": "About us", "aboutDescription": "<a href='event:example.org'>example.org</a> knows more",
            "IMAGES": [{"link": "i/1", "title": "Fox"}]})");
    const auto info = find<ZdButton>();
    ASSERT_TRUE(info);
    click(info);
    EXPECT_TRUE(findByText("About us"));
    EXPECT_TRUE(tiles().empty());
    EXPECT_FALSE(findByText("Type a word"));
    const auto text = find<TextField>();
    ASSERT_TRUE(text);
    // The third character is inside the link, so its centre is a sure place to hit it. The address
    // opens with a web scheme in place of the event: prefix.
    click(text->localToGlobal(text->getCharBoundaries(2).value().center()));
    EXPECT_EQ(testDesktop().openedAddresses, QStringList{"https://example.org"});

    // Switching the listeners off also returns the screen to its examples.
    shown->activateListeners(false);
    EXPECT_EQ(tiles().size(), 1u);
    EXPECT_FALSE(findByText("About us"));
    // The first click opens the about text again and the second closes it.
    click(info);
    click(info);
    EXPECT_TRUE(findByText("Type a word"));
}

} // namespace
} // namespace vistrel
