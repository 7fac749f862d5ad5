# The fuzz targets (docs/fuzzing.md). Each fuzz/<name>.cpp defines an entry function of vistrel::fuzz. The library
# vistrel-fuzz holds them all, for test-fuzz, which feeds them the kept inputs of fuzz/seeds and fuzz/regressions.
#
# With VISTREL_FUZZ, each is also a program fuzz-<name> that libFuzzer drives. The libraries stay as in the dev build;
# the program compiles the code under test again, with coverage and the sanitizers, and so replaces it.

if(VISTREL_TESTS)
    vistrel_library(fuzz ROOT . LINKS vistrel-boardSupport vistrel-server)
    target_compile_definitions(vistrel-fuzz PUBLIC VISTREL_FUZZ_SOURCE_DIR="${CMAKE_SOURCE_DIR}/fuzz")
endif()
if(NOT VISTREL_FUZZ)
    return()
endif()

set(fuzz_flags -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize=vptr,function -fno-sanitize-recover=all
    -fno-omit-frame-pointer)

# The common headers once more, compiled as the code under test is.
set(VISTREL_FUZZ_PCH ${CMAKE_BINARY_DIR}/vistrel-fuzz.pch)
add_custom_command(OUTPUT ${VISTREL_FUZZ_PCH}
    COMMAND ${CMAKE_CXX_COMPILER} ${pch_flags} ${fuzz_flags} -fpch-instantiate-templates -Xclang -fno-pch-timestamp
        -MD -MF ${VISTREL_FUZZ_PCH}.d -x c++-header ${VISTREL_PCH}.h -o ${VISTREL_FUZZ_PCH}
    DEPENDS ${VISTREL_PCH}.sum
    DEPFILE ${VISTREL_FUZZ_PCH}.d
    COMMENT "Precompiling the common headers for the fuzz targets"
    VERBATIM)
add_custom_target(vistrel-fuzz-pch DEPENDS ${VISTREL_FUZZ_PCH})

# vistrel_fuzz_target(<name> <layer library> <source globs under src/>...)
function(vistrel_fuzz_target name layer)
    list(TRANSFORM ARGN PREPEND ${CMAKE_SOURCE_DIR}/src/)
    file(GLOB_RECURSE tested CONFIGURE_DEPENDS ${ARGN})
    # Programs of their own: the services' main and the street map's drawer.
    list(FILTER tested EXCLUDE REGEX "/(main|map/MapDrawer)\\.cpp$")
    add_executable(fuzz-${name} EXCLUDE_FROM_ALL fuzz/${name}.cpp ${tested})
    target_include_directories(fuzz-${name} PRIVATE ${CMAKE_SOURCE_DIR})
    target_compile_definitions(fuzz-${name} PRIVATE VISTREL_FUZZ_MAIN)
    target_compile_options(fuzz-${name} PRIVATE ${fuzz_flags})
    target_link_libraries(fuzz-${name} PRIVATE ${layer} vistrel-boardSupport PkgConfig::pugixml PkgConfig::rsvg)
    target_link_options(fuzz-${name} PRIVATE -fsanitize=fuzzer,address,undefined)
    if(NOT layer STREQUAL "vistrel-server")
        target_sources(fuzz-${name} PRIVATE fuzz/FuzzSupport.cpp)
        target_compile_options(fuzz-${name} PRIVATE ${VISTREL_QT_DEFINITIONS} "SHELL:-include-pch vistrel-fuzz.pch")
        add_dependencies(fuzz-${name} vistrel-fuzz-pch)
    endif()
endfunction()

vistrel_fuzz_target(requests vistrel-server services/*.cpp)
target_sources(fuzz-requests PRIVATE ${CMAKE_BINARY_DIR}/serviceResources.cpp)
target_link_libraries(fuzz-requests PRIVATE SQLiteCpp PkgConfig::sodium PkgConfig::sqlite
    PkgConfig::zip PkgConfig::pugixml)
target_include_directories(fuzz-requests SYSTEM PRIVATE ${curl_INCLUDE_DIRS})
vistrel_fuzz_target(notebook vistrel-server services/*.cpp)
target_sources(fuzz-notebook PRIVATE ${CMAKE_BINARY_DIR}/serviceResources.cpp)
target_link_libraries(fuzz-notebook PRIVATE SQLiteCpp PkgConfig::sodium PkgConfig::sqlite
    PkgConfig::zip PkgConfig::pugixml)
target_include_directories(fuzz-notebook SYSTEM PRIVATE ${curl_INCLUDE_DIRS})
vistrel_fuzz_target(library vistrel-platform platform/library/*.cpp platform/data/*.cpp)
vistrel_fuzz_target(htmlText vistrel-platform platform/text/*.cpp)
vistrel_fuzz_target(pathData vistrel-board board/draw/shapes/FxgToPathData.cpp platform/library/SvgSyntax.cpp)
vistrel_fuzz_target(toolState vistrel-host tools/*.cpp toolFramework/ToolAppBase.cpp platform/data/*.cpp)
vistrel_fuzz_target(gameFiles vistrel-host tools/wordSearch/rules/*.cpp tools/flashCards/rules/*.cpp
    tools/openMemory/rules/*.cpp platform/data/*.cpp)
vistrel_fuzz_target(document vistrel-host board/loadSave/*.cpp board/stageObjects/*.cpp platform/data/*.cpp)
vistrel_fuzz_target(websocket vistrel-board board/taviro/websocket/*.cpp platform/net/TcpClient.cpp)
