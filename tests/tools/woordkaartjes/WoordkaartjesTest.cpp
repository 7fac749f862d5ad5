/*
 * Takes the word cards of tool 486 from typed text to cards on the page: splitting the text,
 * laying the cards in rows, scaling, colouring, removing, dragging, saving and resetting. Text
 * goes in through the introduction or the menu field, the core keeps the list of cards, and the
 * tests measure the cards' backs in the tool's own coordinates. In edit mode a click on a card
 * opens the one shared flyout; outside it a press starts a drag. The list order changes when a
 * card is dragged or removed, so tests hold on to a card before acting on it.
 */
#include "boardSupport/ToolTest.h"
#include "core/config/UserConfig.h"
#include "platform/text/TextField.h"
#include "tools/woordkaartjes/WoordKaart.h"
#include "tools/woordkaartjes/WoordkaartjesCore.h"
#include "tools/woordkaartjes/WoordkaartjesDocClass_486.h"
#include "widgets/ui/buttons/ZdButton.h"
#include "widgets/ui/choices/ZdCheckbox.h"
#include "widgets/ui/flyouts/ZdFlyoutArea.h"
#include "widgets/ui/info/ZdInfoBubble.h"
#include "widgets/ui/inputs/ZdInputField.h"

#include <QJsonArray>

namespace vistrel {
namespace {

using woordkaartjes::cardWords;
using woordkaartjes::WoordKaart;

// A run of spaces counts as one break, and a tab is no break, so "a\tb" stays on one card. Text of
// nothing but breaks gives no words.
TEST(WordCardWords, BreaksOnlyAtSpacesAndLineBreaksAndMakesNoEmptyCard)
{
    const struct {
        QString text;
        QStringList words;
    } cases[] = {
        {"De kat slaapt.", {"De", "kat", "slaapt."}},
        {"zon\rmaan\nster", {"zon", "maan", "ster"}},
        {"a\tb c", {"a\tb", "c"}},
        {"links" + QString(209, ' ') + "rechts", {"links", "rechts"}},
        {" \r  ", {}},
    };
    for (const auto& [text, words] : cases)
        EXPECT_EQ(cardWords(text), words) << text.toStdString();
}

class WordCards : public ToolTest {
protected:
    // Looked up from the host on each call, so after a reopen it is enough to assign the new host.
    Ref<WoordkaartjesDocClass_486> tool() const { return host->tool().as<WoordkaartjesDocClass_486>(); }
    std::vector<Ref<WoordKaart>> cards() const { return tool()->core()->cards(); }
    // A card's position is its centre, so edges and gaps have to be measured on its back. These
    // bounds include the card's scale.
    QRectF inTool(const Ref<WoordKaart>& card) const { return card->back()->getBounds(host->tool()); }
    QJsonObject state() const { return ToolAppBase::XMLtoJsonObject(Xml::parse(host->tool()->saveState())); }

    Ref<StageObjectTool> host;
};

TEST_F(WordCards, LaysTheWordsInRowsAndScalesEveryCardAboutItsCentre)
{
    host = placeTool(486);
    EXPECT_TRUE(tool()->introShown());
    saveScreenshot("woordkaartjes-486-intro");
    // White space alone makes no card.
    click(tool()->introText());
    type("   ");
    // The introduction must stay open, since closing it would leave an empty page without a word
    // to show.
    click(findByText("Make cards"));
    EXPECT_TRUE(tool()->introShown());
    EXPECT_TRUE(cards().empty());

    tool()->introText()->setText("De kat slaapt.");
    click(findByText("Make cards"));
    ASSERT_EQ(cards().size(), 3U);
    EXPECT_FALSE(tool()->introShown());
    EXPECT_EQ(tool()->introText()->text(), "");
    // Stands for the right edge of a card before the first one: 30 plus the gap of 10 puts the
    // first card at 40.
    double right = 30;
    for (const auto& card : cards()) {
        EXPECT_NEAR(inTool(card).left(), right + 10, 0.5);
        EXPECT_NEAR(inTool(card).top(), 60, 0.5);
        right = inTool(card).right();
    }
    saveScreenshot("woordkaartjes-486-cards");

    // Words from the menu bar go on from the last card, and a card that would pass 810 opens a row.
    tool()->menuText()->setText("Morgen gaan we met de hele klas naar het grote museum in de stad");
    click(findByText("Make cards"));
    EXPECT_EQ(tool()->menuText()->text(), "");
    const auto laid = cards();
    // Three cards were there and the sentence adds fourteen.
    ASSERT_EQ(laid.size(), 17U);
    bool wrapped = false;
    for (std::size_t index = 1; index < laid.size(); ++index) {
        const QRectF before = inTool(laid[index - 1]), now = inTool(laid[index]);
        EXPECT_LE(now.right(), 810.5);
        // A lower top edge marks the start of a row: it begins at 40 again, 30 below the card
        // before it. Otherwise the card follows with the gap of 10.
        if (now.top() > before.top()) {
            wrapped = true;
            EXPECT_NEAR(now.left(), 40, 0.5);
            EXPECT_NEAR(now.top(), before.bottom() + 30, 0.5);
        } else {
            EXPECT_NEAR(now.left(), before.right() + 10, 0.5);
        }
    }
    // Without this the row checks above could pass with all cards in one row and never run.
    EXPECT_TRUE(wrapped);

    // Kept to show that scaling leaves the centre where it was, and so does not push the cards
    // across the page.
    const QPointF centre = laid[0]->position();
    for (int step = 0; step < 12; ++step)
        click(findByName("smaller"));
    EXPECT_NEAR(tool()->core()->kaartScale(), 0.2, 1e-9);
    EXPECT_EQ(laid[0]->position(), centre);
    EXPECT_NEAR(laid[0]->scaleX(), 0.2, 1e-9);
    for (int step = 0; step < 20; ++step)
        click(findByName("larger"));
    // Twenty presses from 0.2 up to 2.2 come to 0.1 a press on average.
    EXPECT_NEAR(tool()->core()->kaartScale(), 2.2, 1e-9);
}

TEST_F(WordCards, TheZoomButtonsShowTheirSignsInTheirMiddle)
{
    host = placeTool(486);
    tool()->introText()->setText("zon");
    click(findByText("Make cards"));
    for (const char* name : {"smaller", "larger"}) {
        const auto button = findByName(name).as<ZdButton>();
        ASSERT_TRUE(button) << name;
        // The sign is the button's last child, which is drawn on top. Its bounds are taken in the
        // button's coordinates, so its centre can be compared with half the width and height.
        const QRectF sign = button->getChildAt(button->numChildren() - 1)->getBounds(button);
        EXPECT_NEAR(sign.center().x(), button->buttonWidth() / 2, 1) << name;
        EXPECT_NEAR(sign.center().y(), button->buttonHeight() / 2, 1) << name;
    }
}

TEST_F(WordCards, EditModeColoursAndRemovesAndAPressOnThePageEndsIt)
{
    host = placeTool(486);
    tool()->introText()->setText("een twee drie");
    click(findByText("Make cards"));
    const auto bubble = tool()->helpBubble();
    click(tool()->editModeCheckbox);
    EXPECT_TRUE(tool()->core()->bewerkActive());
    EXPECT_TRUE(bubble->visible());
    EXPECT_NEAR(bubble->shiftX(), -50, 1e-9);
    saveScreenshot("woordkaartjes-486-edit");

    // Held on its own because the card leaves the list when it is removed below.
    const auto second = cards()[1];
    click(second->back());
    const auto flyout = tool()->core()->settingsFlyout();
    EXPECT_TRUE(flyout->visible());
    saveScreenshot("woordkaartjes-486-flyout");
    click(flyout->find<DisplayObject>("color4"));
    // The card's own value and the picture on its back have to change together, as the first is
    // what gets saved and the second is what is seen.
    EXPECT_EQ(second->frame(), 4);
    EXPECT_EQ(second->back()->currentFrame(), 4);
    click(flyout->find<DisplayObject>("removeMe"));
    EXPECT_EQ(cards().size(), 2U);
    // The flyout belonged to the removed card, so it has to close along with it.
    EXPECT_FALSE(flyout->visible());

    // The bubble fades after six seconds, and a later switch-on does not bring it back.
    advance(6s);
    // At six seconds the fade is only starting, so the bubble is still there; 2.5 seconds later it
    // is gone.
    EXPECT_TRUE(bubble->visible());
    advance(2500ms);
    EXPECT_FALSE(bubble->visible());
    // The fade's transparency is undone once the bubble is hidden, so that it would not be
    // invisible if shown again.
    EXPECT_EQ(bubble->alpha(), 1);

    // A spot well below the single row of cards, so that the press lands on the page and not on a
    // card.
    click(host->tool()->localToGlobal(QPointF(700, 420)));
    EXPECT_FALSE(tool()->core()->bewerkActive());
    EXPECT_FALSE(tool()->editModeCheckbox->selected());
    click(tool()->editModeCheckbox);
    EXPECT_TRUE(tool()->core()->bewerkActive());
    EXPECT_FALSE(bubble->visible());

    // Without edit mode a card is dragged, in its shadow, and comes to the top.
    click(tool()->editModeCheckbox);
    const auto first = cards()[0];
    const QPointF from = centerOf(first->back());
    press(from);
    // The shadow is the card's one filter, and the release has to take it off again.
    EXPECT_EQ(first->filters().size(), 1U);
    moveTo(from + QPointF(60, 200));
    release(from + QPointF(60, 200));
    EXPECT_TRUE(first->filters().empty());
    EXPECT_EQ(first->itemState, WoordKaart::ITEMDROPPED);
    // Dragging moves the card to the end of the list, which is also the top of the pile, so
    // cards()[0] is now another card.
    EXPECT_EQ(cards().back(), first);
    EXPECT_NEAR(centerOf(first->back()).y(), from.y() + 200, 2);
}

TEST_F(WordCards, ACardsFlyoutStaysInTheToolAndPointsAtTheCard)
{
    host = placeTool(486);
    tool()->introText()->setText("een twee drie vier");
    click(findByText("Make cards"));
    click(tool()->editModeCheckbox);
    const auto flyout = tool()->core()->settingsFlyout();
    const auto tail = flyout->find<DisplayObject>("tail");
    ASSERT_TRUE(tail);
    // The first card of the first row, at the top left; one at the right edge; one low in the middle.
    cards()[1]->setPosition(830, 250);
    cards()[2]->setPosition(425, 420);
    // One copy for the whole loop, so that an index keeps meaning the same card even if the list
    // changes.
    const auto all = cards();
    for (int index = 0; index < 3; ++index) {
        const auto& card = all.at(std::size_t(index));
        click(card->back());
        ASSERT_TRUE(flyout->visible());
        const QRectF bounds = flyout->getBounds(host->tool());
        EXPECT_TRUE(QRectF(0, 0, 850, 535).contains(bounds)) << index;
        // The tail lies inside the flyout, so its tip goes by way of the stage into the tool's
        // coordinates before it is compared with the card.
        const QPointF tip = host->tool()->globalToLocal(tail->localToGlobal({0, -2}));
        // The tip follows the card's centre but stays 22 from either side of the 850 wide tool:
        // for the card at 830 it stops at 828, and for the one at 425 it points straight at it.
        EXPECT_NEAR(tip.x(), std::clamp(card->x(), 22.0, 828.0), 1) << index;
        const QRectF box = inTool(card);
        // The flyout opens above or below the card, depending on the room, so its tip may touch
        // either the top or the bottom edge.
        EXPECT_TRUE(std::abs(tip.y() - box.top()) < 3 || std::abs(tip.y() - box.bottom()) < 3)
            << index << " " << tip.y();
        saveScreenshot(QString("woordkaartjes-486-flyout-%1").arg(index));
        // The colours and the remove button lie inside the box, wherever it opens.
        for (const char* name : {"color1", "removeMe"})
            EXPECT_TRUE(bounds.contains(flyout->find<DisplayObject>(name)->getBounds(host->tool())));
    }
}

TEST_F(WordCards, ACardLetGoOffThePageGoesBackWhereItWasPickedUp)
{
    host = placeTool(486);
    tool()->introText()->setText("De kat");
    click(findByText("Make cards"));
    ASSERT_EQ(cards().size(), 2U);
    const auto card = cards()[0];
    // Read before any drag. Both drags in the loop have to end here, so the second also shows that
    // the first left nothing behind.
    const QPointF picked = card->position();
    const QRectF page = *ZdFlyoutArea::pageOnStage();
    // Just past two opposite corners, so that each of the four sides is crossed once.
    for (const QPointF off : {page.topLeft() - QPointF(20, 20), page.bottomRight() + QPointF(20, 20)}) {
        drag(centerOf(card->back()), off);
        // Gives the card time to travel back before its place is compared.
        advance(0.5s);
        EXPECT_EQ(card->position(), picked) << off.x();
    }
    const QPointF onPage = page.center() + QPointF(0, 100);
    drag(centerOf(card->back()), onPage);
    advance(0.5s);
    EXPECT_NEAR(card->localToGlobal({}).y(), onPage.y(), 1) << "anywhere on the page it stays";
}

TEST_F(WordCards, ACardsColourOutsideTheFiveOpensAsTheNearestOne)
{
    // Too low and not a number both open as 1, too high as 5. A fraction is cut off, not rounded:
    // 4.7 opens as 4.
    const std::vector<std::pair<QJsonValue, int>> frames{{-3, 1}, {1e12, 5}, {-1e12, 1}, {"rood", 1}, {4.7, 4}};
    QJsonArray saved;
    for (const auto& [frame, shown] : frames)
        saved.append(QJsonObject{{"x", 300}, {"y", 200}, {"frame", frame}, {"text", "vis"}});
    host = onceReady(readTool(486, QJsonObject{{"wordCards", QJsonObject{{"scale", 1}, {"cards", saved}}}}));
    ASSERT_EQ(cards().size(), frames.size());
    for (std::size_t each = 0; each < frames.size(); ++each)
        EXPECT_EQ(cards()[each]->frame(), frames[each].second) << each;
}

TEST_F(WordCards, ReopensItsCardsKeepsOtherKeysAndAddsWordsAtTheFirstRow)
{
    // The first entry is sound, the second has a colour out of range and the third has nothing but
    // spaces for a text, so it makes no card and its wild position does no harm.
    const QJsonObject saved{
        {"wordCards",
         QJsonObject{{"scale", 1.5},
                     {"cards", QJsonArray{QJsonObject{{"x", 300}, {"y", 200}, {"frame", 3}, {"text", "vis"}},
                                          QJsonObject{{"x", 500}, {"y", 120}, {"frame", 99}, {"text", "boot"}},
                                          QJsonObject{{"x", 1e12}, {"y", "zee"}, {"frame", 2}, {"text", "  "}}}}}},
        {"teacherNote", "groep 3"}};
    host = onceReady(readTool(486, saved));
    ASSERT_EQ(cards().size(), 2U);
    EXPECT_FALSE(tool()->introShown());
    EXPECT_EQ(cards()[0]->value(), "vis");
    EXPECT_EQ(cards()[0]->position(), QPointF(300, 200));
    EXPECT_EQ(cards()[0]->frame(), 3);
    // Frame 99 is brought back to the last colour, 5.
    EXPECT_EQ(cards()[1]->frame(), 5);
    EXPECT_NEAR(cards()[1]->scaleX(), 1.5, 1e-9);

    // Words added after a reopen start at the first row, as in a new tool.
    tool()->menuText()->setText("net");
    click(findByText("Make cards"));
    ASSERT_EQ(cards().size(), 3U);
    // The new card is laid as if the page were empty, whatever the places of the cards that were
    // read.
    EXPECT_NEAR(inTool(cards()[2]).top(), 60, 0.5);
    EXPECT_NEAR(inTool(cards()[2]).left(), 40, 0.5);

    host = reopen(host);
    const QJsonObject reread = state();
    // A key the tool does not know has to survive being read and saved again.
    EXPECT_EQ(reread["teacherNote"], "groep 3");
    const QJsonArray entries = reread["wordCards"]["cards"].toArray();
    ASSERT_EQ(entries.size(), 3);
    EXPECT_EQ(entries[0]["text"], "vis");
    // The bounded value is what gets saved, not the 99 that was read.
    EXPECT_EQ(entries[1]["frame"], 5);
    EXPECT_EQ(entries[2]["text"], "net");
    EXPECT_EQ(reread["wordCards"]["scale"], 1.5);

    // Its cards cleared by a reset, it reopens in the card view with no cards; a state without cards shows the
    // introduction.
    click(findByText("Start again"));
    // With three cards on the page the reset asks first, so it needs this answer.
    click(findByText("Yes"));
    EXPECT_TRUE(tool()->introShown());
    host = reopen(host);
    // An empty list of cards differs from a state without one: the first is a tool that was in
    // use, the second a new tool.
    EXPECT_FALSE(tool()->introShown());
    EXPECT_EQ(cards().size(), 0U);
    host->destroy();
    host = onceReady(readTool(486, QJsonObject{{"teacherNote", "groep 3"}}));
    EXPECT_TRUE(tool()->introShown());
    host->destroy();
    // A state that holds no JSON shows the introduction, and the lesson keeps it as it was.
    const QString broken = R"(<saveState><savedData data="{" /></saveState>)";
    host = onceReady(readTool(486, broken));
    EXPECT_TRUE(tool()->introShown());
    // The state is nested inside the lesson's XML, so it has to be looked for in its escaped form.
    EXPECT_TRUE(host->saveXML().contains(escape(broken)));
}

TEST_F(WordCards, AResetAsksOnlyFromThreeCardsOn)
{
    // Set before the tool is placed, so that its buttons come up with the German labels looked for
    // below.
    UserConfig::locale = "de_DE";
    host = placeTool(486);
    saveScreenshot("woordkaartjes-486-de");
    tool()->introText()->setText("Hund Katze");
    click(findByText("Karten machen"));
    click(findByText("Neu anfangen"));
    // Two cards go at once, without a question.
    EXPECT_TRUE(cards().empty());
    EXPECT_TRUE(tool()->introShown());

    tool()->introText()->setText("Hund Katze Maus");
    click(findByText("Karten machen"));
    click(findByText("Neu anfangen"));
    ASSERT_TRUE(findByText("Alle Karten entfernen?"));
    saveScreenshot("woordkaartjes-486-reset-de");
    click(findByText("Nein"));
    // No leaves cards and view as they were, and the reset can be asked for again.
    EXPECT_EQ(cards().size(), 3U);
    EXPECT_FALSE(tool()->introShown());
    click(findByText("Neu anfangen"));
    click(findByText("Ja"));
    EXPECT_TRUE(cards().empty());
    EXPECT_TRUE(tool()->introShown());
}

} // namespace
} // namespace vistrel
