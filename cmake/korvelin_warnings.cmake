# SPDX-FileCopyrightText: 2026 Korvelin developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The warnings every target of ours is built with; set per target, so that code of others
# (test frameworks, generated sources) is judged by its own rules.
function(korvelin_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic)
endfunction()
