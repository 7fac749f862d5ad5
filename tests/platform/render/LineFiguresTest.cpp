#include "platform/display/Shape.h"
#include "platform/render/Damage.h"
#include "platform/render/Renderer.h"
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

/// The pixels of two pictures that differ by more than rounding, and those of the second that are inked.
std::pair<int, int> compare(const QImage& expected, const QImage& actual)
{
    int differing = 0;
    int inked = 0;
    for (int y = 0; y < expected.height(); ++y) {
        for (int x = 0; x < expected.width(); ++x) {
            const QColor a = expected.pixelColor(x, y), b = actual.pixelColor(x, y);
            const int difference =
                std::max({std::abs(a.red() - b.red()), std::abs(a.green() - b.green()), std::abs(a.blue() - b.blue())});
            differing += difference > 1 ? 1 : 0;
            inked += b != expected.pixelColor(0, 0) ? 1 : 0;
        }
    }
    return {differing, inked};
}

TEST_F(LineFiguresTest, ALongLowHalfTransparentLineLooksAsOneStrokedWhole)
{
    // Such a line is stroked in narrow strips, which is far cheaper for the grain of a board; it must show what
    // stroking it at once shows, wherever it lies between the pixels and whatever part of it is repainted.
    const QPointF from(23.4, 300.3), control(400, 280), to(760.7, 310.6);
    for (const double scale : {1.0, 1.37}) {
        QImage whole = screenshot();
        {
            QPainterPath reference(from * scale);
            reference.quadTo(control * scale, to * scale);
            QPainter painter(&whole);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.strokePath(reference, QPen(toQColor(INK, 0.3), 1.5 * scale, Qt::SolidLine, Qt::FlatCap));
        }
        const auto shape = show(make<Shape>());
        shape->setScale(scale);
        shape->graphics().setLineStyle({.thickness = 1.5, .color = INK, .alpha = 0.3, .caps = Qt::FlatCap});
        shape->graphics().moveTo(from);
        shape->graphics().curveTo(control, to);
        const auto [differing, inked] = compare(whole, screenshot());
        EXPECT_GT(inked, 1000) << scale;
        EXPECT_EQ(differing, 0) << scale;

        // A patch that cuts the line, as a drag over it repaints.
        stage->damage().add(QRect(301, 250, 37, 100));
        stage->renderer().paint();
        EXPECT_EQ(compare(whole, stage->renderer().image()).first, 0) << scale;
        shape->removeFromParent();
    }
}

TEST_F(LineFiguresTest, ALongLowLineOfOnePixelLooksAsOneStrokedWhole)
{
    // A line as thin as a pixel on screen, as the grain of a board mostly is, half transparent and opaque, straight
    // and curved, on the page and shrunk with its tool.
    struct Case {
        double thickness, scale, alpha;
        bool curved;
    };
    for (const Case& line : {Case{1, 1, 1, false}, Case{1, 1, 0.4, true}, Case{2, 0.5, 1, true},
                             Case{1.2, 1, 0.6, false}, Case{1.01, 1, 1, true}, Case{1, 1.5, 1, true}}) {
        const QPointF from(17.3, 200.6), control(380, 190.2), to(770.4, 203.1);
        QImage whole = screenshot();
        {
            QPainterPath reference(from * line.scale);
            if (line.curved)
                reference.quadTo(control * line.scale, to * line.scale);
            else
                reference.lineTo(QPointF(to.x(), from.y() + 3) * line.scale);
            QPainter painter(&whole);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.strokePath(reference, QPen(toQColor(INK, line.alpha), line.thickness * line.scale, Qt::SolidLine,
                                               Qt::RoundCap, Qt::RoundJoin));
        }
        const auto shape = show(make<Shape>());
        shape->setScale(line.scale);
        shape->graphics().setLineStyle({.thickness = line.thickness, .color = INK, .alpha = line.alpha});
        shape->graphics().moveTo(from);
        if (line.curved)
            shape->graphics().curveTo(control, to);
        else
            shape->graphics().lineTo(QPointF(to.x(), from.y() + 3));
        const auto [differing, inked] = compare(whole, screenshot());
        EXPECT_GT(inked, 500) << line.thickness << " " << line.scale;
        EXPECT_EQ(differing, 0) << line.thickness << " " << line.scale;
        shape->removeFromParent();
    }
}

} // namespace
