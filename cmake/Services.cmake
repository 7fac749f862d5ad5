# vistrel-services, and the library of all its code but main(). Neither uses Qt.

find_package(SQLiteCpp REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(OpenSSL REQUIRED COMPONENTS Crypto)
# The tests speak to the services through cpp-httplib's client; the services themselves serve HTTP with Boost.Beast.
pkg_check_modules(httplib REQUIRED IMPORTED_TARGET cpp-httplib)
pkg_check_modules(sodium REQUIRED IMPORTED_TARGET libsodium)
pkg_check_modules(sqlite REQUIRED IMPORTED_TARGET sqlite3)
pkg_check_modules(zip REQUIRED IMPORTED_TARGET libzip)
pkg_check_modules(pugixml REQUIRED IMPORTED_TARGET pugixml)
# Mail goes out through libcurl, which the services load with the first mail: it brings some twenty libraries.
pkg_check_modules(curl REQUIRED libcurl)
# Pupils' names that look alike are told apart by ICU's confusable skeletons.
pkg_check_modules(icu REQUIRED IMPORTED_TARGET icu-i18n icu-uc)

set(resource_folder ${CMAKE_SOURCE_DIR}/src/services/resources)
file(GLOB_RECURSE resources CONFIGURE_DEPENDS ${resource_folder}/*)
add_custom_command(OUTPUT serviceResources.cpp
    COMMAND ${CMAKE_COMMAND} -DFOLDER=${resource_folder} -DOUTPUT=serviceResources.cpp
        -P ${CMAKE_SOURCE_DIR}/cmake/EmbedResources.cmake
    DEPENDS ${resources} cmake/EmbedResources.cmake
    COMMENT "Embedding the resources of the services"
    VERBATIM)

file(GLOB_RECURSE service_sources CONFIGURE_DEPENDS src/services/*.cpp)
list(FILTER service_sources EXCLUDE REGEX "/(main|map/MapDrawer)\\.cpp$")
add_library(vistrel-server STATIC ${service_sources} ${CMAKE_BINARY_DIR}/serviceResources.cpp)
set(service_include ${CMAKE_BINARY_DIR}/include/vistrel-server)
file(MAKE_DIRECTORY ${service_include})
file(CREATE_LINK ${CMAKE_SOURCE_DIR}/src/services ${service_include}/services SYMBOLIC)
target_include_directories(vistrel-server PUBLIC ${service_include})
target_link_libraries(vistrel-server
    PUBLIC nlohmann_json::nlohmann_json
    PRIVATE SQLiteCpp OpenSSL::Crypto PkgConfig::sodium PkgConfig::sqlite PkgConfig::zip PkgConfig::pugixml
        PkgConfig::icu)
target_include_directories(vistrel-server SYSTEM PRIVATE ${curl_INCLUDE_DIRS})

# The street map's tiles are drawn by Mapnik in a program of its own, which the services start with the first tile that
# they draw and end when the map rests: Mapnik, the libraries that it brings and the map data that it reads would stay
# in the services' memory otherwise. Its headers want their own definitions; only this program sees them. It lies
# below the folder above the programs', where the services look.
find_library(mapnik_library mapnik REQUIRED)
execute_process(COMMAND mapnik-config --input-plugins OUTPUT_VARIABLE mapnik_plugins OUTPUT_STRIP_TRAILING_WHITESPACE
    COMMAND_ERROR_IS_FATAL ANY)
pkg_check_modules(mapnik_dependencies REQUIRED IMPORTED_TARGET freetype2 icu-uc)
add_executable(vistrel-map src/services/map/MapDrawer.cpp)
set_target_properties(vistrel-map PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/lib/vistrel-program)
target_compile_definitions(vistrel-map PRIVATE
    "MAPNIK_PLUGINS=\"${mapnik_plugins}\";MAPNIK_USE_PROJ;MAPNIK_THREADSAFE;BIGINT;BOOST_SPIRIT_NO_PREDEFINED_TERMINALS=1;BOOST_PHOENIX_NO_PREDEFINED_TERMINALS=1;BOOST_SPIRIT_USE_PHOENIX_V3=1;U_USING_ICU_NAMESPACE=0")
target_include_directories(vistrel-map PRIVATE ${service_include})
target_include_directories(vistrel-map SYSTEM PRIVATE /usr/include/mapnik/agg)
target_link_libraries(vistrel-map PRIVATE ${mapnik_library} PkgConfig::mapnik_dependencies)
add_dependencies(vistrel-server vistrel-map)
install(TARGETS vistrel-map RUNTIME DESTINATION lib/vistrel-program)

add_executable(vistrel-services src/services/main.cpp)
target_link_libraries(vistrel-services PRIVATE vistrel-server)
install(TARGETS vistrel-services)

# A school's server runs the services as a system service: the unit names the installed program by its full path, as
# systemd wants, in the prefix given to `cmake --install`; systemd reads units of /usr/local/lib/systemd/system too.
string(CONFIGURE [[
    set(unit "${CMAKE_INSTALL_PREFIX}/lib/systemd/system/vistrel-services.service")
    file(READ "@CMAKE_SOURCE_DIR@/cmake/services/vistrel-services.service" text)
    string(REPLACE "ExecStart=vistrel-services "
        "ExecStart=\"${CMAKE_INSTALL_PREFIX}/@CMAKE_INSTALL_BINDIR@/vistrel-services\" " text "${text}")
    file(WRITE "$ENV{DESTDIR}${unit}" "${text}")
    message(STATUS "Installing: $ENV{DESTDIR}${unit}")
    list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${unit}")
]] install_unit @ONLY)
install(CODE "${install_unit}")
