# SPDX-FileCopyrightText: 2026 Korvelin developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The installed game, laid out as Debian's games policy asks: the programs in games, their
# asset folders in share/games/korvelin (where a program looks when no Data folder stands
# beside it), manual pages in section 6, the desktop entries, metainfo and icons, and the
# package's copyright and changelog. CPack turns it into a Debian package.
include(GNUInstallDirs)

set(KORVELIN_GAMES_DIR games)
set(KORVELIN_DATA_DIR ${CMAKE_INSTALL_DATADIR}/games/korvelin)
set(KORVELIN_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/korvelin)

# Every program of the game; each has its manual page in packaging/man.
set(korvelin_programs korvelin korvelin-editor)

install(TARGETS ${korvelin_programs} RUNTIME DESTINATION ${KORVELIN_GAMES_DIR})
install(DIRECTORY assets/Data assets/Geluid assets/Beeld DESTINATION ${KORVELIN_DATA_DIR})
file(GLOB korvelin_desktop_entries CONFIGURE_DEPENDS packaging/*.desktop)
install(FILES ${korvelin_desktop_entries} DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
file(GLOB korvelin_metainfo CONFIGURE_DEPENDS packaging/*.metainfo.xml)
install(FILES ${korvelin_metainfo} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(DIRECTORY assets/icons/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)

# Manual pages and the changelog are installed compressed, without a time stamp in the
# compressed file, so that two builds of one source give the same package.
find_program(KORVELIN_GZIP gzip REQUIRED)
function(korvelin_install_gzipped source destination name)
  set(compressed "${PROJECT_BINARY_DIR}/compressed/${name}.gz")
  get_filename_component(compressed_folder "${compressed}" DIRECTORY)
  add_custom_command(OUTPUT "${compressed}"
    COMMAND "${CMAKE_COMMAND}" -E make_directory "${compressed_folder}"
    COMMAND "${KORVELIN_GZIP}" -9nc "${source}" > "${compressed}"
    DEPENDS "${source}"
    VERBATIM
  )
  list(APPEND korvelin_compressed "${compressed}")
  set(korvelin_compressed "${korvelin_compressed}" PARENT_SCOPE)
  install(FILES "${compressed}" DESTINATION "${destination}")
endfunction()
file(GLOB korvelin_man_pages CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/packaging/man/*.6")
foreach(page ${korvelin_man_pages})
  get_filename_component(page_name "${page}" NAME)
  korvelin_install_gzipped("${page}" ${CMAKE_INSTALL_MANDIR}/man6 ${page_name})
endforeach()
# Their translations, one folder a language (packaging/man/nl), where man finds them by the
# reader's locale.
file(GLOB korvelin_translated_man_pages CONFIGURE_DEPENDS
     "${PROJECT_SOURCE_DIR}/packaging/man/*/*.6")
foreach(page ${korvelin_translated_man_pages})
  get_filename_component(page_name "${page}" NAME)
  get_filename_component(language_folder "${page}" DIRECTORY)
  get_filename_component(language "${language_folder}" NAME)
  korvelin_install_gzipped("${page}" ${CMAKE_INSTALL_MANDIR}/${language}/man6
                           ${language}/${page_name})
endforeach()
korvelin_install_gzipped("${PROJECT_SOURCE_DIR}/packaging/changelog" ${KORVELIN_DOC_DIR}
                         changelog)
add_custom_target(korvelin_compressed_files ALL DEPENDS ${korvelin_compressed})
install(FILES packaging/copyright DESTINATION ${KORVELIN_DOC_DIR})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME korvelin)
set(CPACK_PACKAGE_VENDOR TELVEX)
set(CPACK_PACKAGE_CONTACT "TELVEX <info@telvex.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "brick-breaking game with Dutch texts")
# Lines under 80 characters, as Debian's tools show them unwrapped.
string(CONCAT CPACK_PACKAGE_DESCRIPTION
  "Korvelin is a brick-breaking game for the desktop, with all its texts in\n"
  "Dutch. Steer the paddle with the arrow keys, keep the ball in play and knock\n"
  "out every coloured brick of a level; a ball that falls past the red line\n"
  "costs one of four chances.\n"
  "\n"
  "It has three series of three levels and three grades of difficulty. Levels\n"
  "are plain text files that anyone can write and check with the game's level\n"
  "checker; games can be recorded and replayed, also without a window.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Stripped programs in the package, and their debugging symbols in korvelin-dbgsym when the
# build type makes any.
if(CMAKE_BUILD_TYPE MATCHES "^(Debug|RelWithDebInfo)$")
  set(KORVELIN_DEBUG_PACKAGE ON)
  set(CPACK_DEBIAN_DEBUGINFO_PACKAGE ON)
  set(CPACK_POST_BUILD_SCRIPTS "${PROJECT_SOURCE_DIR}/cmake/repair_dbgsym.cmake")
else()
  set(KORVELIN_DEBUG_PACKAGE OFF)
  set(CPACK_STRIP_FILES ON)
endif()
# Liberation Sans is the metric twin of Arial, the font every text is laid out for.
# qt6-wayland: the toolkit's native Wayland platform, which no library dependency brings in.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2 | fonts-liberation, qt6-wayland")
# The level editor's standard dialogs and field menus in Dutch; the sound, opened at run time
# (the game plays in silence without it).
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, libpulse0")
include(CPack)
