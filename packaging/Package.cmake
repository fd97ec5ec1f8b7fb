# The Debian package (cpack -G DEB in the build folder, or scripts/package.sh):
# what the install lays out, under /usr, with its library dependencies found by
# dpkg-shlibdeps from what the program links. The font is no library, so it is
# named.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME woodenfish)
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_VENDOR "The woodenfish developers")
set(CPACK_PACKAGE_CONTACT "${WOODENFISH_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "wooden fish to strike, counting the merit")
set(CPACK_PACKAGE_DESCRIPTION "A calm merit app: strike the wooden fish, hear the knock, watch the merit rise.\n\
The counts are kept between runs; several woods and backgrounds to choose from.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# The install strips the program itself (packaging/Install.cmake).
set(CPACK_STRIP_FILES OFF)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# Debian's games section is for programs in /usr/games; this one is in /usr/bin.
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# libcurl is opened at run time, so the library scan does not see it.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-wqy-microhei, libcurl4")
include(CPack)
