# What `cmake --install` lays out under the prefix: the program, its read-only
# data under share/woodenfish (the built-in resources, the installation data
# with the build's tables, the settings with the engine log off), and what the
# desktop needs to offer it: the menu entry, the icon, the AppStream metadata,
# the manual page, the copyright and the changelog.
set(WOODENFISH_APP_ID "io.github.woodenfish.woodenfish")
set(WOODENFISH_ICON_SOURCE "${CMAKE_SOURCE_DIR}/assets/resources/Icon/woodenfish.svg")
set(WOODENFISH_ICON_SIZES 48 128 256)
set(WOODENFISH_DATA_DESTINATION share/woodenfish)

# The installed settings are the source tree's with the debug switch off, so a
# user's program is quiet (--verbose brings the log back).
set(WOODENFISH_INSTALLED_SETTINGS "${CMAKE_BINARY_DIR}/packaging/settings.toml")
add_custom_command(OUTPUT "${WOODENFISH_INSTALLED_SETTINGS}"
  COMMAND "${CMAKE_COMMAND}" "-DSOURCE=${CMAKE_SOURCE_DIR}/assets/settings.toml" "-DTARGET=${WOODENFISH_INSTALLED_SETTINGS}"
          -P "${CMAKE_SOURCE_DIR}/packaging/QuietSettings.cmake"
  DEPENDS "${CMAKE_SOURCE_DIR}/assets/settings.toml" "${CMAKE_SOURCE_DIR}/packaging/QuietSettings.cmake"
  COMMENT "Writing the installed settings" VERBATIM)

# The icon theme's pictures, drawn from the one SVG.
set(WOODENFISH_ICON_PNGS)
foreach(size IN LISTS WOODENFISH_ICON_SIZES)
  set(png "${CMAKE_BINARY_DIR}/packaging/icons/${size}x${size}/${WOODENFISH_APP_ID}.png")
  add_custom_command(OUTPUT "${png}"
    COMMAND "${CMAKE_COMMAND}" -E make_directory "${CMAKE_BINARY_DIR}/packaging/icons/${size}x${size}"
    COMMAND woodenfish_icon_maker "${WOODENFISH_ICON_SOURCE}" "${png}" ${size}
    DEPENDS woodenfish_icon_maker "${WOODENFISH_ICON_SOURCE}"
    COMMENT "Drawing the ${size} px icon" VERBATIM)
  list(APPEND WOODENFISH_ICON_PNGS "${png}")
  install(FILES "${png}" DESTINATION "share/icons/hicolor/${size}x${size}/apps")
endforeach()
# The manual page, from the options --help prints, and compressed as Debian
# ships manual pages.
set(WOODENFISH_MAN_PAGE "${CMAKE_BINARY_DIR}/packaging/woodenfish.1")
add_custom_command(OUTPUT "${WOODENFISH_MAN_PAGE}" "${WOODENFISH_MAN_PAGE}.gz"
  COMMAND woodenfish_man_page "${WOODENFISH_MAN_PAGE}"
  COMMAND gzip -9nkf "${WOODENFISH_MAN_PAGE}"
  DEPENDS woodenfish_man_page
  COMMENT "Writing the manual page" VERBATIM)
install(FILES "${WOODENFISH_MAN_PAGE}.gz" DESTINATION share/man/man1)

# The package's copyright and changelog, with the maintainer a packager names.
set(WOODENFISH_CHANGELOG "${CMAKE_BINARY_DIR}/packaging/changelog")
configure_file("${CMAKE_SOURCE_DIR}/packaging/changelog.in" "${WOODENFISH_CHANGELOG}" @ONLY)
add_custom_command(OUTPUT "${WOODENFISH_CHANGELOG}.gz"
  COMMAND gzip -9nkf "${WOODENFISH_CHANGELOG}"
  DEPENDS "${WOODENFISH_CHANGELOG}"
  COMMENT "Compressing the changelog" VERBATIM)
install(FILES "${WOODENFISH_CHANGELOG}.gz" "${CMAKE_SOURCE_DIR}/packaging/copyright" DESTINATION share/doc/woodenfish)

add_custom_target(woodenfish_install_files ALL DEPENDS "${WOODENFISH_INSTALLED_SETTINGS}" ${WOODENFISH_ICON_PNGS}
                                                       "${WOODENFISH_MAN_PAGE}.gz" "${WOODENFISH_CHANGELOG}.gz")

# The program is installed stripped, as a distribution ships it: its symbols
# and the compiler's notes are for the build folder's copy.
install(TARGETS woodenfish RUNTIME DESTINATION bin)
install(CODE "execute_process(COMMAND \"${CMAKE_STRIP}\" --strip-unneeded --remove-section=.comment --remove-section=.note
                                      \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/bin/woodenfish\" RESULT_VARIABLE stripped)
if(NOT stripped EQUAL 0)
  message(FATAL_ERROR \"cannot strip the installed program\")
endif()")
install(DIRECTORY "${CMAKE_SOURCE_DIR}/assets/resources" DESTINATION "${WOODENFISH_DATA_DESTINATION}")
install(FILES "${WOODENFISH_INSTALLED_SETTINGS}" DESTINATION "${WOODENFISH_DATA_DESTINATION}")
# The build's installation data holds links into assets/install beside the
# generated tables: the files they point at are installed, never the links.
install(CODE "set(WOODENFISH_LINKED_DATA \"${WOODENFISH_INSTALL_DATA_DIR}\")
set(WOODENFISH_LINKED_DATA_DESTINATION \"${WOODENFISH_DATA_DESTINATION}/install\")")
install(SCRIPT "${CMAKE_SOURCE_DIR}/packaging/InstallLinkedData.cmake")

install(FILES "${CMAKE_SOURCE_DIR}/packaging/${WOODENFISH_APP_ID}.desktop" DESTINATION share/applications)
install(FILES "${CMAKE_SOURCE_DIR}/packaging/${WOODENFISH_APP_ID}.metainfo.xml" DESTINATION share/metainfo)
install(FILES "${WOODENFISH_ICON_SOURCE}" DESTINATION share/icons/hicolor/scalable/apps RENAME "${WOODENFISH_APP_ID}.svg")
install(FILES "${CMAKE_SOURCE_DIR}/README.md" DESTINATION share/doc/woodenfish)
