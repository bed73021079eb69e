# SPDX-FileCopyrightText: the Vantrel authors
# SPDX-License-Identifier: GPL-3.0-or-later
# Run at install time: the release history, signed by whoever answers for what is installed (see
# maintainer.cmake), compressed without a time stamp as Debian wants it.
# Needs CHANGELOG (the history, with @VANTREL_MAINTAINER@ where it is signed), CONTACT, DESTINATION.
include(${CMAKE_CURRENT_LIST_DIR}/maintainer.cmake)
vantrel_maintainer(VANTREL_MAINTAINER "${CONTACT}")
configure_file(${CHANGELOG} ${DESTINATION}/changelog @ONLY
               FILE_PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
execute_process(COMMAND gzip -9nf ${DESTINATION}/changelog COMMAND_ERROR_IS_FATAL ANY)
