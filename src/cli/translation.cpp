// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/translation.h"

#include <clocale>
#include <system_error>

#include "cli/program_folder.h"

namespace korvelin {

namespace fs = std::filesystem;

fs::path findCatalogueFolder(const fs::path& executableFolder) {
  std::error_code error;
  if (fs::is_directory(executableFolder / "locale", error))
    return (executableFolder / "locale").lexically_normal();
  return (executableFolder / "../share/locale").lexically_normal();
}

void startTranslation() {
  startTranslation(findCatalogueFolder(executableFolder()));
}

void startTranslation(const fs::path& catalogueFolder) {
  std::setlocale(LC_ALL, "");
  // Numbers in files, traces and replays are the same in every language: the C library must
  // not write or read them with a decimal comma.
  std::setlocale(LC_NUMERIC, "C");
  ::bindtextdomain(kTextDomain, catalogueFolder.c_str());
  // The messages go to terminals and Qt's strings as UTF-8, whatever the locale's own set.
  ::bind_textdomain_codeset(kTextDomain, "UTF-8");
  ::textdomain(kTextDomain);
}

std::string formatText(std::string_view pattern,
                       std::initializer_list<std::string_view> arguments) {
  std::string text;
  text.reserve(pattern.size());
  for (std::size_t at = 0; at < pattern.size(); ++at) {
    const char next = at + 1 < pattern.size() ? pattern[at + 1] : '\0';
    if (pattern[at] == '%' && next == '%') {
      text += '%';
      ++at;
    } else if (pattern[at] == '%' && next >= '1' && next <= '9' &&
               static_cast<std::size_t>(next - '1') < arguments.size()) {
      text += *(arguments.begin() + (next - '1'));
      ++at;
    } else {
      text += pattern[at];
    }
  }
  return text;
}

}  // namespace korvelin
