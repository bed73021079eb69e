# SPDX-FileCopyrightText: the Vantrel authors
# SPDX-License-Identifier: GPL-3.0-or-later
# Who answers for a package made here, as Debian's own tools find it: the project's contact
# where the build sets one (VANTREL_CONTACT); else DEBFULLNAME and DEBEMAIL, read when the package
# is made; else it says plainly that the package was built locally, naming no address.
function(vantrel_maintainer result contact)
    if(contact)
        set(maintainer "${contact}")
    elseif(DEFINED ENV{DEBEMAIL} AND "$ENV{DEBEMAIL}" MATCHES "<")
        set(maintainer "$ENV{DEBEMAIL}")
    elseif(DEFINED ENV{DEBEMAIL})
        if(DEFINED ENV{DEBFULLNAME})
            set(maintainer "$ENV{DEBFULLNAME} <$ENV{DEBEMAIL}>")
        else()
            set(maintainer "$ENV{DEBEMAIL} <$ENV{DEBEMAIL}>")
        endif()
    else()
        set(maintainer "built locally, with no maintainer")
    endif()
    set(${result} "${maintainer}" PARENT_SCOPE)
endfunction()
