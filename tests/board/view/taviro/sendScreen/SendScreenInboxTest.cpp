/*
 * Drives the inbox panel with pointer events and clock steps, and checks where its cards end up,
 * how they look, what is saved and how the panel resizes and is drawn on. Cards usually enter the
 * row through arrive and reach the view by a click or by moveToView; the clock is then advanced so
 * that animations end before positions are read. arrive works on the fixture's inbox member, so a
 * test with a second panel swaps that member or adds cards to the panel directly. TearDown
 * destroys only the member, which is why such tests destroy their extra panels themselves.
 */
#include "InboxFixture.h"
#include "board/view/taviro/sendScreen/SendScreenDrawItems.h"
#include "core/style/BaseStyles.h"
#include "platform/data/Xml.h"
#include "widgets/ui/bars/ZdBarGroup.h"
#include "widgets/ui/buttons/ZdButton.h"
#include "widgets/ui/pickers/ZdBrushSize.h"
#include "widgets/ui/scrolling/ThinScrollBar.h"
#include "widgets/ui/scrolling/ZdThrowScroll.h"

#include <QRegularExpression>

namespace vistrel::test {
namespace {

using testing::ElementsAre;

TEST_F(InboxTest, TakesTheSizesOfItsModeAndPutsTheNewestScreenFirst)
{
    EXPECT_EQ(inbox->viewSize(), QSizeF(749, 383));
    EXPECT_EQ(inbox->sizes().cell, QSizeF(96, 54));
    arrive("Ann");
    const auto bo = arrive("Bo");
    EXPECT_THAT(namesIn(inbox->inboxContainer()), ElementsAre("Bo", "Ann"));
    EXPECT_DOUBLE_EQ(bo->scaleX(), SendScreenResultsInbox::ITEM_SCALE);
    // The width beyond the cell's 96 is 8 units of the card's own space, shrunk by the same
    // ITEM_SCALE as the card.
    EXPECT_NEAR(bo->getBounds(inbox).width(), 96 + 8 * SendScreenResultsInbox::ITEM_SCALE, 0.5);
    EXPECT_EQ(bo->sessionID(), "s-Bo");

    auto square = makeInbox("43");
    EXPECT_EQ(square->viewSize(), QSizeF(1004, 600));
    EXPECT_EQ(square->sizes().cell, QSizeF(96, 72));
    // Its cards in the row are as high as its pages: 768 units, at the row's scale.
    const auto wide = inbox;
    // arrive adds to the inbox member, so the square panel takes its place while Cy and Di come
    // in. The wide panel has to be put back afterwards, because TearDown destroys whatever the
    // member holds and the square one is already destroyed at the end of this test.
    inbox = square;
    for (const char* name : {"Cy", "Di"})
        arrive(name);
    inbox = wide;
    for (const auto& item : square->inboxContainer()->items())
        EXPECT_NEAR(item->getBounds(square->inboxContainer()).height(), 72 + 8 * SendScreenResultsInbox::ITEM_SCALE,
                    0.5);
    // Two cards with the same top edge lie side by side in one row and are not stacked.
    const auto items = square->inboxContainer()->items();
    ASSERT_EQ(items.size(), 2u);
    EXPECT_NEAR(items.at(1)->getBounds(square->inboxContainer()).top() -
                    items.at(0)->getBounds(square->inboxContainer()).top(),
                0, 0.5);
    square->destroy();
}

TEST_F(InboxTest, LaysOutOneToFourCardsAndAFifthPushesTheOldestIntoTheRow)
{
    std::vector<Ref<ZdDraggableScreenShot>> cards;
    for (const char* name : {"A", "B", "C", "D", "E"})
        cards.push_back(arrive(name));
    const auto view = inbox->viewContainer();
    // Measured afresh after each click and in the view's own coordinates, in the order of items().
    const auto boxes = [&] {
        std::vector<QRectF> shown;
        for (const auto& item : view->items())
            shown.push_back(item->getBounds(view));
        return shown;
    };
    // One alone, two side by side, three with the third centred below, four two by two.
    for (int count = 1; count <= 4; ++count) {
        SCOPED_TRACE(count);
        // A click on a row card sends it to the view, so the third pass clicks C and expects three
        // boxes. The centre is looked up at the moment of the click, wherever the row has put the
        // card by then.
        click(centreOf(cards.at(count - 1)));
        advance(1s);
        const auto shown = boxes();
        ASSERT_EQ(int(shown.size()), count);
        if (count == 2)
            EXPECT_NEAR(shown[0].center().y(), shown[1].center().y(), 1);
        if (count == 3) {
            EXPECT_GT(shown[2].top(), shown[0].bottom());
            EXPECT_NEAR(shown[2].center().x(), (shown[0].center().x() + shown[1].center().x()) / 2, 2);
        }
        if (count == 4) {
            saveScreenshot("send-screen-four-cards");
            EXPECT_NEAR(shown[3].left(), shown[1].left(), 2);
            EXPECT_NEAR(shown[3].top(), shown[2].top(), 1);
        }
    }
    // E would be the fifth. A, the first to enter the view, returns to the row and is alone there,
    // since B, C, D and E are shown.
    click(centreOf(cards.at(4)));
    advance(1s);
    EXPECT_EQ(inbox->viewCount(), 4);
    EXPECT_THAT(namesIn(inbox->inboxContainer()), ElementsAre("A"));
}

TEST_F(InboxTest, ATrashedCardFadesOverTheTrashShrinksAwayAndLeavesEveryCount)
{
    const auto card = arrive("Ann");
    arrive("Bo");
    const QPointF trash = centreOf(inbox->trashButton());
    press(centreOf(card));
    // The card follows the pointer and its centre is read again for each step, so a step covers
    // step/10 of the distance still left: first a tenth, then a fifth of the rest, and in the
    // tenth step all of it.
    for (int step = 1; step <= 10; ++step)
        moveTo(centreOf(card) + (trash - centreOf(card)) * step / 10.0);
    moveTo(trash);
    // The card is still held here. Half alpha and a button grown from 27 to 37 are the signs that
    // it hovers over the trash; the button is back at 27 after the release.
    advance(300ms);
    EXPECT_DOUBLE_EQ(card->alpha(), 0.5);
    EXPECT_NEAR(inbox->trashButton()->width(), 37, 0.5);
    release(trash);
    advance(300ms);
    EXPECT_NEAR(inbox->trashButton()->width(), 27, 0.5);
    // Brings the time since the release to 700 ms, after which the card must have been reported as
    // removed and have left the row, the view and the trash's own container.
    advance(400ms);
    EXPECT_THAT(removed, ElementsAre(Ref<ITaviroScreenShot>(card)));
    EXPECT_EQ(inbox->inboxCount(), 1);
    EXPECT_EQ(inbox->viewCount(), 0);
    EXPECT_FALSE(inbox->trashContainer()->holds(card));
}

TEST_F(InboxTest, ACardLetGoOutsideEveryAreaGoesBackAndOneLeftOfTheViewGoesFirst)
{
    const auto ann = arrive("Ann");
    const auto bo = arrive("Bo");
    inbox->moveToView(ann, false);
    inbox->moveToView(bo, false);
    advance(1s);
    EXPECT_THAT(namesIn(inbox->viewContainer()), ElementsAre("Ann", "Bo"));

    // This point lies outside the view, the row and the trash, so Bo returns to second place and
    // is again a child of the view's area.
    drag(centreOf(bo), {1300, 740});
    advance(1s);
    EXPECT_THAT(namesIn(inbox->viewContainer()), ElementsAre("Ann", "Bo"));
    EXPECT_EQ(bo->parent(), inbox->viewContainer()->itemContainer()->area());

    // Over the view's edge, left of and above its layout: the card takes the first place, nothing breaks.
    drag(centreOf(bo), inbox->localToGlobal({2, 2}));
    advance(1s);
    EXPECT_THAT(namesIn(inbox->viewContainer()), ElementsAre("Bo", "Ann"));

    // A card of the row let go far from it goes back, and the short row shows no scroll bar once it is home.
    const auto cem = arrive("Cem");
    advance(1s);
    // Without this check beforehand, a bar that was on from the start could not be told from one
    // that the drag left behind.
    ASSERT_FALSE(inbox->rowScroller()->scrollBarHorizontal()->active());
    drag(centreOf(cem), {1300, 740});
    advance(1s);
    EXPECT_THAT(namesIn(inbox->inboxContainer()), ElementsAre("Cem"));
    EXPECT_FALSE(inbox->rowScroller()->scrollBarHorizontal()->active())
        << inbox->inboxContainer()->width() << " wide in a row of " << inbox->rowScroller()->width();
}

TEST_F(InboxTest, ACardRemovedWhileItIsDraggedStaysGone)
{
    const auto ann = arrive("Ann");
    arrive("Bo");
    press(centreOf(ann));
    moveTo(centreOf(ann) + QPointF(60, -80));
    moveTo(centreOf(ann) + QPointF(90, -120));
    // The card is removed and destroyed between press and release, so the release ends a drag that
    // has lost its card. Although it happens over the view, it must not bring Ann back: Bo is the
    // one card counted. The local reference keeps the object alive, so its parent can still be
    // asked for.
    inbox->removeScreenShot(ann);
    ann->destroy();
    release(centreOf(inbox->viewContainer()));
    advance(1s);
    EXPECT_FALSE(ann->parent());
    EXPECT_EQ(inbox->viewCount() + inbox->inboxCount(), 1);
}

TEST_F(InboxTest, ViewCardsWearANameStripRowCardsTheirNameInsideAndTrashedOnesNoBorder)
{
    giveBackground(inbox, Qt::yellow);
    const auto card = arrive("Ann");
    EXPECT_EQ(card->lookName(), "inbox");
    EXPECT_EQ(card->borderColor(), BaseStyles::colorBlue_25);
    inbox->moveToView(card, true);
    advance(1s);
    EXPECT_EQ(card->lookName(), "view");
    EXPECT_TRUE(card->parentIsView());
    EXPECT_EQ(card->borderColor(), BaseStyles::colorBlue_50);
    EXPECT_NEAR(card->labelHeightOnScreen(), 20, 1);
    // The strip lies under the picture, in light blue, and the name is white.
    const QRectF picture = card->getBounds(stage);
    // Nine tenths across and 3 units above the lower edge is inside the strip but clear of a name
    // as short as Ann. The page is yellow, so light blue here cannot come from the picture.
    const QPointF strip(picture.left() + picture.width() * 0.9, picture.bottom() - 3);
    EXPECT_EQ(pixel(strip), BaseStyles::colorBlue_50);
    saveScreenshot("send-screen-view-card");

    // Dropped by a call, without the pointer; look and parentIsView must change at once, as the
    // clock is not advanced before they are read.
    inbox->viewContainer()->dropInContainer(inbox->trashContainer(), card, false);
    EXPECT_EQ(card->lookName(), "trashcan");
    EXPECT_FALSE(card->parentIsView());
}

TEST_F(InboxTest, EachPanelShowsItsOwnPageAndOneThatDoesNotDecodeStillBuilds)
{
    giveBackground(inbox, Qt::red);
    const auto other = makeInbox();
    giveBackground(other, Qt::green);
    const auto red = arrive("Ann");
    // JPEG does not keep colours exactly, so limits are tested instead of equality. Pixel 5, 5 is
    // far from the pupil's line, which starts at 100, 100.
    EXPECT_GT(qRed(red->screenShot().pixel(5, 5)), 200);
    EXPECT_LT(qGreen(red->screenShot().pixel(5, 5)), 100);
    // Added directly because arrive would put it in the fixture's panel. It comes without a pupil,
    // which addInboxItem must accept.
    const auto green = other->addInboxItem({}, pupilScreen()).as<ZdDraggableScreenShot>();
    EXPECT_GT(qGreen(green->screenShot().pixel(5, 5)), 200);
    EXPECT_LT(qRed(green->screenShot().pixel(5, 5)), 100);
    other->destroy();

    const auto broken = make<SendScreenResultsInbox>(SendScreenResultsInboxModel{
        .icons = Ref<IIconsIntFace>(app), .background = "bm90IGEgcGljdHVyZQ==", .mode = "43"});
    broken->loadData(Xml::parse(QString(R"(<sendScreenResults version="2" mode="43"><view>%1</view><inbox/>
        <background><![CDATA[bm90IGEgcGljdHVyZQ==]]></background></sendScreenResults>)")
                                    .arg(arrive("Bo")->saveXML())));
    // loadData returns before the panel is built, and settle gives it the later turns it needs.
    // The page that fails to decode must neither hold up the build nor cost the view its card, and
    // its text is saved again as it was given.
    EXPECT_FALSE(broken->built());
    settle();
    ASSERT_TRUE(broken->built());
    EXPECT_EQ(broken->viewSize(), QSizeF(1004, 600));
    EXPECT_EQ(broken->viewCount(), 1);
    EXPECT_TRUE(broken->saveData(0, "x").value_or("").contains("bm90IGEgcGljdHVyZQ=="));
    broken->destroy();
}

TEST_F(InboxTest, SavesEverythingEscapedAndReadsItBack)
{
    inbox->setGroup(R"(4 "A" & <B>)");
    const auto ann = arrive(R"(Ann & "Bo" <3>)");
    arrive("Cy");
    inbox->moveToView(ann, false);
    // Ann now carries two kinds of drawing: the pupil's line with objectID 7 and this stroke of
    // the teacher's. They are checked apart after loading, through getMediaObject and
    // teacherStrokes.
    ann->addDrawingToDropBoard([] {
        auto stroke = make<DrawingModel>();
        stroke->moveTo({10, 10});
        stroke->lineTo({300, 200});
        return stroke;
    }());
    // Offset and date are fixed so that the whole text can be compared with the save of the
    // restored panel further down.
    const QString saved = inbox->saveData(32, "2019-03-14 09:05:31").value();
    EXPECT_TRUE(saved.startsWith(R"(<sendScreenResults version="2" group="4 &quot;A&quot; &amp; &lt;B&gt;" mode="169" )"
                                 R"(buttonYOffset="32" date="2019-03-14 09:05:31" >)"))
        << saved.toStdString();
    EXPECT_TRUE(saved.contains("\t\t\t<object objectType=\"draggableScreenShot\" name=\"Ann &amp; &quot;Bo&quot; "
                               "&lt;3&gt;\" sessionID=\""));
    const Xml read = Xml::parse(saved);
    ASSERT_TRUE(read);
    EXPECT_EQ(read.attribute("group"), R"(4 "A" & <B>)");

    // Made without draw buttons and with an empty mode, this panel must still take over the
    // teacher's stroke from the saved state.
    const auto again = makeInbox("", false);
    again->loadData(read);
    advance(1s);
    EXPECT_EQ(again->group(), R"(4 "A" & <B>)");
    ASSERT_EQ(again->viewCount(), 1);
    const auto back = again->viewContainer()->items().at(0).as<ZdDraggableScreenShot>();
    EXPECT_EQ(back->text(), R"(Ann & "Bo" <3>)");
    EXPECT_EQ(back->teacherStrokes().size(), 1U);
    EXPECT_TRUE(back->getMediaObject(7));
    EXPECT_EQ(again->inboxCount(), 1);
    // Equal text from the restored panel covers cards, drawings, group and escaping in one
    // comparison.
    EXPECT_EQ(again->saveData(32, "2019-03-14 09:05:31").value(), saved);
    // Given no date, saveData writes one itself, so only its form can be tested.
    EXPECT_TRUE(QRegularExpression(R"(date="\d{4}-\d\d-\d\d \d\d:\d\d:\d\d")")
                    .match(again->saveData(0, {}).value())
                    .hasMatch());
    again->destroy();

    // This panel has had setup but neither a mode nor a state, and saveData answers with no value
    // instead of an empty document.
    const auto unbuilt = make<SendScreenResultsInbox>(SendScreenResultsInboxModel{});
    unbuilt->setup();
    EXPECT_FALSE(unbuilt->saveData(0, {}));
}

TEST_F(InboxTest, AStateWithMoreViewCardsThanTheViewShowsLaysTheRestInTheRow)
{
    // A call with "V" and 2 gives V0 and V1 with sessions s0 and s1. The marker %2 stands twice in
    // the pattern, and a single arg fills both.
    const auto cards = [](const QString& prefix, int count) {
        QString elements;
        for (int card = 0; card < count; ++card)
            elements += QString(R"(<object objectType="draggableScreenShot" name="%1%2" sessionID="s%2" />)")
                            .arg(prefix)
                            .arg(card);
        return elements;
    };
    // Five is one card more than the view takes; forty leaves 36 for the row.
    for (const int shown : {5, 40}) {
        const auto again = makeInbox("", false);
        again->loadData(Xml::parse(R"(<sendScreenResults version="2" group="" mode="169" buttonYOffset="0" ><inbox>)" +
                                   cards("R", 1) + "</inbox><view>" + cards("V", shown) +
                                   "</view></sendScreenResults>"));
        advance(3s);
        std::vector<QString> row;
        // With 5 cards the row must read V4, R0; with 40 it runs from V4 to V39 and then R0. The
        // surplus keeps its order and goes ahead of the row's own card, though the inbox element
        // stands first in the text.
        for (int card = SendScreenResultsInbox::VIEW_CARDS; card < shown; ++card)
            row.push_back("V" + QString::number(card));
        row.push_back("R0");
        EXPECT_EQ(namesIn(again->viewContainer()), (std::vector<QString>{"V0", "V1", "V2", "V3"}));
        EXPECT_EQ(namesIn(again->inboxContainer()), row);
        // Every row card lies in the row, below the view's cards, none left on its way over them.
        double viewBottom = 0;
        // View and row are separate containers, so both are measured on the stage, and the lowest
        // edge of the view's cards is the limit.
        for (const auto& card : again->viewContainer()->items())
            viewBottom = std::max(viewBottom, card->getBounds(stage).bottom());
        for (const auto& card : again->inboxContainer()->items())
            EXPECT_GT(card->getBounds(stage).top(), viewBottom)
                << card.as<ZdDraggableScreenShot>()->text().toStdString();
        again->destroy();
    }
}

TEST_F(InboxTest, LiveCardsRiseIntoTheViewAndLiveScreenEmptiesIt)
{
    const auto ann = arrive("Ann");
    const auto bo = arrive("Bo");
    inbox->moveToView(ann, false);
    advance(1s);
    inbox->toggleLiveScreenUI(true);
    advance(1s);
    EXPECT_EQ(inbox->viewCount(), 0);
    inbox->activateLiveSendingItem(true, bo);
    // Long enough for Bo to count as a view card but not to arrive, so y is caught on the way. A
    // smaller y one second later means that the card has risen.
    advance(100ms);
    EXPECT_EQ(inbox->viewCount(), 1);
    const double rising = bo->y();
    advance(1s);
    EXPECT_LT(bo->y(), rising);
    // The end of live sending takes Bo out of the view again. Ann left it when live screen was
    // switched on, so both are in the row at the end.
    inbox->activateLiveSendingItem(false, bo);
    advance(1s);
    EXPECT_EQ(inbox->viewCount(), 0);
    inbox->toggleLiveScreenUI(false);
    EXPECT_EQ(inbox->inboxCount(), 2);
}

TEST_F(InboxTest, ATappedViewCardGrowsWithThePanelAndTheEnlargeButtonKeepsThePanelLarge)
{
    const auto card = arrive("Ann");
    inbox->moveToView(card, false);
    advance(1s);
    const double small = card->getBounds(stage).width();
    // The tap makes the panel call onEnlarge, where the fixture records true and sets the large
    // size; the next tap goes through onEnlargeClosed in the same way.
    click(centreOf(card));
    advance(1s);
    EXPECT_THAT(enlargements, ElementsAre(true));
    EXPECT_TRUE(inbox->enlarged());
    EXPECT_GT(card->getBounds(stage).width(), small * 1.2);
    // The view container is hidden while the card is still there to be clicked, so an enlarged
    // card cannot depend on that container to be seen. It belongs to the view again once the panel
    // has shrunk.
    EXPECT_FALSE(inbox->viewContainer()->visible());
    saveScreenshot("send-screen-enlarged");
    click(centreOf(card));
    advance(1s);
    EXPECT_THAT(enlargements, ElementsAre(true, false));
    EXPECT_TRUE(inbox->viewContainer()->visible());
    EXPECT_TRUE(card->parentIsView());

    // Here the button enlarges the panel, not the card. Tapping the card open and closed must then
    // leave the panel large, so the list gains one true and no further false.
    click(centreOf(inbox->enlargeButton()));
    click(centreOf(card));
    advance(1s);
    click(centreOf(card));
    advance(1s);
    EXPECT_THAT(enlargements, ElementsAre(true, false, true));
    EXPECT_TRUE(inbox->enlarged());
}

TEST_F(InboxTest, BesideTheBarTheRowOfCardsEndsWithinTheHeightItIsGivenInEitherShape)
{
    for (const char* mode : {"169", "43"}) {
        SCOPED_TRACE(mode);
        const auto panel = makeInbox(mode);
        // Cells are 54 high in one mode and 72 in the other, so the view has to leave the row a
        // different height in each. The bottom must land between 690 and 700: not past the height
        // given, nor far short of it.
        panel->setSize(900, 700, true, false, false);
        EXPECT_LE(panel->rect().bottom(), 700) << "the row's box would run off the bottom of the stage";
        EXPECT_GE(panel->rect().bottom(), 690);
        panel->destroy();
    }
}

TEST_F(InboxTest, AShortRowShowsNoScrollBarOnceThePanelHasShrunkBackFromTheWholeStage)
{
    arrive("Ann");
    arrive("Bo");
    advance(1s);
    ASSERT_FALSE(inbox->rowScroller()->scrollBarHorizontal()->active());
    // The two clicks take the panel to 1300 by 700 and back to 749 by 499 through the fixture's
    // callbacks. Two cells of 96 fit easily in 749, so a bar at the end could only be left from
    // the change of size.
    click(centreOf(inbox->enlargeButton()));
    advance(1s);
    click(centreOf(inbox->enlargeButton()));
    advance(2s);
    EXPECT_FALSE(inbox->enlarged());
    EXPECT_FALSE(inbox->rowScroller()->scrollBarHorizontal()->active())
        << inbox->inboxContainer()->width() << " wide in a row of " << inbox->rowScroller()->width();
}

class InboxDrawing : public InboxTest {
protected:
    // The page is set before the card arrives so that the card's picture includes it. Its blue is
    // 0xFF, which the eraser test uses to recognise bare page.
    Ref<ZdDraggableScreenShot> shownCard()
    {
        giveBackground(inbox, QColor(0xDD, 0xEE, 0xFF));
        const auto card = arrive("Ann");
        inbox->moveToView(card, false);
        advance(1s);
        return card;
    }
};

TEST_F(InboxDrawing, ThePenDrawsOnViewCardsOnlyPastTheirEdgeAndStopsAfterASecondAtRest)
{
    const auto items = inbox->drawItems();
    const auto card = shownCard();
    const auto rowCard = arrive("Bo");
    click(centreOf(items->penButton()));
    EXPECT_TRUE(items->penOn());
    EXPECT_TRUE(items->propertyBar()->visible());
    EXPECT_EQ(items->sizePicker()->brushSize(), 8);

    // The pen is on, but Bo lies in the row, where a press and a move must leave no stroke.
    press(centreOf(rowCard));
    moveTo(centreOf(rowCard) + QPointF(30, 10));
    release(centreOf(rowCard) + QPointF(30, 10));
    EXPECT_TRUE(rowCard->teacherStrokes().empty());

    const QRectF box = card->getBounds(stage);
    // Ends 40 units right of the card. The stroke must not be cut off at the picture, so its right
    // edge, in card units, exceeds the picture's width.
    drag(box.center(), {box.right() + 40, box.center().y()}, 12);
    ASSERT_EQ(card->teacherStrokes().size(), 1U);
    EXPECT_GT(card->teacherStrokes().at(0)->getBounds(card).right(), card->pictureSize().width());
    saveScreenshot("send-screen-drawn-on");

    press(box.center() + QPointF(0, 20));
    moveTo(box.center() + QPointF(20, 30));
    // The pointer rests for 1.5 s without a release, longer than the second after which the pen
    // ends its stroke. Moving on with the same press must not begin a third.
    advance(1500ms);
    EXPECT_EQ(card->teacherStrokes().size(), 2U);
    moveTo(box.center() + QPointF(60, 60));
    release(box.center() + QPointF(60, 60));
    EXPECT_EQ(card->teacherStrokes().size(), 2U);

    // Switched off with its own button, the pen leaves the cards undraggable until select.
    click(centreOf(items->penButton()));
    EXPECT_FALSE(items->penOn());
    // Were the card draggable, this would put it in the trash; the count of 1 shows that it
    // stayed.
    drag(box.center(), centreOf(inbox->trashButton()));
    advance(1s);
    EXPECT_EQ(inbox->viewCount(), 1);
    click(centreOf(items->selectButton()));
    // The panel starts at x 20 and is 749 wide, so 1300 is well to its right and the card goes
    // back to the view.
    drag(centreOf(card), {1300, 100});
    advance(1s);
    EXPECT_EQ(inbox->viewCount(), 1);
    EXPECT_TRUE(card->parentIsView());
}

TEST_F(InboxDrawing, TheEraserCutsOnlyTheTeachersStrokesOnThePressedCardAndKeepsItsOwnSize)
{
    const auto items = inbox->drawItems();
    const auto card = shownCard();
    click(centreOf(items->penButton()));
    const QRectF box = card->getBounds(stage);
    // Three quarters across a page 1024 wide is about 768, beyond the end of the pupil's line at
    // 700, so only the teacher's stroke passes through this point.
    const QPointF mark(box.left() + box.width() * 0.75, box.center().y());
    // Looks at the blue channel alone and allows a difference below 8 from the page's 0xFF, since
    // the page went through JPEG.
    const auto background = [&](QPointF point) { return qAbs(int(pixel(point) & 0xFF) - 0xFF) < 8; };
    drag({box.left() + 10, mark.y()}, {box.right() - 10, mark.y()}, 16);
    ASSERT_EQ(card->teacherStrokes().size(), 1U);
    EXPECT_FALSE(background(mark));

    click(centreOf(items->eraserButton()));
    EXPECT_TRUE(items->eraserOn());
    EXPECT_FALSE(items->penOn());
    EXPECT_EQ(items->sizePicker()->brushSize(), 10);
    EXPECT_FALSE(items->propertyBar()->getButtonRef(1)->visible());
    // Across the teacher's stroke and, in one press, over the pupil's own line.
    drag(mark - QPointF(0, 30), mark + QPointF(0, 30), 12);
    // The pupil's line runs from 100, 100 to 700, 400 and is at y 306 where x is 512, close to the
    // middle of the card, so this wipe crosses it.
    drag(box.center() - QPointF(0, 30), box.center() + QPointF(0, 30), 12);
    EXPECT_TRUE(background(mark));
    EXPECT_TRUE(card->getMediaObject(7));
    // Only red is compared: 0xCC is the pupil's line, while bare page would give 0xDD.
    EXPECT_EQ(pixel(box.center()) & 0xFF0000, 0xCC0000U);

    // The pen's 8 comes back, so the 10 seen above belongs to the eraser alone.
    click(centreOf(items->penButton()));
    EXPECT_EQ(items->sizePicker()->brushSize(), 8);
}

} // namespace
} // namespace vistrel::test
