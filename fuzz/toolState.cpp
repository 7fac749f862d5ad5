// The saved state of a tool, as a document holds it: unescaped, parsed, and handed to every teaching tool at once.
#include "board/logic/Document.h"
#include "board/logic/UndoQueue.h"
#include "board/tools/CommandToolAdd.h"
#include "board/tools/StageObjectTool.h"
#include "boardSupport/BoardTest.h"
#include "core/log/Logger.h"
#include "fuzz/FuzzSupport.h"
#include "platform/data/Values.h"
#include "toolFramework/TabletToolLoader.h"
#include "toolFramework/ToolAppBase.h"

namespace vistrel::fuzz {
namespace {

/// One ready instance of every tool, on the current page.
std::vector<Ref<StageObjectTool>> placeTools()
{
#ifdef VISTREL_FUZZ_MAIN
    // A state that a tool cannot take is logged, one record for each tool, and far more often than any lesson opens
    // tools. The services would take each in turn; a folder of the program's own data that holds no log answers them at
    // once, in the process. Only the first address given counts, so this one comes before the board's.
    Logger::init("fuzzed-log/", "fuzz");
#endif
    BoardDriver& driver = board();
    std::vector<Ref<StageObjectTool>> hosts;
    for (const int id : TabletToolLoader::ids()) {
        const auto command = make<CommandToolAdd>(*driver.app, driver.app->currentPage(), id, true, false);
        driver.app->currentDocument()->undoQueue()->addCommand(command);
        hosts.push_back(command->reference().as<StageObjectTool>());
    }
    if (!driver.waitFor(
            [&] { return std::ranges::all_of(hosts, [](const auto& host) { return host->tool()->ready(); }); }))
        throw std::runtime_error("The tools do not start");
    return hosts;
}

} // namespace

int toolState(const std::uint8_t* data, std::size_t size)
{
    static const std::vector<Ref<StageObjectTool>> hosts = placeTools();
    if (const Xml state = Xml::parse(unescape(text(data, size).trimmed()))) {
        for (const auto& host : hosts)
            host->tool()->loadState(state);
    }
    board().advanceFrames(1);
    // The log records of refused states, and whatever else the tools began, are settled now and then.
    static int count = 0;
    if (++count % 64 == 0 && !board().waitFor([] { return EventLoop::pendingWork() == 0; }))
        std::abort();
    checkUncaughtErrors();
    return 0;
}

} // namespace vistrel::fuzz

VISTREL_FUZZ_ENTRY(vistrel::fuzz::toolState)
