# `cmake --install` puts the program and its data in the prefix, where it finds them as it does in the build folder,
# and tells the desktop that it opens lessons and "zendrikvistrel:" links.

install(TARGETS vistrel vistrel-webview)
# The data go to share/vistrel-program: share/vistrel is the user's own folder when the prefix is ~/.local, and an
# install, a reinstall or an uninstall must never meet the lessons and settings there.
install(DIRECTORY ${CMAKE_BINARY_DIR}/share/vistrel/ DESTINATION ${CMAKE_INSTALL_DATADIR}/vistrel-program
    USE_SOURCE_PERMISSIONS PATTERN .outputs.json EXCLUDE)
install(FILES cmake/desktop/vistrel-mime.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages RENAME vistrel.xml)
install(FILES cmake/desktop/vistrel.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

# The entry names the program by its full path: desktops pass over an entry whose program is not on their PATH, which
# a prefix such as ~/.local/bin often is not. The prefix is the one given to `cmake --install`.
string(CONFIGURE [[
    set(share "${CMAKE_INSTALL_PREFIX}/@CMAKE_INSTALL_DATADIR@")
    file(READ "@CMAKE_SOURCE_DIR@/cmake/desktop/vistrel.desktop" entry)
    string(REPLACE "Exec=vistrel " "Exec=\"${CMAKE_INSTALL_PREFIX}/@CMAKE_INSTALL_BINDIR@/vistrel\" " entry "${entry}")
    file(WRITE "$ENV{DESTDIR}${share}/applications/vistrel.desktop" "${entry}")
    message(STATUS "Installing: $ENV{DESTDIR}${share}/applications/vistrel.desktop")
    list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${share}/applications/vistrel.desktop")
    # A package's own scripts refresh the desktop's lists; a plain install does it here.
    find_program(update_mime update-mime-database)
    find_program(update_desktop update-desktop-database)
    if("$ENV{DESTDIR}" STREQUAL "" AND update_mime)
        execute_process(COMMAND ${update_mime} "${share}/mime")
    endif()
    if("$ENV{DESTDIR}" STREQUAL "" AND update_desktop)
        execute_process(COMMAND ${update_desktop} "${share}/applications" ERROR_QUIET)
    endif()
]] install_entry @ONLY)
install(CODE "${install_entry}")
