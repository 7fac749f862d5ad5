/*
 * Drives the list widgets the way a user does, with clicks, drags and typed text, and checks what
 * they report, select, show and request. ListTest puts a control on the stage at a fixed place,
 * and its record callback turns each choice into a string in reports. The tests go from the plain
 * list to its scrolling, area, drop-down and strip forms. Where data comes over the network, a
 * local TestServer answers, and the test waits until the event loop has no pending work before it
 * looks at the result.
 */
#include "../Gallery.h"
#include "core/config/Config.h"
#include "core/config/UserConfig.h"
#include "support/TestServer.h"
#include "widgets/ui/buttons/ZdButton.h"
#include "widgets/ui/inputs/ZdInputField.h"
#include "widgets/ui/layout/ZdGridLayout.h"
#include "widgets/ui/lists/PictureListItems.h"
#include "widgets/ui/lists/ZdDropDown.h"
#include "widgets/ui/lists/ZdHorizontalSlide.h"
#include "widgets/ui/lists/ZdList.h"
#include "widgets/ui/lists/ZdListArea.h"
#include "widgets/ui/lists/ZdListScroll.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace vistrel {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Text and index agree, from item 0 upwards, so a report like 2:item 2 shows that both belong to
// the same record.
std::vector<ListItemData> numbered(int count)
{
    std::vector<ListItemData> records;
    records.reserve(count);
    for (int index = 0; index < count; ++index)
        records.push_back({.text = QString("item %1").arg(index)});
    return records;
}

class ListTest : public WidgetTest {
protected:
    // The raw coordinates in the tests count from this place. With rows 36 high, item 0 covers y
    // 400 to 436 and item 2 covers y 472 to 508.
    template <class T>
    Ref<T> showArmed(const Ref<T>& control)
    {
        show(control, {100, 400})->activateListeners(true);
        return control;
    }

    QStringList reports;
    // Loops empty reports with std::exchange after each round, so that a later round cannot pass
    // on the strings of an earlier one.
    Callback<void(int, const QString&)> record{
        unowned, [this](int index, const QString& text) { reports << QString("%1:%2").arg(index).arg(text); }};
};

TEST_F(ListTest, WrapsWhereACellWouldReachTheLimit)
{
    // A cell that would end exactly on the limit already wraps: with a width of 50 and a limit of
    // 200 the fourth cell would end at 200, so index 3 starts the second row. With padding, a cell
    // of 29 takes 33; five take 165 and a sixth would end at 198, past 190, so index 5 lands at 2,
    // 35. A vertical list wraps by height: two rows of 36 fit into 100, so index 3 is the second
    // cell of the second column.
    const struct {
        ZdList::Options options;
        int index;
        QPointF place;
    } cases[] = {
        {{}, 2, {0, 72}},
        {{.itemWidth = 29, .itemHeight = 29, .maxBeforeWrap = 190, .padding = {2, 2, 2, 2}}, 5, {2, 35}},
        {{.itemWidth = 50, .maxBeforeWrap = 200}, 3, {0, 36}},
        {{.isHorizontal = false, .maxBeforeWrap = ZdList::NO_WRAP}, 7, {0, 252}},
        {{.isHorizontal = false, .maxBeforeWrap = 100}, 3, {200, 36}},
    };
    // Taken by value because the table is const and each case still needs its eight records.
    for (auto [options, index, place] : cases) {
        options.data = numbered(8);
        EXPECT_EQ(make<ZdList>(options)->getChildAt(index)->position(), place);
    }
    const auto tiles =
        make<ZdListMulti>({.data = numbered(6), .itemWidth = 136, .maxBeforeWrap = 602, .padding = {0, 0, 5, 5}});
    // Each tile takes 136 plus 5 of padding, which is 141. Four make 564 and a fifth would reach
    // 705, past the limit of 602, so the width is that of four cells with their padding.
    EXPECT_EQ(tiles->width(), 564);
}

TEST_F(ListTest, OnlyAPressAndReleaseOnOneItemReports)
{
    const auto list = showArmed(make<ZdList>({.data = numbered(4), .onSelect = record}));
    click(list->getChildAt(1));
    click(list->getChildAt(1));
    // The pointer rests on item 2, so the three pixels compare an idle item, the item clicked last
    // and the item under the pointer. The last two share one colour.
    moveTo({290, 480});
    EXPECT_EQ(pixel({290, 410}), 0xFFFFFF);
    EXPECT_EQ(pixel({290, 450}), 0xFCBD2D);
    EXPECT_EQ(pixel({290, 480}), 0xFCBD2D);
    // Pressed on item 0 and let go on item 3, which must count as a choice of neither.
    drag({200, 410}, {200, 520});
    EXPECT_THAT(reports, ElementsAre("1:item 1", "1:item 1"));
    EXPECT_THAT(list->getSelectedItems(), IsEmpty());

    list->setMultiSelect(true);
    // The second click on item 2 takes it out of the selection again, which leaves 0 and 3.
    for (const int index : {0, 2, 3, 2})
        click(list->getChildAt(index));
    EXPECT_THAT(list->getSelectedItems(), ElementsAre(0, 3));
}

TEST_F(ListTest, SelectsAndFiltersFromCode)
{
    const auto list = make<ZdList>({.data = ZdList::dataList({"dog", "cab", "dog", "Abbey"}), .onSelect = record});
    // Both entries named dog become selected, yet there is one report, with the index of the last
    // match. Repeating the same call reports nothing more.
    list->setSelectedItemByText("dog");
    list->setSelectedItemByText("dog");
    EXPECT_THAT(list->getSelectedItems(), ElementsAre(0, 2));
    list->setMultiSelection({3, -1, 1});
    // The list has four entries, so index 9 is out of range. After both calls only index 3 is
    // selected, and neither call has added to reports.
    list->setSelectedItem(9);
    EXPECT_THAT(list->getSelectedItems(), ElementsAre(3));
    list->setSelectedItemByText("cab");
    EXPECT_THAT(reports, ElementsAre("2:dog", "1:cab"));

    // The filter ignores case and matches inside a word, so cab and Abbey remain. Children keep
    // their index: Abbey is still child 3 but moves up to the second row, at y 36, and the height
    // shrinks to two rows, 72.
    list->filterTo("AB");
    EXPECT_EQ(list->getChildAt(3)->y(), 36);
    EXPECT_EQ(list->height(), 72);
    list->filterTo("zebra");
    EXPECT_FALSE(list->optionsVisible());
}

TEST_F(ListTest, ScrollsInBothModesAndStartsOverWithAFilter)
{
    for (const bool flick : {false, true}) {
        const auto scroll = showArmed(make<ZdListScroll>({.list = {.onSelect = record}, .iPadFlick = flick}));
        scroll->setData(numbered(5));
        EXPECT_FALSE(scroll->scrollBarVisible());
        scroll->setData(numbered(30));
        EXPECT_TRUE(scroll->scrollBarVisible());
        // The two modes move in opposite directions: a flick pulls the content itself upwards,
        // while without it the bar at the right edge is dragged down. The three seconds let a
        // thrown list come to rest.
        flick ? drag({200, 650}, {200, 450}) : drag({315, 420}, {315, 560});
        advance(3s);
        EXPECT_LT(scroll->list()->y(), -150);
        EXPECT_THAT(reports, IsEmpty());

        // The list was scrolled far down, so a click in the top row reaches item 2, the first
        // match, only if filtering also returns to the start.
        scroll->filterTo("2");
        click({200, 410});
        EXPECT_THAT(std::exchange(reports, {}), ElementsAre("2:item 2"));
        scroll->destroy();
        // A second destroy() must do no harm.
        scroll->destroy();
    }
}

TEST_F(ListTest, AnAreaFillsRangesAndClosesAfterASinglePick)
{
    Ref<ZdListArea> area;
    const auto open = [&](ZdListArea::Mode mode) {
        // The callback reads area through a reference when it runs, by which time the new area has
        // been assigned. It expects the flyout to be visible still, so an area that closes itself
        // has to do so after the callback.
        area = make<ZdListArea>({.list = {"0", "1", "2", "3", "4", "5"},
                                 .callBack = {unowned, [&] { EXPECT_TRUE(area->flyout()->visible()); }},
                                 .mode = mode});
        show(area->flyout(), {300, 300})->open();
    };
    open(ZdListArea::Mode::Range);
    EXPECT_EQ(area->grid()->getChildAt(3)->position(), QPointF(0, 32));
    // The ends may be picked in either order: 5 and then 2 gives 2 to 5. With a range complete,
    // the next click starts afresh, which leaves only 1.
    click(findByText("5"));
    click(findByText("2"));
    EXPECT_THAT(area->selectedItems(), ElementsAre(2, 3, 4, 5));
    EXPECT_EQ(pixel(area->grid()->getChildAt(3)->localToGlobal({4, 4})), BaseStyles::colorYellow);
    click(findByText("1"));
    EXPECT_THAT(area->selectedItems(), ElementsAre(1));
    area->destroy();

    open(ZdListArea::Mode::Single);
    click(findByText("4"));
    EXPECT_EQ(area->selectedItemText(), "4");
    EXPECT_FALSE(area->flyout()->visible());
}

TEST_F(ListTest, EveryHeadingOpensItsListAndTakesTheChoice)
{
    for (const auto type : {ZdDropDown::Type::DropDown, ZdDropDown::Type::InputField, ZdDropDown::Type::Button}) {
        const auto dropDown =
            showArmed(make<ZdDropDown>({.list = {.data = numbered(3), .onSelect = record}, .comboType = type}));
        // Hits the heading, whose top left corner is at 100, 400. Afterwards item 2 is the only
        // text left on the stage, so the list has closed and the heading shows the choice.
        click({140, 412});
        ASSERT_TRUE(dropDown->flyoutArea()->visible());
        click(findByText("item 2"));
        EXPECT_THAT(shownTexts(), ElementsAre("item 2"));
        EXPECT_THAT(std::exchange(reports, {}), ElementsAre("2:item 2"));
        dropDown->destroy();
    }
}

TEST_F(ListTest, TypingFiltersAfterAPause)
{
    const auto dropDown =
        showArmed(make<ZdDropDown>({.list = {.data = numbered(12)}, .comboType = ZdDropDown::Type::InputField}));
    stage->setFocus(dropDown->inputField()->textField());
    // The capital M tests that case is ignored, and the space keeps out the other items: m 1
    // occurs in item 1, item 10 and item 11. The filter waits for a pause in typing, which the 0.7
    // seconds cover.
    type("M 1");
    advance(0.7s);
    EXPECT_THAT(shownTexts(), ElementsAre("M 1", "item 1", "item 10", "item 11"));
    type("x");
    advance(0.7s);
    EXPECT_FALSE(dropDown->flyoutArea()->visible());
    click(find<ZdButton>());
    EXPECT_EQ(dropDown->inputField()->text(), "");

    // The hints go with Escape, with a press elsewhere and with the field itself, and do not come back with it.
    const auto hint = [&] {
        dropDown->inputField()->setText({});
        stage->setFocus(dropDown->inputField()->textField());
        type("1");
        advance(0.7s);
        return dropDown->flyoutArea()->visible();
    };
    ASSERT_TRUE(hint());
    key(Keyboard::ESCAPE);
    EXPECT_FALSE(dropDown->flyoutArea()->visible()) << "Escape";
    ASSERT_TRUE(hint());
    click({5, 5});
    EXPECT_FALSE(dropDown->flyoutArea()->visible()) << "a press elsewhere";
    ASSERT_TRUE(hint());
    dropDown->removeFromParent();
    stage->addChild(dropDown);
    EXPECT_FALSE(dropDown->flyoutArea()->visible()) << "back on the stage";
    dropDown->destroy();

    // Also just below the window of a long list, where the rest of the list lies hidden.
    const auto longer = showArmed(make<ZdDropDown>(
        {.list = {.data = numbered(60)}, .comboType = ZdDropDown::Type::InputField, .listHeight = 120}));
    stage->setFocus(longer->inputField()->textField());
    // Fifteen of the sixty items contain a 1, far more than the window of 120 can show. The bounds
    // include the hidden rows, so a press 200 below the top is inside the bounds but outside the
    // window, and has to close the list like a press elsewhere.
    type("1");
    advance(0.7s);
    const auto flyout = longer->flyoutArea();
    ASSERT_TRUE(flyout->visible());
    const QRectF list = flyout->getBounds(stage);
    ASSERT_GT(list.height(), 400) << "the list reaches well beyond its window";
    click({list.center().x(), list.top() + 200});
    EXPECT_FALSE(flyout->visible()) << "a press below the window";
}

TEST_F(ListTest, OnlyTheLatestSuggestionsAreListed)
{
    TestServer server;
    server.answer = [](const auto& request) {
        return TestServer::Reply{request.target.endsWith("q=a%26b") ? R"({"Keywords":["new",7]})"
                                                                    : R"({"Keywords":["old"]})"};
    };
    const auto dropDown = showArmed(make<ZdDropDown>(
        {.comboType = ZdDropDown::Type::InputField, .onInputFieldChanged = {unowned, [&] { ++calls; }}}));
    dropDown->setDynamicDataUrl(server.address("/suggest?q="));
    // The three texts follow each other without waiting. The empty one sends no request, which
    // leaves two, and the reply for a is dropped even if it arrives, because a&b has replaced it.
    // The ampersand must be sent as %26 or it would end the parameter.
    for (const auto typed : {"a", "", "a&b"}) {
        dropDown->inputField()->setText(typed);
        dropDown->inputFieldOnChange();
    }
    ASSERT_TRUE(waitFor([] { return EventLoop::pendingWork() == 0; }));
    EXPECT_EQ(server.requests.size(), 2);
    EXPECT_EQ(calls, 1);
    // The number 7 in the reply is listed as text.
    EXPECT_THAT(shownTexts(), ElementsAre("a&b", "new", "7"));
}

TEST_F(ListTest, AReplyOfThousandsOfSuggestionsListsTheFirstHundred)
{
    TestServer server;
    server.answer = [](const auto&) {
        QJsonArray keywords;
        for (int index = 0; index < 5000; ++index)
            keywords.append(QString::number(index));
        return TestServer::Reply{QJsonDocument(QJsonObject{{"Keywords", keywords}}).toJson()};
    };
    const auto dropDown = showArmed(make<ZdDropDown>({.comboType = ZdDropDown::Type::InputField}));
    dropDown->setDynamicDataUrl(server.address("/suggest?q="));
    dropDown->inputField()->setText("a");
    dropDown->inputFieldOnChange();
    ASSERT_TRUE(waitFor([] { return EventLoop::pendingWork() == 0; }));
    const auto& listed = dropDown->listScroll()->list()->data();
    // An assertion that ends the test here, since front() on an empty list would be undefined.
    ASSERT_EQ(listed.size(), 100U);
    EXPECT_EQ(listed.front().text, "0");
}

TEST_F(ListTest, ThePictureStripShowsTheLatestSuccessfulSearch)
{
    TestServer server;
    Config::BASEDATAURL = server.address();
    UserConfig::locale = "en_GB";
    server.answer = [](const auto& request) {
        if (!request.target.contains("query=a%20%26b"))
            return TestServer::Reply{request.target.contains("stale") ? R"({"success":true,"result":{}})"
                                                                      : R"({"success":false})"};
        // Four of the five items are empty objects, and they still count as entries of the strip.
        return TestServer::Reply{R"({"success":true,"result":{"items":[{"thumb":"t/a?b&c","url":"u"},{},{},{},{}]}})"};
    };
    const auto strip = showArmed(
        make<ZdWebImageList>({.list = {.itemClass = listItemClass<ZdListImage>, .itemWidth = 160, .itemHeight = 100}}));
    const auto idle = [] { return EventLoop::pendingWork() == 0; };
    strip->getImages("a &b", 33, "photo");
    ASSERT_TRUE(waitFor(idle));
    EXPECT_EQ(server.requests.at(0).target, "/en_GB/image/search?query=a%20%26b&subcat=photo&limit=33&offset=33");
    // Both searches leave the five pictures in place: stale is overtaken by the next search before
    // its reply is used, and refused comes back without success.
    strip->getImages("stale");
    strip->getImages("refused");
    ASSERT_TRUE(waitFor(idle));
    ASSERT_EQ(strip->data().size(), 5);
    // The question mark and the ampersand of the thumbnail path are escaped, as they would
    // otherwise cut into the address around it; the slash stays.
    EXPECT_EQ(strip->data()[0].tbUrl, server.address("/en_GB/image/thumbnail?url=t/a%3Fb%26c"));
    EXPECT_EQ(strip->list()->getChildAt(4)->position(), QPointF(640, 0));

    // The drag runs below the pictures, which cover y 400 to 500, and goes right while the list
    // goes left, as with a scroll bar. Five pictures take 800, so at -330 the last 470 of them are
    // in view.
    drag({120, 520}, {560, 520});
    advance(2s);
    EXPECT_NEAR(strip->list()->x(), -330, 2);
}

TEST_F(ListTest, ASwipedStripShowsItsWidthAndSlidesSideways)
{
    const auto strip = showArmed(make<ZdHorizontalSlide>(
        {.list = {.onSelect = record, .itemWidth = 160, .itemHeight = 100}, .scrollActive = false, .iPadFlick = true}));
    strip->setData(numbered(6));
    // Six items take 960, but the bounds report only the 480 in view. The click that follows lands
    // 80 beyond that edge, where item 3 lies hidden, and must not reach it.
    EXPECT_NEAR(strip->getBounds(stage).width(), 480, 1);
    click({100 + 480 + 80, 450});
    EXPECT_THAT(reports, IsEmpty());

    drag({500, 450}, {150, 450});
    advance(3s);
    EXPECT_LT(strip->list()->x(), -300);
    EXPECT_THAT(reports, IsEmpty());
    // This is 400 into the strip, and item 5 starts at 800, so the list must have moved by at
    // least 400. The drag covered 350; the throw after it did the rest.
    click({500, 450});
    EXPECT_THAT(reports, ElementsAre("5:item 5"));
}

} // namespace

} // namespace vistrel
