/*
 * Plays the dot-to-dot tool 587 on the stage: strokes across the dots, the flyouts with drawings
 * and settings, and reopening from a saved state. The fixture's start waits for the tool and then
 * for its drawing, because the tests ask for currentDrawing at once. Strokes are made in stage
 * coordinates that dot works out from the drawing, so they follow wherever it is placed. The last
 * test measures the drawings themselves and opens all eighteen in turn.
 */
#include "boardSupport/ToolTest.h"
#include "core/config/UserConfig.h"
#include "tools/dotToDot/DotToDotDocClass_587.h"
#include "tools/dotToDot/view/DotDrawing.h"
#include "widgets/ui/buttons/ZdButton.h"
#include "widgets/ui/choices/ZdCheckbox.h"
#include "widgets/ui/flyouts/ZdFlyoutArea.h"

#include <QLineF>

#include <algorithm>

namespace vistrel {
namespace {

class DotToDot : public ToolTest {
protected:
    Ref<DotToDotDocClass_587> start(const Ref<StageObjectTool>& placed)
    {
        host = onceReady(placed);
        const auto tool = host->tool().as<DotToDotDocClass_587>();
        // Without a drawing the tests would go on with an empty reference. It throws because the
        // fatal assertions of the test library work only in functions that return nothing, and
        // this one returns the tool.
        if (!waitFor([&] { return bool(tool->currentDrawing()); }))
            throw std::runtime_error("No drawing is shown");
        advance(1s);
        return tool;
    }
    /// Whether the arrow of the open flyout, whose tip is its origin, points at the button that opened it.
    void expectArrowOver(const Ref<DisplayObject>& button) const
    {
        const auto flyout = find<ZdFlyoutArea>();
        ASSERT_TRUE(flyout);
        const QRectF bounds = button->getBounds(stage);
        // The flyout's origin is its arrow's tip, so its place on the stage must fall between the
        // left and right edges of the button.
        const double tip = flyout->localToGlobal({0, 0}).x();
        EXPECT_TRUE(bounds.left() <= tip && tip <= bounds.right()) << tip << " beside " << bounds.left();
    }
    QPointF dot(const Ref<DotDrawing>& drawing, int index) { return drawing->localToGlobal(drawing->center(index)); }
    /// One stroke from dot `from` through the dots up to `to`.
    void stroke(const Ref<DotDrawing>& drawing, int from, int to, std::optional<int> wrong = {})
    {
        press(dot(drawing, from));
        // Stops halfway and then on the dot itself, so the pointer travels the way between two
        // dots instead of jumping. With from equal to to the loop does nothing, and the press
        // leads straight to the wrong dot, if one is given.
        for (int index = from + 1; index <= to; ++index) {
            const QPointF a = dot(drawing, index - 1), b = dot(drawing, index);
            moveTo((a + b) / 2);
            moveTo(b);
        }
        if (wrong)
            moveTo(dot(drawing, *wrong));
        release(wrong ? dot(drawing, *wrong) : dot(drawing, to));
        advance(1s);
    }

    Ref<StageObjectTool> host;
};

TEST_F(DotToDot, AStrokeJoinsDotsInOrderAndTheLastClosesThePicture)
{
    const auto tool = start(addTool(587));
    // Three groups of six drawings each are on offer in a new tool.
    EXPECT_EQ(tool->offer().offered().size(), 18);
    const auto drawing = tool->currentDrawing();
    // The tool starts with the second of the offer, which is what next gives right after an
    // update.
    EXPECT_EQ(drawing->id(), tool->offer().offered().at(1));
    const int count = drawing->stroke().dotCount();
    EXPECT_TRUE(count == 12 || count == 20 || count == 50);

    stroke(drawing, 0, 3);
    EXPECT_EQ(drawing->currentDot(), 3);
    // The dot reached last has another colour than those already passed: dot 3 differs from dot 2.
    // The point beside the centre still lies on the dot's disc.
    EXPECT_EQ(pixel(dot(drawing, 3) + QPointF(8, 0)), DotDrawing::FINISHED_COLOR);
    EXPECT_EQ(pixel(dot(drawing, 2) + QPointF(8, 0)), DotDrawing::LINE_COLOR);
    // This stroke gains dot 4 before it goes astray to dot 0. The gain stays, because a break ends
    // the stroke but not the progress.
    stroke(drawing, 3, 4, 0);
    EXPECT_EQ(drawing->currentDot(), 4);
    stroke(drawing, 4, 4, 3);
    EXPECT_EQ(drawing->currentDot(), 4);
    // Letting go away from the dots breaks the stroke too.
    press(dot(drawing, 4));
    moveTo(drawing->localToGlobal({15, 15}));
    release(drawing->localToGlobal({15, 15}));
    EXPECT_EQ(drawing->currentDot(), 4);
    saveScreenshot("dotToDot-587-drawing");

    stroke(drawing, 4, count - 1);
    EXPECT_TRUE(drawing->stroke().finished());
    advance(4s);
    saveScreenshot("dotToDot-587-finished");

    click(findByText("New drawing"));
    advance(1s);
    EXPECT_NE(tool->currentDrawing(), drawing);
}

TEST_F(DotToDot, TheBrowserShowsTheOfferAndTheLastGroupStaysTicked)
{
    const auto tool = start(addTool(587));
    click(findByText("Choose a drawing"));
    advance(1s);
    expectArrowOver(findByText("Choose a drawing")->parent());
    saveScreenshot("dotToDot-587-browser");
    // The tool starts with index 1 of the offer, so index 4 is certain to be another drawing and
    // the choice has to change something.
    const QString chosen = tool->offer().offered().at(4);
    click(findByName(chosen));
    advance(1s);
    EXPECT_EQ(tool->currentDrawing()->id(), chosen);
    // The name was found in the open browser; finding it no longer shows that the choice closed
    // the flyout.
    EXPECT_FALSE(findByName(chosen));

    click(findByName("settingsButton"));
    advance(1s);
    expectArrowOver(findByName("settingsButton"));
    const auto boxes = findAll<ZdCheckbox>();
    ASSERT_EQ(boxes.size(), 3U);
    click(boxes[0]);
    click(boxes[1]);
    // The first two groups are off by now, so this click would leave none ticked. The box stays
    // on, and the offer is the six drawings of the last group.
    click(boxes[2]);
    EXPECT_TRUE(boxes[2]->selected());
    EXPECT_EQ(tool->offer().ticked(), (std::array{false, false, true}));
    EXPECT_EQ(tool->offer().offered().size(), 6);
    // Unticking a group changes the offer but does not take away the drawing on show.
    EXPECT_EQ(tool->currentDrawing()->id(), chosen);
    saveScreenshot("dotToDot-587-settings");
}

TEST_F(DotToDot, ReopensAtItsDotAndBoundsWhatItReads)
{
    // Passing both values to one arg call fills them in together, so a marker inside the id would
    // not be taken for the place of the dot.
    const auto state = [](const QString& id, const QString& dot) {
        return QString("<xml><version>1.0.0.1</version><settings><tm12>0</tm12><tm20>1</tm20><tm50>0</tm50>"
                       "</settings><drawing><id>%1</id><currentDot>%2</currentDot></drawing></xml>")
            .arg(id, dot);
    };
    auto tool = start(readTool(587, state("dotToDot_mcDrawing_20_3", "4")));
    EXPECT_EQ(tool->currentDrawing()->id(), "dotToDot_mcDrawing_20_3");
    EXPECT_EQ(tool->currentDrawing()->currentDot(), 4);
    EXPECT_EQ(tool->offer().offered().size(), 6);
    saveScreenshot("dotToDot-587-reopened");
    const QString saved = host->saveXML();
    host->destroy();
    // The saved text carries the tool's own number, so it is read here without naming 587.
    tool = start(readTool(saved));
    EXPECT_EQ(tool->currentDrawing()->currentDot(), 4);
    host->destroy();

    tool = start(readTool(587, state("dotToDot_mcDrawing_20_3", "19")));
    // Twenty dots are numbered 0 to 19, so a saved 19 is the last one and the picture opens
    // closed.
    EXPECT_TRUE(tool->currentDrawing()->stroke().finished());
    host->destroy();
    // A drawing of a group that is not ticked is found as well.
    tool = start(readTool(587, state("dotToDot_mcDrawing_50_3", "49")));
    EXPECT_TRUE(tool->currentDrawing()->stroke().finished());
    advance(3s);
    saveScreenshot("dotToDot-587-finishedAgain");
    host->destroy();
    // 20 lies one past the last dot. Like the negative number and the letter it opens the drawing
    // at its first dot.
    for (const char* dot : {"20", "-1", "x"}) {
        tool = start(readTool(587, state("dotToDot_mcDrawing_20_3", dot)));
        EXPECT_EQ(tool->currentDrawing()->currentDot(), 0) << dot;
        host->destroy();
    }
    tool = start(readTool(587, state("../nothing", "2")));
    // An id that belongs to no drawing leads to one from the offer, so the tool still has
    // something to show.
    EXPECT_TRUE(tool->offer().offered().contains(tool->currentDrawing()->id()));
}

TEST_F(DotToDot, ASaveWhileItStartsKeepsWhatItRead)
{
    // Saved before the drawing shows, as a copy of the page just opened is: the saved drawing, dot and groups stay.
    const QString state = "<xml><version>1.0.0.1</version><settings><tm12>0</tm12><tm20>1</tm20><tm50>0</tm50>"
                          "</settings><drawing><id>dotToDot_mcDrawing_20_3</id><currentDot>4</currentDot></drawing>"
                          "</xml>";
    // Uses onceReady and not start, since start would wait for the drawing and so skip the moment
    // this test is about.
    host = onceReady(readTool(587, state));
    EXPECT_EQ(host->tool()->saveState(), state);
    const QString saved = host->saveXML();
    host->destroy();
    const auto tool = start(readTool(saved));
    EXPECT_EQ(tool->currentDrawing()->id(), "dotToDot_mcDrawing_20_3");
    EXPECT_EQ(tool->currentDrawing()->currentDot(), 4);
    EXPECT_EQ(host->tool()->saveState(), state);
}

/// Where a bend of the outline brings two dots together their numbers cover each other, and a stroke from one dot to
/// the next that passes over a third is broken as though the pupil had gone the wrong way.
TEST_F(DotToDot, EveryDrawingKeepsItsDotsApartAndEachWayToTheNextClear)
{
    // The centres must be at least 24 apart, a dot's width of 22 and 2 to spare. A way must stay
    // more than 15 from a third dot's centre, its radius of 11 and 4 to spare.
    constexpr double DIAMETER = 22, APART = DIAMETER + 2, CLEAR = DIAMETER / 2 + 4;
    const auto distanceToWay = [](QPointF point, QPointF from, QPointF to) {
        const QPointF way = to - from;
        const double length = QPointF::dotProduct(way, way);
        // length is the squared length, so along is the share of the way at which the point comes
        // closest. The clamp keeps it between the two ends: from (0, 0) to (10, 0), the point (13,
        // 4) gives 1.3, held at 1, and a distance of 5 instead of 4. Two equal ends would divide
        // by zero, hence the 0.
        const double along = length == 0 ? 0 : std::clamp(QPointF::dotProduct(point - from, way) / length, 0.0, 1.0);
        return QLineF(point, from + way * along).length();
    };
    for (const auto& [group, count] : {std::pair{12, 12}, {20, 20}, {50, 50}}) {
        for (int number = 1; number <= 6; ++number) {
            const QString id = QString("dotToDot_mcDrawing_%1_%2").arg(group).arg(number);
            const auto drawing =
                start(readTool(587, QString("<xml><version>1.0.0.1</version><settings><tm12>1</tm12><tm20>1</tm20>"
                                            "<tm50>1</tm50></settings><drawing><id>%1</id><currentDot>0</currentDot>"
                                            "</drawing></xml>")
                                        .arg(id)))
                    ->currentDrawing();
            // An unknown id would open some other drawing, which could then be measured under this
            // name. So the test stops here unless the id matches.
            ASSERT_EQ(drawing->id(), id);
            ASSERT_EQ(drawing->stroke().dotCount(), count);
            // Takes each pair of dots once, 66 pairs for a drawing of twelve.
            for (int dot = 0; dot < count; ++dot)
                for (int other = dot + 1; other < count; ++other)
                    EXPECT_GE(QLineF(drawing->center(dot), drawing->center(other)).length(), APART)
                        << id.toStdString() << " dots " << dot + 1 << " and " << other + 1;
            // There is one way fewer than there are dots, as none leads from the last back to the
            // first. The two dots at the ends of a way are left out, since they lie on it.
            for (int way = 0; way + 1 < count; ++way)
                for (int dot = 0; dot < count; ++dot)
                    if (dot != way && dot != way + 1)
                        EXPECT_GT(distanceToWay(drawing->center(dot), drawing->center(way), drawing->center(way + 1)),
                                  CLEAR)
                            << id.toStdString() << " dot " << dot + 1 << " on the way from " << way + 1;
            host->destroy();
        }
    }
}

} // namespace
} // namespace vistrel
