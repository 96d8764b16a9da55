// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/options.h"

#include <gtest/gtest.h>

#include "cli/editor_options.h"
#include "cli/translation.h"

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

// Catches the editor's command line read in a style of its own: the same refusals, with the
// editor's name in the pointer to its help, and the folder taken as given.
TEST(EditorOptions, ReadsTheCommandLineInTheGamesStyle) {
  const auto parse = [](std::vector<std::string> words) {
    words.insert(words.begin(), "korvelin-editor");
    return parseEditorOptions(words);
  };
  EXPECT_EQ(parse({}).options->folder, "");
  EXPECT_EQ(parse({"my levels"}).options->folder, "my levels");
  EXPECT_EQ(parse({"--", "-levels"}).options->folder, "-levels");
  EXPECT_EQ(parse({"--version"}).message, "korvelin-editor 1.0\n");
  EXPECT_NE(parse({"-h"}).message.find("Usage: korvelin-editor [FOLDER]"), std::string::npos);
  const struct {
    std::vector<std::string> words;
    std::string reason;
  } cases[] = {
      {{"--bogus"}, "unknown option '--bogus' (see korvelin-editor --help)"},
      {{"-x"}, "unknown option '-x'"},
      {{"-hx"}, "unknown option '-x'"},
      {{"--help", "--bogus"}, "unknown option '--bogus'"},
      {{"--help", "folder"}, "unexpected argument 'folder'"},
      {{"a", "b"}, "unexpected argument 'b'"},
      {{"--version", "--help"}, "--help goes alone"},
      {{"--help", "-h"}, "--help is given twice"},
      {{""}, "an empty name is no folder"},
      {{"--help=now"}, "unknown option '--help=now'"},
  };
  for (const auto& refusal : cases) {
    const ParsedEditorOptions parsed = parse(refusal.words);
    EXPECT_FALSE(parsed.options) << refusal.reason;
    EXPECT_EQ(parsed.exitCode, 2) << refusal.reason;
    EXPECT_NE(parsed.message.find(refusal.reason), std::string::npos) << parsed.message;
  }
}

// Catches arguments put in the order of the English text rather than the order a translation
// names them, and a value that itself holds a placeholder being expanded again.
TEST(FormatText, PutsEachArgumentWhereThePatternNamesIt) {
  const struct {
    std::string_view pattern;
    std::string expected;
  } cases[] = {
      {"%1 needs %2", "a needs b"},         {"%2 heeft %1 nodig", "b heeft a nodig"},
      {"%1, %1 and %3", "a, a and %1"},     {"100%% of %1", "100% of a"},
      {"%4 and %0 stay", "%4 and %0 stay"}, {"ends in %", "ends in %"},
  };
  for (const auto& entry : cases)
    EXPECT_EQ(formatText(entry.pattern, {"a", "b", "%1"}), entry.expected) << entry.pattern;
}

}  // namespace
}  // namespace korvelin
