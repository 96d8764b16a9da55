// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <sstream>

#include "replay/headless_replay.h"
#include "replay/input_recorder.h"
#include "replay/replay_file.h"
#include "replay/trace.h"
#include "support/core_support.h"

namespace korvelin::testing {
namespace {

// Checks the text form of a replay, the packed list of its inputs, the recorder that fills that
// list and the headless run that plays it back. Text goes through parseReplay, which gives either
// a Replay or an error with its line; a good Replay then goes to runHeadless, whose summary is
// compared with an expected line, with a second run or with the live game it was recorded from.
// Writing is checked by reading back, so formatter and parser have to agree byte for byte. Tests
// that need levels write them into a folder of their own before the game starts, while the
// recorded replays are run against the folder they lie in.
const std::filesystem::path kReplays = KORVELIN_TEST_REPLAYS_DIR;

// Parses from memory, so a case can hold NUL bytes, a missing last line end or millions of
// characters without a file on disk.
ReplayParse parseText(const std::string& text) {
  std::istringstream in(text);
  return parseReplay(in);
}

// Sixty-four hexadecimal digits, the length the parser asks for, so a case that uses it whole
// fails for some other reason than its digest.
const std::string kDigest(64, 'a');
// A level line naming `name` as it stands, with the digest of a's.
std::string levelLine(const std::string& name) {
  // Nothing is escaped here: a caller that wants a valid line passes the name already escaped, and
  // the bad cases rely on a raw backslash or blank getting through. The line end is included, so
  // event lines can be appended directly.
  return "level sha256:" + kDigest + " " + name + "\n";
}

// One malformed replay and the exact refusal it must get. The name becomes part of the test's
// name, so it may hold only letters, digits and underscores and must be unique in the list.
struct BadReplay {
  const char* name;
  // A std::string and not a C string, because a text may hold NUL bytes. ControlsShownVisibly
  // passes its length, 20, for that reason; its literal is split before the 8, which would
  // otherwise be read as a further digit of \x01.
  std::string text;
  int line;
  // Compared whole. Quoted input is cut to its first 40 characters plus "...", so the expected
  // texts add up to 40: "0 keydown " is 10 and 30 digits follow; "sha256:" is 7 and 33 follow.
  // Control bytes show as \xNN.
  std::string error;
};

class BadReplayTest : public ::testing::TestWithParam<BadReplay> {};

// Several cases sit just past a limit. A name of "/" and 4095 letters is 4096 bytes, one too many;
// pass 2147483649 is one above the highest allowed. Of the two huge end counts the first still
// fits in 64 bits and the second does not, yet both must get the same message. The level line's
// limit of 16458 equals 78 characters before the name plus 4095 bytes at four characters each, the
// room a fully escaped name takes.
INSTANTIATE_TEST_SUITE_P(
    Files, BadReplayTest,
    ::testing::Values(
        BadReplay{"UnknownEvent", "0 jump 38\nend 5\n", 1, "unknown event \"jump\""},
        BadReplay{"UnknownKey", "0 keydown 65\nend 5\n", 1, "\"65\" is not a key code of the game"},
        BadReplay{"KeyCodeNoNumber", "0 keyup x\nend 5\n", 1,
                  "\"x\" is not a key code of the game"},
        BadReplay{"UnknownMenuName", "0 menu mnuFoo\nend 5\n", 1,
                  "\"mnuFoo\" is not a menu command of the game"},
        BadReplay{"SubmenuIsNoCommand", "0 menu mnuOpties\nend 5\n", 1,
                  "\"mnuOpties\" is not a menu command of the game"},
        BadReplay{"SpeedWithoutAnswer", "0 menu mnuSnelheid\nend 5\n", 1,
                  "menu mnuSnelheid takes the answer ja or nee"},
        BadReplay{"AnswerOnAnotherItem", "0 menu mnuStart ja\nend 5\n", 1,
                  "a menu event has three fields"},
        BadReplay{"PassesGoBack", "# c\n5 keydown 38\n4 keyup 38\nend 9\n", 3,
                  "the pass counts go back"},
        BadReplay{"NegativePass", "-1 keydown 38\nend 9\n", 1,
                  "the pass count \"-1\" is no whole number"},
        BadReplay{"LongValueQuotedShort", "0 keydown " + std::string(100, '3') + "\nend 5\n", 1,
                  "\"" + std::string(40, '3') + "...\" is not a key code of the game"},
        BadReplay{"HugeLineNotEchoed", "0 keydown " + std::string(5'000'000, '3') + "\nend 5\n", 1,
                  "the line is longer than 256 characters: \"0 keydown " + std::string(30, '3') +
                      "...\""},
        BadReplay{"ControlsShownVisibly",
                  std::string("0 keyup 3\0\x01"
                              "8\x1b\nend 5\n",
                              20),
                  1, "\"3\\x00\\x018\\x1b\" is not a key code of the game"},
        BadReplay{"ByteOrderMarkOnlyAtTheStart",
                  "0 menu mnuStart\n\xEF\xBB\xBF"
                  "5 keyup 38\n",
                  2, "the pass count \"\\xef\\xbb\\xbf5\" is no whole number"},
        BadReplay{"EndBeyondAnyGame", "end 18446744073709551615\n", 1,
                  "the end count \"18446744073709551615\" is more than the 2147483648 passes a "
                  "game can run"},
        BadReplay{"EndOutOfRange", "end 99999999999999999999\n", 1,
                  "the end count \"99999999999999999999\" is more than the 2147483648 passes a "
                  "game can run"},
        BadReplay{"PassBeyondAnyGame", "2147483649 keydown 38\n", 1,
                  "the pass count \"2147483649\" is more than the 2147483648 passes a game can "
                  "run"},
        BadReplay{"HalfLineWithItsLineEnd", "0 menu mnuStart\n5 keyd\n", 2,
                  "an event needs a pass count, a kind and a value"},
        BadReplay{"HalfLineAfterTheEnd", "0 menu mnuStart\nend 5\n6 keyd", 3,
                  "nothing may come after the end line"},
        BadReplay{"EndBeforeLastEvent", "9 keydown 38\nend 5\n", 2,
                  "the end comes before the last event"},
        BadReplay{"EventAfterEnd", "end 5\n6 keydown 38\n", 2,
                  "nothing may come after the end line"},
        BadReplay{"EventLineBeyondItsLength", "0 keydown " + std::string(250, '3') + "\n", 1,
                  "the line is longer than 256 characters: \"0 keydown " + std::string(30, '3') +
                      "...\""},
        BadReplay{"LevelAfterTheFirstEvent", "0 menu mnuStart\n" + levelLine("/l") + "end 5\n", 2,
                  "the level line must come before the first event"},
        BadReplay{"LevelTwice", levelLine("/l") + "# c\n" + levelLine("/l"), 3,
                  "the level line comes twice"},
        BadReplay{"LevelWithoutName", "level sha256:" + kDigest + "\n", 1,
                  "the level line is \"level\", the level file's digest and its name"},
        BadReplay{"LevelNameWithABlank", "level sha256:" + kDigest + " /my level\n", 1,
                  "the level line is \"level\", the level file's digest and its name"},
        BadReplay{"LevelDigestShort", "level sha256:abc /l\n", 1,
                  "the level's digest \"sha256:abc\" is not \"sha256:\" and 64 hexadecimal "
                  "digits"},
        BadReplay{"LevelDigestNotHexadecimal", "level sha256:" + std::string(63, 'a') + "g /l\n", 1,
                  "the level's digest \"sha256:" + std::string(33, 'a') +
                      "...\" is not \"sha256:\" and 64 hexadecimal digits"},
        BadReplay{"LevelDigestOfAnotherKind", "level md5:" + kDigest + " /l\n", 1,
                  "the level's digest \"md5:" + std::string(36, 'a') +
                      "...\" is not \"sha256:\" and 64 hexadecimal digits"},
        BadReplay{"LevelNameRelative", levelLine("levels/l"), 1,
                  "the level's file name \"levels/l\" is not absolute"},
        BadReplay{"LevelNameBackslashAlone", levelLine("/a\\b"), 1,
                  "the level's file name \"/a\\\\b\" has a backslash that is not \\xNN"},
        BadReplay{"LevelNameEscapeCutOff", levelLine("/a\\x4"), 1,
                  "the level's file name \"/a\\\\x4\" has a backslash that is not \\xNN"},
        BadReplay{"LevelNameWithNul", levelLine("/a\\x00b"), 1,
                  "the level's file name \"/a\\\\x00b\" holds a NUL byte"},
        BadReplay{
            "LevelNameBeyondAnySystem", levelLine("/" + std::string(4095, 'n')), 1,
            "the level's file name \"/" + std::string(39, 'n') + "...\" is longer than 4095 bytes"},
        BadReplay{"LevelLineBeyondItsLength", levelLine("/" + std::string(16'500, 'n')), 1,
                  "the line is longer than 16458 characters: \"level sha256:" +
                      std::string(27, 'a') + "...\""},
        // Written with the header, so no crash leaves events after a level line cut short.
        BadReplay{"LevelLineCutShort", "# Korvelin replay\nlevel sha256:" + kDigest + " /l", 2,
                  "the level line is cut short"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_P(BadReplayTest, IsRefusedNamingTheLine) {
  const BadReplay& c = GetParam();
  const ReplayParse parse = parseText(c.text);
  // A refused text yields no replay at all, not the events read before the bad line.
  EXPECT_FALSE(parse.replay);
  EXPECT_EQ(parse.line, c.line);
  EXPECT_EQ(parse.error, c.error);
}

TEST(ReplayFile, WrittenReplayReadsBackTheSame) {
  // Two inputs share pass 3, since equal pass counts are allowed and their order must survive. The
  // speed item comes with both answers, because the answer is part of its line.
  Replay replay{{{0, InputKind::Menu, 0, MenuId::mnuReeks2},
                 {3, InputKind::KeyDown, kKeyUp},
                 {3, InputKind::KeyUp, kKeyUp},
                 {7, InputKind::Menu, 0, MenuId::mnuSnelheid, true},
                 {8, InputKind::Menu, 0, MenuId::mnuSnelheid, false}},
                12,
                std::nullopt};
  const std::string text = formatReplay(replay);
  const ReplayParse parse = parseText(text);
  ASSERT_TRUE(parse.replay) << parse.error;
  EXPECT_EQ(*parse.replay, replay);
  // The fourth event is the speed item answered with yes, which is written as "ja".
  EXPECT_EQ(formatEvent(*std::next(replay.events.begin(), 3)), "7 menu mnuSnelheid ja");

  // A game played on one level file: the level line comes right after the header.
  replay.level = PlayedLevel{"/levels/try", {0x01, 0xab}};
  const std::string withLevel = formatReplay(replay);
  // The digest names its first two bytes and the rest are zero, hence "01ab" and 60 zeros. Cutting
  // the header off the earlier text shows that the level line is an insertion: everything after it
  // must be the same bytes as without a level.
  EXPECT_EQ(withLevel, "# Korvelin replay\nlevel sha256:01ab" + std::string(60, '0') +
                           " /levels/try\n" + text.substr(kReplayHeader.size()));
  const ReplayParse again = parseText(withLevel);
  ASSERT_TRUE(again.replay) << again.error;
  EXPECT_EQ(*again.replay, replay);
}

// Catches a level file name that does not come back as the very bytes it was, or that breaks
// the line or its fields: blanks, line ends, backslashes, controls and bytes that are not UTF-8
// are escaped; UTF-8 characters stay readable.
TEST(ReplayFile, LevelFileNameKeepsItsBytes) {
  // The name holds the raw bytes of the path, the field what stands in the replay file. A
  // backslash in a name is itself written as \x5c, so the reader can take each backslash as the
  // start of an escape.
  const struct {
    std::string name;
    std::string field;
  } cases[] = {
      {"/home/ann/my levels/l\tx", "/home/ann/my\\x20levels/l\\x09x"},
      {"/a\nb\r\\c", "/a\\x0ab\\x0d\\x5cc"},
      {"/caf\xc3\xa9/\xe2\x82\xac/\xf0\x9f\x8e\xae", "/caf\xc3\xa9/\xe2\x82\xac/\xf0\x9f\x8e\xae"},
      {"/\xe9t\xe9/\xff\x7f", "/\\xe9t\\xe9/\\xff\\x7f"},
      // Cut off, overlong, a surrogate, beyond U+10FFFF, a C1 control (NEL).
      {"/\xc3/\xc0\xaf/\xed\xa0\x80/\xf4\x90\x80\x80/\xc2\x85",
       "/\\xc3/\\xc0\\xaf/\\xed\\xa0\\x80/\\xf4\\x90\\x80\\x80/\\xc2\\x85"},
  };
  for (const auto& c : cases) {
    // Both directions are checked against the written field, not just against each other: a writer
    // and a reader with the same mistake would pass a plain round trip.
    EXPECT_EQ(fileNameField(c.name), c.field) << c.name;
    const ReplayParse parse = parseText(levelLine(c.field) + "0 menu mnuStart\nend 1\n");
    ASSERT_TRUE(parse.replay && parse.replay->level) << parse.error;
    // The native form is compared because it holds the path's bytes unchanged, including those
    // that are not UTF-8.
    EXPECT_EQ(parse.replay->level->file.native(), c.name);
  }
  // Escapes are read in either case, as is the digest.
  const ReplayParse upper = parseText("level sha256:" + std::string(64, 'A') + " /\\xC3\\xA9\n");
  // This text has neither events nor an end line; it still parses, and its level is available.
  ASSERT_TRUE(upper.replay && upper.replay->level) << upper.error;
  EXPECT_EQ(upper.replay->level->file.native(), "/\xc3\xa9");
  // Digits A and a stand for the same value, so both spellings must give equal digest bytes.
  EXPECT_EQ(upper.replay->level->digest, *digestFromText(kDigest));
}

// What a level author's editor leaves in a file reads as the plain text does.
TEST(ReplayFile, BlanksLineEndsAndByteOrderMarkAreAccepted) {
  // The end count is the highest a replay may have, so this also shows that the limit itself is
  // accepted; the bad cases begin one above it.
  const std::string plain = "0 menu mnuStart\n3 menu mnuSnelheid ja\n4 keyup 38\nend 2147483648\n";
  const ReplayParse expected = parseText(plain);
  ASSERT_TRUE(expected.replay) << expected.error;
  // The variants are a byte order mark at the very start, line ends of CR and LF, and extra blanks
  // and tabs around the fields together with an empty line and an indented comment.
  for (const std::string& text : {
           "\xEF\xBB\xBF" + plain,
           std::string(
               "0 menu mnuStart\r\n3 menu mnuSnelheid ja\r\n4 keyup 38\r\nend 2147483648\r\n"),
           std::string("0 menu mnuStart  \n3\tmenu  mnuSnelheid \t ja\n  4 keyup 38\t\n"
                       "\n   # c\nend   2147483648 \n"),
       }) {
    const ReplayParse parse = parseText(text);
    ASSERT_TRUE(parse.replay) << parse.error << " in " << text;
    EXPECT_EQ(*parse.replay, *expected.replay) << text;
  }
}

TEST(ReplayFile, FileWithoutEndLineIsCutShortAtItsLastEvent) {
  const ReplayParse parse =
      parseText("# Korvelin replay\n0 menu mnuStart\n5 keydown 38\n7 keyup 38\n");
  ASSERT_TRUE(parse.replay) << parse.error;
  EXPECT_TRUE(parse.cutShort);
  // Without an end line the pass of the last event serves as the end, here 7.
  EXPECT_EQ(parse.replay->end, 7u);
  EXPECT_EQ(parse.replay->events.size(), 3u);
  // The end is 7 here as well, so the end count alone cannot tell a finished recording from a
  // broken one; cutShort does.
  EXPECT_FALSE(parseText("0 menu mnuStart\nend 7\n").cutShort);

  // A game killed before its first input leaves just the header. That is a valid replay with no
  // events, not an error.
  const ReplayParse empty = parseText("# Korvelin replay\n");
  ASSERT_TRUE(empty.replay);
  EXPECT_TRUE(empty.cutShort);
  EXPECT_TRUE(empty.replay->events.empty());
}

// Catches a recording cut short by a crash or a power cut being refused whole: its unfinished
// last line (half an event, a run of NUL bytes) is left out, and nothing else.
TEST(ReplayFile, UnfinishedLastLineOfARecordingCutShortIsLeftOut) {
  const std::string game = "# Korvelin replay\n0 menu mnuStart\n5 keydown 38\n";
  const struct {
    std::string text;
    std::size_t events;
    // Zero, like zero dropped bytes, means that nothing was left out.
    int droppedLine;
    std::size_t droppedBytes;
  } cases[] = {
      {game + "7 keyu", 2, 4, 6},
      {game + std::string(4096, '\0'), 2, 4, 4096},
      {game + "7 keyup 38" + std::string(3, '\0'), 2, 4, 13},
      {game + "7 keyup 38", 3, 0, 0},
      {game + "end 9", 2, 0, 0},
  };
  // What counts is whether the last line, which lacks its line end, can be read. "7 keyup 38" is
  // complete and gives a third event; with three NUL bytes behind it, all 13 bytes go, not just
  // the NULs. The run of 4096 NULs is dropped too, although it exceeds the 256 characters allowed
  // for an event line.
  for (const auto& c : cases) {
    const ReplayParse parse = parseText(c.text);
    ASSERT_TRUE(parse.replay) << parse.error;
    EXPECT_EQ(parse.replay->events.size(), c.events);
    EXPECT_EQ(parse.droppedLine, c.droppedLine);
    EXPECT_EQ(parse.droppedBytes, c.droppedBytes);
  }
}

// Catches packed inputs that read back wrong: pass gaps of every width, inputs of every kind,
// and enough of them to fill many chunks.
TEST(InputEvents, HoldEveryInputAsItWasGiven) {
  // Gaps around the points where a number needs more room: 127 fits in 7 bits, 128 needs 8, 16384
  // needs 15, and the last one does not fit in 32. Gap 0 puts an input on the same pass as the one
  // before.
  constexpr std::array<std::uint64_t, 6> kGaps{0, 1, 127, 128, 16'384, std::uint64_t{1} << 40};
  std::vector<InputEvent> given;
  InputEvents events;
  std::uint64_t pass = 0;
  // Gap, kind and key repeat every 6 inputs and the menu item comes every 7, so over the run menu
  // items meet each of the gaps. The sum stays far below the 64-bit limit: 16666 gaps of 2^40 are
  // about 1.8e16.
  for (int i = 0; i < 100'000; ++i) {
    pass += kGaps[i % kGaps.size()];
    InputEvent event{.pass = pass,
                     .kind = i % 3 ? InputKind::KeyUp : InputKind::KeyDown,
                     .code = i % 2 ? kKeyV : kKeySpace};
    if (i % 7 == 0)
      event = {
          .pass = pass, .kind = InputKind::Menu, .menu = MenuId::mnuSnelheid, .yes = i % 2 == 0};
    given.push_back(event);
    events.push_back(event);
  }
  EXPECT_EQ(events.size(), given.size());
  EXPECT_EQ(events.lastPass(), pass);
  // Given both ends of both ranges, std::equal also fails when the lengths differ.
  EXPECT_TRUE(std::equal(events.begin(), events.end(), given.begin(), given.end()));
  // Passes may repeat but not go back, so an input one pass earlier than the last is refused with
  // an exception.
  EXPECT_THROW(events.push_back({.pass = pass - 1, .code = kKeyUp}), std::invalid_argument);
}

// Catches a replay file that cannot be read being blamed on anything but its real cause.
TEST(ReplayFile, UnreadableFileIsRefusedWithTheReason) {
  // The device could be opened and read as an empty file, so it is the kind of file that must be
  // named as the reason, not a fault in its contents.
  const struct {
    std::filesystem::path file;
    const char* reason;
  } cases[] = {
      {kReplays / "no-such.replay", "No such file or directory"},
      {kReplays, "it is a folder, not a regular file"},
      {"/dev/null", "it is a character device, not a regular file"},
      {kReplays / std::string(300, 'x'), "File name too long"},
  };
  for (const auto& c : cases) {
    const ReplayParse parse = readReplayFile(c.file);
    EXPECT_FALSE(parse.replay);
    EXPECT_EQ(parse.error, std::string("cannot read the replay file: ") + c.reason);
  }
}

// Each replay here names the summary it must end with in a "# expect " line.
TEST(RecordedReplays, EndWithTheirExpectedSummaries) {
  int replays = 0;
  for (const auto& entry : std::filesystem::directory_iterator(kReplays)) {
    if (entry.path().extension() != ".replay")
      continue;
    ++replays;
    std::ifstream file(entry.path());
    std::string line, expected;
    while (std::getline(file, line)) {
      // The prefix is nine characters long, and the rest is the summary. If there are several such
      // lines the last one counts. The variable belongs to one file's turn, so a replay without
      // the line cannot inherit the summary of the one before.
      if (line.rfind("# expect ", 0) == 0)
        expected = line.substr(9);
    }
    const ReplayParse parse = readReplayFile(entry.path());
    ASSERT_TRUE(parse.replay) << entry.path() << ": " << parse.error;
    // The replays' own folder is also passed as the game's folder, and there is no trace.
    EXPECT_EQ(summaryJson(runHeadless(*parse.replay, kReplays.string(), nullptr)), expected)
        << entry.path();
  }
  // Without a lower bound a folder that holds no replays would pass, as the loop would check
  // nothing.
  EXPECT_GE(replays, 3);
}

// Catches a replay whose game comes to rest before its end (the ball held after a lost ball,
// paused in flight, the paddle at a wall) being counted to another end than running every pass
// gives: a trace runs them all.
TEST(HeadlessReplay, RestingGameEndsAsIfEveryPassRan) {
  ProgramFolder folder;
  // A brick no ball reaches: the ball flies until it is lost.
  folder.writeLevel("morvLevel11", levelText({{-9000, -9000, 2}}));
  // No key is let go in these texts, so a pressed key stays down for the remaining passes. The end
  // lies far behind the last input to leave a long stretch of rest.
  for (const std::string text : {
           "0 menu mnuStart\nend 50000\n",
           "0 menu mnuStart\n5 keydown 38\nend 50000\n",
           "0 menu mnuStart\n5 keydown 38\n60 keydown 80\nend 50000\n",
           "0 menu mnuStart\n5 keydown 38\n9 keydown 39\nend 50000\n",
       }) {
    const ReplayParse parse = parseText(text);
    ASSERT_TRUE(parse.replay) << parse.error;
    std::ostringstream trace;
    // The same replay is run twice, without a trace and with one; the second result is the measure
    // for the first.
    const ReplaySummary counted = runHeadless(*parse.replay, folder.path().string(), nullptr);
    const ReplaySummary run = runHeadless(*parse.replay, folder.path().string(), &trace);
    EXPECT_EQ(summaryJson(counted), summaryJson(run)) << text;
    // Guards against both runs ending early in the same way, which the comparison of the summaries
    // would not notice.
    EXPECT_EQ(counted.passes, 50000u) << text;
  }
}

// Catches a level file read once and then kept although it changed on disk: a replay begins
// games again and again, each with the level as the file holds it then.
TEST(HeadlessReplay, EachStartLoadsTheLevelAsTheFileHoldsItThen) {
  ProgramFolder folder;
  const std::filesystem::path level = folder.dataFile("morvLevel11");
  ScriptedPlatform platform(folder.path().string());
  FakeFileClock clock;
  platform.fileClock = &clock;
  Morvane module;
  frmMorvane frm(platform, module);
  // Writes the level, sets the clock to the moment of that change and starts a game. The bricks
  // returned begin at Box index 1, as index 0 is not a brick of the level; so at(0) of the result
  // is Box.at(1).
  const auto startOn = [&](const std::vector<BrickRecord>& bricks) {
    folder.writeLevel("morvLevel11", levelText(bricks));
    clock.setAfterChangeOf(level, 0);
    frm.Start();
    return std::vector<Sprite>(frm.window.Box.begin() + 1, frm.window.Box.end());
  };
  const BrickRecord a{1000, 2000, 1};
  const BrickRecord b{3000, 4000, 2};
  EXPECT_EQ(startOn({a}).at(0).Top, 1000);
  // The same size, changed at once: the file's times may not have moved.
  EXPECT_EQ(startOn({b}).at(0).Top, 3000);
  // A level with more bricks than the last one: the count must follow the file as well.
  EXPECT_EQ(startOn({a, b}).size(), 2u);
  // Once the file has lain unchanged long enough for its bricks to be kept, a change is seen.
  clock.setAfterChangeOf(level, 2000);
  // Two starts on an unchanged file, so that the second can use what the first one kept.
  frm.Start();
  frm.Start();
  // NextBox is one above the last brick's index: two bricks at 1 and 2 give 3, and a level without
  // bricks gives 1.
  EXPECT_EQ(frm.state.NextBox, 3);
  // The wait has to come before the write. The new level has the same two bricks in the other
  // order, so their number gives no hint of the change, and the file's times must differ.
  folder.awaitNewerFileTimes(level);
  folder.writeLevel("morvLevel11", levelText({b, a}));
  frm.Start();
  // NextBox would be 3 with the old bricks too; the first brick's position tells the orders apart,
  // 3000 now and 1000 before.
  EXPECT_EQ(frm.window.Box.at(1).Top, 3000);
  std::filesystem::remove(level);
  // With the file gone, the kept bricks must not be used in its place.
  frm.Start();
  EXPECT_EQ(frm.state.NextBox, 1);
}

class RecordTest : public GameTest {};

TEST_F(RecordTest, RecordedGameReplaysToTheSameEnd) {
  startWith({{3900, 8500, 4}, {2000, 3000, 1}});
  InputRecorder recorder(frm);
  Replay replay;
  // Set before the first input, since the recorder passes each one on as it happens. The replay is
  // captured by reference and has to outlive the recorder's use.
  recorder.sendTo([&replay](const InputEvent& event) { replay.events.push_back(event); });
  recorder.menu(MenuId::mnuHard);
  recorder.menu(MenuId::mnuReeks1);
  recorder.menu(MenuId::mnuOpties);  // a submenu: left out
  recorder.keyDown(65);              // a key the game ignores: left out
  // The answer is queued first because the speed item asks its question while the menu call runs.
  platform.answers = {Answer::Yes};
  recorder.menu(MenuId::mnuSnelheid);
  for (int round = 0; round < 20; ++round) {
    recorder.keyDown(round % 2 ? kKeyLeft : kKeyRight);
    recorder.keyDown(kKeyUp);
    // Enough counts for 37 passes between the key presses, so that the inputs fall on different
    // passes.
    frm.deliverCounts(frm.pacer().countsPerPass() * 37);
    recorder.keyUp(kKeyLeft);
  }

  // The passes after the last input belong to the game as well; with an earlier end the replay's
  // score and lives could differ.
  replay.end = frm.passesRun();
  // Three menu items and 20 rounds of three key events make 63; the submenu and key 65 would have
  // made it 65.
  EXPECT_EQ(replay.events.size(), 63u);
  // The third event is the speed item, and it must carry the answer given, as a replay has nobody
  // to ask.
  EXPECT_TRUE(std::next(replay.events.begin(), 2)->yes);
  const ReplaySummary summary = runHeadless(replay, folder.path().string(), nullptr);
  EXPECT_EQ(summary.passes, frm.passesRun());
  EXPECT_EQ(summary.score, frm.state.Score);
  EXPECT_EQ(summary.lives, frm.state.Lives);
  EXPECT_EQ(summary.level, frm.state.Level);
  EXPECT_EQ(summary.series, 1);
  EXPECT_FALSE(summary.stopped);
}

TEST_F(RecordTest, TraceLineHoldsEveryKeyInOrderWithShortestNumbers) {
  startWith({{3900, 8500, 4}});
  frm.keyDown(kKeyUp);
  pass();
  // Set after the pass, so the line must show the state as it stands. The float 0.1f widened to a
  // double would print as 0.10000000149011612; it has to be printed as the shortest number for its
  // own type.
  ball().Left = 0.1f;
  frm.state.StepX = 0.1;
  // Sounds are given as full paths but traced by file name alone, so a trace does not depend on
  // where the program lies.
  EXPECT_EQ(traceLine(frm, {"/x/Geluid/geraakt2.wav", "/x/Geluid/paletje.wav"}),
            "{\"pass\":1,\"ballLeft\":0.1,\"ballTop\":6380,\"ballWidth\":240,\"ballHeight\":240,"
            "\"ballVisible\":true,\"paddleLeft\":4920,\"paddleWidth\":2040,\"stepX\":0.1,"
            "\"stepY\":-100,\"score\":0,\"lives\":4,\"level\":1,\"series\":1,\"nextBox\":2,"
            "\"bricksVisible\":1,\"held\":false,\"paused\":false,\"kansen\":\"4\","
            "\"sounds\":[\"geraakt2.wav\",\"paletje.wav\"]}");
}

TEST(Trace, PrintsOneLinePerPassAndNothingWhileNoGameRuns) {
  std::istringstream in("0 keydown 38\n3 menu mnuStart\n7 menu mnuStoppen\nend 20\n");
  const ReplayParse parse = parseReplay(in);
  ASSERT_TRUE(parse.replay);
  std::ostringstream trace;
  // The folder does not exist, so no level can be loaded; the game must still run its passes.
  const ReplaySummary summary = runHeadless(*parse.replay, "/nonexistent", &trace);
  // Start stands at pass 3, but no passes run until a game does, so the count begins at 1 after it
  // and reaches 7 when Stop is due. The end at 20 adds nothing.
  EXPECT_EQ(summary.passes, 7u) << "no pass before Start, none after Stop";
  EXPECT_TRUE(summary.stopped);
  const std::string text = trace.str();
  // Counting line ends also shows that the last line has one.
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 7);
  EXPECT_EQ(text.rfind("{\"pass\":1,", 0), 0u);
}

}  // namespace
}  // namespace korvelin::testing
