# What the media services need beside themselves: the picture helper and the installed libraries.

pkg_check_modules(pictures REQUIRED IMPORTED_TARGET librsvg-2.0 gdk-pixbuf-2.0 cairo)
add_executable(vistrel-picture src/pictureHelper/main.cpp)
target_link_libraries(vistrel-picture PRIVATE PkgConfig::pictures)
install(TARGETS vistrel-picture)

find_package(Python3 3.10 REQUIRED COMPONENTS Interpreter)
set(media_folder ${CMAKE_BINARY_DIR}/share/vistrel/media)
file(GLOB media_scripts CONFIGURE_DEPENDS scripts/data/media/*.py)
add_custom_command(OUTPUT ${media_folder}/texts.json
    COMMAND ${CMAKE_COMMAND} -E env PYTHONPATH=${CMAKE_SOURCE_DIR}/scripts/data
        ${Python3_EXECUTABLE} -B ${CMAKE_SOURCE_DIR}/scripts/data/media/build.py ${CMAKE_SOURCE_DIR}/node_modules ${media_folder}
    DEPENDS ${media_scripts} scripts/data/synth.py package-lock.json
    COMMENT "Building the media libraries"
    VERBATIM)
add_custom_target(vistrel-media DEPENDS ${media_folder}/texts.json)
add_dependencies(vistrel-services vistrel-media vistrel-picture)
