// The real services over HTTP: a page of a large folder against one of a small folder, and starting up.
#include "services/support/ServicesFixture.h"

#include <benchmark/benchmark.h>

using namespace vistrel::test;

namespace {

struct RunningServices : ServicesFixture {
    RunningServices() { SetUp(); }
    void TestBody() override {}

    /// Fills the home folder by copying, which is far quicker than saving each file.
    void fillHome(const Login& user, int files) const
    {
        const Fields form{{"title", "Sums"}, {"key", "HOME"}, {"file_type_id", "1"}};
        const auto id =
            upload("/en_GB/file/save", user.with(form), {{"file", "file_data", "x"}}).json()["result"]["id"].dump();
        std::string ids;
        for (int copy = 1; copy < files; ++copy)
            ids += id + ',';
        post("/en_GB/file/moveitems", user.with({{"ids", ids}, {"parent_key", "HOME"}, {"copy", "1"}}));
    }

    using ServicesFixture::get, ServicesFixture::services, ServicesFixture::signIn,
        ServicesFixture::startUpConfiguration;
};

void services_list_folder(benchmark::State& state)
{
    RunningServices running;
    const Login user = running.signIn();
    running.fillHome(user, int(state.range(0)));
    const std::string address = "/en_GB/file/folder?key=HOME&limit=20&order=2" + user.query();
    if (running.get(address).json()["result"]["num_pages"] != state.range(0) / 20)
        state.SkipWithError("The folder was not filled");
    for (auto _ : state)
        running.get(address);
}
BENCHMARK(services_list_folder)->Arg(100)->Arg(10'000)->UseRealTime();

void services_start(benchmark::State& state)
{
    RunningServices running;
    for (auto _ : state) {
        running.services.kill();
        running.services.start();
        running.startUpConfiguration();
    }
}
BENCHMARK(services_start)->UseRealTime();

} // namespace
