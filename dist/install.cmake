# Installing on a Linux desktop: the program directory (the game with its WAVE folder and
# sprite sheet, as the game looks for them beside itself) under lib/korvane, a link to it in
# bin, the launcher, the icons and the software-centre description; and a Debian package.
include(GNUInstallDirs)

set(KORVANE_APP_ID io.github.korvane.Korvane)
set(KORVANE_PROGRAM_DIR lib/korvane CACHE STRING "The program directory, relative to the install prefix")
set(dist_dir ${CMAKE_CURRENT_SOURCE_DIR}/dist)

install(TARGETS korvane RUNTIME DESTINATION ${KORVANE_PROGRAM_DIR})
install(DIRECTORY assets/WAVE DESTINATION ${KORVANE_PROGRAM_DIR})
install(FILES assets/sprites.png DESTINATION ${KORVANE_PROGRAM_DIR})

# The game finds its directory from its real path, so a relative link serves as the command.
file(RELATIVE_PATH link_target /prefix/${CMAKE_INSTALL_BINDIR} /prefix/${KORVANE_PROGRAM_DIR}/korvane)
file(MAKE_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/dist/bin)
file(CREATE_LINK ${link_target} ${CMAKE_CURRENT_BINARY_DIR}/dist/bin/korvane SYMBOLIC)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/dist/bin/korvane DESTINATION ${CMAKE_INSTALL_BINDIR})

# The launcher names the command by its full path, known only when installing (--prefix), so
# it works whether or not the prefix's bin is on the desktop's PATH.
set(desktop_entry ${CMAKE_CURRENT_BINARY_DIR}/dist/${KORVANE_APP_ID}.desktop)
install(CODE "set(KORVANE_COMMAND \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/korvane\")
              configure_file(\"${dist_dir}/${KORVANE_APP_ID}.desktop.in\" \"${desktop_entry}\" @ONLY)")
install(FILES ${desktop_entry} DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)

configure_file(${dist_dir}/${KORVANE_APP_ID}.metainfo.xml ${CMAKE_CURRENT_BINARY_DIR}/dist/${KORVANE_APP_ID}.metainfo.xml
               @ONLY)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/dist/${KORVANE_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(size 32 48 64 128 256)
  install(FILES assets/icons/korvane-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          RENAME ${KORVANE_APP_ID}.png)
endforeach()

# cpack -G DEB: the libraries come from the program itself, the Japanese menus need the font.
set(CPACK_PACKAGE_NAME korvane)
set(CPACK_PACKAGE_CONTACT "Korvane maintainers <maintainers@users.noreply.c-seed-a73a07de.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "real-time balloon puzzle game")
set(CPACK_PACKAGE_DESCRIPTION
    "Balloons rise into the field a row at a time; fill them with gas from your cylinder, and four
full balloons of one colour touching in a tetromino shape fly away. Played with the keyboard and
the mouse; the record and the sound switch are kept between games.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS fonts-vlgothic)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
