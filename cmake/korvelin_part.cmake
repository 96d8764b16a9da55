# SPDX-FileCopyrightText: 2026 Korvelin developers
# SPDX-License-Identifier: GPL-3.0-or-later
# A part's headers are included by the part's name ("shell/game_shell.h"). Each part gets a
# folder of its own in the build tree that holds one link, <part> -> src/<part>, and that
# folder is the part's public include path: a part sees its own headers and, through what it
# links, those of the parts below it, so an include that points up does not build.
function(korvelin_part target part)
  set(folder "${PROJECT_BINARY_DIR}/parts/${part}")
  file(MAKE_DIRECTORY "${folder}")
  file(CREATE_LINK "${PROJECT_SOURCE_DIR}/src/${part}" "${folder}/${part}" SYMBOLIC)
  target_include_directories(${target} PUBLIC "${folder}")
endfunction()
