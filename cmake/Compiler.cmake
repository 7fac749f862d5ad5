# Language, warnings, linker, compiler cache and the precompiled header.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
set(CMAKE_CXX_ARCHIVE_CREATE "<CMAKE_AR> qcT <TARGET> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_APPEND "<CMAKE_AR> qT <TARGET> <OBJECTS>")

# Linked statically, each test program holds the whole board, some 270 MB under the sanitizers; with the layers shared
# they share one copy of it. The program as it is used stays one static program.
option(VISTREL_SHARED_LAYERS "Build the program's layers as shared libraries" OFF)
set(VISTREL_CODE_FLAGS -fPIC -pthread)
if(VISTREL_SHARED_LAYERS)
    # All code is built position independent already: shared libraries then compile from the same commands as static
    # ones, and find what the compiler cache holds of either.
    set(CMAKE_SHARED_LIBRARY_CXX_FLAGS "")
endif()
if(VISTREL_SANITIZE)
    # Constructors hand `this` out while the object is still being built, which the vptr check cannot follow.
    set(sanitizers -fsanitize=address,undefined -fno-sanitize=vptr,function -fno-sanitize-recover=all)
    list(APPEND VISTREL_CODE_FLAGS ${sanitizers} -fno-omit-frame-pointer)
    add_link_options(${sanitizers})
endif()
add_compile_options(${VISTREL_CODE_FLAGS} -fdebug-compilation-dir=.
    -Wall -Wextra -Werror -Wno-missing-field-initializers -Wno-unused-parameter -Wno-deprecated-declarations)
add_link_options(-fuse-ld=mold -pthread)

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
        CCACHE_PCH_EXTSUM=1 CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

# The header is compiled from -include flags and an empty file, and ccache knows it by a checksum of its ingredients.
# That lets checkouts share one cache. The file must be a regular one, or ccache never finds what it has stored.
set(VISTREL_PCH ${CMAKE_BINARY_DIR}/vistrel.pch)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS cmake/pch.h)
file(STRINGS cmake/pch.h pch_includes REGEX "^#include")
list(TRANSFORM pch_includes REPLACE "#include <(.*)>" "--include=\\1")
string(TOUPPER "${CMAKE_BUILD_TYPE}" build_type)
separate_arguments(pch_flags UNIX_COMMAND "${CMAKE_CXX_FLAGS} ${CMAKE_CXX_FLAGS_${build_type}}")
get_target_property(qt_core_includes Qt6::Core INTERFACE_INCLUDE_DIRECTORIES)
get_target_property(qt_gui_includes Qt6::Gui INTERFACE_INCLUDE_DIRECTORIES)
set(qt_includes ${qt_core_includes} ${qt_gui_includes})
list(FILTER qt_includes EXCLUDE REGEX "\\$<")
list(TRANSFORM qt_includes PREPEND -isystem)
set(VISTREL_QT_DEFINITIONS -DQT_NO_KEYWORDS -DQT_NO_DEBUG -DQT_CORE_LIB -DQT_GUI_LIB)
list(APPEND pch_flags -std=c++20 ${VISTREL_CODE_FLAGS} ${VISTREL_QT_DEFINITIONS} ${qt_includes} ${pch_includes})
string(SHA1 pch_sum "${pch_flags} ${Qt6_VERSION} ${CMAKE_CXX_COMPILER_VERSION}")
file(CONFIGURE OUTPUT ${VISTREL_PCH}.sum CONTENT ${pch_sum})
file(CONFIGURE OUTPUT ${VISTREL_PCH}.h CONTENT "\n")
add_custom_command(OUTPUT ${VISTREL_PCH}
    COMMAND ${CMAKE_CXX_COMPILER} ${pch_flags} -fpch-instantiate-templates -Xclang -fno-pch-timestamp
        -MD -MF ${VISTREL_PCH}.d -x c++-header ${VISTREL_PCH}.h -o ${VISTREL_PCH}
    DEPENDS ${VISTREL_PCH}.sum
    DEPFILE ${VISTREL_PCH}.d
    COMMENT "Precompiling the common headers"
    VERBATIM)
add_custom_target(vistrel-pch DEPENDS ${VISTREL_PCH})

function(vistrel_use_pch target)
    target_compile_options(${target} PRIVATE ${VISTREL_QT_DEFINITIONS} "SHELL:-include-pch vistrel.pch")
    target_link_libraries(${target} PRIVATE Qt6::Gui)
    add_dependencies(${target} vistrel-pch)
endfunction()
