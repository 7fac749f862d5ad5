#include "support/TestEnvironment.h"

#include <benchmark/benchmark.h>

int main(int argc, char** argv)
{
    benchmark::SetDefaultTimeUnit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    const vistrel::TestEnvironment environment(argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
