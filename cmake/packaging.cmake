# Install rules and the Debian package. Installed, the editor finds its data files in
# share/kelvo-editor beside its bin folder.
include(GNUInstallDirs)

install(TARGETS KelvoEdit RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The editor's own program, which KelvoEdit starts for the windows; from libexec it finds the
# data files in share/kelvo-editor as KelvoEdit would from bin.
install(TARGETS kelvo-editor-gui RUNTIME DESTINATION ${CMAKE_INSTALL_LIBEXECDIR})
install(FILES ${CMAKE_BINARY_DIR}/run/defpal.dat ${CMAKE_BINARY_DIR}/run/fileform.dat
        DESTINATION ${CMAKE_INSTALL_DATADIR}/kelvo-editor)

set(CPACK_PACKAGE_NAME kelvo-editor)
set(CPACK_PACKAGE_VENDOR "Kelvo Editor developers")
set(CPACK_PACKAGE_CONTACT "Kelvo Editor developers <kelvo-editor@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Editor for Windows icons and cursors")
set(CPACK_PACKAGE_DESCRIPTION
    "Kelvo Editor draws Windows icons (.ico) and cursors (.cur) of 32x32 pixels in 16 or 256\n\
colours and 48x48 pixels in 256 colours, with pencil, lines, text, a colour picker,\n\
a floating selection, the clipboard and bitmap import and export.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://localhost/kelvo-editor")
include(CPack)
