# Install rules and the Debian package.
#
# `cmake --install build --prefix DIR` installs the two programs and their desktop data:
#   bin/numoral, bin/numoral-cli
#   share/applications/io.github.numoral.Numoral.desktop
#   share/metainfo/io.github.numoral.Numoral.metainfo.xml
#   share/icons/hicolor/64x64/apps/io.github.numoral.Numoral.png
#   share/man/man1/numoral.1.gz, numoral-cli.1.gz
#   share/doc/numoral/README.md, OFL.txt
# The fonts and glyph pictures travel inside the window, so nothing else is installed;
# the tests and benchmarks stay in the build tree.
# `cmake --build build --target package` makes build/numoral_<version>_<arch>.deb.
include(GNUInstallDirs)

set(NUMORAL_APP_ID io.github.numoral.Numoral)
set(numoral_packaging ${PROJECT_SOURCE_DIR}/packaging)

# The programs link only the system's libraries, so they need no run path of their own
# (qt_standard_project_setup() would give them $ORIGIN/../lib).
set_target_properties(numoral numoral-cli PROPERTIES INSTALL_RPATH "")
install(TARGETS numoral numoral-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

install(FILES ${numoral_packaging}/${NUMORAL_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/applications)
install(FILES ${numoral_packaging}/${NUMORAL_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/metainfo)
install(FILES ${PROJECT_SOURCE_DIR}/resources/numoral.png
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/icons/hicolor/64x64/apps
        RENAME ${NUMORAL_APP_ID}.png)

# The manual pages go in compressed, as Debian has them; gzip -n leaves out the name
# and time, so the same page makes the same bytes.
set(numoral_man_pages)
foreach(page numoral.1 numoral-cli.1)
    set(compressed ${CMAKE_CURRENT_BINARY_DIR}/packaging/${page}.gz)
    add_custom_command(OUTPUT ${compressed}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/packaging
        COMMAND gzip -9 -n -c ${numoral_packaging}/${page} > ${compressed}
        DEPENDS ${numoral_packaging}/${page}
        COMMENT "Compressing the manual page ${page}")
    list(APPEND numoral_man_pages ${compressed})
endforeach()
add_custom_target(numoral_man_pages ALL DEPENDS ${numoral_man_pages})
install(FILES ${numoral_man_pages} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

# Debian keeps a package's documents under the package's own name.
install(FILES ${PROJECT_SOURCE_DIR}/README.md ${PROJECT_SOURCE_DIR}/resources/fonts/OFL.txt
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/numoral)

# The Debian package. dpkg-shlibdeps (dpkg-dev) computes the libraries it depends on
# from the two programs: Qt's Widgets, Gui and Core and the C and C++ runtimes. Qt's
# xcb platform plugin comes with libqt6gui6 itself, so the window shows on X with
# nothing more. The program's own translations are built in; Qt's translations of its
# own texts (the entry field's menu) come with qt6-translations-l10n, recommended: the
# window works without them, with those few texts in English.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME numoral)
set(CPACK_PACKAGE_VENDOR Numoral)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "show one number in 59 numeral systems at once")
set(CPACK_PACKAGE_CONTACT "Numoral maintainers <maintainers@users.noreply.c-seed-6785085e.example>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-translations-l10n)
# The extended description; CPack puts the summary above it as the synopsis line.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION [[
Numoral shows one whole number, from 0 to 79,999, in 59 numeral systems at
once: Arabic-Indic to Tibetan digits, Roman, Egyptian, Attic, Hebrew,
Armenian, Ethiopic, Kanji, Suzhou, Maya, Assyrian cuneiform, Korean,
hieratic, Braille, Morse, semaphore, Klingon and more. The user types a
number or steps it with a spin control, and every row follows at once.

The window speaks German, or English where the system asks for English.
The command-line tool numoral-cli prints the same rows as text or as JSON.]])
include(CPack)
