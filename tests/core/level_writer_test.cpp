// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "levels/level_writer.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <random>
#include <sstream>

namespace korvelin {
namespace {

struct WriteCase {
  BrickRecord brick;
  const char* text;
};

// Catches decimals on whole numbers, lost digits, and line ends other than CR LF.
TEST(FormatLevel, WritesOneBrickALineAsALevelAuthorWould) {
  const WriteCase cases[] = {
      {{480, 960, 2}, "480,960,2\r\n"},
      {{-30, 0, 4}, "-30,0,4\r\n"},
      {{-0.0f, 100000, 1}, "0,100000,1\r\n"},
      {{0.1f, -20.25f, 2.5}, "0.1,-20.25,2.5\r\n"},
      {{1e30f, 3.4028235e38f, 1e20}, "1e+30,3.4028235e+38,1e+20\r\n"},
      {{16777216, 123456789012345.0f, 0.3}, "16777216,123456788103168,0.3\r\n"},
  };
  for (const WriteCase& c : cases) EXPECT_EQ(formatLevel({&c.brick, 1}), c.text);
  std::vector<BrickRecord> two{{480, 960, 2}, {705, 960, 3}};
  EXPECT_EQ(formatLevel(two), "480,960,2\r\n705,960,3\r\n");
  EXPECT_EQ(formatLevel({}), "");
}

// Catches a number written in a form the reader takes for another: any finite float the
// reader accepts, and codes with many digits, come back exactly, and a second write is the
// same text byte for byte.
TEST(FormatLevel, ReadingBackGivesTheSameBricks) {
  std::mt19937 random(7);
  std::uniform_int_distribution<std::uint32_t> bits;
  const auto anyFloat = [&] {
    for (;;) {
      const float value = std::bit_cast<float>(bits(random));
      if (std::isfinite(value))
        return value;
    }
  };
  std::uniform_real_distribution<double> code(-10, 10);
  std::vector<BrickRecord> bricks;
  for (int i = 0; i < 20000; ++i) bricks.push_back({anyFloat(), anyFloat(), code(random)});
  bricks.push_back({std::nextafter(0.0f, 1.0f), -std::nextafter(0.0f, 1.0f), 4});

  const std::string text = formatLevel(bricks);
  std::istringstream in(text);
  const LevelRead read = readLevel(in, bricks.size() + 1);
  ASSERT_EQ(read.fault, LevelFault::None)
      << describe(read.fault) << " at " << read.line << ":" << read.column;
  ASSERT_EQ(read.bricks.size(), bricks.size());
  for (std::size_t i = 0; i < bricks.size(); ++i) {
    ASSERT_EQ(read.bricks[i], bricks[i]) << "brick " << i;
  }
  EXPECT_EQ(formatLevel(read.bricks), text);
  EXPECT_EQ(read.misaligned.line, 0);
}

}  // namespace
}  // namespace korvelin
