/*
 * Checks the presents game at two levels. The rule functions are called on their own with plain
 * texts and counts, which covers splitting the names, laying out the presents and writing the
 * saved state. The fixture then places tool 506 and drives it as a teacher would: type names,
 * press Start, tap a present, wait for it to go, tap the next. Tests keep the placed tool in the
 * shared host, so it has to be set before any helper is used. Much depends on the clock, because a
 * tapped present locks the others until its fade is over.
 */
#include "boardSupport/ToolTest.h"
#include "core/config/UserConfig.h"
#include "platform/library/MovieClip.h"
#include "platform/text/TextField.h"
#include "support/TestMedia.h"
#include "toolFramework/objectTypes/rewards/Confettie.h"
#include "tools/surprise/SurpriseDocClass_506.h"
#include "tools/surprise/SurpriseRules.h"

#include <set>

namespace vistrel {
namespace {

using namespace SurpriseRules;

// Numbers the names so that no two are alike; a name lost or laid out twice then shows up in the
// comparison with the input.
QStringList numbered(int count)
{
    QStringList names;
    for (int index = 0; index < count; ++index)
        names.append(QString("Child %1").arg(index));
    return names;
}

TEST(SurpriseRules, NamesLoseTheirWhiteSpaceAndEmptyOnesStay)
{
    // The commas cut this into five entries. White space goes from around the names, the line
    // break after Bob included, and what follows the last comma still counts as an entry, though
    // an empty one.
    EXPECT_EQ(namesInPlay(" Ann,\tBob \n,,Cem, "), QStringList({"Ann", "Bob", "", "Cem", ""}));
    // White space without a comma means that nobody was typed in, whereas a lone comma stands for
    // two empty cards and is enough to play with.
    EXPECT_FALSE(hasNames(namesInPlay("  \n ")));
    EXPECT_TRUE(hasNames(namesInPlay(",")));
}

TEST(SurpriseRules, PresentsFillTheRowsBackToFrontSmallerWhenCrowded)
{
    struct Case {
        int names;
        std::vector<int> perRow;
        double factor;
    };
    // The rows hold the count divided by four, rounded up, until the presents run out: 10 names
    // give 3, 3, 3 and the 1 left over, 25 give 7, 7, 7 and 4. The factor is a further shrinking
    // on top of the row's own scale.
    for (const auto& [count, perRow, factor] :
         {Case{3, {1, 1, 1, 0}, 1}, Case{5, {2, 2, 1, 0}, 1}, Case{10, {3, 3, 3, 1}, 1}, Case{12, {3, 3, 3, 3}, 0.95},
          Case{25, {7, 7, 7, 4}, 0.9}, Case{31, {8, 8, 8, 7}, 0.85}}) {
        SCOPED_TRACE(count);
        const QStringList names = numbered(count);
        const auto presents = place(names);
        std::vector<int> rows(ROWS.size(), 0);
        // A multiset ignores the order in which the names were handed out but still counts
        // doubles.
        std::multiset<QString> hidden;
        for (const auto& present : presents) {
            ++rows.at(std::size_t(present.row));
            hidden.insert(present.name);
            EXPECT_DOUBLE_EQ(present.scale, ROWS.at(std::size_t(present.row)).scale * factor);
            EXPECT_GE(present.frame, 1);
            EXPECT_LE(present.frame, WRAPPINGS);
            // Position and wrapping are checked as ranges, not as fixed values. Vertically a
            // present may lie up to 5 above its row's line and less than 5 below it.
            EXPECT_GE(present.position.x(), 5);
            EXPECT_LT(present.position.x(), 800);
            const double rowY = 250 + ROWS.at(std::size_t(present.row)).yOffset;
            EXPECT_GE(present.position.y(), rowY - 5);
            EXPECT_LT(present.position.y(), rowY + 5);
        }
        EXPECT_EQ(rows, perRow);
        EXPECT_EQ(hidden, std::multiset<QString>(names.begin(), names.end()));
    }
}

TEST(SurpriseRules, TheStateHoldsTheTypedTextEscaped)
{
    const QString text = "Ann, Bob,,Zoë";
    const QString state = stateText(text);
    // Commas and spaces are escaped too, and ë becomes the single code %EB rather than the two
    // bytes UTF-8 would give, so reading has to use the same scheme.
    EXPECT_EQ(state, R"(<saveState><names array="Ann%2C%20Bob%2C%2CZo%EB" /></saveState>)");
    EXPECT_EQ(readState(Xml::parse(state)), text);
    // A state without the names element gives no value at all, which is different from an empty
    // text.
    EXPECT_FALSE(readState(Xml::parse("<saveState/>")));
}

class Surprise : public ToolTest {
protected:
    // Asks the host anew at each call, so the answer stays right after a test replaces host by a
    // reopened tool.
    Ref<SurpriseDocClass_506> tool() const { return host->tool().as<SurpriseDocClass_506>(); }

    // The click comes first to put the caret in the field; the typed text goes in after it.
    void typeNames(const QString& names)
    {
        click(findByName("names"));
        type(names);
    }

    // Takes the first match, so an empty name finds the card between two commas. The result is
    // null when no present hides that name.
    Ref<MovieClip> presentNamed(const QString& name) const
    {
        for (const auto& present : tool()->presents())
            if (tool()->nameOf(present) == name)
                return present;
        return {};
    }

    Ref<StageObjectTool> host;
};

TEST_F(Surprise, ATappedPresentShowsItsNameToApplauseAndTheNextOpensOnceItHasGone)
{
    host = placeTool(506);
    EXPECT_EQ(tool()->page(), SurpriseDocClass_506::NAMES_PAGE);
    EXPECT_FALSE(findByName("opnieuw"));
    saveScreenshot("surprise-506-names");

    typeNames("Ann, Bob,,Cem");
    click(findByText("Start"));
    ASSERT_EQ(tool()->page(), SurpriseDocClass_506::PRESENTS_PAGE);
    EXPECT_EQ(tool()->names(), QStringList({"Ann", "Bob", "", "Cem"}));
    ASSERT_EQ(tool()->presents().size(), 4u);
    EXPECT_TRUE(findByName("opnieuw"));
    saveScreenshot("surprise-506-presents");

    // Silences what the earlier clicks started, so that the list of sounding files below can hold
    // the applause alone.
    hushSounds();
    const auto bob = presentNamed("Bob");
    click(bob);
    EXPECT_EQ(tool()->cardText()->text(), "BOB");
    // The name is set on the card at once but starts out transparent and fades in, which is why
    // text and alpha are checked separately.
    EXPECT_EQ(tool()->cardText()->alpha(), 0);
    EXPECT_EQ(tool()->confetti()->numChildren(), 200);
    EXPECT_EQ(soundingFiles(), QStringList({"applause.mp3"}));
    advanceFrames(12);
    saveScreenshot("surprise-506-opened");
    // The confetti falls below the tool by now, and shows within it only.
    advanceFrames(8);
    EXPECT_TRUE(tool()->getFixedBounds().contains(tool()->confetti()->getBounds(tool())));

    // A second present does not open while the first fades.
    click(presentNamed(""));
    EXPECT_EQ(tool()->cardText()->text(), "BOB");
    advance(1500ms);
    // After the wait the present is hidden, the card is fully opaque and the 200 pieces of
    // confetti are removed.
    EXPECT_FALSE(bob->visible());
    EXPECT_EQ(tool()->cardText()->alpha(), 1);
    EXPECT_EQ(tool()->confetti()->numChildren(), 0);

    // Two commas in a row hide an empty card.
    click(presentNamed(""));
    EXPECT_EQ(tool()->cardText()->text(), "");
    // The lock is checked here as well as the text: it closes on the tap and opens again after the
    // wait, for an empty card too.
    EXPECT_FALSE(tool()->pakjesClickable());
    advance(1500ms);
    EXPECT_TRUE(tool()->pakjesClickable());
}

// Opens a short name, a very long one and a short one again. The first gives the reference size
// and middle line, the second must shrink around that middle, and the third shows that the
// shrinking does not stick.
TEST_F(Surprise, ALongNameIsSetSmallerToShowWholeOnTheCard)
{
    host = placeTool(506);
    const QString longName = "Maximiliane-Alexandra von Hohenstein-Weissenfels";
    typeNames("Bo, " + longName + ", Ed");
    click(findByText("Start"));
    hushSounds();
    const auto card = tool()->cardText();
    click(presentNamed("Bo"));
    const double fullSize = *card->getTextFormat().size;
    const double middle = card->y() + card->textHeight() / 2;
    advance(1600ms);
    // Presents of the rows in front may cover it.
    presentNamed("Ed")->setVisible(false);
    click(presentNamed(longName));
    EXPECT_EQ(card->text(), longName.toUpper());
    // The text field keeps a gutter on both sides of its text, so the measured text width alone
    // would understate the room needed.
    EXPECT_LE(card->textWidth() + 2 * TextField::GUTTER, card->width());
    EXPECT_NEAR(card->y() + card->textHeight() / 2, middle, 1);
    advance(1600ms);
    saveScreenshot("surprise-506-long-name");
    // The next name is set at the card's full size again.
    presentNamed("Ed")->setVisible(true);
    click(presentNamed("Ed"));
    EXPECT_EQ(card->getTextFormat().size, fullSize);
    EXPECT_NEAR(card->y() + card->textHeight() / 2, middle, 1);
}

// Walks through the questions the tool asks: an alert for missing names, then a confirmation
// before presents are laid out again and one before going back to the names. No must change
// nothing, Yes must act.
TEST_F(Surprise, AskingBeforeLayingOutAgainOrSettingNamesInTheTeachersLanguage)
{
    host = placeTool(506);
    typeNames("  \n ");
    click(findByText("Start"));
    EXPECT_EQ(tool()->page(), SurpriseDocClass_506::NAMES_PAGE);
    ASSERT_TRUE(findByText("Type at least one name")) << shownTexts().join("|").toStdString();
    click(findByText("OK"));
    EXPECT_FALSE(findByText("Type at least one name"));

    click(findByName("names"));
    // Four presses clear the four characters typed above: two spaces, a line break and a space.
    for (int count = 0; count < 4; ++count)
        key(Keyboard::BACKSPACE);
    type("Ann,Bob,Cem,Dan,Eva");
    click(findByText("Start"));
    ASSERT_EQ(tool()->names(), QStringList({"Ann", "Bob", "Cem", "Dan", "Eva"}));
    // The last present laid out lies in front of the others.
    const auto opened = tool()->presents().back();
    click(opened);
    advance(2s);
    EXPECT_FALSE(opened->visible());

    click(findByName("opnieuw"));
    ASSERT_TRUE(findByText("Lay out all the presents again?"));
    click(findByText("No"));
    // The opened present stays hidden after No, so the answer did not lay anything out.
    EXPECT_FALSE(opened->visible());
    click(findByName("opnieuw"));
    click(findByText("Yes"));
    ASSERT_EQ(tool()->presents().size(), 5u);
    for (const auto& present : tool()->presents())
        EXPECT_TRUE(present->visible());
    EXPECT_EQ(tool()->cardText()->text(), "");

    click(findByName("namenInstellen"));
    ASSERT_TRUE(findByText("Set the names again?"));
    click(findByText("Yes"));
    EXPECT_EQ(tool()->page(), SurpriseDocClass_506::NAMES_PAGE);
    EXPECT_TRUE(findByText("Ann,Bob,Cem,Dan,Eva"));
}

TEST_F(Surprise, SpeaksTheTeachersLanguage)
{
    // Set before the tool is placed, so that it is built in German. The start button is then found
    // by name, as its English text no longer applies.
    UserConfig::locale = "de_DE";
    host = placeTool(506);
    saveScreenshot("surprise-506-names-de");
    click(findByName("start"));
    ASSERT_TRUE(findByText("Gib mindestens einen Namen ein"));
    saveScreenshot("surprise-506-alert-de");
    click(findByText("OK"));
    typeNames("Anna, Ben, Clara, David, Emma, Finn");
    click(findByName("start"));
    click(findByName("namenInstellen"));
    ASSERT_TRUE(findByText("Namen neu eingeben?"));
    saveScreenshot("surprise-506-ask-de");
    click(findByText("Nein"));
    EXPECT_EQ(tool()->page(), SurpriseDocClass_506::PRESENTS_PAGE);
}

// What is saved is the typed text, not the page or the presents, so a reopened tool starts on the
// names page and lays the presents out afresh on Start.
TEST_F(Surprise, ReopensOnTheNamesPageWithTheTypedText)
{
    host = placeTool(506);
    typeNames("Ann, Bob");
    click(findByText("Start"));
    host = reopen(host);
    EXPECT_EQ(tool()->page(), SurpriseDocClass_506::NAMES_PAGE);
    EXPECT_EQ(tool()->saveState(), R"(<saveState><names array="Ann%2C%20Bob" /></saveState>)");
    click(findByText("Start"));
    EXPECT_EQ(tool()->presents().size(), 2u);
}

} // namespace
} // namespace vistrel
