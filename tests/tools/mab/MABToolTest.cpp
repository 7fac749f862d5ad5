/*
 * Plays a child's and teacher's gestures on tool 427 and checks what comes of them. Each test
 * first gets a tool into the shared host, either freshly placed or read from a JSON state, and the
 * gestures then aim at parts found by name or text. Results are read from two sides: live from the
 * drop container, and from the saved state. Sliding panels and shrinking blocks need time to be
 * advanced before they are checked.
 */
#include "boardSupport/ToolTest.h"
#include "core/config/UserConfig.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/text/TextField.h"
#include "tools/mab/MABDocClass_427.h"
#include "tools/mab/views/MABBlock.h"
#include "tools/mab/views/MABDropContainer.h"
#include "tools/mab/views/MABViewController.h"
#include "widgets/ui/buttons/ZdButton.h"

namespace vistrel {
namespace {

class MABTool : public ToolTest {
protected:
    void place() { host = placeTool(427); }
    Ref<MABDocClass_427> tool() const { return host->tool().as<MABDocClass_427>(); }
    Ref<MABDropContainer> area() const { return findByName("dropContainer").as<MABDropContainer>(); }
    // Takes a point in the drop container's own coordinates, so a negative y lies above its top
    // edge.
    QPointF inArea(double x, double y) const { return area()->localToGlobal({x, y}); }
    // The kind counts up from the smallest block: 0 supplies ones and 2 hundreds.
    QPointF supply(int kind) const { return centerOf(findByName(QString("supply_%1").arg(kind))); }
    QJsonObject view() const
    {
        // Goes through a real save on every call, so the checks see what would be stored and not
        // the live objects. A missing key reads as an empty object, and a number in it as 0.
        return ToolAppBase::XMLtoJsonObject(Xml::parse(host->tool()->saveState()))["view"].toObject();
    }

    // Must be set before tool() or view() is called, by place() or from a tool that was read.
    Ref<StageObjectTool> host;
};

TEST_F(MABTool, OpensInTheFreeModeWithTitleMenuAndSettings)
{
    place();
    const auto title = findByName("title");
    EXPECT_LE(title->width(), 300);
    // 425 is the middle of the 850 wide view, so the title is centred whatever its width.
    EXPECT_NEAR(title->x() + title->width() / 2, 425, 1);
    EXPECT_EQ(findByName("viewController")->y(), 41);
    const auto settings = findByName("settings").as<ZdButton>();
    EXPECT_EQ(settings->x() + 27, tool()->menuRightPosition());
    EXPECT_TRUE(findByName("releaseBlocks")->visible());
    EXPECT_TRUE(findByName("refresh")->visible());
    EXPECT_EQ(view()["currentModeId"].toInt(), 4);

    click(settings);
    // The panel slides, so its bounds are right only once it has come to rest.
    advance(1s);
    EXPECT_TRUE(settings->checked());
    EXPECT_TRUE(findByText("Settings"));
    // The open panel lies against the right edge of the view, its frame on the view's own and not past it.
    const auto panel = findByName("settingsSlideout").as<DisplayObjectContainer>()->getChildAt(0);
    // The left edge is at 850 - 286 = 564, and the right edge falls exactly on 850.
    EXPECT_EQ(panel->getBounds(findByName("viewController")), QRectF(850 - 286, 0, 286, 450));
    click(findByText("Coloured"));
    click(findByName("scheme3"));
    EXPECT_TRUE(findByName("place_thousand"));
    for (const char* word : {"Thousands", "Hundreds", "Tens", "Ones"})
        EXPECT_TRUE(findByText(word)) << word;
    EXPECT_EQ(view()["settings"].toObject()["rgPositionScheme"].toInt(), 3);
    // This point lies to the left of the open panel; a click beside the panel closes it.
    click(inArea(20, 20));
    advance(1s);
    EXPECT_FALSE(settings->checked());
    saveScreenshot("mab-427-settings");
}

TEST_F(MABTool, BlocksAreLaidCarriedBrokenAndRefused)
{
    place();
    // Scheme 1 has two columns, tens on the left and ones on the right. The drops below depend on
    // that.
    tool()->controller()->currentMode()->setContainerBackground(1);
    // Ten ones laid in the tens column become one ten.
    for (int one = 0; one < 10; ++one) {
        press(supply(0));
        moveTo(inArea(100 + one * 20, 100));
        release(inArea(100 + one * 20, 100));
    }
    EXPECT_EQ(area()->blockValue(), 10);
    // The value alone would also be 10 for ten loose ones; the counts, ones first, show that they
    // were carried.
    EXPECT_EQ(area()->blockCounts(), (std::array{0, 1, 0, 0}));
    // A one is taken from a patch wider than itself, as a child's finger lands beside it.
    press(supply(0) + QPointF(35, 40));
    moveTo(inArea(600, 100));
    release(inArea(600, 100));
    EXPECT_EQ(area()->blockValue(), 11);
    // So is a one that lies in the area.
    const auto one = findAll<MABBlock>().back();
    const QPointF before = one->position();
    press(centerOf(one) + QPointF(12, 0));
    moveTo(inArea(700, 200));
    release(inArea(700, 200));
    EXPECT_NE(one->position(), before);
    // Pressed with "release blocks" on, the ten breaks into ten ones in the ones column.
    click(findByName("releaseBlocks"));
    // The ten was made before the loose one, so it is last but one in the list.
    const auto ten = findAll<MABBlock>().at(findAll<MABBlock>().size() - 2);
    // Stops the test if that order ever changes, as clicking another block would make the counts
    // below meaningless.
    ASSERT_EQ(ten->kind(), PlaceValue::Kind::Ten);
    click(centerOf(ten));
    // Ten ones from the broken ten and the loose one make eleven. They are not carried back into a
    // ten.
    EXPECT_EQ(area()->blockCounts(), (std::array{11, 0, 0, 0}));
    EXPECT_EQ(area()->blockValue(), 11);
    click(findByName("releaseBlocks"));
    // A block let go outside the area shrinks away.
    press(supply(2));
    moveTo(inArea(400, -200));
    release(inArea(400, -200));
    // Gives the shrinking time to end before the blocks are counted.
    advance(1s);
    // Had the hundred been kept, the value would be 111.
    EXPECT_EQ(area()->blockValue(), 11);
    saveScreenshot("mab-427-blocks");
    click(findByName("refresh"));
    EXPECT_EQ(area()->blockValue(), 0);
}

TEST_F(MABTool, AFreeModeStateReopensAsItWasAndBadStatesAreLeftOut)
{
    // Each block is stored as kind, x and y. The second has a kind beyond 3 and the third a word
    // for x, so both are dropped. The last has numbers throughout and is kept, however far away it
    // lies.
    const QJsonObject state{
        {"version", 1},
        {"view", QJsonObject{{"currentModeId", 4},
                             {"currentMode", QJsonObject{{"container", QJsonObject{{"blocks",
                                                                                    QJsonArray{
                                                                                        QJsonArray{2, 14, 14},
                                                                                        QJsonArray{9, 0, 0},
                                                                                        QJsonArray{1, "x", 0},
                                                                                        QJsonArray{0, 1e12, -5},
                                                                                    }}}}}},
                             {"settings", QJsonObject{{"rgBlockType", 1}, {"rgPositionScheme", 3}}}}}};
    host = onceReady(readTool(427, state));
    // One hundred and one one remain: 100 + 1.
    EXPECT_EQ(area()->blockValue(), 101);
    EXPECT_EQ(area()->scheme(), 3);
    EXPECT_TRUE(area()->colored());
    const auto again = reopen(host);
    // From here view() must read the reopened tool, not the one before it.
    host = again;
    EXPECT_EQ(view()["settings"].toObject()["rgBlockType"].toInt(), 1);
    EXPECT_EQ(area()->blockValue(), 101);

    // The first tool goes before the next is read, so that a search by name finds the new
    // container.
    host->destroy();
    auto later = state;
    // A state of another version is not read in part: the blocks and the settings both stay at
    // their defaults.
    later["version"] = 2;
    host = onceReady(readTool(427, later));
    EXPECT_EQ(area()->blockValue(), 0);
    EXPECT_EQ(area()->scheme(), 0);
}

TEST_F(MABTool, SpeaksGerman)
{
    // Set before placing, so that the tool is built in this language.
    UserConfig::locale = "de_DE";
    place();
    EXPECT_TRUE(findByText("Dienes-Material"));
    click(findByName("settings"));
    advance(1s);
    click(findByName("scheme3"));
    for (const char* word : {"Einstellungen", "Tausender", "Hunderter", "Zehner", "Einer", "Stellentafel"})
        EXPECT_TRUE(findByText(word)) << word;
    saveScreenshot("mab-427-de-settings");
    // The second click closes the panel again, and the practice menu is used after it has slid
    // away.
    click(findByName("settings"));
    advance(1s);
    click(findByName("practice"));
    click(findByName("mabMode_2"));
    EXPECT_TRUE(findByText("Aufgabe lösen"));
    saveScreenshot("mab-427-de-start");
}

TEST_F(MABTool, ThePlaceNamesFitTheChartsOfTheSettingsInEveryLanguage)
{
    for (const char* locale : {"da_DK", "de_DE", "en_GB", "nb_NO", "nl_NL", "sv_SE"}) {
        UserConfig::locale = locale;
        place();
        click(findByName("settings"));
        advance(1s);
        int words = 0;
        for (const char* chart : {"scheme1", "scheme2", "scheme3"}) {
            const auto radio = findByName(chart).as<DisplayObjectContainer>();
            for (const auto& field : findAll<TextField>()) {
                // The search covers every text field found, so those outside this chart are passed
                // over, and so are empty ones, which would spoil the count.
                if (!radio->contains(field) || field->text().isEmpty())
                    continue;
                ++words;
                // A text field keeps a gutter on both sides, so the room for the word is the width
                // less two gutters.
                EXPECT_LE(field->textWidth(), field->width() - 2 * TextField::GUTTER)
                    << locale << ' ' << field->text().toStdString();
            }
        }
        // The charts have two, three and four columns, so 2 + 3 + 4 = 9 names. Without this count
        // the test would pass even if no field had been found.
        EXPECT_EQ(words, 9) << locale;
        if (QString(locale) == "nl_NL")
            saveScreenshot("mab-427-nl-settings");
        // Clears the stage for the next language, as the names looked up are the same in each
        // round.
        host->destroy();
    }
}

} // namespace
} // namespace vistrel
