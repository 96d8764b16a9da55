// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/options.h"

#include <QCommandLineParser>

namespace korvelin {

ParsedOptions parseOptions(const QStringList& arguments) {
  QCommandLineParser parser;
  parser.setApplicationDescription("Korvelin: blokjes verwijderen met een balletje.");
  const QCommandLineOption help = parser.addHelpOption();
  const QCommandLineOption countsPerSecond("counts-per-second",
                                           "Counts delivered to the game's pacer per second.", "N");
  const QCommandLineOption reportPasses("report-passes", "Print the passes run every second.");
  parser.addOption(countsPerSecond);
  parser.addOption(reportPasses);

  if (!parser.parse(arguments))
    return {std::nullopt, parser.errorText(), 2};
  if (parser.isSet(help))
    return {std::nullopt, parser.helpText(), 0};

  Options options;
  if (parser.isSet(countsPerSecond)) {
    bool ok = false;
    const qulonglong value = parser.value(countsPerSecond).toULongLong(&ok);
    if (!ok || value == 0) {
      return {std::nullopt, "--counts-per-second takes a whole number above 0.", 2};
    }
    options.countsPerSecond = value;
  }
  options.reportPasses = parser.isSet(reportPasses);
  return {options, {}, 0};
}

}  // namespace korvelin
