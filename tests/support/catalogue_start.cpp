// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Linked into a test program whose texts come from the catalogue: binds the catalogue built
// beside the programs before main, in the language the test's environment names, as the
// editor's own main does.
#include "cli/translation.h"

namespace {

const bool started = [] {
  korvelin::startTranslation(KORVELIN_CATALOGUE_DIR);
  return true;
}();

}  // namespace
