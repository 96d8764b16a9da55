# SPDX-FileCopyrightText: 2026 Korvelin developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Copies the asset folders the game reads at run time beside the built program.
# A folder not made yet is left out rather than failing the build.
foreach(folder Data Geluid Beeld)
  if(IS_DIRECTORY "${FROM}/${folder}")
    file(REMOVE_RECURSE "${TO}/${folder}")
    file(COPY "${FROM}/${folder}" DESTINATION "${TO}")
  endif()
endforeach()
