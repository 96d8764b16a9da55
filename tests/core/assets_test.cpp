// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

const std::filesystem::path kAssets = KORVELIN_ASSETS_DIR;

Bytes readAll(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

unsigned little16(const Bytes& b, std::size_t at) {
  return b[at] | (b[at + 1] << 8);
}

std::uint32_t little32(const Bytes& b, std::size_t at) {
  return little16(b, at) | (static_cast<std::uint32_t>(little16(b, at + 2)) << 16);
}

std::uint32_t big32(const Bytes& b, std::size_t at) {
  return (static_cast<std::uint32_t>(b[at]) << 24) | (b[at + 1] << 16) | (b[at + 2] << 8) |
         b[at + 3];
}

std::string_view text(const Bytes& b, std::size_t at, std::size_t length) {
  return {reinterpret_cast<const char*>(b.data()) + at, length};
}

// --- pictures ---------------------------------------------------------------------------

// Catches the farewell picture saved in another format or with no colour table: the game
// loads it as a GIF and stops with an error when it cannot.
TEST(FarewellPictureTest, IsAGifWithAColourTable) {
  const Bytes b = readAll(kAssets / "Beeld/clown.gif");
  ASSERT_GE(b.size(), 13u) << "clown.gif is missing or truncated";
  const std::string_view signature = text(b, 0, 6);
  EXPECT_TRUE(signature == "GIF89a" || signature == "GIF87a") << signature;
  EXPECT_EQ(little16(b, 6), 425u);
  EXPECT_EQ(little16(b, 8), 417u);
  EXPECT_TRUE(b[10] & 0x80) << "no global colour table";
}

struct DrawingCase {
  const char* file;
  int width, height;
};

class DrawingTest : public ::testing::TestWithParam<DrawingCase> {};

INSTANTIATE_TEST_SUITE_P(
    Pictures, DrawingTest,
    ::testing::Values(DrawingCase{"paddle.svg", 344, 64}, DrawingCase{"ball.svg", 100, 100},
                      DrawingCase{"brick_green.svg", 72, 49},
                      DrawingCase{"brick_yellow.svg", 59, 40}, DrawingCase{"brick_red.svg", 79, 42},
                      DrawingCase{"brick_violet.svg", 47, 47}, DrawingCase{"logo.svg", 360, 204}),
    [](const auto& info) { return std::filesystem::path(info.param.file).stem().string(); });

// Catches a drawing regenerated with another shape, or using what Qt SVG leaves out without a
// word (clip paths, masks, filters): the game would show it changed.
TEST_P(DrawingTest, KeepsItsShapeAndUsesOnlyWhatQtDraws) {
  const DrawingCase& c = GetParam();
  const Bytes b = readAll(kAssets / "pictures" / c.file);
  const std::string svg(b.begin(), b.end());
  ASSERT_NE(svg.find("</svg>"), std::string::npos) << c.file << " is missing or truncated";
  const std::string box =
      "viewBox=\"0 0 " + std::to_string(c.width) + " " + std::to_string(c.height) + "\"";
  EXPECT_NE(svg.find(box), std::string::npos) << box;
  for (const char* unsupported : {"<clipPath", "<mask", "<filter", "<text"})
    EXPECT_EQ(svg.find(unsupported), std::string::npos) << unsupported;
}

class IconPngTest : public ::testing::TestWithParam<unsigned> {};

INSTANTIATE_TEST_SUITE_P(ThemeSizes, IconPngTest, ::testing::Values(16, 32, 48, 64, 128, 256));

// Catches a theme icon rendered at the wrong size: the desktop would pick or scale the wrong one.
TEST_P(IconPngTest, IsAPngOfItsFolderSize) {
  const unsigned size = GetParam();
  const std::string folder = std::to_string(size) + "x" + std::to_string(size);
  const Bytes b = readAll(kAssets / "icons/hicolor" / folder / "apps/example.telvex.Korvelin.png");
  ASSERT_GE(b.size(), 24u) << folder << " icon is missing or truncated";
  EXPECT_EQ(text(b, 0, 8), std::string_view("\x89PNG\r\n\x1a\n", 8));
  EXPECT_EQ(text(b, 12, 4), "IHDR");
  EXPECT_EQ(big32(b, 16), size);
  EXPECT_EQ(big32(b, 20), size);
}

TEST(IconSvgTest, MasterIsAnSvgDocument) {
  const Bytes b = readAll(kAssets / "icons/hicolor/scalable/apps/example.telvex.Korvelin.svg");
  const std::string svg(b.begin(), b.end());
  EXPECT_NE(svg.find("<svg"), std::string::npos);
  EXPECT_NE(svg.find("</svg>"), std::string::npos);
}

// --- sounds -----------------------------------------------------------------------------

constexpr unsigned kRate = 44100;
// Qt's sound effect drops the last 110 to 130 ms of a sample, so each file ends in silence.
constexpr double kSilentTailSeconds = 0.150;
// Dither-sized values still count as silence.
constexpr int kNearZero = 8;
// -1 dBFS: louder than this risks clipping once the mixer adds its own rounding.
const int kLoudestAllowed = static_cast<int>(32767 * std::pow(10.0, -1.0 / 20));

struct Wave {
  unsigned format = 0, channels = 0, rate = 0, bits = 0;
  std::vector<int> samples;
};

// Walks the RIFF chunks rather than assuming fixed offsets, as a player would.
Wave parseWave(const Bytes& b) {
  Wave w;
  if (b.size() < 12 || text(b, 0, 4) != "RIFF" || text(b, 8, 4) != "WAVE")
    return w;
  std::size_t at = 12;
  while (at + 8 <= b.size()) {
    const std::string_view id = text(b, at, 4);
    const std::size_t size = little32(b, at + 4);
    const std::size_t body = at + 8;
    if (body + size > b.size())
      break;
    if (id == "fmt " && size >= 16) {
      w.format = little16(b, body);
      w.channels = little16(b, body + 2);
      w.rate = little32(b, body + 4);
      w.bits = little16(b, body + 14);
    } else if (id == "data" && w.bits == 16) {
      for (std::size_t i = 0; i + 1 < size; i += 2)
        w.samples.push_back(static_cast<std::int16_t>(little16(b, body + i)));
    }
    at = body + size + (size & 1);
  }
  return w;
}

class WaveTest : public ::testing::TestWithParam<const char*> {};

INSTANTIATE_TEST_SUITE_P(Sounds, WaveTest,
                         ::testing::Values("geraakt2.wav", "paletje.wav", "geraakt.wav",
                                           "verloren.wav", "tada.wav"),
                         [](const auto& info) {
                           const std::string file = info.param;
                           return file.substr(0, file.find('.'));
                         });

// Catches a file the audio layer cannot play: anything but 16-bit PCM mono at 44.1 kHz.
TEST_P(WaveTest, IsPcm16Mono44100) {
  const Wave w = parseWave(readAll(kAssets / "Geluid" / GetParam()));
  EXPECT_EQ(w.format, 1u) << "not PCM";
  EXPECT_EQ(w.channels, 1u);
  EXPECT_EQ(w.rate, kRate);
  EXPECT_EQ(w.bits, 16u);
}

// Catches a sound that would lose its end in playback, clip, or be silent altogether.
TEST_P(WaveTest, EndsInSilenceAndNeverClips) {
  const Wave w = parseWave(readAll(kAssets / "Geluid" / GetParam()));
  ASSERT_GT(w.rate, 0u);
  const auto tail = static_cast<std::size_t>(kSilentTailSeconds * w.rate);
  ASSERT_GT(w.samples.size(), tail);
  int loudest = 0;
  for (int s : w.samples) loudest = std::max(loudest, std::abs(s));
  EXPECT_LT(loudest, kLoudestAllowed);
  EXPECT_GT(loudest, 100 * kNearZero) << "nothing to hear";
  for (std::size_t i = w.samples.size() - tail; i < w.samples.size(); ++i)
    ASSERT_LE(std::abs(w.samples[i]), kNearZero) << "sound at sample " << i;
}

// --- text files -------------------------------------------------------------------------

bool validUtf8(const Bytes& b) {
  std::size_t i = 0;
  while (i < b.size()) {
    const std::uint8_t lead = b[i];
    std::size_t extra = 0;
    if (lead < 0x80)
      extra = 0;
    else if ((lead & 0xE0) == 0xC0 && lead >= 0xC2)
      extra = 1;
    else if ((lead & 0xF0) == 0xE0)
      extra = 2;
    else if ((lead & 0xF8) == 0xF0 && lead <= 0xF4)
      extra = 3;
    else
      return false;
    if (i + extra >= b.size())
      return false;
    for (std::size_t k = 1; k <= extra; ++k) {
      if ((b[i + k] & 0xC0) != 0x80)
        return false;
    }
    i += extra + 1;
  }
  return true;
}

class CrLfTest : public ::testing::TestWithParam<const char*> {};

INSTANTIATE_TEST_SUITE_P(TextFiles, CrLfTest,
                         ::testing::Values("Data/morvLevel11", "Data/morvLevel12",
                                           "Data/morvLevel13", "Data/morvLevel21",
                                           "Data/morvLevel22", "Data/morvLevel23",
                                           "Data/morvLevel31", "Data/morvLevel32",
                                           "Data/morvLevel33", "text/agreement.txt"),
                         [](const auto& info) {
                           return std::filesystem::path(info.param).filename().stem().string();
                         });

// Catches line ends converted by a checkout or an editor: the files are CR LF throughout.
TEST_P(CrLfTest, EveryLineEndsInCrLf) {
  const Bytes b = readAll(kAssets / GetParam());
  ASSERT_FALSE(b.empty());
  for (std::size_t i = 0; i < b.size(); ++i) {
    if (b[i] == '\n') {
      ASSERT_TRUE(i > 0 && b[i - 1] == '\r') << "bare LF at byte " << i;
    }
    if (b[i] == '\r') {
      ASSERT_TRUE(i + 1 < b.size() && b[i + 1] == '\n') << "bare CR at byte " << i;
    }
  }
  EXPECT_EQ(b.back(), '\n');
}

// Catches the agreement saved in a legacy code page: its accented letters would show as junk.
TEST(AgreementTest, IsUtf8AndNamesTheMaker) {
  const Bytes b = readAll(kAssets / "text/agreement.txt");
  EXPECT_TRUE(validUtf8(b));
  const std::string agreement(b.begin(), b.end());
  EXPECT_NE(agreement.find("TELVEX"), std::string::npos);
  EXPECT_NE(agreement.find("info@telvex.example"), std::string::npos);
  EXPECT_NE(agreement.find("www.telvex.example"), std::string::npos);
}

}  // namespace
