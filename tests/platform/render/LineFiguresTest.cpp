#include "platform/display/Shape.h"
#include "support/StageTest.h"

#include <QPainter>

#include <cmath>
#include <cstdlib>

using namespace vistrel;

namespace {

using LineFiguresTest = StageTest;

constexpr Rgb INK = 0x203060;
constexpr double WIDTH = 2.5;

/// A map's borders: many figures of lines and curves, some of them closed rings, drawn by `path`.
template <class Path>
void drawBorders(Path& path)
{
    for (int figure = 0; figure < 12; ++figure) {
        const auto [row, column] = std::div(figure, 4);
        const QPointF middle(60 + column * 90, 50 + row * 90);
        path.moveTo(middle + QPointF(30, 0));
        for (int step = 1; step <= 16; ++step) {
            const double angle = step * M_PI / 8;
            const QPointF point = middle + QPointF(std::cos(angle), std::sin(angle)) * (step % 2 == 0 ? 30 : 22);
            if (figure % 3 == 0)
                path.curveTo(middle + (point - middle) * 1.3, point);
            else if (figure % 3 == 1 || step < 16)
                path.lineTo(point);
        }
    }
}

/// The same figures as one path, as QPainter is given them.
struct WholePath {
    void moveTo(QPointF point) { path.moveTo(point); }
    void lineTo(QPointF point) { path.lineTo(point); }
    void curveTo(QPointF control, QPointF point) { path.quadTo(control, point); }
    QPainterPath path;
};

TEST_F(LineFiguresTest, AnOpaqueLineOfManyFiguresLooksAsOneStrokedWhole)
{
    // An opaque line is stroked figure by figure, which is far cheaper for a map's borders; it must show what
    // stroking the whole path shows.
    QImage whole = screenshot();
    {
        WholePath reference;
        drawBorders(reference);
        QPainter painter(&whole);
        painter.setRenderHint(QPainter::Antialiasing);
        QPen pen(toQColor(INK), WIDTH, Qt::SolidLine, Qt::RoundCap, Qt::SvgMiterJoin);
        pen.setMiterLimit(3);
        painter.strokePath(reference.path, pen);
    }
    const auto shape = show(make<Shape>());
    shape->graphics().setLineStyle({.thickness = WIDTH, .color = INK, .joints = Qt::MiterJoin});
    drawBorders(shape->graphics());
    const QImage figures = screenshot();
    ASSERT_EQ(whole.size(), figures.size());
    int inked = 0;
    int differing = 0;
    for (int y = 0; y < whole.height(); ++y) {
        for (int x = 0; x < whole.width(); ++x) {
            const QColor a = whole.pixelColor(x, y), b = figures.pixelColor(x, y);
            inked += b.red() < 128 ? 1 : 0;
            const int difference =
                std::max({std::abs(a.red() - b.red()), std::abs(a.green() - b.green()), std::abs(a.blue() - b.blue())});
            differing += difference > 3 ? 1 : 0;
        }
    }
    EXPECT_GT(inked, 3000);
    EXPECT_EQ(differing, 0);
}

} // namespace
