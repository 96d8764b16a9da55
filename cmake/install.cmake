# SPDX-FileCopyrightText: 2026 Korvelin developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The installed game: the program in bin, its asset folders in share/korvelin (where the
# program looks when no Data folder stands beside it), desktop entry, metainfo and icons.
include(GNUInstallDirs)

set(KORVELIN_APP_ID example.telvex.Korvelin)

install(TARGETS korvelin korvelin-editor RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY assets/Data assets/Geluid assets/Beeld
        DESTINATION ${CMAKE_INSTALL_DATADIR}/korvelin)
install(FILES packaging/${KORVELIN_APP_ID}.desktop packaging/${KORVELIN_APP_ID}.Editor.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES packaging/${KORVELIN_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(DIRECTORY assets/icons/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME korvelin)
set(CPACK_PACKAGE_VENDOR TELVEX)
set(CPACK_PACKAGE_CONTACT "TELVEX <info@telvex.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Brick-breaking game with Dutch texts")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Liberation Sans is the metric twin of Arial, the font every text is laid out for.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2 | fonts-liberation")
include(CPack)
