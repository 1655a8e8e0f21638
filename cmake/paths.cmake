# SPDX-License-Identifier: GPL-3.0-or-later
# The install's layout (GNU directories) and the names the desktop knows the game by.
# The documentation folder is named as the program is, in lower case.
set(CMAKE_INSTALL_DOCDIR share/doc/korvanta CACHE PATH "Documentation (share/doc/korvanta)")
include(GNUInstallDirs)

# The desktop entry, the metainfo, the icons and the window's class all carry this id.
set(KORVANTA_APP_ID org.korvanta.korvanta)
# The installed data folder, and how to reach it from the installed programs, so a moved
# install (a DESTDIR, an unpacked package) finds its data without the configured prefix.
set(KORVANTA_DATA_INSTALL_DIR ${CMAKE_INSTALL_DATADIR}/korvanta/data)
set(KORVANTA_DATA_FULL_DIR ${CMAKE_INSTALL_FULL_DATADIR}/korvanta/data)
file(RELATIVE_PATH KORVANTA_DATA_FROM_BIN ${CMAKE_INSTALL_FULL_BINDIR} ${KORVANTA_DATA_FULL_DIR})
# Where the metainfo's screenshots are published (the files are dist/screenshots/).
set(KORVANTA_SCREENSHOT_URL "https://korvanta.org/screenshots" CACHE STRING
    "The web folder the metainfo's screenshots are published in")
