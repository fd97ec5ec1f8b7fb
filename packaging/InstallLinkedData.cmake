# Installs the files of WOODENFISH_LINKED_DATA under the prefix's
# WOODENFISH_LINKED_DATA_DESTINATION, a link's target in the link's place, so
# the installed tree stands on its own.
# file(INSTALL) puts DESTDIR in front by itself (cpack installs that way).
set(destination "${CMAKE_INSTALL_PREFIX}/${WOODENFISH_LINKED_DATA_DESTINATION}")
file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE "${WOODENFISH_LINKED_DATA}" "${WOODENFISH_LINKED_DATA}/*")
foreach(relative IN LISTS files)
  get_filename_component(real "${WOODENFISH_LINKED_DATA}/${relative}" REALPATH)
  get_filename_component(folder "${relative}" DIRECTORY)
  get_filename_component(name "${relative}" NAME)
  file(INSTALL "${real}" DESTINATION "${destination}/${folder}" RENAME "${name}")
endforeach()
