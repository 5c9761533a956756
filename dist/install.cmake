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

# The command is a link to the game, which finds its directory from its real path; the
# launcher names it by its full path, known only when installing (--prefix), so it works
# whether or not that folder is on the desktop's PATH. A player's own install puts it in bin;
# the Debian package, of section games, in games as Debian's policy asks.
function(install_command component command_dir)
  file(RELATIVE_PATH target /prefix/${command_dir} /prefix/${KORVANE_PROGRAM_DIR}/korvane)
  set(link_dir ${CMAKE_CURRENT_BINARY_DIR}/dist/${component})
  file(MAKE_DIRECTORY ${link_dir})
  file(CREATE_LINK ${target} ${link_dir}/korvane SYMBOLIC)
  install(FILES ${link_dir}/korvane DESTINATION ${command_dir} COMPONENT ${component} ${ARGN})
  set(desktop_entry ${link_dir}/${KORVANE_APP_ID}.desktop)
  install(CODE "set(KORVANE_COMMAND \"\${CMAKE_INSTALL_PREFIX}/${command_dir}/korvane\")
                configure_file(\"${dist_dir}/${KORVANE_APP_ID}.desktop.in\" \"${desktop_entry}\" @ONLY)"
          COMPONENT ${component} ${ARGN})
  install(FILES ${desktop_entry} DESTINATION ${CMAKE_INSTALL_DATADIR}/applications COMPONENT ${component} ${ARGN})
endfunction()
install_command(player ${CMAKE_INSTALL_BINDIR})
install_command(debian games EXCLUDE_FROM_ALL)

# The manual page and the changelog compressed as Debian wants them, the same bytes every build.
set(man_page ${CMAKE_CURRENT_BINARY_DIR}/dist/korvane.6.gz)
set(changelog ${CMAKE_CURRENT_BINARY_DIR}/dist/changelog.gz)
add_custom_command(OUTPUT ${man_page} ${changelog}
  COMMAND gzip -9nc ${dist_dir}/korvane.6 > ${man_page}
  COMMAND gzip -9nc ${dist_dir}/changelog > ${changelog}
  DEPENDS ${dist_dir}/korvane.6 ${dist_dir}/changelog)
add_custom_target(korvane_docs ALL DEPENDS ${man_page} ${changelog})
install(FILES ${man_page} DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES README.md DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(FILES LICENSE DESTINATION ${CMAKE_INSTALL_DOCDIR} COMPONENT player)  # the package says it in copyright
install(FILES ${dist_dir}/copyright ${changelog} DESTINATION ${CMAKE_INSTALL_DOCDIR} COMPONENT debian EXCLUDE_FROM_ALL)

configure_file(${dist_dir}/${KORVANE_APP_ID}.metainfo.xml ${CMAKE_CURRENT_BINARY_DIR}/dist/${KORVANE_APP_ID}.metainfo.xml
               @ONLY)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/dist/${KORVANE_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
# A replay is a file the desktop knows: its type (by name and by its first bytes), the game that
# opens it, and the game's balloon as its icon.
install(FILES ${dist_dir}/${KORVANE_APP_ID}.mime.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages
        RENAME ${KORVANE_APP_ID}.xml)
foreach(size 32 48 64 128 256)
  install(FILES assets/icons/korvane-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          RENAME ${KORVANE_APP_ID}.png)
  install(FILES assets/icons/korvane-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/mimetypes
          RENAME application-x-korvane-replay.png)
endforeach()

# cpack -G DEB: the libraries come from the program itself; the Japanese menus need the font,
# and a Wayland desktop Qt's plugin for it.
set(CPACK_PACKAGE_NAME korvane)
set(CPACK_PACKAGE_CONTACT "Korvane maintainers <maintainers@users.noreply.c-seed-a73a07de.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "real-time balloon puzzle game")
set(CPACK_PACKAGE_DESCRIPTION
    "Balloons rise into the field a row at a time; fill them with gas from your
cylinder, and four full balloons of one colour touching in a tetromino shape
fly away. Played with the keyboard, the mouse or a game controller, in English
or Japanese; the record and the sound switch are kept between games.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-vlgothic, qt6-wayland")  # the Japanese menus; Wayland desktops
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# One package of the common files and the Debian ones (the command in games, the copyright and
# the changelog), without what only a player's own install takes (bin, LICENSE).
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_GROUPING ALL_COMPONENTS_IN_ONE)
set(CPACK_COMPONENTS_ALL Unspecified debian)
include(CPack)
