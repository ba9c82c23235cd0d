/*
 * Parses note and chord names, then renders tones, noise and a short song into sample buffers and
 * measures the samples themselves. Times become frame indexes through FrameAt, so the expected
 * counts depend on the clip sample rate. The loop tests compare both ends of a buffer, because a
 * loop steps from its last frame straight to its first.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/audio/synth/chip_song.h"
#include "platform/audio/synth/noise_burst.h"
#include "platform/audio/synth/pitch.h"
#include "platform/audio/synth/sample_buffer.h"
#include "platform/audio/synth/tone.h"

namespace sg::synth {
namespace {

TEST(PitchTest, NoteNames) {
  struct Case {
    const char* name;
    int midi;
  };
  // The octave number belongs to the letter, not to the resulting pitch: Cb4 is 60 - 1 = 59, and
  // B#3 is 59 + 1 = 60.
  const Case cases[] = {{"C4", 60},  {"A4", 69},  {"F#3", 54}, {"Bb5", 82},
                        {"Cb4", 59}, {"B#3", 60}, {"C0", 12},  {"G9", 127}};
  for (const Case& c : cases) {
    EXPECT_EQ(ParseNoteName(c.name), c.midi) << c.name;
  }
  for (const char* bad : {"", "H4", "C", "c4", "C#", "C44", "4C", "."}) {
    EXPECT_FALSE(ParseNoteName(bad).has_value()) << bad;
  }
  EXPECT_FLOAT_EQ(MidiToHz(69), 440.0f);
  EXPECT_NEAR(MidiToHz(60), 261.63f, 0.01f);
}

TEST(PitchTest, ChordDegrees) {
  const auto am = ParseChord("Am");
  ASSERT_TRUE(am.has_value());
  EXPECT_EQ(am->root, 9);
  EXPECT_EQ(am->Interval(3), 3);
  // A degree beyond the octave is the lower one plus twelve: the tenth of a minor chord is 3 + 12
  // = 15 semitones.
  EXPECT_EQ(am->Interval(10), 15);
  const auto bb7 = ParseChord("Bb7");
  ASSERT_TRUE(bb7.has_value());
  EXPECT_EQ(bb7->root, 10);
  EXPECT_FALSE(bb7->minor);
  EXPECT_EQ(bb7->Interval(3), 4);
  EXPECT_EQ(bb7->Interval(7), 10);
  // Roots are pitch classes from 0 to 11, so C flat wraps from -1 to 11.
  EXPECT_EQ(ParseChord("Cb")->root, 11);
  EXPECT_FALSE(ParseChord("Cmaj").has_value());
  EXPECT_FALSE(ParseChord("x").has_value());
}

TEST(ToneTest, StartsAndEndsAtSilenceAndKeepsItsPitch) {
  SampleBuffer buffer(0.5);
  AddTone(buffer, {.start = 0.1, .length = 0.2, .frequency = 441, .amplitude = 0.5f});
  const int first = buffer.FrameAt(0.1), last = buffer.FrameAt(0.3);
  EXPECT_EQ(buffer[first], 0.0f);
  EXPECT_EQ(buffer[last - 1], 0.0f);
  EXPECT_EQ(buffer[first - 1], 0.0f);
  EXPECT_EQ(buffer[last], 0.0f);
  // 441 Hz is 100 frames a period: count rising zero crossings over the held part.
  int crossings = 0;
  // The 0.2 s tone is 8820 frames. Leaving out 200 at the start and 1000 at the end keeps the
  // fades away and gives 7620 frames, or about 76 periods.
  for (int i = first + 200; i < last - 1000; ++i) {
    crossings += buffer[i - 1] < 0 && buffer[i] >= 0;
  }
  EXPECT_NEAR(crossings, (last - 1000 - first - 200) / 100.0, 1.0);
}

TEST(ToneTest, PulseWavesAreCentredOnZero) {
  for (const Waveform shape :
       {Waveform::kPulse, Waveform::kSquare, Waveform::kSaw, Waveform::kTriangle}) {
    SampleBuffer buffer(1.0);
    // A plain two-level pulse with this duty would average 0.5 * (0.125 - 0.875) = -0.375, far
    // outside the tolerance, so the renderer has to remove that offset.
    AddTone(buffer,
            {.length = 1.0, .frequency = 100, .shape = shape, .duty = 0.125f, .amplitude = 0.5f});
    double sum = 0;
    for (int i = 0; i < buffer.Frames(); ++i) {
      sum += buffer[i];
    }
    EXPECT_NEAR(sum / buffer.Frames(), 0.0, 0.005) << static_cast<int>(shape);
  }
}

TEST(SampleBufferTest, CrossfadeMakesContinuingNoiseLoopSeamlessly) {
  SampleBuffer buffer(1.2);
  AddNoiseBurst(buffer, {.length = 1.2,
                         .amplitude = 0.5f,
                         .envelope = {.attack = 0, .release = 0},
                         .filter = NoiseBurst::Filter::kLowpass,
                         .cutoff = 800,
                         .seed = 5});
  const int loop = buffer.FrameAt(1.0);
  // Measured before the crossfade, which changes the samples and cuts the buffer to the loop
  // length. The noise runs 0.2 s past the loop point, leaving enough for the 0.1 s fade.
  const float naiveJump = std::fabs(buffer[loop - 1] - buffer[0]);
  buffer.CrossfadeIntoLoop(loop, buffer.FrameAt(0.1), SampleBuffer::Crossfade::kEqualPower);
  ASSERT_EQ(buffer.Frames(), loop);
  float maxStep = 0;
  for (int i = 1; i < loop; ++i) {
    maxStep = std::max(maxStep, std::fabs(buffer[i] - buffer[i - 1]));
  }
  const float seam = std::fabs(buffer[0] - buffer[loop - 1]);
  // The seam passes when it is no larger than the biggest step between neighbours inside the loop.
  EXPECT_LE(seam, maxStep);
  EXPECT_LT(seam, naiveJump + 1e-6f);
}

TEST(SampleBufferTest, WrapTailAddsTheOverhangOntoTheStart) {
  SampleBuffer buffer(0.0);
  // Lengths are in seconds, so dividing by the sample rate asks for five frames.
  SampleBuffer five(5.0 / kClipSampleRate);
  for (int i = 0; i < 5; ++i) {
    five[i] = static_cast<float>(i + 1);  // 1 2 3 4 5
  }
  five.WrapTailIntoLoop(3);
  ASSERT_EQ(five.Frames(), 3);
  EXPECT_EQ(five[0], 1.0f + 4.0f);
  EXPECT_EQ(five[1], 2.0f + 5.0f);
  EXPECT_EQ(five[2], 3.0f);
}

TEST(ChipSongTest, LoopIsWholeBarsAndRingsAcrossTheSeam) {
  ChipSong song;
  song.bpm = 120;
  song.bars = 2;
  song.chords = "C G";
  // A note near the end is held across the seam (the first token holds it).
  song.melody = {.pattern = "- . . . . . . . | . . . . . . C5 -", .volume = 0.3f};
  const SampleBuffer buffer = RenderChipSong(song);
  EXPECT_EQ(buffer.Frames(), 4 * kClipSampleRate);  // 2 bars of 4 beats at 2 beats a second
  EXPECT_EQ(ChipSongFrames(song), buffer.Frames());
  // The held note's tail wraps onto the start instead of being cut off at the end.
  float startLevel = 0;
  for (int i = 0; i < 2000; ++i) {
    startLevel = std::max(startLevel, std::fabs(buffer[i]));
  }
  EXPECT_GT(startLevel, 0.1f);
  EXPECT_LT(std::fabs(buffer[0] - buffer[buffer.Frames() - 1]), 0.1f);
}

}  // namespace
}  // namespace sg::synth
