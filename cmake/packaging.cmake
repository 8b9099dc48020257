# Install rules and the Debian package. Installed, the editor finds its data files in
# share/kelvo-editor beside its bin folder.
include(GNUInstallDirs)

install(TARGETS KelvoEdit RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The editor's own program, which KelvoEdit starts for the windows, and the command line's
# library, which it loads for a command line with options.
install(TARGETS kelvo-editor-gui RUNTIME DESTINATION ${CMAKE_INSTALL_LIBEXECDIR}/kelvo-editor)
install(TARGETS kelvo-command-line LIBRARY DESTINATION ${CMAKE_INSTALL_LIBEXECDIR}/kelvo-editor)
install(FILES ${CMAKE_BINARY_DIR}/run/defpal.dat ${CMAKE_BINARY_DIR}/run/fileform.dat
        DESTINATION ${CMAKE_INSTALL_DATADIR}/kelvo-editor)

# The package's documents: the copyright in Debian's machine-readable form and the changelog,
# compressed as Debian's tools do (-9, no name or time, so that builds are reproducible).
set(KELVO_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/kelvo-editor)
set(changelog ${CMAKE_BINARY_DIR}/changelog.gz)
add_custom_command(OUTPUT ${changelog}
                   COMMAND gzip -9nc ${PROJECT_SOURCE_DIR}/cmake/debian/changelog > ${changelog}
                   DEPENDS ${PROJECT_SOURCE_DIR}/cmake/debian/changelog)
add_custom_target(kelvo_changelog ALL DEPENDS ${changelog})
install(FILES ${PROJECT_SOURCE_DIR}/cmake/debian/copyright ${changelog}
        DESTINATION ${KELVO_DOC_DIR})

set(CPACK_PACKAGE_NAME kelvo-editor)
set(CPACK_PACKAGE_VENDOR "Kelvo Editor developers")
set(CPACK_PACKAGE_CONTACT "Kelvo Editor developers <developers@kelvo-editor.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Editor for Windows icons and cursors")
# Each line within 80 columns, as lintian asks.
set(CPACK_PACKAGE_DESCRIPTION
    "Kelvo Editor draws Windows icons (.ico) and cursors (.cur) of 32x32 pixels\n\
in 16 or 256 colours and 48x48 pixels in 256 colours, with pencil, lines,\n\
text, a colour picker, a floating selection, the clipboard and bitmap import\n\
and export. Its checker lists what other programs trip over in a file, also\n\
from the command line as text, JSON or SARIF.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://kelvo-editor.org")
# The MIME types of icons and cursors the launcher lists are the system's; Qt's own
# translations give its dialogs' buttons the user's language (the editor's own texts are
# built into it), and without them those words stay English, so they are recommended only.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "shared-mime-info, qt6-translations-l10n")
include(CPack)
