// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>

#include "text/translation_markers.h"

namespace korvelin {

// The catalogue both programs share: korvelin.mo.
inline constexpr const char* kTextDomain = "korvelin";

// The folder that holds <language>/LC_MESSAGES/korvelin.mo: `locale` beside the executable in
// the build tree, else ../share/locale from it (the installed layout, the program in
// /usr/games).
std::filesystem::path findCatalogueFolder(const std::filesystem::path& executableFolder);

// Takes the language of messages from the environment (LANGUAGE, LC_ALL, LC_MESSAGES, LANG)
// and binds the catalogue beside the running program. Called first thing in main.
void startTranslation();
// The same with the catalogues in `catalogueFolder`: the tests' programs lie elsewhere.
void startTranslation(const std::filesystem::path& catalogueFolder);

// `pattern` with %1 to %9 replaced by the arguments, in the order the pattern names them, so
// that a translation may put them in another; "%%" is one "%".
std::string formatText(std::string_view pattern, std::initializer_list<std::string_view> arguments);

}  // namespace korvelin
