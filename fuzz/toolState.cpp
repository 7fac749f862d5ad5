// The saved state of a tool, as a document holds it: unescaped, parsed, and handed to every teaching tool at once.
#include "board/logic/Document.h"
#include "board/logic/UndoQueue.h"
#include "board/tools/CommandToolAdd.h"
#include "board/tools/StageObjectTool.h"
#include "boardSupport/BoardTest.h"
#include "fuzz/FuzzSupport.h"
#include "platform/data/Values.h"
#include "toolFramework/TabletToolLoader.h"
#include "toolFramework/ToolAppBase.h"

namespace vistrel::fuzz {
namespace {

/// One ready instance of every tool, on the current page.
std::vector<Ref<StageObjectTool>> placeTools()
{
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
    // A state that a tool cannot take is logged to the services, one record at a time; far faster than any lesson
    // opens tools, the fuzzer lets them catch up now and then.
    static int count = 0;
    if (++count % 64 == 0 && !board().waitFor([] { return EventLoop::pendingWork() == 0; }))
        std::abort();
    checkUncaughtErrors();
    return 0;
}

} // namespace vistrel::fuzz

VISTREL_FUZZ_ENTRY(vistrel::fuzz::toolState)
