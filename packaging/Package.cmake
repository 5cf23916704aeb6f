# `make package`: a Debian package of what the install rules put under /usr. Its dependencies are
# the shared libraries the program uses, found by dpkg-shlibdeps, and what it loads by name: the
# fonts its forms are mapped to, Qt's translations of its dialogs, CUPS, which a print asks about
# the printer, and, recommended, Qt's Wayland plugin for desktops without X11 and xdg-open,
# which opens the web site and the release notes.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ondulor)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT ${ONDULOR_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "biorhythm chart from a birth date")
# Lines of at most 80 characters, as Debian's policy asks of the extended description.
set(CPACK_PACKAGE_DESCRIPTION
    "Ondulor draws a person's biorhythm: four sine cycles that start at birth and\n"
    "their average, over fifteen days around a chosen date, and seeks the next day\n"
    "on which the cycles lie near chosen levels.")
string(JOIN "" CPACK_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
if(NOT CPACK_PACKAGING_INSTALL_PREFIX IN_LIST ONDULOR_SYSTEM_PREFIXES)
  message(FATAL_ERROR "ONDULOR_SYSTEM_PREFIXES must hold ${CPACK_PACKAGING_INSTALL_PREFIX}: the "
                      "packaged program would write its settings under it")
endif()
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${ONDULOR_WEB_SITE})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation, qt6-translations-l10n")
if(CUPS_FOUND)
  string(APPEND CPACK_DEBIAN_PACKAGE_DEPENDS ", libcups2")
endif()
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, xdg-utils")
include(CPack)
