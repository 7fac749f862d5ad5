// Teaching tools on the real board: placing each one, and a page crowded with them. Compare with repaint_plain.
#include "BenchBoard.h"
#include "board/logic/Document.h"
#include "board/logic/UndoQueue.h"
#include "board/logic/pageManager/Page.h"
#include "board/logic/pageManager/SmartObjectsLayer.h"
#include "board/tools/CommandToolAdd.h"
#include "board/tools/StageObjectTool.h"
#include "platform/system/Files.h"
#include "toolFramework/TabletToolLoader.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <iostream>
#include <optional>

using namespace vistrel;

namespace {

using bench::Board;
using bench::MIDDLE;
using bench::SCREEN;
using Milliseconds = std::chrono::duration<double, std::milli>;

/// Places the tool as the tools window does and gives it back once it is ready, or empty if it never gets there.
Ref<StageObjectTool> place(Board& board, int id)
{
    const auto command = make<CommandToolAdd>(*board.app, board.app->currentPage(), id, true, false);
    board.app->currentDocument()->undoQueue()->addCommand(command);
    auto host = command->reference().as<StageObjectTool>();
    if (!board.waitFor([&] { return host->tool() && host->tool()->ready(); }))
        return {};
    return host;
}

/// Every registered tool, or those of VISTREL_BENCH_TOOLS, a list such as "491,402".
std::vector<int> toolIds()
{
    const QString chosen = qEnvironmentVariable("VISTREL_BENCH_TOOLS");
    if (chosen.isEmpty())
        return TabletToolLoader::ids();
    std::vector<int> ids;
    for (const QString& id : chosen.split(',', Qt::SkipEmptyParts))
        ids.push_back(id.toInt());
    return ids;
}

/// From the add command to the tool ready with its first frame painted, for every registered tool in turn. Each is
/// taken off the page again before the next. With VISTREL_BENCH_TIMES set, every tool's time is written to the error
/// output, slowest last.
void place_tool(benchmark::State& state)
{
    Board& board = Board::with(0, ToolManager::TOOLARROW);
    std::vector<std::pair<double, int>> times;
    // Each tool's time is its own: what an earlier case or tool left under way ends first.
    if (!board.settleWork()) {
        state.SkipWithError("The board does not come to rest");
        return;
    }
    for (auto _ : state) {
        for (const int id : toolIds()) {
            const auto start = std::chrono::steady_clock::now();
            const Ref<StageObjectTool> host = place(board, id);
            board.paint();
            const double took = Milliseconds(std::chrono::steady_clock::now() - start).count();
            if (!host) {
                state.SkipWithError(("Tool " + std::to_string(id) + " does not start").c_str());
                return;
            }
            times.emplace_back(took, id);
            state.PauseTiming();
            host->destroy();
            board.advance(1s);
            const bool rested = board.settleWork();
            board.paint();
            state.ResumeTiming();
            if (!rested) {
                state.SkipWithError(("The board does not come to rest after tool " + std::to_string(id)).c_str());
                return;
            }
        }
    }
    if (times.empty()) {
        state.SkipWithError("No tool to place");
        return;
    }
    std::ranges::sort(times);
    if (qEnvironmentVariableIsSet("VISTREL_BENCH_TIMES")) {
        for (const auto& [took, id] : times)
            std::cerr << id << " " << took << "\n";
    }
    state.counters["worst"] = times.back().first;
    state.counters["median"] = times.at(times.size() / 2).first;
    state.counters["worst_id"] = times.back().second;
    std::string slowest;
    for (auto time = times.rbegin(); time != times.rend() && time != times.rbegin() + 3; ++time)
        slowest += (slowest.empty() ? "slowest: " : ", ") + std::to_string(time->second);
    state.SetLabel(slowest);
}
BENCHMARK(place_tool)->Iterations(1);

/// Twenty different tools as a teacher might gather them: clocks, maps, the abacus, money, games, the globe.
constexpr std::array CROWD{289, 301, 402, 288, 330, 291, 293, 479, 591, 414,
                           529, 420, 438, 545, 603, 296, 294, 422, 295, 459};

/// A fresh page of the crowd in a grid of five by four, each tool scaled into its cell and loaded whole, with that tool
/// active. The last tool is given back; with `held`, it stands on top of the others with its middle there. With
/// VISTREL_BENCH_CROWDED set to a path, the lesson is also written there, for measuring the program itself with a
/// crowded page.
Ref<StageObjectTool> crowded(benchmark::State& state, Board& board, const QString& tool,
                             std::optional<QPointF> held = {})
{
    constexpr int COLUMNS = 5;
    constexpr QSizeF CELL(double(SCREEN.width()) / COLUMNS, double(SCREEN.height()) / 4);
    const auto layer = board.app->currentPage()->smartObjectsLayer();
    Ref<StageObjectTool> host;
    for (std::size_t index = 0; index < CROWD.size(); ++index) {
        host = place(board, CROWD.at(index));
        if (!host) {
            state.SkipWithError(("Tool " + std::to_string(CROWD.at(index)) + " does not start").c_str());
            return {};
        }
        const auto [row, column] = std::div(int(index), COLUMNS);
        const QPointF cell(column * CELL.width(), row * CELL.height());
        const QPointF target =
            held && index + 1 == CROWD.size() ? *held : cell + QPointF(CELL.width(), CELL.height()) / 2;
        const QRectF shown = host->getBounds(board.stage);
        const double fit = std::min(CELL.width() / shown.width(), CELL.height() / shown.height()) * 0.95;
        host->setScale(host->scaleX() * fit);
        const QPointF middle = host->getBounds(board.stage).center();
        host->setPosition(host->position() + layer->globalToLocal(target) - layer->globalToLocal(middle));
    }
    if (!board.settleWork()) {
        state.SkipWithError("The crowded page does not finish loading");
        return {};
    }
    // Collecting the file chooses the arrow, so it comes before the tool that is measured.
    if (const QString path = qEnvironmentVariable("VISTREL_BENCH_CROWDED"); !path.isEmpty()) {
        if (!Files::write(path, board.collectFile().toUtf8())) {
            state.SkipWithError("The lesson could not be written");
            return {};
        }
    }
    board.app->myToolManager->setActiveToolTo(tool);
    board.advance(2s);
    if (!board.settleWork()) {
        state.SkipWithError("The crowded page does not come to rest");
        return {};
    }
    board.paint();
    return host;
}

/// One frame of panning the crowded page, with its paint.
void crowded_page_pan(benchmark::State& state)
{
    Board& board = Board::with(0, ToolManager::TOOLARROW);
    if (!crowded(state, board, ToolManager::TOOLPAN))
        return;
    const QPointF before = board.app->mainSystemHolder->position();
    board.measureDrag(state, MIDDLE, 150, 0.04);
    if (board.app->mainSystemHolder->position() == before)
        state.SkipWithError("The page did not move");
}
BENCHMARK(crowded_page_pan)->Iterations(200);

/// One frame of dragging one tool over the others on the crowded page, with its paint.
void crowded_page_drag(benchmark::State& state)
{
    constexpr QPointF HELD = MIDDLE + QPointF(150, 0);
    Board& board = Board::with(0, ToolManager::TOOLARROW);
    const auto dragged = crowded(state, board, ToolManager::TOOLTRANSFORM, HELD);
    if (!dragged)
        return;
    board.measureDrag(state, MIDDLE, 150, 0.04);
    if (dragged->getBounds(board.stage).contains(HELD))
        state.SkipWithError("The tool did not move");
}
BENCHMARK(crowded_page_drag)->Iterations(200);

} // namespace
