#include "platform/display/Shape.h"
#include "support/HeapInUse.h"
#include "support/StageTest.h"

#include <cmath>
#include <cstdlib>

using namespace vistrel;

namespace {

using PaintedPathsTest = StageTest;

/// A ring of `points` corners around the middle, as a card's outline or a branch between cards has many.
void drawRing(Graphics& graphics, QPointF middle, int points)
{
    for (int step = 0; step <= points; ++step) {
        const double angle = 2 * M_PI * step / points;
        const QPointF point = middle + QPointF(std::cos(angle), std::sin(angle)) * (step % 2 == 0 ? 40 : 30);
        if (step == 0)
            graphics.moveTo(point);
        else
            graphics.lineTo(point);
    }
}

TEST_F(PaintedPathsTest, DrawingsKeepNoPaintersCopyOfTheirPathsOnceShown)
{
    // Painting converts each path into the painter's own form, about as large as the path; a page of thousands of
    // drawings must not keep that form of every one of them after it has been shown.
    if (!heapInUse())
        GTEST_SKIP() << "the allocator does not tell what it holds";
    // A small screen, so that the pictures that the stage keeps of what it shows stay small beside the paths.
    resize({300, 200});
    const auto page = show(make<Sprite>());
    screenshot();
    constexpr int SHAPES = 120;
    constexpr int POINTS = 400;
    for (int index = 0; index < SHAPES; ++index) {
        const auto shape = page->addChild(make<Shape>());
        const auto [row, column] = std::div(index, 12);
        shape->setPosition(40 + column * 20, 40 + row * 12);
        Graphics& filled = shape->graphics();
        filled.beginFill(0x3C91DD);
        drawRing(filled, {}, POINTS);
        filled.endFill();
        // A line a few pixels wide, and a hairline, each stroked on its own.
        const auto lines = page->addChild(make<Shape>());
        lines->setPosition(shape->position());
        lines->graphics().lineStyle(3, 0x203060);
        drawRing(lines->graphics(), {}, 8);
        lines->graphics().lineStyle(0, 0x203060);
        drawRing(lines->graphics(), {5, 5}, POINTS);
    }
    const std::size_t built = *heapInUse();
    screenshot();
    screenshot();
    // What each painter's form of these paths would hold: two coordinates and a kind for every point.
    constexpr std::size_t KEPT_FORMS = std::size_t{SHAPES} * 2 * POINTS * (2 * sizeof(double) + sizeof(int));
    EXPECT_LT(*heapInUse(), built + KEPT_FORMS / 4);
}

} // namespace
