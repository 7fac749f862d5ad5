# The layers of the program, lowest first. Each sees only what it links.

pkg_check_modules(pugixml REQUIRED IMPORTED_TARGET pugixml)
pkg_check_modules(rsvg REQUIRED IMPORTED_TARGET librsvg-2.0)
pkg_check_modules(secret REQUIRED IMPORTED_TARGET libsecret-1)
pkg_check_modules(sodium REQUIRED IMPORTED_TARGET libsodium)
pkg_check_modules(xcb REQUIRED IMPORTED_TARGET xcb)
# Live streams from a streaming server play through a pipeline of the platform's own, past Qt Multimedia.
pkg_check_modules(gstreamer REQUIRED IMPORTED_TARGET gstreamer-1.0 gstreamer-app-1.0)

vistrel_library(platform EXCLUDE "/platform/a3d/engine/"
    LINKS Qt6::Gui
    PRIVATE_LINKS Qt6::Widgets Qt6::Network Qt6::WebSockets Qt6::Svg Qt6::PrintSupport Qt6::Multimedia PkgConfig::pugixml PkgConfig::rsvg
        PkgConfig::secret PkgConfig::sodium PkgConfig::xcb PkgConfig::gstreamer)

# The 3D scene renders offscreen through Qt 3D, in a module of its own that the first 3D view loads: Qt 3D and the
# libraries that it brings cost memory from the start otherwise. The module shares nothing with the program but Qt and
# the engine's interface; it lies below the folder above the programs', where the view looks.
find_package(Qt6 REQUIRED COMPONENTS 3DCore 3DRender 3DExtras)
add_library(vistrel-3d MODULE src/platform/a3d/engine/QtSceneEngine.cpp)
set_target_properties(vistrel-3d PROPERTIES PREFIX "" LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/lib/vistrel-program)
target_include_directories(vistrel-3d PRIVATE ${CMAKE_BINARY_DIR}/include/vistrel-platform)
target_link_libraries(vistrel-3d PRIVATE Qt6::Gui Qt6::3DCore Qt6::3DRender Qt6::3DExtras)
add_dependencies(vistrel-platform vistrel-3d)
install(TARGETS vistrel-3d LIBRARY DESTINATION lib/vistrel-program)

vistrel_library(core LINKS vistrel-platform)

vistrel_library(widgets LINKS vistrel-core)

vistrel_library(toolFramework LINKS vistrel-widgets)

vistrel_library(board LINKS vistrel-toolFramework)

vistrel_library(preloader LINKS vistrel-widgets)

include(cmake/Modules.cmake)

vistrel_library(host LINKS vistrel-board vistrel-preloader vistrel-modules)

find_package(Qt6 REQUIRED COMPONENTS WebEngineWidgets)
add_executable(vistrel-webview src/platform/web/main.cpp)
target_link_libraries(vistrel-webview PRIVATE Qt6::WebEngineWidgets)

add_executable(vistrel src/host/main.cpp)
target_link_libraries(vistrel PRIVATE vistrel-host Qt6::Widgets)
# The program's 230,000 relative relocations take 5 MB, which the loader reads whole at every start and which then
# stay in memory; packed, they take 35 kB. mold 1.10 packs them without the version mark that glibc 2.36 requires
# and the program would not start, so GNU ld links this one program.
target_link_options(vistrel PRIVATE -fuse-ld=bfd -Wl,-z,pack-relative-relocs)
if(VISTREL_SHARED_LAYERS)
    set_target_properties(vistrel PROPERTIES INSTALL_RPATH "$ORIGIN/../lib/vistrel-program")
endif()
target_compile_definitions(vistrel PRIVATE VISTREL_VERSION="${PROJECT_VERSION}")
vistrel_use_pch(vistrel)
add_dependencies(vistrel vistrel-services vistrel-webview vistrel-data)
