/*
 * Synthesises the vehicle sounds from tones and filtered noise. Each recipe sizes a buffer in
 * seconds, adds its layers to it, filters the mix where the raw waveforms would be too bright, and
 * moves it into a finishing helper. The one-shots end in Finished. The two sustained sounds render
 * a little past their loop length and end in FinishedLoop, which takes both the length and the
 * surplus.
 */
#include "common/sounds/game_clip_recipes.h"
#include "platform/audio/synth/recipe_kit.h"

namespace sg::clip_recipes {

namespace {

// Adds one tone per pitch, all with the same start, length and envelope, so a chord sounds like a
// single horn. The amplitude is per pitch and is not divided by their number: two pitches can sum
// to 0.6, three to 0.9. The caller keeps `at` plus `length` inside the buffer.
void AddHonk(SampleBuffer& b, double at, double length, std::initializer_list<float> pitches,
             Waveform shape) {
  for (const float hz : pitches) {
    AddTone(b, {.start = at,
                .length = length,
                .frequency = hz,
                .shape = shape,
                .duty = 0.5f,
                .amplitude = 0.3f,
                .envelope = {.attack = 0.012f, .release = 0.05f},
                .vibratoHz = 7,
                .vibratoSemitones = 0.05f});
  }
}

}  // namespace

// A one-second engine drone meant to be looped and pitched from idle (about 0.7) to a whine
// (about 3). Every periodic part repeats a whole number of times per second, so the loop point
// only has to hide the noise.
SampleBuffer CarEngine() {
  // The 60 Hz saw, 30 Hz pulse and 10 Hz tremolo make 60, 30 and 10 full cycles in this second. A
  // loop of 0.75 s would cut the pulse at 22.5 cycles, so change the length and the frequencies
  // together.
  constexpr double kLoop = 1.0;
  constexpr double kExtra = 0.15;
  SampleBuffer b(kLoop + kExtra);
  // No attack or release: a fade at either end would come back as a dip on every pass of the loop.
  const Envelope steady{.attack = 0, .release = 0, .tremoloHz = 10, .tremoloDepth = 0.15f};
  AddTone(b, {.length = kLoop + kExtra,
              .frequency = 60,
              .shape = Waveform::kSaw,
              .amplitude = 0.5f,
              .envelope = steady});
  AddTone(b, {.length = kLoop + kExtra,
              .frequency = 30,
              .shape = Waveform::kPulse,
              .duty = 0.3f,
              .amplitude = 0.3f,
              .envelope = steady});
  AddNoiseBurst(b, {.length = kLoop + kExtra,
                    .amplitude = 0.25f,
                    .envelope = {.attack = 0, .release = 0},
                    .filter = Filter::kLowpass,
                    .cutoff = 500,
                    .seed = 111});
  // Filtered before the loop is made, so the surplus has the same tone colour as the start it is
  // blended with.
  b.Lowpass(750, 1.2f);
  // The tones are in phase across the join, so linear weights keep their level: halfway, 0.5 + 0.5
  // = 1. Equal-power weights would add up to about 1.41 and swell there.
  return FinishedLoop(std::move(b), kLoop, kExtra, 0.7f, Crossfade::kLinear);
}

// Two-tone car horn.
SampleBuffer CarHorn1() {
  SampleBuffer b(0.6);
  // The second pitch is about 1.26 times the first, a major third.
  AddHonk(b, 0, 0.58, {392.0f, 493.9f}, Waveform::kPulse);
  b.Lowpass(2500);
  return Finished(std::move(b), 0.7f);
}

// A small car's double beep.
SampleBuffer CarHorn2() {
  SampleBuffer b(0.45);
  AddHonk(b, 0, 0.16, {560.0f, 700.0f}, Waveform::kSquare);
  // Starts 0.08 s after the first beep ends and stops at 0.44 s, just inside the 0.45 s buffer.
  AddHonk(b, 0.24, 0.2, {560.0f, 700.0f}, Waveform::kSquare);
  b.Lowpass(3000);
  return Finished(std::move(b), 0.7f);
}

// A deep truck horn chord.
SampleBuffer CarHorn3() {
  SampleBuffer b(1.0);
  // The pitches stand at about 1 : 1.26 : 1.5, a major triad.
  AddHonk(b, 0, 0.98, {185.0f, 233.1f, 277.2f}, Waveform::kSaw);
  b.Lowpass(1500, 1.1f);
  return Finished(std::move(b), 0.7f);
}

// Tyre squeal, looped for as long as a car slides: two close tones that beat against each other
// over narrow bands of noise.
SampleBuffer Skid() {
  // Unlike the engine's, the tremolo does not come round whole within the loop (7 Hz for 1.2 s is
  // 8.4 cycles), so the overlap has more than noise to blend.
  constexpr double kLoop = 1.2;
  constexpr double kExtra = 0.15;
  SampleBuffer b(kLoop + kExtra);
  const Envelope steady{.attack = 0, .release = 0, .tremoloHz = 7, .tremoloDepth = 0.3f};
  // 50 Hz apart, so the pair beats about 50 times a second, which is heard as roughness.
  for (const float hz : {1480.0f, 1530.0f}) {
    AddTone(b, {.length = kLoop + kExtra,
                .frequency = hz,
                .amplitude = 0.2f,
                .envelope = steady,
                .vibratoHz = 3,
                .vibratoSemitones = 0.3f});
  }
  // Shares the tones' envelope, so this band pulses with them, while the higher band below stays
  // level and fills the dips.
  AddNoiseBurst(b, {.length = kLoop + kExtra,
                    .amplitude = 0.6f,
                    .envelope = steady,
                    .filter = Filter::kBandpass,
                    .cutoff = 1800,
                    .resonance = 6,
                    .seed = 121});
  AddNoiseBurst(b, {.length = kLoop + kExtra,
                    .amplitude = 0.3f,
                    .envelope = {.attack = 0, .release = 0},
                    .filter = Filter::kBandpass,
                    .cutoff = 3500,
                    .resonance = 3,
                    .seed = 122});
  return FinishedLoop(std::move(b), kLoop, kExtra, 0.55f);
}

// Two different knocks for cars touching, so repeated bumps do not sound identical.
SampleBuffer WheelBump1() {
  SampleBuffer b(0.22);
  // The falling pitch makes the thud; the noise bursts add the contact.
  AddTone(b, {.length = 0.15,
              .frequency = 140,
              .frequencyEnd = 60,
              .amplitude = 0.9f,
              .envelope = {.attack = 0.0005f, .decay = 0.04f, .release = 0.02f}});
  AddNoiseBurst(b, {.length = 0.08,
                    .amplitude = 0.5f,
                    .envelope = {.attack = 0.0003f, .decay = 0.02f, .release = 0.01f},
                    .filter = Filter::kBandpass,
                    .cutoff = 700,
                    .seed = 131});
  // Comes 20 ms after the knock, as a light rattle behind it.
  AddNoiseBurst(b, {.start = 0.02,
                    .length = 0.05,
                    .amplitude = 0.2f,
                    .envelope = {.attack = 0.0005f, .decay = 0.01f, .release = 0.01f},
                    .filter = Filter::kHighpass,
                    .cutoff = 3000,
                    .seed = 132});
  return Finished(std::move(b), 0.7f);
}

// Told apart from the first by a second thud 90 ms later and a short 620 Hz ring. The later thud
// ends at 0.23 s, within the 0.3 s buffer.
SampleBuffer WheelBump2() {
  SampleBuffer b(0.3);
  for (const double at : {0.0, 0.09}) {
    AddTone(b, {.start = at,
                .length = 0.14,
                .frequency = 110,
                .frequencyEnd = 50,
                .amplitude = 0.8f,
                .envelope = {.attack = 0.0005f, .decay = 0.035f, .release = 0.02f}});
  }
  AddTone(b, {.length = 0.12,
              .frequency = 620,
              .shape = Waveform::kTriangle,
              .amplitude = 0.2f,
              .envelope = {.attack = 0.0005f, .decay = 0.03f, .release = 0.02f}});
  AddNoiseBurst(b, {.length = 0.06,
                    .amplitude = 0.4f,
                    .envelope = {.attack = 0.0003f, .decay = 0.015f, .release = 0.01f},
                    .filter = Filter::kBandpass,
                    .cutoff = 900,
                    .seed = 133});
  return Finished(std::move(b), 0.7f);
}

}  // namespace sg::clip_recipes
