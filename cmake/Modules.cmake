# Every folder of src/tools and src/plugins is a library of its own. vistrel-modules links them all, and its generated
# registerModules() calls `void register<Folder>()` of each (docs/data.md).

set(module_targets)
set(module_declarations)
set(module_calls)
foreach(kind IN ITEMS plugins tools)
    vistrel_folders(folders ${kind})
    foreach(folder IN LISTS folders)
        vistrel_library(${kind}/${folder} LINKS vistrel-toolFramework)
        list(APPEND module_targets vistrel-${kind}-${folder})
        get_target_property(type vistrel-${kind}-${folder} TYPE)
        if(NOT type STREQUAL "INTERFACE_LIBRARY")
            string(SUBSTRING ${folder} 0 1 initial)
            string(SUBSTRING ${folder} 1 -1 rest)
            string(TOUPPER ${initial} initial)
            string(APPEND module_declarations "void register${initial}${rest}();\n")
            string(APPEND module_calls "    register${initial}${rest}();\n")
        endif()
    endforeach()
endforeach()

# The quiz writes its results as a spreadsheet, with a library that it loads only then.
pkg_check_modules(xlsxwriter REQUIRED xlsxwriter)
target_include_directories(vistrel-tools-quiz SYSTEM PRIVATE ${xlsxwriter_INCLUDE_DIRS})

configure_file(src/modules/Modules.cpp.in generated/Modules.cpp @ONLY)
vistrel_library(modules NO_PCH SOURCES ${CMAKE_BINARY_DIR}/generated/Modules.cpp LINKS ${module_targets})
