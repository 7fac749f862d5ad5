# The files that the programs read at run time (docs/data.md). The script finds its sources and knows what is up to
# date by itself, so it runs at every build and a new text, tool or picture needs no new configuration.

find_package(Python3 3.9 REQUIRED COMPONENTS Interpreter)

add_custom_target(vistrel-data ALL
    COMMAND ${CMAKE_COMMAND} -E env PYTHONPYCACHEPREFIX=${CMAKE_BINARY_DIR}/pycache
        ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/scripts/data/build.py ${CMAKE_SOURCE_DIR} ${CMAKE_BINARY_DIR}/share/vistrel
    COMMENT "Building the data files"
    VERBATIM)

function(vistrel_build_data_with_programs)
    get_directory_property(targets BUILDSYSTEM_TARGETS)
    foreach(target IN LISTS targets)
        get_target_property(type ${target} TYPE)
        if(type STREQUAL "EXECUTABLE")
            add_dependencies(${target} vistrel-data)
        endif()
    endforeach()
endfunction()
cmake_language(DEFER CALL vistrel_build_data_with_programs)
