// The renderer alone on a dense page, against painting the same strokes straight with QPainter.
#include "platform/render/Renderer.h"
#include "support/InkPage.h"
#include "support/StageTest.h"

#include <QPainter>
#include <benchmark/benchmark.h>

using namespace vistrel;

namespace {

// Every case works on the same 2000 seeded strokes. repaint_plain strokes them all with QPainter
// in each iteration, and main.cpp bounds the other cases as shares of its time. Those cases build
// a DensePage first, then hand measure one change to make before each paint, so building the page
// is not timed.
constexpr QSize SCREEN(1920, 1080);

std::vector<QPainterPath> denseStrokes()
{
    // Seeding on every call gives repaint_plain and each DensePage identical strokes, without
    // which their times could not be compared.
    Random::seed(1);
    std::vector<QPainterPath> strokes(2000);
    std::ranges::generate(strokes, [] { return randomScribble(QRectF({}, SCREEN)); });
    return strokes;
}

struct DensePage : StageDriver {
    DensePage() : StageDriver(SCREEN)
    {
        for (const QPainterPath& path : denseStrokes())
            page->addChild(strokeShape(path));
        screenshot();
    }

    /// Times `change` with the paint that follows it. It gets a point that goes round a circle of radius 1.
    void measure(benchmark::State& state, const std::function<void(QPointF)>& change)
    {
        double angle = 0;
        for (auto _ : state) {
            angle += 0.02;
            change({std::cos(angle), std::sin(angle)});
            stage->renderer().paint();
        }
    }

    // Initialised after the StageDriver base, which show needs, and before the constructor body,
    // which fills it.
    Ref<Sprite> page = show(make<Sprite>());
};

void repaint_plain(benchmark::State& state)
{
    const std::vector<QPainterPath> strokes = denseStrokes();
    QImage image(SCREEN, QImage::Format_RGB32);
    for (auto _ : state) {
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        for (const QPainterPath& path : strokes)
            painter.strokePath(path, QPen(toQColor(0x203060), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    }
}
BENCHMARK(repaint_plain);

void render_extend_stroke(benchmark::State& state)
{
    DensePage dense;
    const auto stroke = dense.show(make<Shape>(), {960, 540});
    dense.measure(state, [&](QPointF way) {
        // Starting anew at weight 300 keeps the stroke from growing with the number of iterations.
        // Each step adds about 8 pixels, 400 times 0.02.
        if (stroke->graphics().isEmpty() || stroke->graphics().weight() == 300) {
            stroke->graphics().clear();
            stroke->graphics().lineStyle(3);
            stroke->graphics().moveTo(way * 399);
        }
        stroke->graphics().lineTo(way * 400);
    });
}
BENCHMARK(render_extend_stroke);

void render_move_object(benchmark::State& state)
{
    DensePage dense;
    // Index 1000 among 2000 strokes puts half of them before the object and half after it.
    const auto object = dense.page->addChildAt(make<Shape>(), 1000);
    object->graphics().fillRect({600, 300, double(state.range(0)), double(state.range(0)) * 0.6}, 0x2266AF);
    dense.measure(state, [&](QPointF way) { object->setPosition(way * 250); });
}
BENCHMARK(render_move_object)->Arg(150)->Arg(850);

void render_pan(benchmark::State& state)
{
    DensePage dense;
    dense.measure(state, [&](QPointF way) { dense.page->setPosition(way * 300); });
}
BENCHMARK(render_pan);

void render_zoom(benchmark::State& state)
{
    DensePage dense;
    // The scale swings between 0.7 and 1.7 as y runs from -1 to 1.
    dense.measure(state, [&](QPointF way) { dense.page->setScale(1.2 + way.y() / 2); });
}
BENCHMARK(render_zoom);

} // namespace
