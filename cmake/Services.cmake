# vistrel-services, and the library of all its code but main(). Neither uses Qt.

find_package(SQLiteCpp REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(OpenSSL REQUIRED COMPONENTS Crypto)
pkg_check_modules(httplib REQUIRED IMPORTED_TARGET cpp-httplib)
pkg_check_modules(sodium REQUIRED IMPORTED_TARGET libsodium)
pkg_check_modules(sqlite REQUIRED IMPORTED_TARGET sqlite3)
pkg_check_modules(zip REQUIRED IMPORTED_TARGET libzip)
pkg_check_modules(pugixml REQUIRED IMPORTED_TARGET pugixml)

set(resource_folder ${CMAKE_SOURCE_DIR}/src/services/resources)
file(GLOB_RECURSE resources CONFIGURE_DEPENDS ${resource_folder}/*)
add_custom_command(OUTPUT serviceResources.cpp
    COMMAND ${CMAKE_COMMAND} -DFOLDER=${resource_folder} -DOUTPUT=serviceResources.cpp
        -P ${CMAKE_SOURCE_DIR}/cmake/EmbedResources.cmake
    DEPENDS ${resources} cmake/EmbedResources.cmake
    COMMENT "Embedding the resources of the services"
    VERBATIM)

file(GLOB_RECURSE service_sources CONFIGURE_DEPENDS src/services/*.cpp)
list(FILTER service_sources EXCLUDE REGEX "/main\\.cpp$")
add_library(vistrel-server STATIC ${service_sources} ${CMAKE_BINARY_DIR}/serviceResources.cpp)
set(service_include ${CMAKE_BINARY_DIR}/include/vistrel-server)
file(MAKE_DIRECTORY ${service_include})
file(CREATE_LINK ${CMAKE_SOURCE_DIR}/src/services ${service_include}/services SYMBOLIC)
target_include_directories(vistrel-server PUBLIC ${service_include})
target_link_libraries(vistrel-server
    PUBLIC nlohmann_json::nlohmann_json
    PRIVATE SQLiteCpp OpenSSL::Crypto PkgConfig::httplib PkgConfig::sodium PkgConfig::sqlite PkgConfig::zip PkgConfig::pugixml)

add_executable(vistrel-services src/services/main.cpp)
target_link_libraries(vistrel-services PRIVATE vistrel-server)
install(TARGETS vistrel-services)
