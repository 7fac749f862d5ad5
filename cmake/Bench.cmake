# vistrel-bench: everything in bench/, on the same driver as the tests.

find_package(benchmark REQUIRED)

file(GLOB bench_sources CONFIGURE_DEPENDS bench/*.cpp)
add_executable(vistrel-bench ${bench_sources})
target_link_libraries(vistrel-bench PRIVATE vistrel-boardSupport benchmark::benchmark)
vistrel_use_pch(vistrel-bench)
add_dependencies(vistrel-bench vistrel-data)
