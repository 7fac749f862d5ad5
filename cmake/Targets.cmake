# Targets find their files by folder, so adding a class edits no list.

# vistrel_library(<folder> [ROOT <src|tests>] [NO_PCH] [EXCLUDE <regex>] [SOURCES <generated>...]
#                 [LINKS <targets>...] [PRIVATE_LINKS <targets>...])
#
# Makes the library vistrel-<folder> of everything in src/<folder> but main.cpp. Its headers are included as
# "<folder>/…", through a link that only targets which link the library can see: an include against the layers does
# not compile.
function(vistrel_library folder)
    cmake_parse_arguments(ARG "NO_PCH" "ROOT;EXCLUDE" "SOURCES;LINKS;PRIVATE_LINKS" ${ARGN})
    if(NOT ARG_ROOT)
        set(ARG_ROOT src)
    endif()
    string(REPLACE "/" "-" target "vistrel-${folder}")
    set(path ${CMAKE_SOURCE_DIR}/${ARG_ROOT}/${folder})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${path}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    list(APPEND sources ${ARG_SOURCES})
    if(ARG_EXCLUDE)
        list(FILTER sources EXCLUDE REGEX "${ARG_EXCLUDE}")
    endif()

    set(include ${CMAKE_BINARY_DIR}/include/${target})
    cmake_path(GET folder PARENT_PATH parent)
    file(MAKE_DIRECTORY ${include}/${parent})
    file(CREATE_LINK ${path} ${include}/${folder} SYMBOLIC)

    if(NOT sources)
        add_library(${target} INTERFACE)
        target_include_directories(${target} INTERFACE ${include})
        target_link_libraries(${target} INTERFACE ${ARG_LINKS})
        return()
    endif()
    # The program's own layers are shared libraries where VISTREL_SHARED_LAYERS asks for it: the test programs then
    # hold only their own code, where each would hold the whole board. The libraries of tests/ stay static, so that
    # GoogleTest, which they link, is there once in each program.
    if(VISTREL_SHARED_LAYERS AND ARG_ROOT STREQUAL "src")
        add_library(${target} SHARED ${sources})
        set_target_properties(${target} PROPERTIES DEFINE_SYMBOL "" INSTALL_RPATH "$ORIGIN")
        install(TARGETS ${target} LIBRARY DESTINATION lib/vistrel-program)
    else()
        add_library(${target} STATIC ${sources})
    endif()
    target_include_directories(${target} PUBLIC ${include})
    target_link_libraries(${target} PUBLIC ${ARG_LINKS} PRIVATE ${ARG_PRIVATE_LINKS})
    if(NOT ARG_NO_PCH)
        vistrel_use_pch(${target})
    endif()
endfunction()

# Sets <result> to the names of the folders in src/<parent>.
function(vistrel_folders result parent)
    file(GLOB entries CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR}/src/${parent} ${CMAKE_SOURCE_DIR}/src/${parent}/*)
    list(FILTER entries EXCLUDE REGEX "\\.")
    set(${result} ${entries} PARENT_SCOPE)
endfunction()
