/*
 * Makes the same session happen on two mixers, one through direct calls and one through commands,
 * and compares their output block by block. Each call on the first mixer is paired with a command
 * to the second before either renders, since a change that arrived a block late would alter the
 * sound.
 */
#include "platform/audio/mixer_command.h"

#include <gtest/gtest.h>

#include <vector>

#include "audio_test_clips.h"
#include "platform/audio/mixer.h"

namespace sg {
namespace {

// The audio thread's mixer only ever sees commands; fed the commands of a session it must sound
// exactly like the mixer the calls were made on.
TEST(MixerCommandTest, MirrorFedWithCommandsRendersLikeTheOriginal) {
  const auto tone = test::SineClip(4410, 20, 0.4f, true);
  const auto shortTone = test::SineClip(2000, 7, 0.3f);
  Mixer original, mirror;
  auto send = [&mirror](MixerCommand command) { ApplyMixerCommand(mirror, command); };

  const VoiceId a = original.Play(tone.get(), {.volume = 0.5f, .loop = true});
  // The start command carries the id the first mixer handed out, so later commands reach the same
  // voice in the mirror.
  send({MixerCommand::Type::kStart, a, tone.get(), {.volume = 0.5f, .loop = true}});
  // 2000 frames at pitch 1.5 last about 1334 output frames, so this voice ends by itself within
  // block 2.
  const VoiceId b = original.Play(shortTone.get(), {.pitch = 1.5f});
  send({MixerCommand::Type::kStart, b, shortTone.get(), {.pitch = 1.5f}});

  std::vector<float> expected(512), actual(512);
  for (int block = 0; block < 12; ++block) {
    switch (block) {
      case 2:
        original.SetPitch(a, 0.8f);
        send({MixerCommand::Type::kSetPitch, a, nullptr, {.pitch = 0.8f}});
        break;
      case 4:
        original.SetVolume(a, 0.1f);
        send({MixerCommand::Type::kSetVolume, a, nullptr, {.volume = 0.1f}});
        break;
      case 6:
        original.SetMasterVolume(0.5f);
        send({MixerCommand::Type::kSetMasterVolume, {}, nullptr, {.volume = 0.5f}});
        break;
      case 8:
        // The voice does not run out before the stop in block 10: by then it has covered 1024 + 8
        // x 512 x 0.8, about 4301 of its 4410 frames.
        original.SetLoop(a, false);
        send({MixerCommand::Type::kSetLoop, a, nullptr, {.loop = false}});
        break;
      case 10:
        original.Stop(a);
        send({MixerCommand::Type::kStop, a});
        break;
      default:
        break;
    }
    original.Render(expected.data(), 512);
    mirror.Render(actual.data(), 512);
    // Exact equality, with no tolerance: both mixers have to go through the same arithmetic from
    // the same state.
    ASSERT_EQ(expected, actual) << "block " << block;
  }
  original.StopAll();
  send({MixerCommand::Type::kStopAll});
  EXPECT_EQ(original.PlayingCount(), 0);
  EXPECT_EQ(mirror.PlayingCount(), 0);
}

}  // namespace
}  // namespace sg
