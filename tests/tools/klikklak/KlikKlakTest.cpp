#include "boardSupport/ToolTest.h"
#include "core/config/UserConfig.h"
#include "platform/media/Sound.h"
#include "platform/text/TextField.h"
#include "tools/klikklak/KlikKlakDocClass_531.h"
#include "tools/klikklak/KlikklakWoordKaart.h"
#include "tools/klikklak/KlikklakWoordKaartCore.h"
#include "tools/klikklak/LetterRing.h"
#include "widgets/ui/buttons/ZdButton.h"
#include "widgets/ui/choices/ZdCheckbox.h"
#include "widgets/ui/flyouts/ZdFlyoutArea.h"
#include "widgets/ui/info/ZdInfoDialog.h"
#include "widgets/ui/inputs/ZdInputField.h"

#include <QJsonArray>

namespace vistrel {
namespace {

using klikklak::KlikklakWoordKaart;
using klikklak::LetterRing;

TEST(LetterRing, KeepsTheShownItemWhileItIsOnAndElseTakesTheNextOne)
{
    LetterRing ring({"", "a", "b", "c", "d"});
    ring.next();
    EXPECT_EQ(ring.shown(), "a");
    ring.previous();
    ring.previous();
    EXPECT_EQ(ring.shown(), "d");
    ring.setOn(1, false);
    ring.setOn(2, false);
    EXPECT_EQ(ring.shown(), "d");
    EXPECT_EQ(ring.position(), 2);
    ring.setOn(4, false);
    EXPECT_EQ(ring.shown(), "");
    ring.setOn(2, true);
    EXPECT_EQ(ring.items(), QStringList({"", "b", "c"}));
    EXPECT_EQ(ring.shown(), "");

    // All off shows a space; all on again shows what showed before.
    ring.next();
    ring.setAll(false);
    EXPECT_TRUE(ring.empty());
    EXPECT_EQ(ring.shown(), " ");
    ring.setAll(true);
    EXPECT_EQ(ring.shown(), "b");

    // A saved position lies within its list, and unknown items are left out.
    ring.restore({"c", "x", "d"}, 9);
    EXPECT_EQ(ring.items(), QStringList({"c", "d"}));
    EXPECT_EQ(ring.shown(), "d");
    // The position counts in the saved list; an item that the ring lacks shows its first one.
    ring.restore({"x", "b", "d"}, 1);
    EXPECT_EQ(ring.shown(), "b");
    ring.restore({"x", "b", "d"}, -2);
    EXPECT_EQ(ring.shown(), "b");
    ring.restore({}, 3);
    EXPECT_EQ(ring.shown(), " ");
}

class KlikKlak : public ToolTest {
protected:
    Ref<KlikKlakDocClass_531> tool() const { return host->tool().as<KlikKlakDocClass_531>(); }
    void waitUntilBuilt()
    {
        ASSERT_TRUE(waitFor([&] { return tool()->built(); }));
    }
    std::vector<Ref<KlikklakWoordKaart>> cards() const { return tool()->wordCards()->cards(); }
    QRectF inTool(const Ref<DisplayObject>& object) const { return object->getBounds(host->tool()); }
    Ref<ZdButton> closeButtonOf(const Ref<ZdFlyoutArea>& flyout) const
    {
        for (const auto& button : findAll<ZdButton>()) {
            bool inTitle = false;
            for (Ref<DisplayObject> above = button; above; above = above->parent()) {
                if (above == flyout->contentContainer())
                    break;
                inTitle = inTitle || above == flyout;
            }
            if (inTitle)
                return button;
        }
        return {};
    }
    QJsonObject state() const { return ToolAppBase::XMLtoJsonObject(Xml::parse(host->tool()->saveState())); }

    Ref<StageObjectTool> host;
};

TEST_F(KlikKlak, TurnsTheSheetsOfEachRingAndMakesWordCardsBelowTheBook)
{
    UserConfig::locale = "nl_NL";
    host = placeTool(531);
    EXPECT_TRUE(tool()->loadingDialog() && tool()->loadingDialog()->visible() || tool()->built());
    waitUntilBuilt();
    EXPECT_FALSE(tool()->loadingDialog()->visible());
    for (int index = 0; index < 3; ++index)
        EXPECT_EQ(tool()->cardText(index)->text(), "a");
    // Each ring turns its blank sheet away when built.
    ASSERT_EQ(tool()->sheets()->numChildren(), 3);
    advance(400ms);
    const auto sheet = tool()->sheets()->getChildAt(0).as<Sprite>()->getChildAt(0);
    EXPECT_LT(sheet->rotationX(), -40);
    EXPECT_LT(sheet->alpha(), 1);
    advance(1s);
    EXPECT_EQ(tool()->sheets()->numChildren(), 0);

    // A letter card says its letter, from the locale's spoken file.
    click(tool()->card(1));
    QStringList sounding;
    for (const auto& channel : SoundChannel::active())
        sounding.append(channel->sound()->url().section('/', -3));
    EXPECT_EQ(sounding, QStringList({"assets/nl_NL/a.mp3"}));

    click(tool()->nextButton(0));
    click(tool()->nextButton(0));
    EXPECT_EQ(tool()->cardText(0)->text(), "c");
    EXPECT_EQ(tool()->sheets()->numChildren(), 2);
    click(tool()->previousButton(2));
    click(tool()->previousButton(2));
    advance(100ms);
    saveScreenshot("klikklak-531-turning");
    advance(1s);
    EXPECT_EQ(tool()->cardText(2)->text(), "ie");
    EXPECT_EQ(tool()->ring(2).position(), 38);

    click(findByName("toWordCard"));
    ASSERT_EQ(cards().size(), 1U);
    EXPECT_EQ(cards()[0]->value(), "caie");
    EXPECT_NEAR(inTool(cards()[0]->back()).left(), 10, 0.5);
    EXPECT_NEAR(inTool(cards()[0]->back()).top(), 330, 1);
    // Its line of text stands in the middle of the card, not low on it.
    const auto word = cards()[0]->input()->textField();
    const double lineMiddle = word->getBounds(cards()[0]).top() + TextField::GUTTER + word->textHeight() / 2;
    EXPECT_NEAR(lineMiddle, cards()[0]->back()->getBounds(cards()[0]).center().y(), 2);
    // A narrower card after a wider one stands 10 right of it, and rows stay in the band below the book.
    for (int card = 0; card < 14; ++card)
        click(findByName("newCard"));
    const auto laid = cards();
    for (std::size_t index = 1; index < laid.size(); ++index) {
        const QRectF before = inTool(laid[index - 1]->back()), now = inTool(laid[index]->back());
        if (now.top() > before.top() + 1)
            EXPECT_NEAR(now.top(), before.bottom() + 30, 1);
        else
            EXPECT_NEAR(now.left(), before.right() + 10, 1);
        EXPECT_GT(now.top(), 320);
    }
    saveScreenshot("klikklak-531-cards");

    // A tap opens a card for typing; emptied, it goes at the next press elsewhere.
    const auto first = cards()[0];
    click(first->back());
    EXPECT_TRUE(first->editing());
    EXPECT_TRUE(tool()->wordCards()->settingsFlyout()->visible());
    saveScreenshot("klikklak-531-editing");
    click(tool()->wordCards()->settingsFlyout()->contentContainer()->find<DisplayObject>("color4"));
    EXPECT_EQ(first->frame(), 4);
    // The flyout's rim is part of it: a press there leaves the typing open.
    click(tool()->wordCards()->settingsFlyout()->contentContainer()->localToGlobal(QPointF(-3, 10)));
    EXPECT_TRUE(first->editing());
    first->input()->setText("");
    click(host->tool()->localToGlobal(QPointF(830, 80)));
    EXPECT_FALSE(first->parent());
    EXPECT_EQ(state()["wordCards"].toObject()["cards"].toArray().size(), 14);

    // A drag of 20 or more moves a card without opening it.
    const auto second = cards()[0];
    const QPointF from = centerOf(second->back());
    drag(from, from + QPointF(0, 60));
    EXPECT_FALSE(second->editing());
    EXPECT_EQ(second->itemState, KlikklakWoordKaart::ITEMDROPPED);
    EXPECT_TRUE(second->filters().empty());
}

TEST_F(KlikKlak, AWordCardLetGoOffThePageGoesBackWhereItWasPickedUp)
{
    host = placeTool(531);
    waitUntilBuilt();
    click(findByName("toWordCard"));
    ASSERT_EQ(cards().size(), 1U);
    const auto card = cards()[0];
    const QPointF picked = card->position();
    const QRectF page = *ZdFlyoutArea::pageOnStage();
    for (const QPointF off : {page.topLeft() - QPointF(20, 20), page.bottomRight() + QPointF(20, 20),
                              QPointF(page.center().x(), page.bottom() + 5)}) {
        drag(centerOf(card->back()), off);
        advance(0.5s);
        EXPECT_EQ(card->itemState, KlikklakWoordKaart::ITEMDROPPED) << "a bar's release lets go of it";
        EXPECT_EQ(card->position(), picked) << off.x() << " " << off.y();
        EXPECT_FALSE(card->editing());
    }
    // Let go outside the window, the release goes to the stage itself.
    const QPointF grip = centerOf(card->back());
    press(grip);
    moveTo(grip + QPointF(0, 40));
    release(QPointF(-30, page.center().y()));
    advance(0.5s);
    EXPECT_EQ(card->itemState, KlikklakWoordKaart::ITEMDROPPED) << "let go outside the window";
    EXPECT_EQ(card->position(), picked) << "let go outside the window";
    const QPointF onPage = page.center() + QPointF(0, 100);
    drag(centerOf(card->back()), onPage);
    advance(0.5s);
    EXPECT_NEAR(centerOf(card->back()).y(), onPage.y(), 1) << "anywhere on the page it stays";
    click(card->back());
    EXPECT_TRUE(card->editing()) << "a tap still opens it";
}

TEST_F(KlikKlak, ChoosesTheLettersOfARingAndKeepsThemAndItsPlaceWhenReopened)
{
    UserConfig::locale = "nl_NL";
    host = placeTool(531);
    waitUntilBuilt();
    advance(2s);
    click(tool()->selectorButton(0));
    EXPECT_TRUE(tool()->letterFlyout(0)->visible());
    // It hangs below the book and leaves every card and button of the book uncovered.
    const QRectF flyout = inTool(tool()->letterFlyout(0));
    for (int index = 0; index < 3; ++index)
        for (const Ref<DisplayObject>& part :
             std::initializer_list<Ref<DisplayObject>>{tool()->card(index), tool()->previousButton(index),
                                                       tool()->nextButton(index), tool()->selectorButton(index)})
            EXPECT_FALSE(flyout.intersects(inTool(part))) << index;
    EXPECT_GT(flyout.top(), inTool(tool()->selectorButton(0)).bottom());
    // The first ring's chooser lies within the tool's width, not past its left edge.
    EXPECT_GE(flyout.left(), -0.5);
    EXPECT_LE(flyout.right(), host->tool()->getFixedBounds().right() + 0.5);
    click(tool()->selectorButton(1));
    EXPECT_FALSE(tool()->letterFlyout(0)->visible());
    EXPECT_TRUE(tool()->letterFlyout(1)->visible());
    const auto box = tool()->letterBox(1, 2);
    EXPECT_NEAR(tool()->letterBox(1, 1)->x() - tool()->letterBox(1, 0)->x(), 49, 0.01);
    EXPECT_NEAR(tool()->letterBox(1, 9)->y() - tool()->letterBox(1, 0)->y(), 31, 0.01);
    saveScreenshot("klikklak-531-letters");
    click(findByText("Alles uit"));
    EXPECT_EQ(tool()->cardText(1)->text(), " ");
    EXPECT_FALSE(box->selected());
    EXPECT_FALSE(tool()->nextButton(1)->buttonEnabled());
    EXPECT_FALSE(tool()->previousButton(1)->buttonEnabled());
    click(box);
    EXPECT_TRUE(tool()->nextButton(1)->buttonEnabled());
    EXPECT_TRUE(tool()->ring(1).isOn(2));
    // The empty face stays until the ring is stepped, and adds nothing to a word card.
    EXPECT_EQ(tool()->cardText(1)->text(), " ");
    click(findByName("toWordCard"));
    ASSERT_FALSE(cards().empty());
    EXPECT_EQ(cards().back()->value(), tool()->cardText(0)->text() + tool()->cardText(2)->text());
    click(tool()->nextButton(1));
    EXPECT_EQ(tool()->cardText(1)->text(), "b");
    advance(1100ms);
    click(findByText("Alles aan"));
    EXPECT_EQ(tool()->cardText(1)->text(), "b");
    // Switching the shown letter off moves the ring to the next one on.
    click(box);
    EXPECT_EQ(tool()->cardText(1)->text(), "c");

    click(closeButtonOf(tool()->letterFlyout(1)));
    EXPECT_FALSE(tool()->letterFlyout(1)->visible());
    // Shrinking the book closes an open chooser with it.
    click(tool()->selectorButton(2));
    click(findByName("shrink"));
    EXPECT_FALSE(tool()->letterFlyout(2)->visible());
    advance(1100ms);
    EXPECT_NEAR(tool()->book()->scaleX(), 0.2, 1e-9);
    saveScreenshot("klikklak-531-shrunk");
    host = reopen(host);
    waitUntilBuilt();
    advance(1100ms);
    EXPECT_NEAR(tool()->book()->scaleX(), 0.2, 1e-9);
    EXPECT_EQ(tool()->cardText(1)->text(), "c");
    EXPECT_FALSE(tool()->letterBox(1, 2)->selected());
    EXPECT_TRUE(tool()->letterBox(1, 3)->selected());
    click(tool()->book());
    advance(1100ms);
    EXPECT_NEAR(tool()->book()->scaleX(), 1, 1e-9);

    // Saved positions are bounded into their lists.
    host->destroy();
    host = onceReady(readTool(
        531, QJsonObject{{"itemArray", QJsonArray{"", "a", "b", "zz"}},
                         {"cardItemArray", QJsonArray{QJsonArray{"", "a"}, QJsonArray{"zz", "a", "b"}, QJsonArray{}}},
                         {"currentCardItem", QJsonArray{40, 1, 2}},
                         {"wordCards", QJsonObject{}}}));
    waitUntilBuilt();
    EXPECT_EQ(tool()->cardText(0)->text(), "a");
    EXPECT_EQ(tool()->cardText(1)->text(), "a");
    EXPECT_EQ(tool()->cardText(2)->text(), " ");
    // A state without ticks leaves every box ticked, whatever its rings hold.
    for (int index = 0; index < 3; ++index)
        for (int item = 0; item < tool()->ring(index).full().size(); ++item)
            EXPECT_TRUE(tool()->letterBox(index, item)->selected()) << index << " " << item;
    EXPECT_FALSE(tool()->ring(0).isOn(2));

    // A state that holds no JSON starts the rings fresh, and the lesson keeps it as it was.
    host->destroy();
    const QString broken = R"(<saveState><savedData data="{" /></saveState>)";
    host = onceReady(readTool(531, broken));
    waitUntilBuilt();
    EXPECT_EQ(tool()->cardText(0)->text(), "a");
    EXPECT_TRUE(host->saveXML().contains(escape(broken)));
}

TEST_F(KlikKlak, ShowsItsLettersInGerman)
{
    UserConfig::locale = "de_DE";
    host = placeTool(531);
    waitUntilBuilt();
    advance(2s);
    click(tool()->nextButton(1));
    constexpr double LETTER_FIELD = 80;
    // Back from "a" past the blank, "ie", "eu", "au", "ei" and "ch" to "sch".
    for (int step = 0; step < 7; ++step)
        click(tool()->previousButton(0));
    advance(100ms);
    // The turning sheet shows "sch" whole as well.
    const auto turning = tool()->sheets()->getChildAt(tool()->sheets()->numChildren() - 1).as<Sprite>();
    const auto sheet = turning->getChildAt(0).as<Sprite>();
    const auto sheetText = sheet->getChildAt(sheet->numChildren() - 1).as<TextField>();
    ASSERT_TRUE(sheetText);
    EXPECT_EQ(sheetText->text(), "sch");
    EXPECT_LE(sheetText->textWidth() + 2 * TextField::GUTTER, LETTER_FIELD);
    advance(2s);
    saveScreenshot("klikklak-531-de");
    // "sch" is wider than a card's field: it is set smaller, whole on its card, on the baseline of the others.
    const auto baseline = [&](int index) {
        const auto field = tool()->cardText(index);
        return field->y() + field->getLineMetrics(0).ascent * field->scaleY();
    };
    ASSERT_EQ(tool()->cardText(0)->text(), "sch");
    ASSERT_EQ(tool()->cardText(1)->text(), "b");
    EXPECT_LE(tool()->cardText(0)->textWidth() + 2 * TextField::GUTTER, LETTER_FIELD);
    EXPECT_NEAR(baseline(0), baseline(1), 1);
    // It stands clear of the card's arrows.
    const auto letters = tool()->cardText(0);
    const double right =
        letters->parent()->x() + letters->x() + (letters->width() + letters->textWidth() * letters->scaleX()) / 2;
    EXPECT_LE(right, tool()->nextButton(0)->x()) << "the item runs under the card's arrows";
    EXPECT_EQ(tool()->cardText(1)->defaultTextFormat().size.value_or(0), 55);
    // The letters button shows its sign in its middle.
    const auto selector = tool()->selectorButton(2);
    const QRectF sign = selector->getChildAt(selector->numChildren() - 1)->getBounds(selector);
    EXPECT_NEAR(sign.center().x(), selector->buttonWidth() / 2, 1);
    EXPECT_NEAR(sign.center().y(), selector->buttonWidth() / 2, 1);
    click(tool()->selectorButton(2));
    saveScreenshot("klikklak-531-letters-de");
    EXPECT_TRUE(findByText("Alle aus"));
    // A label as long as "sch" still leaves room before the next box of its row.
    for (int item = 0; item + 1 < tool()->ring(2).full().size(); ++item) {
        const auto box = tool()->letterBox(2, item), next = tool()->letterBox(2, item + 1);
        if (!box->textField() || next->y() != box->y())
            continue;
        const double end = box->x() + box->textField()->x() + TextField::GUTTER + box->textField()->textWidth();
        EXPECT_LE(end, next->x() - 4) << box->label().toStdString();
    }
}

class KlikKlakOnATablet : public KlikKlak {
protected:
    void SetUp() override { startBoard({.variant = Variant::Tablet}); }
};

TEST_F(KlikKlakOnATablet, ATappedWordCardTakesTheTyping)
{
    UserConfig::locale = "en_GB";
    host = placeTool(531);
    waitUntilBuilt();
    advance(2s);
    click(findByName("newCard"));
    ASSERT_EQ(cards().size(), 1U);
    click(cards()[0]->back());
    ASSERT_TRUE(cards()[0]->editing());
    EXPECT_TRUE(cards()[0]->input()->textField()->hasFocus());
    saveScreenshot("klikklak-531-tablet");
}

} // namespace
} // namespace vistrel
