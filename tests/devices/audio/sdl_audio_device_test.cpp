#include "platform/audio/sdl_audio_device.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/audio/audio_test_clips.h"
#include "platform/audio/open_audio_device.h"

namespace sg {
namespace {

// Sets an environment variable for one scope (SDL reads its driver choice from there).
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const std::string& value) : name_(name) {
    setenv(name, value.c_str(), 1);
  }
  ~ScopedEnv() { unsetenv(name_); }

 private:
  const char* name_;
};

TEST(SdlAudioDeviceTest, MissingOutputFallsBackToSilenceWithOneLogLine) {
  ScopedEnv driver("SDL_AUDIODRIVER", "no_such_driver");
  testing::internal::CaptureStderr();
  const auto device = OpenAudioDevice(AudioOutput::kSoundCard);
  const std::string log = testing::internal::GetCapturedStderr();
  ASSERT_NE(device, nullptr);
  EXPECT_FALSE(device->Audible());
  EXPECT_EQ(log.rfind("sevengames: audio: ", 0), 0u) << log;
  EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;
}

// SDL's disk driver writes what the callback renders to a file: the one way to hear the real
// output path (command queue, callback mixer, channel copy) without a sound card.
TEST(SdlAudioDeviceTest, CallbackRendersPlayedClipsToEveryChannel) {
  const std::filesystem::path file =
      std::filesystem::temp_directory_path() / ("sg_audio_" + std::to_string(getpid()) + ".raw");
  std::filesystem::remove(file);
  std::string error;
  std::unique_ptr<SdlAudioDevice> device;
  {
    ScopedEnv driver("SDL_AUDIODRIVER", "disk");
    ScopedEnv output("SDL_DISKAUDIOFILE", file.string());
    device = SdlAudioDevice::Open(&error);
  }
  if (device == nullptr) {
    GTEST_SKIP() << "SDL has no disk audio driver here: " << error;
  }
  const auto clip = test::SineClip(kClipSampleRate, 441, 1.0f, true);
  device->Play(clip, {.volume = 0.5f, .loop = true});

  // Wait (generously) until a quarter second of sound has been written.
  const auto bytesWanted = static_cast<std::uintmax_t>(device->OutputRate() / 4) * 2 * 4;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  std::error_code ignored;
  while (std::filesystem::file_size(file, ignored) < bytesWanted * 2 &&
         std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  device.reset();

  std::ifstream in(file, std::ios::binary);
  std::vector<float> samples;
  float s = 0;
  while (in.read(reinterpret_cast<char*>(&s), sizeof s)) {
    samples.push_back(s);
  }
  std::filesystem::remove(file);
  ASSERT_GE(samples.size() * sizeof(float), bytesWanted);

  float peak = 0;
  for (size_t i = 0; i + 1 < samples.size(); i += 2) {
    ASSERT_TRUE(std::isfinite(samples[i]));
    ASSERT_EQ(samples[i], samples[i + 1]) << "frame " << i / 2;
    peak = std::max(peak, std::fabs(samples[i]));
  }
  EXPECT_NEAR(peak, 0.5f, 0.01f);
}

}  // namespace
}  // namespace sg
