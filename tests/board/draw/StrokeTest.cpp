#include "board/draw/InkStroke.h"
#include "board/view/ZdDrawPathRenderer.h"
#include "platform/data/Xml.h"
#include "support/StageTest.h"
#include "widgets/draw/shapes/FxgToPathData.h"
#include "widgets/draw/shapes/ShapeFactory.h"

namespace vistrel {
namespace {

using Commands = std::vector<int>;
using Numbers = std::vector<double>;

class StrokeTest : public StageTest {
protected:
    Ref<DrawingModel> write(const std::vector<QPointF>& moves)
    {
        InkStroke stroke(*stage, "potlood", {}, {100, 100});
        for (const QPointF move : moves)
            stroke.extendTo(QPointF(100, 100) + move);
        return stroke.finish();
    }

    Ref<ZdDrawPathRenderer> showLine(const QString& toolMode, const BrushSettings& brush)
    {
        const auto model = make<DrawingModel>();
        model->toolMode = toolMode;
        model->brushProperties = brush;
        model->moveTo({100, 100});
        model->lineTo({400, 100});
        const auto renderer = show(make<ZdDrawPathRenderer>());
        renderer->render(model);
        return renderer;
    }
};

TEST_F(StrokeTest, InkIsSmoothed)
{
    const struct {
        std::vector<QPointF> moves;
        Commands commands;
        Numbers paths;
    } cases[] = {
        {{}, {1, 1, 2, 1, 2}, {0, 0, 0.5, 0.5, -0.5, 0.5, 0.5, -0.5, -0.5, -0.5}},
        {{{1, 0}}, {1, 2}, {0, 0, 0, 0}},
        {{{2, 0}}, {1, 2, 2}, {0, 0, 1, 0, 2, 0}},
        {{{4, 0}, {8, 0}}, {1, 3, 3, 2}, {0, 0, 0, 0, 2, 0, 4, 0, 6, 0, 8, 0}},
        {{{10, 0}, {2, 0}}, {1, 3, 2, 2, 2}, {0, 0, 0, 0, 5, 0, 10, 0, 6, 0, 2, 0}},
    };
    for (const auto& [moves, commands, paths] : cases) {
        const auto stroke = write(moves);
        EXPECT_EQ(stroke->commands, commands);
        EXPECT_EQ(stroke->paths, paths);
    }
    EXPECT_EQ(stage->numChildren(), 0);
}

TEST_F(StrokeTest, ArrowHeadsGrowWithTheBrush)
{
    for (const auto& [size, spread] : {std::pair(2.0, 7.0), std::pair(32.0, 35.0)})
        EXPECT_NEAR(showLine("lijn", {.brushSize = size, .arrowEnd = true})->getRect().height(), 2 * spread, 1e-6);
}

TEST_F(StrokeTest, ErasingTheMiddleLeavesTwoPiecesAlsoOfADottedLine)
{
    for (const QString tool : {"lijn", "lijnDotted"}) {
        const auto line = showLine(tool, {.brushSize = 4});
        EXPECT_TRUE(line->checkCollisionOnSegment({250, 111}, 11));
        EXPECT_EQ(line->model()->commands.size(), 2u) << "exactly at the radius is no touch";

        EXPECT_TRUE(line->checkCollisionOnSegment({250, 100}, 11));
        EXPECT_EQ(std::ranges::count(line->model()->commands, PathData::MOVE_TO), 2);
        EXPECT_EQ(pixel({250, 100}), 0xFFFFFFu);
        EXPECT_EQ(pixel({118, 100}), 0u);
        EXPECT_EQ(pixel({395, 100}), 0u);
        EXPECT_TRUE(line->checkCollisionOnSegment({250, 100}, 11, true)) << "the gap holds no ink";
        EXPECT_FALSE(line->checkCollisionOnSegment({105, 100}, 11, true));
        line->removeFromParent();
    }
}

TEST_F(StrokeTest, ADotCanBeErased)
{
    const auto dot = make<ZdDrawPathRenderer>();
    dot->render(write({{1, 0}}));
    EXPECT_FALSE(dot->checkCollisionOnSegment({3, 3}, 11));
}

TEST_F(StrokeTest, APressureOutlineLosesWholePiecesAndBrokenDataIsSkipped)
{
    const auto model = make<DrawingModel>();
    model->hasPressure = true;
    model->commands = {1, 2, 2, 2, 2, 1, 2, 2, 9, 3};
    model->paths = {0, 0, 50, 0, 50, 50, qQNaN(), 1, 0, 50, 100, 0, 150, 0, 150, 50, 7, 7};
    const auto outline = show(make<ZdDrawPathRenderer>());
    outline->render(model);
    EXPECT_EQ(pixel({25, 25}), 0u);
    EXPECT_TRUE(outline->checkCollisionOnSegment({50, 25}, 5));
    EXPECT_EQ(outline->getRect(), QRectF(100, 0, 50, 50));
}

TEST(ShapePaths, AreParsed)
{
    const struct {
        const char* data;
        std::size_t commands;
        QPointF end;
        QSizeF extent;
    } cases[] = {
        {"M400 0 400 400 0 400 0 0 400 0", 5, {400, 0}, {400, 400}},
        {"M10 20q5 5 10 0t10 0", 3, {30, 20}, {20, 10}},
        {"M0 0C0 10 10 10 10 0", 21, {10, 0}, {10, 7.5}},
        {"M0 0A50 50 0 0 1 100 0", 5, {100, 0}, {100, 50}},
        {"M0 0a10 10 0 0 0 100 0", 5, {100, 0}, {100, 50}},
        {"7 M0 0h10v10z 3 l10-5 L4", 5, {20, 5}, {20, 10}},
    };
    for (const auto& [data, commands, end, extent] : cases) {
        const PathData path = FxgToPathData::parse(data);
        EXPECT_EQ(path.commands.size(), commands) << data;
        EXPECT_LT((path.points().back() - end).manhattanLength(), 1e-6) << data;
        EXPECT_NEAR(FxgToPathData::extentOf(path).width(), extent.width(), 1e-6) << data;
        EXPECT_NEAR(FxgToPathData::extentOf(path).height(), extent.height(), 1e-6) << data;
    }
    EXPECT_NEAR(FxgToPathData::parse("M0 0A50 50 0 0 1 100 0").steps()[2].point.y(), -50, 1e-6);
}

TEST(ShapePaths, AreFittedByTheirFlags)
{
    const ShapeFactory shapes(Xml::parse(R"(<shapes>
        <shape constrain="TRUE"><Path data="M0 0 400 400"/></shape>
        <shape constrain="true"><Path data="M0 0 400 400"/></shape>
        <shape centerAroundPivot="true"><Path data="M0 0 400 400"/></shape></shapes>)"));
    EXPECT_EQ(shapes.getShape(0).fitted({100, 100}, {50, 150}).paths, (Numbers{100, 100, 50, 150}));
    EXPECT_EQ(shapes.getShape(1).fitted({100, 100}, {200, 160}).points().back(), QPointF(180, 180));
    EXPECT_EQ(shapes.getShape(2).fitted({100, 100}, {50, 125}).paths, (Numbers{50, 75, 150, 125}));
    EXPECT_EQ(shapes.getShapeIcon(0, {.fixedRect = true})->getBounds(), QRectF(0, 0, 27, 27));
}

} // namespace
} // namespace vistrel
