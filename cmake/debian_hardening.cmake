# SPDX-FileCopyrightText: 2026 Korvelin developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The builds the package is made from get the hardening Debian builds its own packages with,
# taken from dpkg-buildflags with every hardening feature on: fortified functions, the stack
# protector, read-only relocations bound at start (relro, now), and position-independent
# executables. The build type keeps its own choice of optimisation and debugging information.
option(KORVELIN_HARDENING "Build Release, RelWithDebInfo and MinSizeRel with Debian's hardening"
       ON)
include(CheckPIESupported)

set(KORVELIN_HARDENED OFF)
if(KORVELIN_HARDENING AND CMAKE_BUILD_TYPE MATCHES "^(Release|RelWithDebInfo|MinSizeRel)$")
  set(KORVELIN_HARDENED ON)
  find_program(KORVELIN_DPKG_BUILDFLAGS dpkg-buildflags)
  if(NOT KORVELIN_DPKG_BUILDFLAGS)
    message(FATAL_ERROR "A ${CMAKE_BUILD_TYPE} build takes its hardening flags from "
                        "dpkg-buildflags (package dpkg-dev): install it, or configure with "
                        "-DKORVELIN_HARDENING=OFF")
  endif()
  foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
    # Run from the source folder, so that the file prefix map makes its paths relative.
    execute_process(
      COMMAND "${CMAKE_COMMAND}" -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
              "${KORVELIN_DPKG_BUILDFLAGS}" --get ${kind}
      WORKING_DIRECTORY "${PROJECT_SOURCE_DIR}"
      OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE
      COMMAND_ERROR_IS_FATAL ANY)
    separate_arguments(flags UNIX_COMMAND "${flags}")
    list(FILTER flags EXCLUDE REGEX "^-(O[0-9gsz]?|g[0-9]*)$")
    set(KORVELIN_HARDENING_${kind} ${flags})
  endforeach()
  add_compile_options(${KORVELIN_HARDENING_CPPFLAGS} ${KORVELIN_HARDENING_CXXFLAGS})
  add_link_options(${KORVELIN_HARDENING_LDFLAGS})
  # Debian's compilers build position-independent executables by default; said here, so that
  # another compiler does too.
  check_pie_supported(LANGUAGES CXX)
  set(CMAKE_POSITION_INDEPENDENT_CODE ON)
  list(JOIN KORVELIN_HARDENING_CPPFLAGS " " shown)
  foreach(kind CXXFLAGS LDFLAGS)
    list(JOIN KORVELIN_HARDENING_${kind} " " more)
    string(APPEND shown " ${more}")
  endforeach()
  message(STATUS "Hardening: ${shown} and position-independent executables")
endif()
