# SPDX-FileCopyrightText: the Vantrel authors
# SPDX-License-Identifier: GPL-3.0-or-later
# Read by cpack as it makes the package: the maintainer is found then, as Debian's tools do.
include(${CPACK_VANTREL_SOURCE_DIR}/app/maintainer.cmake)
vantrel_maintainer(CPACK_PACKAGE_CONTACT "${CPACK_VANTREL_CONTACT}")

# Every file and the archives dated to the release, noon UTC, unless the one making the package
# says otherwise: two packages made from one source are the same, byte for byte.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
    string(REGEX MATCH "^([0-9]+)-0*([0-9]+)-0*([0-9]+)$" date "${CPACK_VANTREL_RELEASE_DATE}")
    set(year ${CMAKE_MATCH_1})
    set(month ${CMAKE_MATCH_2})
    set(day ${CMAKE_MATCH_3})
    # Days from 1970-01-01 to the date, counted in years that begin in March.
    if(month LESS_EQUAL 2)
        math(EXPR year "${year} - 1")
        math(EXPR month "${month} + 9")
    else()
        math(EXPR month "${month} - 3")
    endif()
    math(EXPR days "${year} * 365 + ${year} / 4 - ${year} / 100 + ${year} / 400 + (153 * ${month} + 2) / 5 + ${day} - 1 - 719468")
    math(EXPR seconds "${days} * 86400 + 12 * 3600")
    set(ENV{SOURCE_DATE_EPOCH} ${seconds})
endif()
