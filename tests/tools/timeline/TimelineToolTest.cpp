#include "board/logic/ToolManager.h"
#include "board/selection/CopyPaste.h"
#include "board/selection/SelectAndTransform.h"
#include "boardSupport/ToolTest.h"
#include "core/interfaces/media/IMediaController.h"
#include "core/models/FileDataModel.h"
#include "platform/text/TextField.h"
#include "plugins/vistrelLoadSave/logic/VistrelLoadSaveSimpleBridge.h"
#include "support/ProcessorTime.h"
#include "support/TestDesktop.h"
#include "support/TestServer.h"
#include "tools/timeline/TimelineDocClass_581.h"
#include "tools/timeline/views/MiniMap.h"
#include "tools/timeline/views/Timeline.h"
#include "tools/timeline/views/TimelineScrollbar.h"
#include "tools/timeline/windows/AnchorInfoOverlay.h"
#include "tools/timeline/windows/TimelineWindows.h"
#include "tools/timeline/windows/WindowAnchorSettings.h"
#include "tools/timeline/windows/WindowTimeArea.h"
#include "widgets/ui/buttons/ZdButton.h"
#include "widgets/ui/choices/ZdRadioButton.h"
#include "widgets/ui/combos/ZdComboBox.h"
#include "widgets/ui/enlarge/ZdEnlargeContent.h"
#include "widgets/ui/flyouts/ZdFlyoutArea.h"
#include "widgets/ui/inputs/ZdInputField.h"
#include "widgets/ui/tiles/ZdMediaGridTile.h"

#include <chrono>

namespace vistrel {
namespace {

using namespace timeline;

class TimelineTool : public ToolTest {
protected:
    void SetUp() override
    {
        ToolTest::SetUp();
        adopt(placeTool(581));
    }
    void adopt(const Ref<StageObjectTool>& placed)
    {
        host = placed;
        tool = host->tool().as<TimelineDocClass_581>();
        view = tool->timelineView();
    }
    std::vector<QString> markerTexts() const
    {
        std::vector<QString> texts;
        for (const auto& marker : view->markers())
            texts.push_back(marker->text());
        return texts;
    }
    /// A point on the bar, x from its left end.
    QPointF onBar(double x) const { return view->bar()->localToGlobal({x, 30}); }
    /// A timeline of `count` anchors a year apart from year 0, each with a description.
    static QString manyAnchors(int count)
    {
        TimelineRecord record{.title = "Many", .firstYear = -100, .endYear = count + 100};
        record.areas.push_back({{0, 1, 1}, {count / 2, 1, 1}, 0xFE6500, "First half"});
        for (int i = 0; i < count; ++i)
            record.anchors.push_back({.date = {i, 1, 1},
                                      .dayTo = 1,
                                      .monthTo = 1,
                                      .yearTo = i,
                                      .text = QString("Event %1").arg(i),
                                      .description = "What happened"});
        return TimelineFile::write(record);
    }
    /// The tool as a document with that state opens it, in place of the new one.
    void reopenWith(const QString& state)
    {
        host->destroy();
        adopt(onceReady(readTool(581, state)));
    }
    void typeInto(const Ref<ZdInputField>& field, const QString& text)
    {
        if (text.isEmpty()) {
            click(field);
            for (int i = 0; i < 8; ++i)
                key(Keyboard::BACKSPACE);
            return;
        }
        field->setText(QString());
        click(field);
        type(text);
    }
    void finishReading()
    {
        ASSERT_TRUE(waitFor([&] { return !tool->reading(); }));
        advanceFrames(2);
    }
    /// Lets the services answer and the windows settle.
    void rest()
    {
        for (int round = 0; round < 3; ++round) {
            awaitReplies();
            advance(1s);
        }
    }
    /// Presses the topmost such text, as the teacher does in the tool's flyouts and in the file browser.
    void choose(const QString& text)
    {
        Ref<TextField> target;
        for (const auto& field : findAll<TextField>()) {
            if (field->text() == text && field->visible())
                target = field;
        }
        if (!target)
            throw std::runtime_error(("No \"" + text + "\" among: " + shownTexts().join(" | ")).toStdString());
        click(target);
        rest();
    }
    void chooseInBrowser(const QString& key) { choose(VistrelLoadSaveSimpleBridge::text(key)); }
    void chooseInLoadSave(const QString& label)
    {
        click(tool->loadSaveButton());
        choose(label);
    }

    Ref<StageObjectTool> host;
    Ref<TimelineDocClass_581> tool;
    Ref<Timeline> view;
};

TEST_F(TimelineTool, StartsInEditModeShowingTheWholeConfiguredRange)
{
    EXPECT_EQ(tool->mode(), 1);
    EXPECT_EQ(tool->visible().beginYear, -2500);
    EXPECT_EQ(tool->visible().endYear, 2501);
    EXPECT_EQ(markerTexts(), (std::vector<QString>{"-2000", "-1000", "0", "1000", "2000"}));
    EXPECT_EQ(tool->title(), "Untitled");
    EXPECT_TRUE(findByText("-2500"));
    EXPECT_TRUE(findByText("2500"));
    EXPECT_EQ(view->bar()->getBounds(tool.get()), QRectF(25, 216, 800, 74));
    EXPECT_DOUBLE_EQ(tool->scrollbar()->handle()->backWidth(), 834);
    EXPECT_EQ(tool->scrollbar()->handle()->x(), 3);
    EXPECT_FALSE(tool->zoomOutButton()->buttonEnabled());
    EXPECT_FALSE(tool->zoom100Button()->buttonEnabled());
    EXPECT_TRUE(tool->zoomInButton()->buttonEnabled());
    EXPECT_EQ(pixel(onBar(1)), 0x3C91DDU);
    saveScreenshot("timeline-581-new");
}

TEST_F(TimelineTool, TheMarkersAtTheBarsEndsShowTheirWholeNumbers)
{
    // Spans whose first and last years fall on markers put those at the very ends of the bar.
    for (const auto& [first, last] : {std::pair{-15000, 15000}, {-3000, 3000}, {-2000000000, 2000000000}}) {
        reopenWith(TimelineFile::write({.title = "Span", .firstYear = first, .endYear = last}));
        finishReading();
        ASSERT_EQ(markerTexts().front(), QString::number(first));
        ASSERT_EQ(markerTexts().back(), QString::number(last));
        for (const auto& marker : view->markers())
            EXPECT_TRUE(view->scrollRect()->contains(marker->getBounds(view.get())))
                << marker->text().toStdString() << " in " << first << " to " << last;
    }
    saveScreenshot("timeline-581-ends");
}

TEST_F(TimelineTool, NeighbouringMarkersKeepAGapBetweenTheirLabels)
{
    // Two years show a year beside a month at every January and at the ends ("Dez1992"); one year and a wide span of
    // years have room, and their labels keep their full size.
    for (const auto& [first, last, full] : {std::tuple{1991, 1992, false}, {1991, 1991, true}, {-3000, 3000, true}}) {
        reopenWith(TimelineFile::write({.title = "Span", .firstYear = first, .endYear = last}));
        finishReading();
        const auto& markers = view->markers();
        ASSERT_GT(markers.size(), 4U);
        for (size_t i = 1; i < markers.size(); ++i)
            EXPECT_GE(markers[i]->getBounds(view.get()).left() - markers[i - 1]->getBounds(view.get()).right(), 6)
                << markers[i - 1]->text().toStdString() << " " << markers[i]->text().toStdString() << " in " << first;
        EXPECT_EQ(markers.front()->scaleX() == 1, full) << first << " to " << last;
    }
}

TEST_F(TimelineTool, ZoomsInByHalvesDownToTwoMonthsAndOutWithinTheRange)
{
    tool->zoomIn();
    EXPECT_EQ(tool->visible().months, 30007);
    EXPECT_TRUE(tool->zoomOutButton()->buttonEnabled());
    tool->zoomToMonthArea(24000, 24003);
    EXPECT_EQ(tool->visible().months, 4);
    tool->zoomIn();
    EXPECT_EQ(tool->visible().months, 3);
    tool->zoomIn();
    EXPECT_EQ(tool->visible().months, 2);
    EXPECT_FALSE(tool->zoomInButton()->buttonEnabled());
    const auto before = tool->visible();
    tool->pinch(1.5);
    EXPECT_EQ(tool->visible().months, before.months);

    tool->zoomToMonthArea(-30000, -29000);
    for (int i = 0; i < 20; ++i) {
        tool->zoomOut();
        EXPECT_GE(tool->visible().beginMonth, -30000);
        EXPECT_LE(tool->visible().endMonth, 30012);
    }
    EXPECT_FALSE(tool->zoom100Button()->buttonEnabled());
}

TEST_F(TimelineTool, TheScrollBarAndTheFingersPanAndZoomTheView)
{
    const auto handle = tool->scrollbar()->handle();
    // The handle's left end, dragged 30 pixels inwards, narrows it at both ends about its centre.
    const QPointF leftEnd = handle->localToGlobal({20, 10});
    drag(leftEnd, handle->localToGlobal({50, 10}));
    EXPECT_NEAR(handle->backWidth(), 774, 0.01);
    EXPECT_NEAR(handle->x(), 33, 0.01);
    EXPECT_NEAR(tool->scrollbar()->scalePercent(), 91, 0.1);
    EXPECT_NEAR(tool->scrollbar()->scrollPercent(), 50, 0.01);
    // Its middle moves it, to later dates.
    const int first = tool->visible().beginYear;
    const QPointF middle = handle->localToGlobal({handle->backWidth() / 2, 10});
    drag(middle, middle + QPointF(20, 0));
    EXPECT_GT(tool->visible().beginYear, first);
    EXPECT_NEAR(handle->backWidth(), 774, 0.01);

    // One finger dragged to the right shows earlier dates, and lifting it makes no event.
    const int panned = tool->visible().beginYear;
    touchBegin(1, onBar(300));
    for (int step = 1; step <= 8; ++step) {
        touchMove(1, onBar(300 + 10 * step));
        advanceFrames(1);
    }
    touchEnd(1, onBar(380));
    advanceFrames(2);
    EXPECT_LT(tool->visible().beginYear, panned);
    EXPECT_TRUE(tool->anchorController()->anchors().empty());

    // Two fingers spread apart zoom in, and lifting them makes no event either.
    const long long months = tool->visible().months;
    touchBegin(1, onBar(350));
    touchBegin(2, onBar(450));
    for (int step = 1; step <= 8; ++step) {
        touchMove(1, onBar(350 - 10 * step));
        touchMove(2, onBar(450 + 10 * step));
        advanceFrames(1);
    }
    touchEnd(1, onBar(270));
    touchEnd(2, onBar(530));
    advanceFrames(2);
    EXPECT_LT(tool->visible().months, months);
    EXPECT_TRUE(tool->anchorController()->anchors().empty());
}

TEST_F(TimelineTool, AClickOnTheBarMakesAnAnchorButNotRightAfterAPan)
{
    tool->zoomToMonthArea(1990LL * 12, 2010LL * 12);
    click(onBar(400));
    ASSERT_EQ(tool->anchorController()->anchors().size(), 1U);
    const auto& first = tool->anchorController()->anchors().front()->model()->record();
    EXPECT_EQ(first.text, "Title");
    EXPECT_FALSE(first.yearOnly);
    EXPECT_TRUE(tool->anchorFlyout()->visible());
    saveScreenshot("timeline-581-anchor-editor");
    tool->anchorFlyout()->close();

    tool->pan(30);
    click(onBar(200));
    EXPECT_EQ(tool->anchorController()->anchors().size(), 1U);
    click(onBar(200));
    EXPECT_EQ(tool->anchorController()->anchors().size(), 2U);
    // Dated before the other, it turns the other over.
    EXPECT_TRUE(tool->anchorController()->anchors().front()->model()->up());
    EXPECT_FALSE(tool->anchorController()->anchors().back()->model()->up());

    tool->changeMode(0);
    click(onBar(300));
    EXPECT_EQ(tool->anchorController()->anchors().size(), 2U);
}

TEST_F(TimelineTool, AnEventMovedPastItsNeighboursStillShowsWhereItNowStands)
{
    // Year-only dates keep their text when their month changes, yet the month decides where they stand.
    TimelineRecord record{.title = "Order", .firstYear = 1990, .endYear = 2010};
    for (const unsigned month : {1U, 2U, 3U})
        record.anchors.push_back(
            {.date = {2000, month, 1}, .dayTo = 0, .monthTo = 0, .yearTo = 2000, .yearOnly = true, .text = "A"});
    reopenWith(TimelineFile::write(record));
    finishReading();
    AnchorRecord moved = tool->anchorController()->anchors().front()->model()->record();
    moved.date.month = 11;
    tool->anchorController()->anchors().front()->model()->update(moved);
    tool->zoomToMonthArea(2000LL * 12 + 9, 2000LL * 12 + 12);
    ASSERT_EQ(tool->timelineView()->mode(), 5);
    ASSERT_EQ(view->laidOutAnchors().size(), 1U);
    EXPECT_EQ(view->laidOutAnchors().front()->model()->record().date.month, 11U);
}

TEST_F(TimelineTool, ACrowdsLabelShowsAnEditedDateAtOnce)
{
    TimelineRecord record{.title = "Crowd", .firstYear = 0, .endYear = 2000};
    for (const unsigned month : {2U, 3U, 4U})
        record.anchors.push_back({.date = {1000, month, 1}, .text = QString("M%1").arg(month)});
    reopenWith(TimelineFile::write(record));
    finishReading();
    ASSERT_EQ(view->clusters().size(), 1U);
    ASSERT_TRUE(findByText("01-02-1000"));
    // The first event moves a fortnight, the last a month: both stay in the crowd, whose label shows their new dates.
    const auto anchors = tool->anchorController()->anchors();
    AnchorRecord first = anchors.front()->model()->record();
    first.date = {1000, 2, 15};
    anchors.front()->model()->update(first);
    AnchorRecord last = anchors.back()->model()->record();
    last.date = {1000, 5, 1};
    anchors.back()->model()->update(last);
    const auto thumb = view->clusters().front()->thumbView();
    for (const char* date : {"15-02-1000", "01-05-1000"}) {
        const auto shown = findByText(date);
        ASSERT_TRUE(shown) << date;
        EXPECT_TRUE(thumb->contains(shown)) << date;
    }
    EXPECT_FALSE(findByText("01-02-1000"));
}

TEST_F(TimelineTool, ALabelThatGrowsTakesAnotherRowWhereItWouldRunIntoItsNeighbour)
{
    TimelineRecord record{.title = "Rows", .firstYear = -100, .endYear = 200};
    for (const int year : {0, 1, 30})
        record.anchors.push_back({.date = {year, 1, 1}, .dayTo = 1, .monthTo = 1, .yearTo = year, .text = "A"});
    reopenWith(TimelineFile::write(record));
    finishReading();
    const auto anchors = tool->anchorController()->anchors();
    ASSERT_EQ(anchors.size(), 3U);
    EXPECT_EQ(anchors[2]->pos(), 0);
    // A title, or a picture that arrives, widens the first label over the third, which stands on the same side.
    AnchorRecord longer = anchors[0]->model()->record();
    longer.text = "The first settlers build their houses on mounds";
    anchors[0]->model()->update(longer);
    advanceFrames(2);
    EXPECT_EQ(anchors[0]->pos(), 0);
    EXPECT_EQ(anchors[2]->pos(), 1);
    EXPECT_FALSE(anchors[0]->labelBounds()->getBounds(tool).intersects(anchors[2]->labelBounds()->getBounds(tool)));
}

TEST_F(TimelineTool, APanStepMovesAtMostOnePercentAndDraggingRightShowsEarlierDates)
{
    tool->zoomToMonthArea(0, 1200);
    const double before = tool->scrollbar()->scrollPercent();
    tool->pan(10);
    EXPECT_NEAR(tool->scrollbar()->scrollPercent(), before - 10.0 * double(tool->visible().months) / 60012, 1e-6);
    tool->zoom100();
    tool->zoomIn();
    const double middle = tool->scrollbar()->scrollPercent();
    tool->pan(500);
    EXPECT_NEAR(tool->scrollbar()->scrollPercent(), middle - 1, 1e-9);
}

TEST_F(TimelineTool, KeepsItsTimelineInTheDocumentAndSavesAReadWholeBeforeItsLastAnchorIsMade)
{
    const QString xml = manyAnchors(2000);
    reopenWith(xml);
    EXPECT_EQ(tool->mode(), 0);
    // Anchors are made a slice at a time, yet a save in between loses none of them.
    EXPECT_TRUE(tool->reading());
    EXPECT_EQ(tool->saveState(), xml);
    finishReading();
    EXPECT_EQ(tool->anchorController()->anchors().size(), 2000U);
    EXPECT_EQ(tool->saveState(), xml);
    EXPECT_FALSE(tool->zoom100Button()->buttonEnabled());
    // Anchors inside the period take its colour as outline.
    EXPECT_EQ(tool->anchorController()->anchors()[10]->model()->outlineColor(), 0xFE6500U);
    EXPECT_EQ(tool->anchorController()->anchors()[1500]->model()->outlineColor(), 0x3C91DDU);
    EXPECT_FALSE(view->clusters().empty());
    saveScreenshot("timeline-581-clusters");

    // A press on a cluster zooms to its anchors.
    const auto cluster = view->clusters().front();
    const long long first = cluster->model()->firstModel()->monthSom();
    const long long last = cluster->model()->lastModel()->monthSom();
    click(cluster->dot());
    EXPECT_LE(tool->visible().beginMonth, first);
    EXPECT_GE(tool->visible().endMonth, last - 1);
    EXPECT_LT(tool->visible().months, 60000);

    // A picture that cannot be fetched now, as when the services are out of reach, is still named when the lesson is
    // saved, so that it shows again next time.
    TimelineRecord offline{.title = "Offline", .firstYear = 1900, .endYear = 2000};
    offline.anchors.push_back({.date = {1950, 1, 1}, .imageKey = "ill_not_in_the_library", .text = "Gone for now"});
    tool->loadState(Xml::parse(TimelineFile::write(offline)));
    finishReading();
    rest();
    ASSERT_EQ(tool->anchorController()->anchors().size(), 1U);
    EXPECT_FALSE(tool->anchorController()->anchors()[0]->model()->bitmap());
    EXPECT_TRUE(tool->saveState().contains("<bitmapURL>ill_not_in_the_library</bitmapURL>"));

    // A state handed over to a tool already set up is read in the mode the teacher chose.
    click(tool->settingsButton());
    click(tool->settingsWindow()->editButton());
    tool->loadState(Xml::parse(manyAnchors(3)));
    finishReading();
    EXPECT_EQ(tool->mode(), 1);
    EXPECT_EQ(tool->anchorController()->anchors().size(), 3U);
}

TEST_F(TimelineTool, ADescriptionOfSeveralLinesIsSavedAsTypedAndReopensTheSame)
{
    click(onBar(400));
    const auto window = tool->anchorWindow();
    click(window->descriptionField());
    key(Keyboard::ENTER);
    type("v");
    ASSERT_EQ(window->currentAnchor()->record().description, QString(TextField::LINE_BREAK) + "v");
    const QString saved = tool->saveState();
    adopt(reopen(host));
    finishReading();
    ASSERT_EQ(tool->anchorController()->anchors().size(), 1U);
    EXPECT_EQ(tool->anchorController()->anchors()[0]->model()->record().description,
              QString(TextField::LINE_BREAK) + "v");
    EXPECT_EQ(tool->saveState(), saved);
}

TEST_F(TimelineTool, ACrowdsLabelCutsLongTitlesToFitAndItsPillCountsTheCrowd)
{
    TimelineRecord record{.title = "Crowd", .firstYear = -2500, .endYear = 2500};
    const QStringList titles{"De opstand van de Bataven tegen de Romeinse overheersing", "Midden", "Kort"};
    for (int i = 0; i < titles.size(); ++i)
        record.anchors.push_back({.date = {100 + i, 1, 1}, .yearTo = 100 + i, .text = titles[i]});
    reopenWith(TimelineFile::write(record));
    finishReading();
    ASSERT_EQ(view->clusters().size(), 1U);
    const auto cluster = view->clusters().front();
    EXPECT_EQ(cluster->dot()->shownCount(), "3");
    const auto thumb = cluster->thumbView();
    // Each pass takes four characters off and adds "...": the cut title ends in it and fits in 100 pixels.
    const QString cut = thumb->firstTitle();
    EXPECT_TRUE(cut.endsWith("...")) << cut.toStdString();
    EXPECT_TRUE(titles[0].startsWith(cut.chopped(3)));
    EXPECT_LT(cut.size(), titles[0].size());
    EXPECT_TRUE(findByText("Kort"));
    EXPECT_TRUE(findByText(cut));
    saveScreenshot("timeline-581-cluster-long-title");
    // A dot of 15 spanning more than half its thickness is a pill; the count stops at 99.
    const auto pill = make<ClusterDot>();
    pill->update(0xFF0000, 0xFFFFFF, 15, 7, 99);
    EXPECT_EQ(pill->getBounds(pill.get()).size(), QSizeF(30, 30));
    EXPECT_EQ(pill->shownCount(), "99");
    pill->update(0xFF0000, 0xFFFFFF, 15, 8, 150);
    EXPECT_EQ(pill->getBounds(pill.get()).size(), QSizeF(38, 30));
    EXPECT_EQ(pill->shownCount(), "99");
    click(cluster->dot());
    EXPECT_TRUE(view->clusters().empty());
}

TEST_F(TimelineTool, APressOnACrowdOfAFewWeeksShowsItsMonthsWithItsEvents)
{
    TimelineRecord record{.title = "Crowd", .firstYear = -2500, .endYear = 2500};
    for (const auto& [date, text] :
         {std::pair(Date{1950, 2, 1}, "A"), {Date{1950, 2, 20}, "B"}, {Date{1950, 3, 10}, "C"}})
        record.anchors.push_back({.date = date, .yearTo = 1950, .text = text});
    reopenWith(TimelineFile::write(record));
    finishReading();
    ASSERT_EQ(view->clusters().size(), 1U);
    click(view->clusters().front()->dot());
    // February and March 1950, January of year 0 being month 0.
    EXPECT_EQ(tool->visible().beginMonth, 1950 * 12 + 1);
    EXPECT_EQ(tool->visible().months, 2);
    const QRectF bar = view->bar()->getBounds(stage);
    for (const auto& [text, above] : {std::pair("A", true), {"B", false}, {"C", true}}) {
        const auto label = findByText(text);
        ASSERT_TRUE(label) << text;
        const QPointF shown = label->getBounds(stage).center();
        EXPECT_TRUE(label->visible()) << text;
        EXPECT_TRUE(shown.x() > bar.left() && shown.x() < bar.right()) << text;
        EXPECT_EQ(shown.y() < bar.top(), above) << text;
    }
    saveScreenshot("timeline-581-crowd-opened");

    // Events whose dates were edited keep their places in the list: the crowd still opens on all of them.
    tool->zoom100();
    const auto& anchors = tool->anchorController()->anchors();
    for (const auto& [index, date] : {std::pair(0, Date{1950, 3, 10}), {2, Date{1950, 2, 1}}}) {
        AnchorRecord edited = anchors.at(index)->model()->record();
        edited.date = date;
        anchors.at(index)->model()->update(edited);
    }
    advanceFrames(2);
    ASSERT_EQ(view->clusters().size(), 1U);
    click(view->clusters().front()->dot());
    EXPECT_EQ(tool->visible().beginMonth, 1950 * 12 + 1);
    EXPECT_EQ(tool->visible().months, 2);
}

TEST_F(TimelineTool, ATimelineWhoseEventsAreNotInDateOrderIsReadAsQuicklyAndSavedInDateOrder)
{
    // Each event read out of order turned over, and redrew, every event after it: a file of a thousand took minutes.
    const QString sorted = manyAnchors(1000);
    TimelineRecord shuffled = TimelineFile::read(Xml::parse(sorted));
    for (std::size_t i = 0; i < shuffled.anchors.size(); ++i)
        std::swap(shuffled.anchors[i], shuffled.anchors[(i * 7919) % shuffled.anchors.size()]);
    // The work of reading, against the same events in date order on this machine, so that a quiet machine tells the
    // fault as well as a busy one, and other programs on a busy one change nothing.
    const auto timed = [&](const QString& state) {
        const auto started = processorTime();
        reopenWith(state);
        finishReading();
        return processorTime() - started;
    };
    const auto inOrder = timed(sorted);
    const auto outOfOrder = timed(TimelineFile::write(shuffled));
    EXPECT_LT(outOfOrder, inOrder * 3 + std::chrono::seconds(2));
    EXPECT_EQ(tool->saveState(), sorted);
    const auto& anchors = tool->anchorController()->anchors();
    for (std::size_t i = 0; i < anchors.size(); ++i)
        ASSERT_EQ(anchors[i]->model()->up(), i % 2 == 0) << i;
}

TEST_F(TimelineTool, AFileThatCannotBeReadLeavesTimelineFileAndTitleAsTheyWere)
{
    // A lesson whose state holds no timeline opens a new one, ready to be edited.
    reopenWith("<xml><nothing/></xml>");
    EXPECT_EQ(tool->mode(), 1);
    EXPECT_EQ(tool->title(), "Untitled");

    tool->setTitle("Mine");
    click(onBar(400));
    // A file that cannot be fetched, one that is no XML, and one that holds no timeline.
    TestServer server;
    server.answer = [](const TestServer::Request& request) {
        return TestServer::Reply{.body = request.target.contains("text") ? "no <xml at all" : "<html><body/></html>"};
    };
    for (const QString& address :
         {QString("http://127.0.0.1:1/missing.xml"), server.address("/text.xml"), server.address("/page.xml")}) {
        tool->fileState(make<FileDataModel>(FileData{.fileDataURL = address}));
        ASSERT_TRUE(waitFor([&] { return !tool->dialog()->shown(); })) << address.toStdString();
        rest();
        EXPECT_EQ(tool->title(), "Mine") << address.toStdString();
        EXPECT_FALSE(tool->fileRecord()) << address.toStdString();
        EXPECT_EQ(tool->anchorController()->anchors().size(), 1U) << address.toStdString();
        EXPECT_TRUE(findByText("The timeline could not be opened.")) << address.toStdString();
        click(findByText("OK"));
    }
}

TEST_F(TimelineTool, SaveAsSaveInPlaceAndOpenRoundTripThroughTheFileBrowser)
{
    click(onBar(200));
    ZdFlyoutArea::hideAll();
    chooseInLoadSave("Save as");
    chooseInBrowser("chooseFolder");
    fillSaveForm("Rivers");
    chooseInBrowser("save");
    choose(Config::text("doorgaan"));
    ASSERT_TRUE(tool->fileRecord());
    const QString stored = tool->fileRecord()->dbID;
    EXPECT_FALSE(stored.isEmpty());
    EXPECT_EQ(tool->title(), "Rivers");
    EXPECT_FALSE(tool->dialog()->shown());

    // Save writes over the same file, with what has been added since.
    click(onBar(600));
    ZdFlyoutArea::hideAll();
    chooseInLoadSave("Save");
    chooseInBrowser("save");
    choose(Config::text("doorgaan"));
    EXPECT_EQ(tool->fileRecord()->dbID, stored);
    const QString saved = tool->saveState();

    // New forgets the file; Open brings the timeline back as it was last saved.
    chooseInLoadSave("New");
    choose("Yes");
    EXPECT_FALSE(tool->fileRecord());
    EXPECT_TRUE(tool->anchorController()->anchors().empty());
    chooseInLoadSave("Open");
    choose("Rivers");
    finishReading();
    EXPECT_EQ(tool->anchorController()->anchors().size(), 2U);
    EXPECT_EQ(tool->title(), "Rivers");
    EXPECT_EQ(tool->saveState(), saved);
    ASSERT_TRUE(tool->fileRecord());
    EXPECT_EQ(tool->fileRecord()->dbID, stored);
}

TEST_F(TimelineTool, PeriodsAreMadeFromRealDatesAndAnOverlapIsAskedAbout)
{
    const auto window = tool->timeAreaWindow();
    const auto& fields = window->dateFields();
    click(tool->addTimeAreaButton());
    ASSERT_TRUE(tool->timeAreaFlyout()->visible());
    EXPECT_FALSE(window->commitButton()->buttonEnabled());
    typeInto(fields[2], "1900");
    typeInto(fields[5], "1950");
    typeInto(fields[1], "13");
    EXPECT_FALSE(window->commitButton()->buttonEnabled());
    typeInto(fields[1], "2");
    typeInto(fields[0], "30");
    EXPECT_FALSE(window->commitButton()->buttonEnabled());
    typeInto(fields[0], "28");
    typeInto(window->titleField(), "Modern times");
    saveScreenshot("timeline-581-period-editor");
    click(window->commitButton());
    ASSERT_EQ(tool->timeAreaController()->timeAreas().size(), 1U);
    EXPECT_EQ(tool->timeAreaController()->timeAreas()[0]->model()->record().text, "Modern times");
    ASSERT_EQ(tool->miniMap()->buttons().size(), 1U);
    EXPECT_EQ(tool->miniMap()->buttons()[0]->caption(), "Modern times");
    // The next period starts where this one ended; with the end unchanged both dates are one, so it waits.
    EXPECT_EQ(fields[2]->text(), "1950");
    EXPECT_FALSE(window->commitButton()->buttonEnabled());

    // Another with the same start asks first; "No" keeps the editor open.
    click(tool->addTimeAreaButton());
    typeInto(fields[0], "28");
    typeInto(fields[1], "2");
    typeInto(fields[2], "1900");
    typeInto(fields[5], "1920");
    EXPECT_TRUE(window->commitButton()->buttonEnabled());
    click(window->commitButton());
    ASSERT_TRUE(findByText("No"));
    click(findByText("No"));
    advance(1s);
    EXPECT_EQ(tool->timeAreaController()->timeAreas().size(), 1U);
    EXPECT_TRUE(tool->timeAreaFlyout()->visible());
    // The start was carried to the end, so it is typed again.
    EXPECT_FALSE(window->commitButton()->buttonEnabled());
    typeInto(fields[0], "28");
    typeInto(fields[1], "2");
    typeInto(fields[2], "1900");
    click(window->commitButton());
    ASSERT_TRUE(findByText("Yes"));
    click(findByText("Yes"));
    advance(1s);
    EXPECT_EQ(tool->timeAreaController()->timeAreas().size(), 2U);

    // A period that was deleted is gone from view and mini map.
    tool->timeAreaWindow()->setCurrentAreaModel(tool->timeAreaController()->timeAreas()[0]->model());
    tool->timeAreaFlyout()->open();
    ASSERT_TRUE(tool->timeAreaFlyout()->visible());
    // A period changed in the editor shows its new title on the mini map as well; it shares its start with the
    // other, so the change is asked about first.
    typeInto(window->titleField(), "Industry");
    click(window->changeButton());
    click(findByText("Yes"));
    advance(1s);
    EXPECT_EQ(tool->miniMap()->buttons()[0]->caption(), "Industry");
    EXPECT_TRUE(tool->timeAreaFlyout()->visible());
    EXPECT_TRUE(window->deleteButton()->buttonEnabled());
    saveScreenshot("timeline-581-period-delete");
    const auto deleted = tool->timeAreaController()->timeAreas()[0];
    click(window->deleteButton());
    EXPECT_EQ(tool->timeAreaController()->timeAreas().size(), 1U);
    // The block is destroyed, not only dropped: it lets go of its period and its parts.
    EXPECT_FALSE(deleted->parent());
    EXPECT_EQ(deleted->numChildren(), 0);
    EXPECT_EQ(tool->miniMap()->buttons().size(), 1U);
}

TEST_F(TimelineTool, APressOnAPeriodsCaptionLineOrIconEditsItAndElsewhereZoomsToIt)
{
    TimelineRecord record{.title = "Eeuwen", .firstYear = 1000, .endYear = 2000};
    record.areas.push_back({{1500, 1, 1}, {1700, 1, 1}, 0x8A2BE2, "Vroeg"});
    record.areas.push_back({{1600, 1, 1}, {1800, 1, 1}, 0x2E8B57, "Laat"});
    reopenWith(TimelineFile::write(record));
    finishReading();
    ASSERT_EQ(view->laidOutAreas().size(), 2U);
    const Ref<TimeArea> early = view->laidOutAreas()[0];
    saveScreenshot("timeline-581-periods-overlap");

    // View mode: no edit icon, and a press anywhere zooms to the period with 5 % to spare.
    EXPECT_FALSE(early->btnEdit()->visible());
    click(early->localToGlobal({20, TimeArea::CAPTION_TOP}));
    EXPECT_FALSE(tool->timeAreaFlyout()->visible());
    EXPECT_NEAR(double(tool->visible().beginMonth), 1500 * 12 + 1 - 120, 2);
    EXPECT_NEAR(double(tool->visible().endMonth), 1700 * 12 + 1 + 120, 2);

    tool->zoom100();
    click(tool->settingsButton());
    click(tool->settingsWindow()->editButton());
    const auto block = view->laidOutAreas()[0];
    ASSERT_TRUE(block->btnEdit()->visible());
    // Edit mode: the caption line, 37 to 57 pixels down, and the icon edit the period.
    for (const double y : {37.0, 57.0}) {
        click(view->laidOutAreas()[0]->localToGlobal({20, y}));
        EXPECT_TRUE(tool->timeAreaFlyout()->visible()) << y;
        EXPECT_EQ(tool->timeAreaWindow()->titleField()->text(), "Vroeg");
        tool->timeAreaFlyout()->close();
        tool->zoom100();
    }
    // The later period lies over the earlier one's end, so its own icon is the one in reach.
    click(view->laidOutAreas()[1]->btnEdit());
    EXPECT_TRUE(tool->timeAreaFlyout()->visible());
    EXPECT_EQ(tool->timeAreaWindow()->titleField()->text(), "Laat");
    tool->timeAreaFlyout()->close();
    tool->zoom100();
    // The earlier one's icon stands whole above it, not dimmed under its half-seen start.
    saveScreenshot("timeline-581-periods-overlap-edit");
    click(view->laidOutAreas()[0]->btnEdit());
    EXPECT_TRUE(tool->timeAreaFlyout()->visible());
    EXPECT_EQ(tool->timeAreaWindow()->titleField()->text(), "Vroeg");
    tool->timeAreaFlyout()->close();
    tool->zoom100();
    // Just above the caption line a press is a plain one: it makes an event there.
    click(view->laidOutAreas()[0]->localToGlobal({20, 36}));
    EXPECT_FALSE(tool->timeAreaFlyout()->visible());
    EXPECT_EQ(tool->anchorController()->anchors().size(), 1U);
}

TEST_F(TimelineTool, ANarrowPeriodsCaptionKeepsClearOfItsEditIcon)
{
    TimelineRecord record{.title = "Ages", .firstYear = -2500, .endYear = 2500};
    record.areas.push_back({{-300, 1, 1}, {100, 12, 31}, 0x001E62, "Rome"});
    reopenWith(TimelineFile::write(record));
    finishReading();
    ASSERT_EQ(view->laidOutAreas().size(), 1U);
    const auto textEnds = [&] {
        const auto caption = view->laidOutAreas()[0]->caption();
        const double middle = caption->x() + caption->width() / 2;
        return std::pair{middle - caption->textWidth() / 2, middle + caption->textWidth() / 2};
    };
    const auto block = [&] { return view->laidOutAreas()[0]; };
    // In view mode the caption centres on the whole block, as wide as it is.
    EXPECT_FALSE(block()->btnEdit()->visible());
    EXPECT_NEAR(textEnds().first + textEnds().second, block()->model()->width(), 0.5);

    click(tool->settingsButton());
    click(tool->settingsWindow()->editButton());
    ASSERT_TRUE(block()->btnEdit()->visible());
    EXPECT_EQ(block()->caption()->text(), "Rome");
    EXPECT_GE(textEnds().first, 0);
    EXPECT_LE(textEnds().second, block()->globalToLocal(block()->btnEdit()->localToGlobal({})).x())
        << "the caption runs under the edit icon";
    saveScreenshot("timeline-581-narrow-period-edit");

    click(tool->settingsWindow()->viewButton());
    EXPECT_NEAR(textEnds().first + textEnds().second, block()->model()->width(), 0.5);
}

TEST_F(TimelineTool, TheAnchorEditorWritesAsItGoesAndCommitsOnlyARealStartDate)
{
    tool->zoomToMonthArea(1990LL * 12, 2010LL * 12);
    click(onBar(400));
    const auto window = tool->anchorWindow();
    const auto model = window->currentAnchor();
    ASSERT_TRUE(model);
    typeInto(window->titleField(), "Fall of the wall");
    EXPECT_EQ(model->record().text, "Fall of the wall");
    const auto& dates = window->dateFields();
    typeInto(dates[0], "9");
    typeInto(dates[1], "13");
    typeInto(dates[2], "1989");
    click(window->commitButton());
    EXPECT_NE(model->record().date.month, 13U);
    EXPECT_TRUE(tool->anchorFlyout()->visible());
    typeInto(dates[1], "11");
    // The end must be a real date too: 31 April is refused and marked, and the editor stays open for it.
    typeInto(dates[3], "31");
    typeInto(dates[4], "4");
    typeInto(dates[5], "1990");
    click(window->commitButton());
    EXPECT_TRUE(dates[3]->showsError());
    EXPECT_TRUE(tool->anchorFlyout()->visible());
    EXPECT_NE(model->record().date.year, 1989);
    typeInto(dates[3], "30");
    click(window->commitButton());
    EXPECT_FALSE(dates[3]->showsError());
    EXPECT_EQ(model->record().dayTo, 30U);
    EXPECT_EQ(model->record().yearTo, 1990);
    EXPECT_EQ(model->record().date, (Date{1989, 11, 9}));
    EXPECT_EQ(model->dateString(), "09-11-1989");
    EXPECT_FALSE(tool->anchorFlyout()->visible());

    // Emptying day and month shows the year alone at once.
    tool->anchorFlyout()->open();
    typeInto(dates[0], "0");
    typeInto(dates[1], "0");
    EXPECT_EQ(model->dateString(), "1989");

    click(window->deleteButton());
    EXPECT_TRUE(tool->anchorController()->anchors().empty());
    EXPECT_FALSE(tool->anchorFlyout()->visible());
}

TEST_F(TimelineTool, AnEventTakesAPictureOrAVideosStillShowsItLargeAndGivesItBackWhenDeleted)
{
    tool->zoomToMonthArea(1990LL * 12, 2010LL * 12);
    click(onBar(400));
    const auto model = tool->anchorWindow()->currentAnchor();
    const auto anchor = tool->anchorController()->getAnchorByID(model->id());
    const auto& media = tool->anchorWindow()->mediaButtons();
    // An illustration from the media browser.
    click(media[1]);
    rest();
    const auto tiles = findAll<ZdMediaGridTile>();
    ASSERT_FALSE(tiles.empty());
    click(tiles.front());
    ASSERT_TRUE(waitFor([&] { return !model->loading(); }));
    ASSERT_TRUE(model->bitmap());
    const QString illustration = model->record().imageKey;
    EXPECT_FALSE(illustration.isEmpty());
    EXPECT_FALSE(anchor->playOverlay()->visible());

    // A video from the video browser: its still, darkened under a play icon, and no image key in the file.
    click(media[2]);
    rest();
    find<ZdInputField>()->setText({});
    click(find<ZdInputField>());
    type("https://a.test/watch?v=abc");
    key(Keyboard::ENTER);
    ASSERT_TRUE(waitFor([&] { return !model->loading(); }));
    EXPECT_EQ(model->record().videoId, "abc");
    ASSERT_TRUE(model->bitmap());
    EXPECT_TRUE(anchor->playOverlay()->visible());
    EXPECT_TRUE(tool->saveState().contains("<bitmapURL></bitmapURL><youtubeID>abc</youtubeID>"));

    // In view mode an event without a description shows its picture large, from the dot as from the label.
    tool->anchorFlyout()->close();
    click(tool->settingsButton());
    click(tool->settingsWindow()->viewButton());
    click(anchor->mcDot());
    rest();
    saveScreenshot("timeline-581-enlarged");
    EXPECT_TRUE(ZdEnlargeContent::currentItem());
    EXPECT_FALSE(tool->infoOverlay()->isOpen());
    ZdEnlargeContent::close();
    rest();

    // A deleted event gives its picture back to the media store, which then lets it go.
    const QString still = model->record().imageKey;
    ASSERT_FALSE(Ref<IToolsIntface>(ToolAppBase::toolBridge)->mediaController()->hasMedia(still).isEmpty());
    click(tool->settingsButton());
    click(tool->settingsWindow()->editButton());
    click(anchor->labelBounds());
    click(tool->anchorWindow()->deleteButton());
    rest();
    EXPECT_TRUE(tool->anchorController()->anchors().empty());
    EXPECT_TRUE(Ref<IToolsIntface>(ToolAppBase::toolBridge)->mediaController()->hasMedia(still).isEmpty());

    // In view mode a video whose still cannot be had still opens large, to be played.
    TimelineRecord stillless{.title = "Films", .firstYear = 1990, .endYear = 2010};
    stillless.anchors.push_back({.date = {2000, 1, 1}, .videoId = "no-such-video", .text = "A film"});
    tool->loadState(Xml::parse(TimelineFile::write(stillless)));
    finishReading();
    rest();
    const auto film = tool->anchorController()->anchors().at(0);
    ASSERT_FALSE(film->model()->bitmap());
    click(tool->settingsButton());
    click(tool->settingsWindow()->viewButton());
    click(film->mcDot());
    rest();
    saveScreenshot("timeline-581-enlarged-film");
    EXPECT_TRUE(ZdEnlargeContent::currentItem());
    ZdEnlargeContent::close();
}

// A copy carries the pictures that have not been uploaded, so a paste shows them after the original and its
// picture have gone from the board, as when the copy is pasted into another lesson.
TEST_F(TimelineTool, ACopyCarriesAnEventsOwnPictureToWhereItIsPasted)
{
    const Ref<IMediaController> store = Ref<IToolsIntface>(ToolAppBase::toolBridge)->mediaController();
    QImage image(40, 30, QImage::Format_ARGB32);
    image.fill(0xFF2A9D8F);
    const QString key = store->addMedia({}, {}, {.image = make<BitmapData>(image)});
    TimelineRecord record{.title = "Own", .firstYear = 1900, .endYear = 2100};
    record.anchors.push_back({.date = {2000, 1, 1}, .imageKey = key, .text = "Our school"});
    reopenWith(TimelineFile::write(record));
    ASSERT_TRUE(waitFor([&] { return tool->anchorController()->anchors().size() == 1; }));

    app->myToolManager->setActiveToolTo(ToolManager::TOOLTRANSFORM);
    app->mySat->transformToolSetTarget(host, false);
    app->myCopyPaste->copyToVistrelClipBoard();
    host->destroy();
    rest();
    ASSERT_TRUE(store->hasMedia(key).isEmpty());

    app->myCopyPaste->pasteFromVistrelClipBoard();
    rest();
    const auto pasted = findAll<TimelineDocClass_581>();
    ASSERT_EQ(pasted.size(), 1u);
    ASSERT_TRUE(waitFor([&] { return pasted[0]->anchorController()->anchors().size() == 1; }));
    const auto model = pasted[0]->anchorController()->anchors()[0]->model();
    ASSERT_TRUE(waitFor([&] { return !model->loading(); }));
    ASSERT_TRUE(model->bitmap());
    EXPECT_EQ(model->bitmap()->width(), 40);
    EXPECT_EQ(model->record().imageKey, key);
}

TEST_F(TimelineTool, AnEventsLinkIsChosenInTheEditorAndFollowedFromItsLabelAndItsInformation)
{
    tool->zoomToMonthArea(1990LL * 12, 2010LL * 12);
    click(onBar(400));
    const auto model = tool->anchorWindow()->currentAnchor();
    const auto anchor = tool->anchorController()->getAnchorByID(model->id());
    EXPECT_FALSE(anchor->textBar()->linkMark()->visible());
    click(tool->anchorWindow()->linkButton());
    rest();
    click(findByName("addLink"));
    click(find<ZdInputField>());
    type("school.test/history");
    click(findByName("addLink"));
    rest();
    ASSERT_TRUE(model->hasLink());
    EXPECT_TRUE(anchor->textBar()->linkMark()->visible());

    // In view mode the label's link mark follows it, and so does the information's link button.
    tool->anchorFlyout()->close();
    AnchorRecord described = model->record();
    described.description = "A school's own history page.";
    model->update(described);
    click(tool->settingsButton());
    click(tool->settingsWindow()->viewButton());
    click(anchor->textBar()->linkMark());
    EXPECT_EQ(testDesktop().openedAddresses.size(), 1);
    EXPECT_FALSE(tool->infoOverlay()->isOpen());
    click(anchor->labelBounds());
    ASSERT_TRUE(tool->infoOverlay()->isOpen());
    click(tool->infoOverlay()->linkButton());
    EXPECT_EQ(testDesktop().openedAddresses.size(), 2);
    EXPECT_TRUE(testDesktop().openedAddresses.back().contains("school.test/history"));
}

TEST_F(TimelineTool, ItsDialogsShowTheirCaptionsAndTheSavedOneAnswersWithZero)
{
    const auto dialog = tool->dialog();
    for (const char* type : {TimelineDialog::DIALOGLOADING, TimelineDialog::DIALOGSAVING}) {
        dialog->showDialog(tool, type);
        advance(1s);
        EXPECT_TRUE(findByText(type == TimelineDialog::DIALOGLOADING ? "Loading ..." : "Saving ...")) << type;
        saveScreenshot(QString("timeline-581-dialog-") + type);
    }
    int answer = -1;
    dialog->showDialog(tool, TimelineDialog::DIALOGSAVED, {unowned, [&](int value) { answer = value; }});
    EXPECT_FALSE(findByText("Saving ..."));
    saveScreenshot("timeline-581-dialog-saved");
    click(findByText("OK"));
    EXPECT_EQ(answer, 0);
    EXPECT_FALSE(dialog->shown());
}

TEST_F(TimelineTool, InViewModeAnEventWithADescriptionOpensItsInformation)
{
    reopenWith(manyAnchors(3));
    finishReading();
    tool->zoomToMonthArea(0, 60);
    const auto anchor = tool->anchorController()->anchors()[1];
    click(anchor->labelBounds());
    const auto overlay = tool->infoOverlay();
    ASSERT_TRUE(overlay->isOpen());
    EXPECT_EQ(overlay->titleField()->text(), "Event 1");
    EXPECT_EQ(overlay->dateField()->text(), "01-01-1");
    saveScreenshot("timeline-581-information");
    click(overlay->box()->localToGlobal({300, 200}));
    EXPECT_TRUE(overlay->isOpen());
    click(overlay->localToGlobal({10, 10}));
    EXPECT_FALSE(overlay->isOpen());
    // The dot follows the same rule as the label.
    click(anchor->mcDot());
    EXPECT_TRUE(overlay->isOpen());
}

TEST_F(TimelineTool, TheSettingsTakeOnlyARangeThatRunsForwardAndNewKeepsColourAndZoom)
{
    const auto settings = tool->timelineSettingsWindow();
    click(tool->timelineSettingsButton());
    ASSERT_TRUE(tool->timelineSettingsFlyout()->visible());
    typeInto(settings->firstField(), "1000");
    typeInto(settings->lastField(), "1000");
    click(settings->commitButton());
    EXPECT_EQ(tool->visible().beginYear, -2500);
    typeInto(settings->firstField(), "-500");
    typeInto(settings->lastField(), "500");
    // The colour chooser opens right above its button, reaching over the timeline.
    click(settings->colorButton());
    ASSERT_TRUE(settings->colorFlyout()->visible());
    const QRectF chooser = settings->colorFlyout()->back()->getBounds(tool.get());
    const QRectF button = settings->colorButton()->getBounds(tool.get());
    EXPECT_NEAR(chooser.bottom(), button.top(), 20);
    EXPECT_GT(chooser.center().x(), button.center().x() + 100);
    settings->colorFlyout()->close();
    settings->setColor(0x23B382);
    click(settings->commitButton());
    EXPECT_EQ(tool->visible().beginYear, -500);
    EXPECT_EQ(view->colorLine(), 0x23B382U);
    EXPECT_TRUE(findByText("-500"));

    // Dragging the handle's left end 30 pixels right narrows it about its centre.
    tool->timelineSettingsFlyout()->close();
    const auto handle = tool->scrollbar()->handle();
    const QPointF from = handle->localToGlobal({20, 10});
    const QPointF to = handle->localToGlobal({50, 10});
    press(from);
    for (int step = 1; step <= 5; ++step) {
        moveTo(from + (to - from) * step / 5);
        advanceFrames();
    }
    release(to);
    EXPECT_NEAR(handle->backWidth(), 774, 0.5);
    EXPECT_NEAR(tool->scrollbar()->scalePercent(), 91.0, 0.1);
    EXPECT_NEAR(tool->scrollbar()->scrollPercent(), 50, 0.5);

    click(onBar(400));
    tool->anchorFlyout()->close();
    const double zoom = tool->scrollbar()->scalePercent();
    tool->btnNewClicked();
    click(findByText("Yes"));
    EXPECT_TRUE(tool->anchorController()->anchors().empty());
    EXPECT_EQ(tool->title(), "Untitled");
    EXPECT_EQ(tool->visible().beginYear < -2000, true);
    EXPECT_EQ(view->colorLine(), 0x23B382U);
    EXPECT_DOUBLE_EQ(tool->scrollbar()->scalePercent(), zoom);
    EXPECT_FALSE(tool->fileRecord());
}

TEST_F(TimelineTool, AWideTitleShrinksToFitBeforeItIsCutAndIsSavedWhole)
{
    const QString title = "The rise and fall of the Roman Republic in Italy";
    reopenWith(TimelineFile::write({.title = title, .firstYear = -800, .endYear = 200}));
    finishReading();
    EXPECT_EQ(tool->title(), title);
    const Ref<TextField> field = findByText(title).as<TextField>();
    ASSERT_TRUE(field);
    EXPECT_LE(field->width(), 420);
    EXPECT_LT(field->defaultTextFormat().size.value_or(24), 24);
    EXPECT_TRUE(tool->saveState().contains(title));
}

TEST_F(TimelineTool, ItsTitleTakesItBackWholeOntoThePageWithTheSelectionTool)
{
    // Half off the page's right edge, with its title still on it.
    host->setPosition({599, 20});
    app->myToolManager->setActiveToolTo(ToolManager::TOOLTRANSFORM);
    const Ref<DisplayObject> title = findByText("Untitled");
    ASSERT_TRUE(title);
    const QPointF before = host->localToGlobal({});
    const QPointF grip = title->localToGlobal({20, title->height() / 2});
    drag(grip, grip - QPointF(500, 0));
    rest();
    EXPECT_EQ(app->mySat->getCurrentTarget(), host);
    EXPECT_NEAR(host->localToGlobal({}).x(), before.x() - 500, 1) << "the tool follows the pen from its title";
}

TEST_F(TimelineTool, ARangeOfEveryYearOrOneThatRunsBackwardsOpensWithAFewMarkers)
{
    constexpr int FIRST = std::numeric_limits<int>::min(), LAST = std::numeric_limits<int>::max();
    struct Case {
        int firstYear, endYear;
        const char* firstMarker;
    };
    for (const Case& c : {Case{FIRST, LAST, "-2147483000"}, Case{2000, 1000, "1100"}, Case{0, 0, "0"}}) {
        SCOPED_TRACE(c.firstYear);
        reopenWith(TimelineFile::write({.title = "Range", .firstYear = c.firstYear, .endYear = c.endYear}));
        finishReading();
        EXPECT_LE(view->markers().size(), 25U);
        EXPECT_EQ(markerTexts().empty() ? QString() : markerTexts().front(), c.firstMarker);
        EXPECT_EQ(tool->title(), "Range");
    }
}

TEST_F(TimelineTool, AnEventsDotOfAnySizeStaysWithinTheBarAndCrowdsOnlyWithNearNeighbours)
{
    // Three events 48 pixels apart, the middle one with a dot size from a file that no editor offers.
    TimelineRecord record{.title = "Dots", .firstYear = -2500, .endYear = 2500};
    for (const auto& [year, size] : {std::pair{0, 10U}, {300, 99999999U}, {600, 10U}})
        record.anchors.push_back(
            {.thickness = size, .date = {year, 1, 1}, .dayTo = 1, .monthTo = 1, .yearTo = year, .text = "A"});
    reopenWith(TimelineFile::write(record));
    finishReading();
    ASSERT_EQ(view->laidOutAnchors().size(), 3U);
    EXPECT_TRUE(view->clusters().empty());
    EXPECT_LE(view->laidOutAnchors()[1]->mcDot()->height(), 74);
    EXPECT_TRUE(tool->saveState().contains("<thickness>99999999</thickness>"));
}

TEST_F(TimelineTool, EachEditorsFlyoutFitsItsWindowAndNotItsClosedChoosers)
{
    // The windows keep their colour and size choosers closed inside them; the flyout round a window still ends a
    // padding past the window's own edges.
    click(onBar(400));
    const std::vector<std::pair<Ref<ZdButton>, Ref<ZdFlyoutArea>>> opened{
        {{}, tool->anchorFlyout()},
        {tool->timelineSettingsButton(), tool->timelineSettingsFlyout()},
        {tool->addTimeAreaButton(), tool->timeAreaFlyout()}};
    int shown = 0;
    for (const auto& [button, flyout] : opened) {
        SCOPED_TRACE(shown++);
        if (button)
            click(button);
        ASSERT_TRUE(flyout->visible());
        const Ref<DisplayObject> window = flyout->contentContainer()->getChildAt(0);
        const QPointF corner = tool->globalToLocal(window->localToGlobal({window->width(), window->height()}));
        const QRectF box = flyout->back()->getBounds(tool.get());
        EXPECT_LE(box.bottom() - corner.y(), flyout->contentPadding() + 2);
        EXPECT_LE(box.right() - corner.x(), flyout->contentPadding() + 2);
        // Nothing in the window, such as the period's year fields, reaches past the size it gives its flyout.
        const auto parts = window.as<DisplayObjectContainer>();
        for (int i = 0; i < parts->numChildren(); ++i) {
            const QRectF part = parts->getChildAt(i)->getBounds(window.get());
            if (parts->getChildAt(i)->visible())
                EXPECT_LE(part.right(), window->width() + 0.5) << i;
        }
    }
}

TEST_F(TimelineTool, OpensThePresetsWithTheirPicturesPeriodsAndTexts)
{
    host->destroy();
    changeConfig(581, [](QJsonObject& config) {
        config.insert(
            "timelines",
            QJsonArray{QJsonObject{{"title", "Canon"}, {"url", "../../assetLibrary/timelines/canon.xml"}},
                       QJsonObject{{"title", "Eras"}, {"url", "../../assetLibrary/timelines/tijdvakken.xml"}}});
    });
    adopt(placeTool(581));
    ASSERT_TRUE(tool->presetList()->visible());
    tool->openPreset(0);
    click(findByText("Yes"));
    finishReading();
    awaitReplies();
    ASSERT_TRUE(waitFor([&] {
        const auto& anchors = tool->anchorController()->anchors();
        return std::all_of(anchors.begin(), anchors.end(), [](const auto& a) { return !a->model()->loading(); });
    }));
    const auto& anchors = tool->anchorController()->anchors();
    ASSERT_GE(anchors.size(), 45U);
    EXPECT_EQ(tool->title(), "Canon van Nederland");
    EXPECT_EQ(view->colorLine(), 0x008EC4U);
    for (const auto& anchor : anchors) {
        const auto& record = anchor->model()->record();
        EXPECT_TRUE(anchor->model()->bitmap()) << record.text.toStdString();
        EXPECT_TRUE(record.yearOnly);
        EXPECT_TRUE(record.link && record.link->startsWith("https://")) << record.text.toStdString();
        EXPECT_GT(record.description.size(), 200) << record.text.toStdString();
        EXPECT_GE(record.date.year, -3000);
        EXPECT_LE(record.yearTo, 2014);
    }
    EXPECT_EQ(anchors.front()->model()->record().text, "Hunebedden");
    // Saved again, every event still names its picture.
    EXPECT_EQ(tool->saveState().count("<bitmapURL></bitmapURL>"), 0);
    EXPECT_EQ(anchors.back()->model()->record().date.year, 2013);
    saveScreenshot("timeline-581-canon");
    tool->zoomToMonthArea(1550LL * 12, 1700LL * 12);
    saveScreenshot("timeline-581-canon-golden-age");

    // Opening another timeline destroys the events of this one, and so gives their pictures back.
    const std::vector<Ref<Anchor>> canon = anchors;
    tool->openPreset(1);
    click(findByText("Yes"));
    finishReading();
    EXPECT_TRUE(std::none_of(canon.begin(), canon.end(), [](const Ref<Anchor>& a) { return a->model()->bitmap(); }));
    const auto& areas = tool->timeAreaController()->timeAreas();
    ASSERT_EQ(areas.size(), 10U);
    EXPECT_EQ(areas.front()->model()->record().first.year, -5000);
    EXPECT_EQ(areas.back()->model()->record().end.year, 2014);
    for (size_t i = 1; i < areas.size(); ++i)
        EXPECT_EQ(areas[i]->model()->record().first, areas[i - 1]->model()->record().end);
    EXPECT_TRUE(anchors.empty());
    EXPECT_EQ(tool->miniMap()->buttons().size(), 10U);
    saveScreenshot("timeline-581-eras");
    tool->zoomToMonthArea(1500LL * 12, 2014LL * 12);
    saveScreenshot("timeline-581-eras-modern");
}

/// The same tool in German, zoomed from millennia to months.
class TimelineToolGerman : public TimelineTool {
protected:
    void SetUp() override
    {
        startBoard({.locale = "de_DE"});
        adopt(placeTool(581));
    }
};

TEST_F(TimelineToolGerman, ShowsItsTextsAndScaleInGerman)
{
    EXPECT_EQ(tool->title(), "Ohne Titel");
    EXPECT_TRUE(findByText("Zeitraum hinzufügen"));
    saveScreenshot("timeline-581-de-millennia");
    tool->zoomToMonthArea(1900LL * 12, 2000LL * 12);
    click(onBar(200));
    // "v. Chr." takes more room than "BC": the choice after it moves over rather than covering it.
    const auto bc = tool->anchorWindow()->startBc();
    EXPECT_LE(bc->x() + bc->width(), tool->anchorWindow()->startAd()->x());
    // "n. Chr." keeps clear of the editor's edge.
    const auto ad = tool->anchorWindow()->startAd();
    EXPECT_GE(tool->anchorWindow()->width(), ad->x() + ad->width() + 4);
    saveScreenshot("timeline-581-de-editor");
    tool->anchorFlyout()->close();
    saveScreenshot("timeline-581-de-century");
    tool->zoomToMonthArea(2000LL * 12 + 1, 2000LL * 12 + 4);
    EXPECT_EQ(view->mode(), TimelineScale::MONTH_MODE);
    std::vector<QString> labels;
    for (const auto& marker : view->markers())
        labels.push_back(marker->text());
    EXPECT_EQ(labels, (std::vector<QString>{"2000", "Mär", "Apr", "Mai", "Jun"}));
    saveScreenshot("timeline-581-de-months");
    click(tool->settingsButton());
    saveScreenshot("timeline-581-de-settings");
    click(tool->settingsWindow()->viewButton());
    EXPECT_EQ(tool->mode(), 0);
    EXPECT_FALSE(tool->addTimeAreaButton()->visible());
    click(tool->loadSaveButton());
    saveScreenshot("timeline-581-de-files");
}

/// A Dutch class, which finds both presets in the menu.
class TimelineToolDutch : public TimelineTool {
protected:
    void SetUp() override
    {
        startBoard({.locale = "nl_NL"});
        adopt(placeTool(581));
    }
    void openFromMenu(const QString& title)
    {
        click(tool->presetList()->txtLabel());
        rest();
        saveScreenshot("timeline-581-nl-presets");
        choose(title);
        choose("Ja");
        finishReading();
        rest();
    }
};

TEST_F(TimelineToolDutch, OpensBothPresetsFromTheMenuAndShowsThemAtEveryScale)
{
    EXPECT_EQ(tool->title(), "Naamloos");
    openFromMenu("De tien tijdvakken");
    EXPECT_EQ(tool->timeAreaController()->timeAreas().size(), 10U);
    EXPECT_EQ(tool->presetList()->txtLabel()->text(), "Tijdlijnen");
    // An entry under the pointer turns yellow.
    click(tool->presetList()->txtLabel());
    rest();
    const auto entry = tool->presetList()->items().front().as<TimelineComboItem>();
    moveTo(centerOf(entry->view()));
    EXPECT_EQ(entry->textColor(), TimelineComboItem::OVER_COLOR);
    click(tool->presetList()->txtLabel());
    rest();
    saveScreenshot("timeline-581-nl-eras");
    // Too narrow for their titles, the eras' buttons show their numbers; a press on one fills the view with it.
    EXPECT_EQ(tool->miniMap()->buttons().at(8)->caption(), "9");
    click(tool->miniMap()->buttons().at(8));
    EXPECT_EQ(tool->visible().beginYear, 1898);
    EXPECT_EQ(tool->visible().endYear, 1952);
    saveScreenshot("timeline-581-nl-eras-world-wars");

    openFromMenu("Canon van Nederland");
    EXPECT_EQ(tool->title(), "Canon van Nederland");
    EXPECT_TRUE(tool->timeAreaController()->timeAreas().empty());
    ASSERT_GE(tool->anchorController()->anchors().size(), 45U);
    saveScreenshot("timeline-581-nl-canon");
    const std::vector<std::tuple<long long, long long, QString>> stretches{
        {0, 1200, "middle-ages"}, {1800, 1900, "nineteenth"}, {1930, 1960, "war"}, {2001, 2003, "euro"}};
    for (const auto& [begin, end, name] : stretches) {
        tool->zoomToMonthArea(begin * 12, end * 12);
        saveScreenshot("timeline-581-nl-canon-" + name);
    }
    // In view mode a press on an event opens its description.
    click(tool->settingsButton());
    click(tool->settingsWindow()->viewButton());
    tool->zoomToMonthArea(1930LL * 12, 1960LL * 12);
    const auto laid = view->laidOutAnchors();
    const auto shown = std::find_if(laid.begin(), laid.end(), [](const Ref<Anchor>& a) { return a->visible(); });
    ASSERT_NE(shown, laid.end());
    click((*shown)->labelBounds());
    EXPECT_TRUE(tool->infoOverlay()->visible());
    saveScreenshot("timeline-581-nl-canon-information");
}

/// An American class writes the month first.
class TimelineToolAmerican : public TimelineTool {
protected:
    void SetUp() override
    {
        startBoard({.locale = "en_US"});
        adopt(placeTool(581));
    }
};

TEST_F(TimelineToolAmerican, WritesAndTypesTheMonthBeforeTheDay)
{
    tool->zoomToMonthArea(1848LL * 12, 1849LL * 12);
    click(onBar(400));
    const auto model = tool->anchorWindow()->currentAnchor();
    ASSERT_TRUE(model);
    const Date& date = model->record().date;
    EXPECT_EQ(model->dateString(),
              QString("%1/%2/1848").arg(date.month, 2, 10, QLatin1Char('0')).arg(date.day, 2, 10, QLatin1Char('0')));
    const auto& fields = tool->anchorWindow()->dateFields();
    EXPECT_LT(fields[1]->x(), fields[0]->x());
    EXPECT_LT(fields[4]->x(), fields[3]->x());
    saveScreenshot("timeline-581-us-editor");
    tool->anchorFlyout()->close();
    click(tool->addTimeAreaButton());
    const auto& periodFields = tool->timeAreaWindow()->dateFields();
    EXPECT_LT(periodFields[1]->x(), periodFields[0]->x());
}

} // namespace
} // namespace vistrel
