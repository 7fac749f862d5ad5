// The real board with real pointer events, from the event to painted pixels. Compare with repaint_plain.
#include "BenchBoard.h"
#include "board/loadSave/LoadSaveDocument.h"
#include "board/logic/Document.h"
#include "board/logic/UndoQueue.h"
#include "board/logic/pageManager/Page.h"
#include "board/logic/pageManager/PageManager.h"
#include "board/logic/pageManager/SmartObjectsLayer.h"
#include "board/stageObjects/StageObject.h"
#include "board/tools/CommandToolAdd.h"
#include "board/tools/StageObjectTool.h"
#include "platform/data/Xml.h"
#include "platform/system/Files.h"
#include "platform/system/SystemInfo.h"
#include "tools/timeline/TimelineDocClass_581.h"
#include "tools/timeline/views/TimelineScrollbar.h"

#include <benchmark/benchmark.h>
#include <malloc.h>

using namespace vistrel;

namespace {

using bench::Board;
using bench::MIDDLE;
constexpr int DENSE = 2000;

void ink_move_empty(benchmark::State& state)
{
    Board::with(0, ToolManager::TOOLPOTLOOD).measureDrag(state, MIDDLE, 300, 0.02);
}
BENCHMARK(ink_move_empty)->Iterations(1500);

void ink_move_dense(benchmark::State& state)
{
    Board::with(DENSE, ToolManager::TOOLPOTLOOD).measureDrag(state, MIDDLE, 300, 0.02);
}
BENCHMARK(ink_move_dense)->Iterations(1500);

void ink_commit_dense(benchmark::State& state)
{
    Board& board = Board::with(DENSE, ToolManager::TOOLPOTLOOD);
    for (auto _ : state) {
        state.PauseTiming();
        QPointF point(Random::between(200, 1500), Random::between(200, 800));
        board.press(point);
        for (int step = 0; step < 40; ++step)
            board.moveTo(point += QPointF(5, 8 * std::cos(step / 3.0)));
        state.ResumeTiming();
        board.release(point);
        board.paint();
    }
}
BENCHMARK(ink_commit_dense)->Iterations(100);

void erase_move_dense(benchmark::State& state)
{
    Board::with(DENSE, ToolManager::TOOLERASER).measureDrag(state, MIDDLE, 300, 0.02);
}
BENCHMARK(erase_move_dense)->Iterations(300);

void drag_frame_dense(benchmark::State& state)
{
    Board& board = Board::with(DENSE, ToolManager::TOOLTRANSFORM);
    const auto layer = board.app->currentPage()->smartObjectsLayer();
    const auto box = make<DrawingModel>();
    box->toolMode = DrawPathSubTypes::SHAPE;
    box->brushProperties.fillOn = true;
    box->setCanvasOffset(layer->globalToLocal(MIDDLE + QPointF(150, 0)));
    box->moveTo({-80, -50});
    for (const QPointF corner : {QPointF(80, -50), QPointF(80, 50), QPointF(-80, 50)})
        box->lineTo(corner);
    StrokePlacement::addToPage(*board.app, box);
    board.measureDrag(state, MIDDLE, 150, 0.04);
}
BENCHMARK(drag_frame_dense)->Iterations(200);

void pan_frame_dense(benchmark::State& state)
{
    Board::with(DENSE, ToolManager::TOOLPAN).measureDrag(state, MIDDLE, 150, 0.04);
}
BENCHMARK(pan_frame_dense)->Iterations(200);

void zoom_frame_dense(benchmark::State& state)
{
    Board& board = Board::with(DENSE, ToolManager::TOOLARROW);
    const double fitted = board.app->myZoomPan->currentZoomLevel();
    const QPointF home = board.app->mainSystemHolder->position();
    int frame = 0;
    for (auto _ : state) {
        if (frame++ % 25 == 0) {
            const double factor = frame % 50 == 1 ? 1.5 : 1;
            board.app->myZoomPan->zoomAndPan(fitted * factor, MIDDLE + (home - MIDDLE) * factor);
        }
        board.advanceFrames();
        board.paint();
    }
}
BENCHMARK(zoom_frame_dense)->Iterations(200);

constexpr int PER_PAGE = 400;

/// The board with a document of so many strokes, 400 to a page, on its first page.
Board& withDocument(int strokes)
{
    Board& board = Board::with(0, ToolManager::TOOLARROW);
    const auto pages = board.app->currentDocument()->pageManager();
    for (int count = 0; count < strokes; ++count) {
        if (count > 0 && count % PER_PAGE == 0)
            pages->moveToPage(pages->newPage());
        board.addScribble();
    }
    pages->toFirstPage();
    board.advance(2s);
    return board;
}

/// The frames of the glide to another page of 400 strokes, each with its paint; every run goes to the page that the
/// last one left. The first frame paints the whole page that arrives, so "worst" is the frame that a teacher sees
/// stall.
void page_change_dense(benchmark::State& state)
{
    constexpr int FRAMES_PER_CHANGE = 25;
    Board& board = withDocument(2 * PER_PAGE);
    const auto pages = board.app->currentDocument()->pageManager();
    double worst = 0;
    int frame = 0;
    for (auto _ : state) {
        if (frame++ % FRAMES_PER_CHANGE == 0) {
            state.PauseTiming();
            // The teacher looks at the page for two seconds while the board paints its frames as they come. Damage
            // left unpainted would look like a board that never stands still, so that the recovery copy, tired of
            // waiting, would take its slices in the measured frames of the glide.
            for (const std::int64_t end = Clock::millis() + 2000; Clock::millis() < end;) {
                board.advanceFrames();
                board.paint();
            }
            pages->moveToPageByPageNumber(1 - pages->currentPageNumber());
            state.ResumeTiming();
        }
        const auto start = std::chrono::steady_clock::now();
        board.advanceFrames();
        board.paint();
        worst = std::max(worst,
                         std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    state.counters["worst"] = worst;
}
BENCHMARK(page_change_dense)->Iterations(200);

void measureSave(benchmark::State& state, int strokes)
{
    Board& board = withDocument(strokes);
    qsizetype length = 0;
    for (auto _ : state)
        length = board.collectFile().size();
    state.counters["MB"] = double(length) * 2 / 1e6;
}

void save_2k(benchmark::State& state)
{
    measureSave(state, 2'000);
}
BENCHMARK(save_2k)->Iterations(5);

void save_20k(benchmark::State& state)
{
    measureSave(state, 20'000);
}
BENCHMARK(save_20k)->Iterations(3);

/// Opens a document of 50 pages of 400 strokes, frame by frame as the board does. MB is what the heap holds more
/// once every page has loaded than with an empty board. With VISTREL_BENCH_LESSON set to a path, the document is
/// also written there, for measuring the program itself with a large lesson.
void open_20k(benchmark::State& state)
{
    constexpr int STROKES = 20'000;
    Board& board = withDocument(STROKES);
    const QString file = board.collectFile();
    if (const QString path = qEnvironmentVariable("VISTREL_BENCH_LESSON"); !path.isEmpty()) {
        if (!Files::write(path, file.toUtf8()))
            state.SkipWithError("The lesson could not be written");
    }
    board.app->myDocumentManager->closeAndDestroyAllDocuments();
    board.advance(2s);
    SystemInfo::releaseFreedMemory();
    const std::size_t empty = mallinfo2().uordblks;
    for (auto _ : state) {
        board.app->currentDocument()->loadSaveDocumentXML()->renderFullScene(Xml::parse(file), true);
        while (board.app->currentDocument()->isLoading())
            board.advanceFrames();
    }
    board.advance(2s);
    state.counters["MB"] = (double(mallinfo2().uordblks) - double(empty)) / 1e6;
}
BENCHMARK(open_20k)->Iterations(1);

/// A timeline of 3000 anchors from -2500 to 2500, read and laid out, at the zoom given in percent.
TimelineDocClass_581& timeline(Board& board, double scale)
{
    static Weak<TimelineDocClass_581> kept;
    if (!Ref<TimelineDocClass_581>(kept)) {
        timeline::TimelineRecord record{.title = "Bench", .firstYear = -2500, .endYear = 2500};
        for (int i = 0; i < 3000; ++i)
            record.anchors.push_back({.date = {-2500 + i * 5 / 3, unsigned(1 + i % 12), unsigned(1 + i % 28)},
                                      .text = QString("Event %1").arg(i)});
        const auto command = make<CommandToolAdd>(*board.app, board.app->currentPage(), 581, true, false);
        board.app->currentDocument()->undoQueue()->addCommand(command);
        const auto host = command->reference().as<StageObjectTool>();
        (void)board.waitFor([&] { return host->tool()->ready(); });
        const auto tool = host->tool().as<TimelineDocClass_581>();
        tool->loadState(Xml::parse(timeline::TimelineFile::write(record)));
        (void)board.waitFor([&] { return !tool->reading(); });
        kept = tool;
    }
    const Ref<TimelineDocClass_581> tool = kept;
    tool->zoomToMonthArea(-2500LL * 12, -2500LL * 12 + static_cast<long long>(60012 * scale / 100));
    board.advanceFrames(2);
    board.paint();
    return *tool;
}

/// One step of a one-finger pan with the paint that follows it; the pan turns back at either end.
void timeline_pan(benchmark::State& state)
{
    Board& board = Board::with(0, ToolManager::TOOLARROW);
    TimelineDocClass_581& tool = timeline(board, double(state.range(0)));
    double direction = -8;
    for (auto _ : state) {
        if (tool.scrollbar()->scrollPercent() >= 100 || tool.scrollbar()->scrollPercent() <= 0)
            direction = -direction;
        tool.pan(direction);
        board.advanceFrames();
        board.paint();
    }
}
BENCHMARK(timeline_pan)->Arg(100)->Arg(10)->Arg(1)->Iterations(100);

/// One step of a pinch, in and out by turns, with its paint.
void timeline_pinch(benchmark::State& state)
{
    Board& board = Board::with(0, ToolManager::TOOLARROW);
    TimelineDocClass_581& tool = timeline(board, 20);
    int step = 0;
    for (auto _ : state) {
        tool.pinch(step++ % 20 < 10 ? 1.05 : 0.95);
        board.advanceFrames();
        board.paint();
    }
}
BENCHMARK(timeline_pinch)->Iterations(100);

} // namespace
