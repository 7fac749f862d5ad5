/*
 * Checks helpers that take down, place, photograph, measure and print display objects. The tests
 * run on the stage of StageTest: they draw simple boxes, call a helper and compare bounds, pixels
 * or the written PDF. Several go step by step on one object, so each expected rectangle builds on
 * the call before it.
 */
#include "core/util/display/AlignTools.h"
#include "core/util/display/BitmapUtils.h"
#include "core/util/display/Coords.h"
#include "core/util/display/DestroyUtil.h"
#include "core/util/display/DisplayUtil.h"
#include "core/util/display/PrintUtil.h"
#include "core/util/text/TextUtils.h"
#include "platform/print/PrintJob.h"
#include "support/StageTest.h"

#include <QFile>
#include <QTemporaryDir>

namespace vistrel {

namespace {

using DisplayHelpers = StageTest;

Ref<Sprite> box(const QRectF& rect)
{
    auto sprite = make<Sprite>();
    sprite->graphics().fillRect(rect, 0xFF0000);
    return sprite;
}

// Records the order of destruction and misbehaves by name: "b" leaves its parent while the
// children are being walked, "c" throws. The log is held by reference and must outlive the
// component.
struct Component : Sprite {
    Component(const QString& name, QString& log) : log(log) { setName(name); }
    void destroy() override
    {
        // Logged first, so that the component that throws still shows up in the order.
        log += name();
        if (name() == "b")
            removeFromParent();
        if (name() == "c")
            throw std::runtime_error("faulty");
    }
    QString& log;
};

TEST_F(DisplayHelpers, AViewIsTakenDownFromItsLeavesAndSharedPixelsSurvive)
{
    QString log;
    const auto view = show(make<Component>("view", log));
    const auto holder = view->addChild(make<Component>("a", log));
    for (const char* name : {"b", "c", "d"})
        holder->addChild(make<Component>(name, log));
    const auto pixels = make<BitmapData>(4, 4, false, 0xFF00FF00);
    const auto bitmap = view->addChild(make<Bitmap>(pixels));
    // A second bitmap outside the view uses the same pixels; taking the view down must not dispose
    // of them.
    show(make<Bitmap>(pixels), {10, 10});

    DestroyUtil::deepDestroyContainer(view);
    // Children go before their holder, and "d" is still reached after "b" removed itself and "c"
    // threw. The view itself is emptied but not destroyed, so its name is absent.
    EXPECT_EQ(log, "bcda");
    // The exception of "c" doesn't stop the walk but is still reported, once.
    EXPECT_EQ(takeUncaughtErrors().size(), 1);
    EXPECT_EQ(view->numChildren() + holder->numChildren(), 0);
    EXPECT_FALSE(bitmap->bitmapData());
    EXPECT_EQ(pixel({12, 12}), 0x00FF00u);
    // The holder has lost its parent by now and the last reference is null; neither may disturb
    // the removal of the view.
    DestroyUtil::removeChildrenFromParent(view, holder, Ref<Sprite>());
    EXPECT_FALSE(view->parent());
}

TEST_F(DisplayHelpers, FitTurnAndAlign)
{
    const auto object = show(box({0, 0, 200, 100}));
    // The width decides: 200 x 100 is halved to 100 x 50 and centred, at y = (100 - 50) / 2 = 25.
    DisplayUtil::fitToRectangle(object, {0, 0, 100, 100});
    EXPECT_EQ(AlignTools::getTransformedBounds(object), QRectF(0, 25, 100, 50));
    Coords::rotateAroundCenter(object, 90, {50, 50});
    EXPECT_EQ(AlignTools::getTransformedBounds(object), QRectF(25, 0, 50, 100));
    // The object's right edge goes to the target's left edge: 300 - 50 = 250. The vertical
    // position stays.
    AlignTools::align(object, Qt::RightEdge, {300, 0, 10, 10}, Qt::LeftEdge);
    EXPECT_EQ(AlignTools::getTransformedBounds(object), QRectF(250, 0, 50, 100));
    EXPECT_EQ(AlignTools::getMaxWidthHeight(std::vector<Ref<DisplayObject>>(7, box({0, 0, 10, 10}))).width, 50);
}

TEST_F(DisplayHelpers, SnapshotsAreCroppedAndScaled)
{
    const auto object = show(box({10, 20, 30, 40}));
    // A fully transparent fill widens the bounds to start at (-10, 0) without adding a visible
    // pixel. The visible bounds count from that corner, which puts the box at x = 10 + 10 = 20.
    object->graphics().fillRect({-10, 0, 100, 100}, 0, 0);
    EXPECT_EQ(BitmapUtils::getVisibleBounds(object), QRect(20, 20, 30, 40));
    EXPECT_EQ(BitmapUtils::objectToBitmap(object, 0x0000FF)->bitmapData()->getPixel32(0, 0), 0xFF0000FFu);
    object->setScale(2);
    const auto snapshot = BitmapUtils::objectToBitmapScaled(object, 1, 1);
    // The bounds are 200 wide at scale 2 and the margin of 1 is added once per direction. Trimming
    // leaves the doubled box of 60 x 80.
    EXPECT_EQ(snapshot->rect(), QRect(0, 0, 201, 201));
    EXPECT_EQ(BitmapUtils::trimAlpha(snapshot)->rect(), QRect(0, 0, 60, 80));
    // Height sets the factor: 400 / 500 = 0.8, and 600 * 0.8 = 480. A picture that already fits
    // comes back as the same object, not as a copy.
    EXPECT_EQ(BitmapUtils::resizeMaxSize(make<BitmapData>(600, 500), 1000, 400)->rect(), QRect(0, 0, 480, 400));
    EXPECT_TRUE(BitmapUtils::resizeMaxSize(snapshot, 201, 300) == snapshot);
}

TEST_F(DisplayHelpers, NothingToShowGivesOneTransparentPixel)
{
    const auto nothing = make<Sprite>();
    EXPECT_TRUE(BitmapUtils::getVisibleBounds(nothing).isEmpty());
    // Even with a white background asked for, the pixel stays transparent.
    for (const auto& pixels :
         {BitmapUtils::objectToBitmap(nothing, 0xFFFFFF)->bitmapData(), BitmapUtils::objectToBitmapScaled(nothing),
          BitmapUtils::trimAlpha(make<BitmapData>(9, 9))}) {
        EXPECT_EQ(pixels->rect(), QRect(0, 0, 1, 1));
        EXPECT_EQ(pixels->getPixel32(0, 0), 0u);
    }
}

TEST_F(DisplayHelpers, TextIsMeasuredAndFittingStopsAtSizeOne)
{
    EXPECT_GT(TextUtils::getMaxTextWidth({"a", "A label of rather many words"}, {.wordWrap = false}), 100);
    EXPECT_EQ(TextUtils::getMaxFontSizeForHeight({"a"}, {.width = 100, .maxHeight = 50}), 12);
    // No text fits a height of 0, so the search has to stop at 1 instead of going on to zero or
    // below.
    EXPECT_EQ(TextUtils::getMaxFontSizeForHeight({"a"}, {.width = 100, .maxHeight = 0}), 1);
}

TEST_F(DisplayHelpers, PrintingGivesOneFittedPageAndLeavesTheViewAlone)
{
    const QRectF content(10, 10, 100, 50);
    // The page is 5 times as wide as the content, so the height becomes 250 and (800 - 250) / 2 =
    // 275 is left above it.
    EXPECT_EQ(PrintUtil::fitOnPage(content, {500, 800}).mapRect(content), QRectF(0, 275, 500, 250));

    const auto grid = show(box(content), {5, 6});
    // An empty file name stands for a cancelled dialog, which makes printPage answer false.
    PrintJob::answerDialogWith("");
    EXPECT_FALSE(PrintUtil::printPage(grid));

    const QTemporaryDir folder;
    QFile paper(folder.filePath("page.pdf"));
    PrintJob::answerDialogWith(paper.fileName());
    EXPECT_TRUE(PrintUtil::printPage(grid));
    ASSERT_TRUE(paper.open(QIODevice::ReadOnly));
    // The page tree of a PDF states its number of pages after /Count.
    EXPECT_TRUE(paper.readAll().contains("/Count 1\n"));
    // Fitting to the page must not leave its scale or position on the object on the stage.
    EXPECT_EQ(grid->getBounds(stage), content.translated(5, 6));
}

} // namespace

} // namespace vistrel
