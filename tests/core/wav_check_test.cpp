// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/wav_check.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>

#include "support/core_support.h"

namespace korvelin::testing {
namespace {

void put16(std::string& out, std::uint16_t v) {
  out += static_cast<char>(v & 0xff);
  out += static_cast<char>(v >> 8);
}

void put32(std::string& out, std::uint32_t v) {
  put16(out, static_cast<std::uint16_t>(v & 0xffff));
  put16(out, static_cast<std::uint16_t>(v >> 16));
}

std::string chunk(const std::string& id, const std::string& body) {
  std::string out = id;
  put32(out, static_cast<std::uint32_t>(body.size()));
  return out + body + (body.size() % 2 ? std::string(1, '\0') : "");
}

std::string format(std::uint16_t code, std::uint16_t channels, std::uint16_t bits) {
  std::string body;
  put16(body, code);
  put16(body, channels);
  put32(body, 44100);
  put32(body, 44100u * channels * bits / 8);
  put16(body, static_cast<std::uint16_t>(channels * bits / 8));
  put16(body, bits);
  return chunk("fmt ", body);
}

std::string wave(const std::string& chunks) {
  std::string out = "RIFF";
  put32(out, static_cast<std::uint32_t>(4 + chunks.size()));
  return out + "WAVE" + chunks;
}

const std::string kSamples = chunk("data", std::string(400, '\x10'));

struct WavCase {
  const char* name;
  std::string bytes;
  const char* problem;  // part of the reason given; nullptr: playable
};

class WavCheckTest : public ::testing::TestWithParam<WavCase> {};

// Catches a file the audio layer cannot decode reaching it (it would warn on every request),
// and a playable effect refused.
INSTANTIATE_TEST_SUITE_P(
    Files, WavCheckTest,
    ::testing::Values(
        WavCase{"Pcm16Mono", wave(format(1, 1, 16) + kSamples), nullptr},
        WavCase{"Pcm8Stereo", wave(format(1, 2, 8) + kSamples), nullptr},
        WavCase{"Float32", wave(format(3, 1, 32) + kSamples), nullptr},
        WavCase{"OddChunkBeforeFormat", wave(chunk("LIST", "abc") + format(1, 1, 16) + kSamples),
                nullptr},
        WavCase{"Text", "no sound here\n", "not a WAV"}, WavCase{"Empty", "", "not a WAV"},
        WavCase{"Pcm24", wave(format(1, 1, 24) + kSamples), "format"},
        WavCase{"Compressed", wave(format(2, 1, 4) + kSamples), "format"},
        WavCase{"SixChannels", wave(format(1, 6, 16) + kSamples), "format"},
        WavCase{"HeaderOnly", wave(format(1, 1, 16)), "no sound"},
        WavCase{"DataCutOff", wave(format(1, 2, 16)) + "data\x10\x00\x00\x00\x01", "no sound"},
        WavCase{"DataBeforeFormat", wave(kSamples + format(1, 1, 16)), "before its format"},
        WavCase{"ShortFormat", wave(chunk("fmt ", "\x01\x00\x01\x00")) + kSamples,
                "broken format"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_P(WavCheckTest, SaysWhetherTheAudioLayerCanPlayIt) {
  ProgramFolder folder;
  const auto path = folder.path() / "sound.wav";
  std::ofstream(path, std::ios::binary) << GetParam().bytes;
  const auto problem = wavProblem(path);
  if (GetParam().problem == nullptr) {
    EXPECT_FALSE(problem) << *problem;
  } else {
    ASSERT_TRUE(problem);
    EXPECT_NE(problem->find(GetParam().problem), std::string::npos) << *problem;
  }
}

// Catches a huge file being read (or handed on) before it is refused: a sparse 300 MB file
// behind a valid header costs nothing to look at.
TEST(WavCheck, RefusesAHugeFileByItsSize) {
  ProgramFolder folder;
  const auto path = folder.path() / "huge.wav";
  std::ofstream(path, std::ios::binary) << wave(format(1, 1, 16) + kSamples);
  std::filesystem::resize_file(path, 300u * 1024 * 1024);
  const auto problem = wavProblem(path);
  ASSERT_TRUE(problem);
  EXPECT_NE(problem->find("larger than 8 MiB"), std::string::npos) << *problem;
}

// Catches the audio layer reading past a file whose data chunk claims more than it holds, or
// handing the server half a frame: the sound runs to the last whole frame in the file.
TEST(WavCheck, FindsTheSoundUpToTheLastWholeFrame) {
  ProgramFolder folder;
  const auto path = folder.path() / "cut.wav";
  const std::string header = wave(format(1, 2, 16)) + "data";
  std::string length;
  put32(length, 4000);
  std::ofstream(path, std::ios::binary) << header << length << std::string(401, '\x10');
  const auto headers = readWavHeaders(path);
  const auto* sound = std::get_if<WavSound>(&headers);
  ASSERT_TRUE(sound);
  EXPECT_EQ(sound->dataOffset, header.size() + 4);
  EXPECT_EQ(sound->dataBytes, 400u);
  EXPECT_EQ(sound->channels, 2);
  EXPECT_EQ(sound->samples, WavSound::Samples::Signed16);
}

}  // namespace
}  // namespace korvelin::testing
