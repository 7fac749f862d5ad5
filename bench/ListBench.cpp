// A list of a thousand items under a scroller.
#include "platform/render/Renderer.h"
#include "support/StageTest.h"
#include "widgets/ui/lists/ZdListScroll.h"
#include "widgets/ui/scrolling/ZdThrowScroll.h"

#include <benchmark/benchmark.h>

using namespace vistrel;

namespace {

// Times one scroll step of 17 with the paint that follows it; building the list and the screenshot
// come before the loop, so they are not timed.
void scrollLongList(benchmark::State& state)
{
    StageDriver driver({1920, 1080});
    const auto scroll = driver.show(make<ZdListScroll>(
        {.list = {.data = ZdList::dataList(QStringList(1000, "An item"))}, .contentHeight = 900, .iPadFlick = true}));
    driver.screenshot();
    int offset = 0;
    for (auto _ : state) {
        // Wraps below 30000, so that 29988 is followed by 5 however many iterations run.
        offset = (offset + 17) % 30000;
        scroll->myScroll()->setContentY(-offset);
        driver.stage->renderer().paint();
    }
}
BENCHMARK(scrollLongList)->Unit(benchmark::kMillisecond);

} // namespace
