# `cmake --install` puts the program beside its data, so that it finds them as in the build folder, and tells the
# desktop that it opens lessons and "zendrikvistrel:" links.

install(TARGETS vistrel vistrel-webview)
install(DIRECTORY ${CMAKE_BINARY_DIR}/share/vistrel DESTINATION ${CMAKE_INSTALL_DATADIR} USE_SOURCE_PERMISSIONS)
install(FILES cmake/desktop/vistrel.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES cmake/desktop/vistrel-mime.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages RENAME vistrel.xml)
install(FILES cmake/desktop/vistrel.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
