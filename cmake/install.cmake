# SPDX-FileCopyrightText: 2026 Korvelin developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The installed game, laid out as Debian's games policy asks: the programs in games, their
# asset folders in share/games/korvelin (where a program looks when no Data folder stands
# beside it), manual pages in section 6, the desktop entries, metainfo and icons, and the
# copyright and changelog that debian/ holds. The source package in debian/ makes the Debian
# packages of it.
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
korvelin_install_gzipped("${PROJECT_SOURCE_DIR}/debian/changelog" ${KORVELIN_DOC_DIR}
                         changelog)
add_custom_target(korvelin_compressed_files ALL DEPENDS ${korvelin_compressed})
install(FILES debian/copyright DESTINATION ${KORVELIN_DOC_DIR})
