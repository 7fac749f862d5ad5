# Every folder of tests/ that holds *Test.cpp files is one program: tests/core/util gives test-core-util. It links the
# layer that its first folder names, and is built from all the .cpp files directly in the folder.

find_package(GTest REQUIRED)
include(GoogleTest)

file(GLOB_RECURSE test_files CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR}/tests tests/*Test.cpp)
list(TRANSFORM test_files REPLACE "/[^/]*$" "" OUTPUT_VARIABLE test_folders)
list(REMOVE_DUPLICATES test_folders)
list(FILTER test_folders EXCLUDE REGEX "[sS]upport$")

vistrel_library(support ROOT tests LINKS vistrel-platform GTest::gtest GTest::gmock Qt6::Network Qt6::Widgets)
vistrel_library(services/support ROOT tests NO_PCH
    LINKS GTest::gtest nlohmann_json::nlohmann_json PRIVATE_LINKS PkgConfig::httplib)
target_compile_definitions(vistrel-services-support PRIVATE VISTREL_SERVICES_PROGRAM="$<TARGET_FILE:vistrel-services>")
add_dependencies(vistrel-services-support vistrel-services)

vistrel_library(boardSupport ROOT tests LINKS vistrel-host vistrel-support vistrel-services-support)

# The benchmarks need the libraries above in every build.
if(NOT VISTREL_TESTS)
    return()
endif()

add_library(vistrel-test-main OBJECT tests/support/main.cpp)
target_link_libraries(vistrel-test-main PRIVATE vistrel-support)
vistrel_use_pch(vistrel-test-main)

# A layer's tests/<layer>/make_test_data.py writes sample files into a folder of the build, which every test program
# of the layer finds as VISTREL_TEST_DATA.
foreach(folder IN LISTS test_folders)
    string(REGEX MATCH "^[^/]*" layer ${folder})
    set(script ${CMAKE_SOURCE_DIR}/tests/${layer}/make_test_data.py)
    if(EXISTS ${script} AND NOT TARGET test-data-${layer})
        set(data ${CMAKE_BINARY_DIR}/testdata/${layer})
        add_custom_command(OUTPUT ${data}/written
            COMMAND ${Python3_EXECUTABLE} -B ${script} ${data}
            COMMAND ${CMAKE_COMMAND} -E touch ${data}/written
            DEPENDS ${script} COMMENT "Writing the test data of ${layer}")
        add_custom_target(test-data-${layer} DEPENDS ${data}/written)
    endif()
endforeach()

set(display_test_folders platform/a3d tools/test3d)
set(long_test_folders host tools)
foreach(folder IN LISTS test_folders)
    string(REPLACE "/" "-" target "test-${folder}")
    string(REGEX MATCH "^[^/]*" layer ${folder})
    file(GLOB sources CONFIGURE_DEPENDS tests/${folder}/*.cpp)
    add_executable(${target} ${sources})
    set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
    if(layer STREQUAL "services")
        target_link_libraries(${target} PRIVATE vistrel-services-support vistrel-server GTest::gtest_main GTest::gmock)
    elseif(layer MATCHES "^(board|tools|plugins|preloader|host)$")
        target_link_libraries(${target} PRIVATE vistrel-boardSupport)
        vistrel_use_pch(${target})
    else()
        target_link_libraries(${target} PRIVATE vistrel-${layer} vistrel-support)
        vistrel_use_pch(${target})
    endif()
    if(NOT layer STREQUAL "services")
        target_link_libraries(${target} PRIVATE vistrel-test-main)
    endif()
    if(TARGET test-data-${layer})
        add_dependencies(${target} test-data-${layer})
        target_compile_definitions(${target} PRIVATE VISTREL_TEST_DATA="${CMAKE_BINARY_DIR}/testdata/${layer}")
    endif()
    # The random users' runs and the walks over every tool take minutes under the sanitizers, and several times as
    # long on a machine that builds and runs other parts beside them: the bound stops a test that hangs, not a slow one.
    if(folder IN_LIST long_test_folders)
        set(properties TIMEOUT 1500)
    else()
        set(properties TIMEOUT 600)
    endif()
    # The 3D scene draws with OpenGL, which these programs get from an X server of their own (Mesa's llvmpipe on
    # Xvfb). One at a time, so that two servers never reach for the same display number.
    if(folder IN_LIST display_test_folders)
        set_target_properties(${target} PROPERTIES CROSSCOMPILING_EMULATOR "xvfb-run;-a")
        list(APPEND properties RESOURCE_LOCK x-display)
    endif()
    gtest_discover_tests(${target} TEST_PREFIX ${folder}/ DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
        PROPERTIES ${properties})
endforeach()

# The street map's tiles are read back with libpng.
pkg_check_modules(png REQUIRED IMPORTED_TARGET libpng)
target_link_libraries(test-services-map PRIVATE PkgConfig::png)
# The quiz's spreadsheet is read back with libzip.
target_link_libraries(test-tools-quiz PRIVATE PkgConfig::zip)

add_test(NAME scripts/data COMMAND ${Python3_EXECUTABLE} -B ${CMAKE_SOURCE_DIR}/tests/scripts/data_test.py)
add_test(NAME scripts/topomap COMMAND ${Python3_EXECUTABLE} -B ${CMAKE_SOURCE_DIR}/tests/scripts/topomap_test.py)
add_test(NAME scripts/fileKinds COMMAND ${Python3_EXECUTABLE} -B ${CMAKE_SOURCE_DIR}/tests/scripts/file_kinds_test.py)
add_test(NAME scripts/texts COMMAND ${Python3_EXECUTABLE} -B ${CMAKE_SOURCE_DIR}/tests/scripts/texts_test.py)
add_test(NAME scripts/toolArt COMMAND ${Python3_EXECUTABLE} -B ${CMAKE_SOURCE_DIR}/tests/scripts/tool_art_test.py)
add_test(NAME scripts/install
    COMMAND ${Python3_EXECUTABLE} -B ${CMAKE_SOURCE_DIR}/tests/scripts/install_test.py ${CMAKE_BINARY_DIR})
add_test(NAME scripts/program COMMAND ${Python3_EXECUTABLE} -B ${CMAKE_SOURCE_DIR}/tests/scripts/program_test.py
    $<TARGET_FILE:vistrel> $<TARGET_FILE:vistrel-services>)

# The classroom broker against an independent WebSocket peer: Debian's python3-websockets, with Debian's Python.
find_program(DEBIAN_PYTHON python3 PATHS /usr/bin NO_DEFAULT_PATH REQUIRED)
add_test(NAME services/taviro/broker
    COMMAND ${DEBIAN_PYTHON} -B ${CMAKE_SOURCE_DIR}/tests/services/taviro/broker_test.py $<TARGET_FILE:vistrel-services>)
# A school's load, in its short form: a thousand links, tool messages both ways, and one device flooding. The full
# form (tests/services/taviro/load_test.py PROGRAM --full) holds 10,000 links for a minute.
add_test(NAME services/taviro/load
    COMMAND ${DEBIAN_PYTHON} -B ${CMAKE_SOURCE_DIR}/tests/services/taviro/load_test.py $<TARGET_FILE:vistrel-services>)
set_tests_properties(services/taviro/load PROPERTIES TIMEOUT 300)
# The pupils' page in Debian's Chromium, driven by npm's playwright-core.
find_program(NODE node REQUIRED)
add_test(NAME services/taviro/page
    COMMAND ${NODE} ${CMAKE_SOURCE_DIR}/tests/services/taviro/page_test.mjs $<TARGET_FILE:vistrel-services>
        ${CMAKE_BINARY_DIR}/taviro-page)

# A filter that only leaves tests out still runs each of the others in a process of its own.
add_test(NAME support/negativeFilter COMMAND test-core-util-math "--gtest_filter=-SumRules.*:*Zero")
set_tests_properties(support/negativeFilter PROPERTIES PASS_REGULAR_EXPRESSION "^7 passed, 0 failed")

# Mail through a school's relay, played by Debian's python3-aiosmtpd.
add_test(NAME services/mail
    COMMAND ${DEBIAN_PYTHON} -B ${CMAKE_SOURCE_DIR}/tests/services/mail_test.py $<TARGET_FILE:vistrel-services>)
