/*
 * Renders short synthetic clips through a Mixer and checks the samples, playheads and voice ids
 * that come out. Play hands out an id, and the later calls use it to change, stop or query that
 * voice. Time passes only through Render, which writes samples, or Advance, which moves the
 * playheads without output. Constant clips make levels easy to read and sines reveal clicks or
 * distortion. The last tests use clips made from recipes to show when a voice needs its clip's
 * samples or length.
 */
#include "platform/audio/mixer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "audio_test_clips.h"

namespace sg {
namespace {

using test::ConstantClip;
using test::SineClip;

// Renders `frames` frames in blocks of `block` and returns the first frame at which `id` no
// longer plays, or -1 when it is still playing at the end.
int FramesUntilEnd(Mixer& mixer, VoiceId id, int frames, int block = 1) {
  std::vector<float> out(block);
  for (int done = 0; done < frames; done += block) {
    // Checked before each block, so the answer is a multiple of the block size. The default block
    // of 1 gives the exact frame.
    if (!mixer.IsPlaying(id)) {
      return done;
    }
    mixer.Render(out.data(), block);
  }
  return mixer.IsPlaying(id) ? -1 : frames;
}

TEST(MixerTest, OneShotPlaysForItsLengthThenStops) {
  Mixer mixer;
  const auto clip = ConstantClip(1000);
  const VoiceId id = mixer.Play(clip.get());
  ASSERT_TRUE(id.Valid());

  std::vector<float> out(999);
  mixer.Render(out.data(), 999);
  EXPECT_TRUE(mixer.IsPlaying(id));
  EXPECT_NEAR(mixer.Position(id), 999.0 / kClipSampleRate, 1e-9);
  EXPECT_FLOAT_EQ(out[500], 0.5f);

  // Starts on the last frame of the clip and runs one past it, so the voice ends inside the block.
  mixer.Render(out.data(), 2);
  EXPECT_FALSE(mixer.IsPlaying(id));
  // A voice that has ended reports position 0, not the clip's length.
  EXPECT_EQ(mixer.Position(id), 0.0);
  mixer.Render(out.data(), 10);
  for (int i = 0; i < 10; ++i) {
    EXPECT_EQ(out[i], 0.0f);
  }
}

TEST(MixerTest, PitchScalesHowLongAOneShotPlays) {
  struct Case {
    float pitch;
    int expectedFrames;
  };
  // The expected count is 4000 divided by the pitch.
  const Case cases[] = {{1.0f, 4000}, {2.0f, 2000}, {0.5f, 8000}, {4.0f, 1000}};
  const auto clip = ConstantClip(4000);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pitch);
    Mixer mixer;
    const VoiceId id = mixer.Play(clip.get(), {.pitch = c.pitch});
    EXPECT_EQ(FramesUntilEnd(mixer, id, 20000), c.expectedFrames);
  }
}

TEST(MixerTest, PitchChangedWhilePlayingTakesEffectAtOnce) {
  Mixer mixer;
  const auto clip = ConstantClip(4000);
  const VoiceId id = mixer.Play(clip.get());
  std::vector<float> out(2000);
  mixer.Render(out.data(), 2000);  // half the clip at pitch 1
  mixer.SetPitch(id, 2.0f);
  // The 2000 frames left are read two at a time, which takes 1000 output frames.
  EXPECT_EQ(FramesUntilEnd(mixer, id, 20000), 1000);
}

TEST(MixerTest, ClipsAtAnotherRateAreResampledToTheOutput) {
  Mixer mixer(44100);
  const auto clip = ConstantClip(22050, 0.5f, 22050);  // one second
  const VoiceId id = mixer.Play(clip.get());
  // The clip moves half a frame per output frame, so its 22050 frames last 44100. Blocks of 100
  // divide that evenly, so the result is still exact.
  EXPECT_EQ(FramesUntilEnd(mixer, id, 100000, 100), 44100);
}

TEST(MixerTest, LoopingVoiceKeepsPlayingAndWrapsItsPosition) {
  Mixer mixer;
  const auto clip = ConstantClip(1000);
  const VoiceId id = mixer.Play(clip.get(), {.loop = true});
  std::vector<float> out(10250);
  mixer.Render(out.data(), 10250);
  EXPECT_TRUE(mixer.IsPlaying(id));
  // 10250 frames are ten passes of 1000 and 250 frames of the next.
  EXPECT_NEAR(mixer.Position(id), 250.0 / kClipSampleRate, 1e-9);
  EXPECT_FLOAT_EQ(out.back(), 0.5f);
}

TEST(MixerTest, LoopSwitchedOffFinishesTheCurrentPass) {
  Mixer mixer;
  const auto clip = ConstantClip(1000);
  const VoiceId id = mixer.Play(clip.get(), {.loop = true});
  std::vector<float> out(2300);
  mixer.Render(out.data(), 2300);
  mixer.SetLoop(id, false);
  // 2300 frames leave the playhead 300 into the third pass, so 700 remain.
  EXPECT_EQ(FramesUntilEnd(mixer, id, 5000), 700);
}

TEST(MixerTest, LoopWrapReadsContinuouslyAcrossTheSeam) {
  // A loop of whole sine periods, read at a pitch that lands between samples at the seam.
  Mixer mixer;
  const auto clip = SineClip(441, 3, 0.5f, true);
  mixer.Play(clip.get(), {.pitch = 1.37f, .loop = true});
  std::vector<float> out(5000);
  mixer.Render(out.data(), 5000);
  // This comes to about 0.029 per output frame. A voice that held or skipped a sample where the
  // loop wraps would exceed it. At this pitch the 5000 frames cross the seam 15 times.
  const float perFrame = 2 * 3.1416f * 3 / 441 * 1.37f * 0.5f;  // steepest slope of the sine
  for (int i = 1; i < 5000; ++i) {
    ASSERT_LE(std::fabs(out[i] - out[i - 1]), perFrame * 1.05f) << "at frame " << i;
  }
}

TEST(MixerTest, StopEndsAtOnceButFadesOutWithoutAClick) {
  Mixer mixer;
  const auto clip = ConstantClip(100000, 0.8f);
  const VoiceId id = mixer.Play(clip.get(), {.loop = true});
  std::vector<float> out(1000);
  mixer.Render(out.data(), 1000);
  mixer.Stop(id);
  // Stopping has two sides: the id is dead at once, while the sound still fades in the next block.
  EXPECT_FALSE(mixer.IsPlaying(id));
  EXPECT_EQ(mixer.Position(id), 0.0);

  mixer.Render(out.data(), 1000);
  for (int i = 1; i < 1000; ++i) {
    // Dropping straight from 0.8 to 0 would be a step eighty times this limit.
    ASSERT_LE(std::fabs(out[i] - out[i - 1]), 0.01f) << "at frame " << i;
  }
  EXPECT_EQ(out[Voice::kGainRampFrames + 1], 0.0f);
  EXPECT_EQ(mixer.PlayingCount(), 0);
}

TEST(MixerTest, VolumeChangesGlideInsteadOfJumping) {
  Mixer mixer;
  const auto clip = ConstantClip(100000, 1.0f);
  const VoiceId id = mixer.Play(clip.get(), {.volume = 0.05f, .loop = true});
  std::vector<float> out(1000);
  // Starts the voice at its first volume, so that the change below happens while it plays.
  mixer.Render(out.data(), 10);
  mixer.SetVolume(id, 0.2f);
  mixer.Render(out.data(), 1000);
  EXPECT_LT(out[0], 0.06f);
  EXPECT_NEAR(out[999], 0.2f, 1e-4f);  // full scale is one 16-bit step short of 1
  for (int i = 1; i < 1000; ++i) {
    // The gain may move by at most 1 / kGainRampFrames per frame. The clip's level is about 1, so
    // the output follows the gain directly.
    ASSERT_LE(out[i] - out[i - 1], 1.0f / Voice::kGainRampFrames + 1e-6f);
  }
}

TEST(MixerTest, MasterVolumeZeroIsExactSilence) {
  const auto clip = SineClip(44100, 440, 1.0f);
  std::vector<float> out(4096);

  // Muted before anything plays (sound switched off at start-up).
  Mixer muted;
  muted.SetMasterVolume(0);
  // Runs with no voices, which leaves any fade of the master volume behind. The next block must
  // then be exactly zero from its first frame.
  muted.Render(out.data(), 512);
  for (int i = 0; i < 8; ++i) {
    muted.Play(clip.get());
  }
  muted.Render(out.data(), 4096);
  for (const float s : out) {
    ASSERT_EQ(s, 0.0f);
  }

  // Muted while playing: silent once the short fade has passed.
  Mixer playing;
  playing.Play(clip.get());
  playing.Render(out.data(), 512);
  playing.SetMasterVolume(0);
  playing.Render(out.data(), 4096);
  // The fade itself is skipped, and from there on the output must be exactly 0, not just small.
  for (int i = Voice::kGainRampFrames; i < 4096; ++i) {
    ASSERT_EQ(out[i], 0.0f) << "at frame " << i;
  }
}

TEST(MixerTest, ManyLoudVoicesStayInRangeAndKeepTheirShape) {
  Mixer mixer;
  const auto clip = SineClip(44100, 220, 1.0f);
  for (int i = 0; i < Mixer::kMaxVoices; ++i) {
    ASSERT_TRUE(mixer.Play(clip.get()).Valid());
  }
  std::vector<float> out(8192);
  mixer.Render(out.data(), 8192);

  // The limiter turns the pile-up down instead of squaring it off: after its first attack the
  // output is still the same sine, only quieter.
  double dot = 0, outEnergy = 0, sineEnergy = 0;
  for (int i = 0; i < 8192; ++i) {
    ASSERT_TRUE(std::isfinite(out[i]));
    ASSERT_LE(std::fabs(out[i]), 1.0f);
    // The first 1000 frames are left out because the limiter is still settling there.
    if (i >= 1000) {
      const double sine = clip->Sample(i);
      dot += out[i] * sine;
      outEnergy += static_cast<double>(out[i]) * out[i];
      sineEnergy += sine * sine;
    }
  }
  // This ratio is 1 when the output is the sine times any positive constant, so a quieter copy
  // passes, while flattened peaks pull it down.
  EXPECT_GT(dot / std::sqrt(outEnergy * sineEnergy), 0.999);
}

TEST(MixerTest, QuietMixPassesThroughUnchanged) {
  Mixer mixer;
  // Two voices at half volume add up to the clip itself, with a peak of 0.6, so the limiter has no
  // reason to act and the output must equal the clip.
  const auto clip = SineClip(44100, 440, 0.6f);
  mixer.Play(clip.get(), {.volume = 0.5f});
  mixer.Play(clip.get(), {.volume = 0.5f});
  std::vector<float> out(2048);
  mixer.Render(out.data(), 2048);
  for (int i = 0; i < 2048; ++i) {
    ASSERT_NEAR(out[i], clip->Sample(i), 1e-6f);
  }
}

TEST(MixerTest, FullPoolCutsTheOldestOneShotButNeverALoop) {
  const auto clip = ConstantClip(100000);
  Mixer mixer;
  std::vector<VoiceId> ids;
  for (int i = 0; i < Mixer::kMaxVoices; ++i) {
    // Even slots loop and odd ones do not, so the oldest voice of all, ids[0], is a loop and must
    // be passed over for ids[1].
    ids.push_back(mixer.Play(clip.get(), {.loop = i % 2 == 0}));
  }
  const VoiceId extra = mixer.Play(clip.get());
  ASSERT_TRUE(extra.Valid());
  EXPECT_FALSE(mixer.IsPlaying(ids[1]));  // the oldest one-shot
  EXPECT_TRUE(mixer.IsPlaying(ids[0]));
  EXPECT_TRUE(mixer.IsPlaying(extra));

  Mixer loops;
  for (int i = 0; i < Mixer::kMaxVoices; ++i) {
    loops.Play(clip.get(), {.loop = true});
  }
  // With nothing but loops in the pool, the new sound is refused with an invalid id and no loop is
  // lost.
  EXPECT_FALSE(loops.Play(clip.get()).Valid());
  EXPECT_EQ(loops.PlayingCount(), Mixer::kMaxVoices);
}

TEST(MixerTest, IdOfAFinishedVoiceNeverReachesItsSlotsNextVoice) {
  Mixer mixer;
  const auto shortClip = ConstantClip(10, 0.01f);  // quiet: 64 of them leave the limiter idle
  const auto longClip = ConstantClip(100000);
  const VoiceId old = mixer.Play(shortClip.get());
  for (int i = 1; i < Mixer::kMaxVoices; ++i) {
    mixer.Play(shortClip.get());
  }
  std::vector<float> out(20);
  // Twice the length of the short clips, so every slot is free again.
  mixer.Render(out.data(), 20);
  const VoiceId current = mixer.Play(longClip.get());
  // The check below means something only if both ids share a slot. They must still differ in the
  // rest of the id.
  ASSERT_EQ(current.slot, old.slot) << "the slot started longest ago is reused first";

  mixer.Stop(old);
  mixer.SetVolume(old, 0);
  EXPECT_FALSE(mixer.IsPlaying(old));
  EXPECT_TRUE(mixer.IsPlaying(current));
  mixer.Render(out.data(), 20);
  // Full level shows that neither the stop nor the zero volume given to the old id touched the new
  // voice.
  EXPECT_FLOAT_EQ(out[19], 0.5f);
}

TEST(MixerTest, BadInputsPlayNothingAndNeverMakeNaN) {
  Mixer mixer;
  EXPECT_FALSE(mixer.Play(nullptr).Valid());
  const auto empty = ConstantClip(0);
  EXPECT_FALSE(mixer.Play(empty.get()).Valid());
  EXPECT_FALSE(mixer.IsPlaying(VoiceId{}));
  // A slot number beyond the pool must be turned down, not used as an index.
  EXPECT_FALSE(mixer.IsPlaying(VoiceId{999, 1}));

  const auto clip = ConstantClip(1000);
  const VoiceId id = mixer.Play(clip.get(), {.volume = NAN, .pitch = NAN});
  // The valid volume that follows must take effect without the NaN lingering in the gain.
  mixer.SetMasterVolume(NAN);
  mixer.SetMasterVolume(1);
  mixer.SetPitch(id, INFINITY);
  std::vector<float> out(256);
  // Only finite output is required here. Which volume or pitch replaces a bad value is left open.
  mixer.Render(out.data(), 256);
  for (const float s : out) {
    ASSERT_TRUE(std::isfinite(s));
  }
}

// Both mixers get the same voices and the same 441-frame steps, 26460 frames in all. The one-shot
// lasts 30000 / 1.25 = 24000 frames and so ends on the way, while the loop wraps twice. The
// comparison thus covers both an ending and a wrap.
TEST(MixerTest, AdvanceMovesVoicesExactlyAsRenderingDoes) {
  const auto oneShot = ConstantClip(30000);
  const auto loop = ConstantClip(7000);
  Mixer rendered, advanced;
  VoiceId a[2], b[2];
  for (Mixer* m : {&rendered, &advanced}) {
    VoiceId* ids = m == &rendered ? a : b;
    ids[0] = m->Play(oneShot.get(), {.pitch = 1.25f});
    ids[1] = m->Play(loop.get(), {.pitch = 0.75f, .loop = true});
  }
  std::vector<float> out(441);
  for (int frame = 0; frame < 60; ++frame) {
    rendered.Render(out.data(), 441);
    advanced.Advance(441.0 / kClipSampleRate);
    for (int v = 0; v < 2; ++v) {
      ASSERT_EQ(rendered.IsPlaying(a[v]), advanced.IsPlaying(b[v])) << "frame " << frame;
      ASSERT_NEAR(rendered.Position(a[v]), advanced.Position(b[v]), 1e-9) << "frame " << frame;
    }
  }
  EXPECT_FALSE(advanced.IsPlaying(b[0]));
  EXPECT_TRUE(advanced.IsPlaying(b[1]));
}

// A constant clip of `frames` frames given as a recipe, counting how often it is made.
std::shared_ptr<const AudioClip> RecipeClip(int frames, int* runs) {
  // No length is passed along, so the mixer can learn it only by running the recipe. The counter
  // is held by pointer and must outlive the clip.
  return std::make_shared<const AudioClip>(
      "recipe", AudioClip::Recipe([frames, runs] {
        ++*runs;
        return AudioClip::Pcm{std::vector<float>(size_t(frames), 0.5f), kClipSampleRate};
      }),
      true);
}

TEST(MixerTest, AdvancingALoopNeverMakesItsClipYetKeepsItsPlace) {
  // Seconds advanced, pitch, whether the loop is switched off before the last step, and where
  // the playhead must stand (in frames of the 1000-frame clip) or -1 for "ended".
  struct Case {
    const char* what;
    double seconds;
    float pitch;
    bool switchOff;
    double expectedFrame;
  };
  // The place is frames times pitch, modulo 1000: 10250 at pitch 1 gives 250, and at pitch 2 it is
  // 20500, which gives 500.
  const Case cases[] = {
      {"part of one pass", 300.0 / kClipSampleRate, 1, false, 300},
      {"several passes", 10250.0 / kClipSampleRate, 1, false, 250},
      {"pitched", 10250.0 / kClipSampleRate, 2, false, 500},
      {"switched off: finishes the current pass", 2300.0 / kClipSampleRate, 1, true, -1},
  };
  for (const Case& c : cases) {
    int runs = 0;
    const auto clip = RecipeClip(1000, &runs);
    Mixer mixer;
    const VoiceId id = mixer.Play(clip.get(), {.pitch = c.pitch, .loop = true});
    ASSERT_TRUE(id.Valid()) << c.what;
    for (int i = 0; i < 10; ++i)
      mixer.Advance(c.seconds / 10);
    // Has to come before any question about the position, since that needs the length and makes
    // the clip.
    EXPECT_EQ(runs, 0) << c.what << ": a loop plays on whatever its length";
    EXPECT_TRUE(mixer.IsPlaying(id)) << c.what;
    if (c.switchOff) {
      mixer.SetLoop(id, false);
      // 2300 frames left the playhead at 300. Another 699 bring it to 999, still inside the pass,
      // and the next 2 carry it over the end.
      mixer.Advance(699.0 / kClipSampleRate);
      EXPECT_TRUE(mixer.IsPlaying(id)) << c.what << ": 700 frames were left in the pass";
      mixer.Advance(2.0 / kClipSampleRate);
      EXPECT_FALSE(mixer.IsPlaying(id)) << c.what;
    } else {
      EXPECT_NEAR(mixer.Position(id), c.expectedFrame / kClipSampleRate, 1e-6) << c.what;
    }
    EXPECT_EQ(runs, 1) << c.what << ": made once its place was asked for";
  }
}

TEST(MixerTest, RenderingALoopMakesItsClipAndPlaysFromItsPlace) {
  int runs = 0;
  const auto clip = RecipeClip(1000, &runs);
  Mixer mixer;
  const VoiceId id = mixer.Play(clip.get(), {.loop = true});
  // Leaves the playhead at 250 of the 1000 frames, and the 100 rendered below take it to 350.
  mixer.Advance(1250.0 / kClipSampleRate);
  std::vector<float> out(100);
  mixer.Render(out.data(), 100);
  EXPECT_EQ(runs, 1);
  EXPECT_FLOAT_EQ(out.back(), 0.5f);
  EXPECT_NEAR(mixer.Position(id), 350.0 / kClipSampleRate, 1e-6);
}

TEST(MixerTest, AOneShotRecipeIsMadeWhenPlayedAndAnEmptyOneNeverPlays) {
  int runs = 0;
  const auto oneShot = std::make_shared<const AudioClip>("empty", AudioClip::Recipe([&runs] {
                                                           ++runs;
                                                           return AudioClip::Pcm{};
                                                         }),
                                                         false);
  Mixer mixer;
  // A one-shot needs its length to know when it ends, so Play runs the recipe at once and can
  // refuse the empty clip.
  EXPECT_FALSE(mixer.Play(oneShot.get(), {}).Valid());
  EXPECT_EQ(runs, 1);
  // An empty loop is found out the first time its place is needed, and ends then.
  int loopRuns = 0;
  const auto emptyLoop =
      std::make_shared<const AudioClip>("empty loop", AudioClip::Recipe([&loopRuns] {
                                          ++loopRuns;
                                          return AudioClip::Pcm{};
                                        }),
                                        true);
  const VoiceId id = mixer.Play(emptyLoop.get(), {.loop = true});
  // The voice counts as started, since a loop is accepted without its length being known.
  mixer.Advance(0.1);
  // Asking for the position of an empty loop has to give 0, although there is no length to wrap
  // by.
  EXPECT_EQ(mixer.Position(id), 0);
  std::vector<float> out(64);
  mixer.Render(out.data(), 64);
  EXPECT_FALSE(mixer.IsPlaying(id));
  EXPECT_EQ(out.back(), 0.0f);
}

}  // namespace
}  // namespace sg
