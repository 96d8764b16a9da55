// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/options.h"

#include <gtest/gtest.h>

namespace korvelin {
namespace {

ParsedOptions parse(std::vector<std::string> words) {
  words.insert(words.begin(), "korvelin");
  return parseOptions(words);
}

// Catches values taken for options, names changed on the way in, and a second parse in one
// process seeing the state of the first.
TEST(Options, TakesEveryValueAsGivenAndParsesAfresh) {
  for (int round = 0; round < 2; ++round) {
    const ParsedOptions parsed = parse({"--record", "--headless", "--program-folder=/tmp/\xe9t\xe9",
                                        "--counts-per-second", "250", "--report-passes"});
    ASSERT_TRUE(parsed.options) << parsed.message;
    EXPECT_EQ(parsed.options->recordFile, "--headless");
    EXPECT_FALSE(parsed.options->headless);
    EXPECT_EQ(parsed.options->programFolder.native(), "/tmp/\xe9t\xe9");
    EXPECT_EQ(parsed.options->countsPerSecond, 250u);
    EXPECT_TRUE(parsed.options->reportPasses);
  }
}

TEST(Options, TakesTheLevelsFolderWhereverItStands) {
  for (const auto& words : {std::vector<std::string>{"--check-levels", "my levels"},
                            std::vector<std::string>{"my levels", "--check-levels"}}) {
    const ParsedOptions parsed = parse(words);
    ASSERT_TRUE(parsed.options) << parsed.message;
    EXPECT_TRUE(parsed.options->checkLevels);
    EXPECT_EQ(parsed.options->levelsFolder, "my levels");
  }
}

// Catches a refusal that ends the program with the wrong status, says nothing useful or
// lets an option go without effect: a repeated one, one that another overrides, an empty name.
TEST(Options, RefusesWhatCannotWork) {
  const struct {
    std::vector<std::string> words;
    std::string reason;
  } cases[] = {
      {{"--bogus"}, "unknown option '--bogus'"},
      {{"--replay"}, "--replay needs a value"},
      {{"--replay", ""}, "--replay needs a name"},
      {{"--counts-per-second", "-5"}, "whole number above 0"},
      {{"--counts-per-second", "99999999999999999999999"}, "whole number above 0"},
      {{"--help=now"}, "unknown option '--help=now'"},
      {{"stray"}, "unexpected argument 'stray'"},
      {{"--check-levels", "a", "b"}, "unexpected argument"},
      {{"--headless"}, "--headless goes with --replay"},
      {{"--replay", "r", "--trace"}, "--trace goes with --headless"},
      {{"--record", "a", "--replay", "b"}, "--record and --replay cannot go together"},
      {{"--check-levels", "--replay", "r"}, "--check-levels and --replay cannot go together"},
      {{"--check-levels", "--record", "r"}, "--check-levels and --record cannot go together"},
      {{"--replay", "r", "--headless", "--report-passes"}, "--report-passes needs the game's"},
      {{"--check-levels", "--counts-per-second", "5"}, "--counts-per-second needs the game's"},
      {{"--play-level", "l", "--replay", "r"}, "--play-level and --replay cannot go together"},
      {{"--record", "a", "--record", "b"}, "--record is given twice"},
      {{"--headless", "--replay", "r", "--headless"}, "--headless is given twice"},
      {{"-h", "--help"}, "--help is given twice"},
      {{"--check-levels", ""}, "--check-levels needs a folder name, not an empty word"},
      {{"--version", "extra"}, "unexpected argument 'extra'"},
      {{"--help", "--bogus"}, "unknown option '--bogus'"},
      {{"--check-levels", "a", "b\nc"}, "unexpected argument 'b\\x0ac'"},
      {{"--counts-per-second", std::string(100, '9')}, "not '" + std::string(60, '9') + "...'"},
      {{"--check-levels", "--help"}, "--help goes alone"},
      {{"--version", "--record", "r"}, "--version goes alone"},
  };
  for (const auto& refusal : cases) {
    const ParsedOptions parsed = parse(refusal.words);
    EXPECT_FALSE(parsed.options) << refusal.reason;
    EXPECT_EQ(parsed.exitCode, 2) << refusal.reason;
    EXPECT_NE(parsed.message.find(refusal.reason), std::string::npos) << parsed.message;
    EXPECT_EQ(parsed.message.find('\n'), std::string::npos) << "one line: " << parsed.message;
  }
}

TEST(Options, HelpAndVersionEndAtOnceWithStatusZero) {
  EXPECT_EQ(parse({"--version"}).message, "korvelin 1.0\n");
  const ParsedOptions help = parse({"-h"});
  EXPECT_EQ(help.exitCode, 0);
  EXPECT_FALSE(help.options);
  EXPECT_NE(help.message.find("--check-levels [DIR]"), std::string::npos);
}

}  // namespace
}  // namespace korvelin
