# SPDX-License-Identifier: GPL-3.0-or-later
# What `cmake --install` puts where: the two programs, the data folder, the desktop entry,
# the metainfo, the icons, the man pages and the licence, in the GNU layout.

# The metainfo's screenshots, one row each of dist/screenshots/screenshots.tsv; the first is
# the default.
file(STRINGS ${PROJECT_SOURCE_DIR}/dist/screenshots/screenshots.tsv screenshot_rows
     REGEX "^[^#]")
set(KORVANTA_METAINFO_SCREENSHOTS "")
set(screenshot_type " type=\"default\"")
foreach(row IN LISTS screenshot_rows)
    string(REPLACE "\t" ";" fields "${row}")
    list(GET fields 0 screenshot_name)
    list(GET fields 1 screenshot_caption)
    string(APPEND KORVANTA_METAINFO_SCREENSHOTS
           "    <screenshot${screenshot_type}>\n"
           "      <caption>${screenshot_caption}</caption>\n"
           "      <image type=\"source\" width=\"800\" height=\"600\">"
           "${KORVANTA_SCREENSHOT_URL}/${screenshot_name}.png</image>\n"
           "    </screenshot>\n")
    set(screenshot_type "")
endforeach()

# Files that carry the version, the date or the install's paths are made at configure time.
set(KORVANTA_DIST ${PROJECT_SOURCE_DIR}/dist)
set(KORVANTA_DIST_OUT ${CMAKE_BINARY_DIR}/dist)
configure_file(${KORVANTA_DIST}/korvanta.desktop.in
               ${KORVANTA_DIST_OUT}/${KORVANTA_APP_ID}.desktop @ONLY)
configure_file(${KORVANTA_DIST}/korvanta.metainfo.xml.in
               ${KORVANTA_DIST_OUT}/${KORVANTA_APP_ID}.metainfo.xml @ONLY)
configure_file(${KORVANTA_DIST}/korvanta.6.in ${KORVANTA_DIST_OUT}/korvanta.6 @ONLY)
configure_file(${KORVANTA_DIST}/korvanta-sim.6.in ${KORVANTA_DIST_OUT}/korvanta-sim.6 @ONLY)

install(TARGETS korvanta korvanta-sim RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/data/ DESTINATION ${KORVANTA_DATA_INSTALL_DIR})
install(FILES ${KORVANTA_DIST_OUT}/${KORVANTA_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${KORVANTA_DIST_OUT}/${KORVANTA_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(DIRECTORY ${KORVANTA_DIST}/icons/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
install(FILES ${KORVANTA_DIST_OUT}/korvanta.6 ${KORVANTA_DIST_OUT}/korvanta-sim.6
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE ${PROJECT_SOURCE_DIR}/NEWS
              ${PROJECT_SOURCE_DIR}/README.md DESTINATION ${CMAKE_INSTALL_DOCDIR})
