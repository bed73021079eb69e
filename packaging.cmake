# SPDX-FileCopyrightText: the Vantrel authors
# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package: cpack -G DEB in the build folder makes vantrel_<version>_amd64.deb.
set(CPACK_PACKAGE_NAME vantrel)
set(CPACK_PACKAGE_VENDOR "the Vantrel authors")
# The maintainer is found as the package is made (app/package_config.cmake).
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/app/package_config.cmake)
set(CPACK_VANTREL_SOURCE_DIR ${CMAKE_CURRENT_LIST_DIR})
set(CPACK_VANTREL_CONTACT "${VANTREL_CONTACT}")
set(CPACK_VANTREL_RELEASE_DATE ${VANTREL_RELEASE_DATE})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "teaching tool for the segment crossing test")
set(CPACK_PACKAGE_DESCRIPTION
    "Vantrel shows whether two line segments in the plane cross and explains
the classic cross-product test step by step. Students and teachers define
two segments by typing their coordinates, at random, or with four clicks on
a drawing board, then press Step to walk through the two inequalities, the
bounding rectangles and the conclusion, with the numbers behind each step.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
if(VANTREL_HOMEPAGE)
    set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${VANTREL_HOMEPAGE})
endif()
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The fixed layout is measured in Carlito; the shared libraries come from the binary.
set(CPACK_DEBIAN_PACKAGE_DEPENDS fonts-crosextra-carlito)
# The help window's link opens the page through xdg-open; a Wayland desktop without XWayland
# needs Qt's Wayland plugin; Qt's own translations put its file dialogs and message boxes' buttons
# in the program's language.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils, qt6-wayland, qt6-translations-l10n")
include(CPack)
