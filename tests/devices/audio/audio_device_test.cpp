/*
 * Checks that a voice's position and playing state follow only the seconds passed to Update,
 * multiplied by its pitch, and not the real clock. Play returns an id, the other calls act on it,
 * and the state is read back after each update. Most tests use the silent device; the last one
 * runs the same script on an SDL device and expects identical readings, so game logic behaves the
 * same with or without sound.
 */
#include "platform/audio/audio_device.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "platform/audio/audio_test_clips.h"
#include "platform/audio/open_audio_device.h"
#include "platform/audio/silent_audio_device.h"

namespace sg {
namespace {

using test::ConstantClip;

TEST(SilentAudioDeviceTest, VoiceStateAdvancesExactlyByTheGivenTime) {
  struct Case {
    float pitch;
    bool loop;
    double advance;  // seconds, in one update
    bool playing;
    double position;
  };
  // A one-second clip.
  const Case cases[] = {
      {1.0f, false, 0.25, true, 0.25}, {1.0f, false, 0.999, true, 0.999},
      {1.0f, false, 1.0, false, 0.0},  {2.0f, false, 0.25, true, 0.5},
      {2.0f, false, 0.5, false, 0.0},  {0.5f, false, 1.5, true, 0.75},
      {1.0f, true, 2.75, true, 0.75},  {3.0f, true, 0.5, true, 0.5},
      {0.0f, false, 100.0, true, 0.0},
  };
  const auto clip = ConstantClip(kClipSampleRate);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << "pitch " << c.pitch << " loop " << c.loop << " after " << c.advance << " s");
    SilentAudioDevice device;
    const VoiceId id = device.Play(clip, {.pitch = c.pitch, .loop = c.loop});
    EXPECT_TRUE(device.IsPlaying(id));
    EXPECT_EQ(device.Position(id), 0.0);
    // Position is advance × pitch. A loop wraps: 0.5 s at pitch 3 is 1.5 s, which leaves 0.5. A
    // one-shot ends on reaching its length exactly, and its position then reads 0. At pitch 0 it
    // never moves and never ends.
    device.Update(c.advance);
    EXPECT_EQ(device.IsPlaying(id), c.playing);
    EXPECT_DOUBLE_EQ(device.Position(id), c.position);
  }
}

TEST(SilentAudioDeviceTest, HalfSecondClipEndsOnTheThirtiethFrameAtSixtyFps) {
  SilentAudioDevice device;
  const VoiceId id = device.Play(ConstantClip(kClipSampleRate / 2));
  // 1/60 has no exact binary form, so thirty steps may not add up to exactly 0.5. The end must
  // still fall on frame 30, neither one earlier nor one later.
  for (int frame = 1; frame < 30; ++frame) {
    device.Update(1.0 / 60);
    ASSERT_TRUE(device.IsPlaying(id)) << "frame " << frame;
  }
  device.Update(1.0 / 60);
  EXPECT_FALSE(device.IsPlaying(id));
}

TEST(SilentAudioDeviceTest, CommandsActOnTheBookkeeping) {
  SilentAudioDevice device;
  const auto clip = ConstantClip(kClipSampleRate);
  const VoiceId id = device.Play(clip, {.loop = true});
  device.Update(0.5);
  device.SetPitch(id, 2.0f);
  device.Update(0.125);
  // 0.5 s at pitch 1 plus 0.125 s at pitch 2 gives 0.75; the new pitch applies only to time after
  // the change.
  EXPECT_DOUBLE_EQ(device.Position(id), 0.75);
  // Another 0.125 s at pitch 2 brings the voice to 1.0, where it now ends instead of wrapping.
  device.SetLoop(id, false);
  device.Update(0.125);
  EXPECT_FALSE(device.IsPlaying(id));

  const VoiceId other = device.Play(clip);
  device.Stop(other);
  // Stopping takes effect at once, without waiting for an update.
  EXPECT_FALSE(device.IsPlaying(other));

  const VoiceId a = device.Play(clip);
  const VoiceId b = device.Play(clip, {.loop = true});
  // Counts only a and b; the two voices that ended earlier no longer count.
  EXPECT_EQ(device.PlayingCount(), 2);
  device.StopAll();
  EXPECT_FALSE(device.IsPlaying(a));
  EXPECT_FALSE(device.IsPlaying(b));

  device.SetMasterVolume(2.0f);
  // Volumes above 1 are clamped.
  EXPECT_EQ(device.MasterVolume(), 1.0f);
  device.SetMasterVolume(0.0f);
  EXPECT_EQ(device.MasterVolume(), 0.0f);
  // A null clip is accepted and gives an invalid id.
  EXPECT_FALSE(device.Play(nullptr).Valid());
}

TEST(SilentAudioDeviceTest, TimeScaleOrPausedFramesDoNotMoveVoices) {
  SilentAudioDevice device;
  const VoiceId id = device.Play(ConstantClip(kClipSampleRate));
  device.Update(0);
  // Negative time is ignored like zero: it neither rewinds the voice nor ends it.
  device.Update(-1);
  EXPECT_EQ(device.Position(id), 0.0);
  EXPECT_TRUE(device.IsPlaying(id));
}

TEST(SilentAudioDeviceTest, KeepsAPlayedClipAliveUntilItHasLongBeenSilent) {
  SilentAudioDevice device;
  auto clip = ConstantClip(kClipSampleRate);
  // A weak pointer sees whether the clip still exists without keeping it alive.
  const std::weak_ptr<const AudioClip> watch = clip;
  device.Play(clip);
  // Drops the test's own reference, so from here on only the device holds the clip.
  clip.reset();

  device.Update(0.5);
  EXPECT_FALSE(watch.expired()) << "still playing";
  device.Update(0.5);  // ends here
  device.Update(1.0);
  EXPECT_FALSE(watch.expired()) << "a buffer in flight may still read it";
  // Now 2.5 s after the end. The clip was still held at 1.0 s, so the device must let go somewhere
  // between the two.
  device.Update(1.5);
  EXPECT_TRUE(watch.expired());
}

TEST(OpenAudioDeviceTest, SilentOutputIsNeverAudible) {
  const auto device = OpenAudioDevice(AudioOutput::kSilent);
  ASSERT_NE(device, nullptr);
  EXPECT_FALSE(device->Audible());
}

// Drives a device through a short scene and records what the game would read each frame.
std::vector<std::pair<bool, double>> RunScript(AudioDevice& device) {
  const auto shortClip = ConstantClip(kClipSampleRate / 4);
  const auto loop = ConstantClip(kClipSampleRate / 3);
  std::vector<std::pair<bool, double>> seen;
  // A quarter-second clip at pitch 1.5 lasts 1/6 s, about 10 frames, so most of the script reads
  // this voice after its end.
  const VoiceId a = device.Play(shortClip, {.pitch = 1.5f});
  const VoiceId b = device.Play(loop, {.volume = 0.2f, .loop = true});
  for (int frame = 0; frame < 60; ++frame) {
    if (frame == 20) {
      // Changes pitch in the middle of a loop, so positions before and after the change are both
      // recorded.
      device.SetPitch(b, 2.5f);
    }
    if (frame == 45) {
      device.Stop(b);
    }
    device.Update(1.0 / 60);
    seen.emplace_back(device.IsPlaying(a), device.Position(a));
    seen.emplace_back(device.IsPlaying(b), device.Position(b));
  }
  return seen;
}

TEST(OpenAudioDeviceTest, AudibleAndSilentDevicesReportTheSameVoiceState) {
  // SDL's dummy driver plays into nothing on its own thread, like a real sound card.
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  const auto audible = OpenAudioDevice(AudioOutput::kSoundCard);
  // SDL reads the variable while opening, so it can be cleared now, and later tests don't inherit
  // it.
  unsetenv("SDL_AUDIODRIVER");
  ASSERT_NE(audible, nullptr);
  if (!audible->Audible()) {
    GTEST_SKIP() << "SDL has no dummy audio driver here";
  }
  SilentAudioDevice silent;
  // Exact equality of the doubles: the audible device must count time from Update too, not from
  // what its audio thread has played.
  EXPECT_EQ(RunScript(*audible), RunScript(silent));
}

}  // namespace
}  // namespace sg
