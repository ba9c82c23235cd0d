/*
 * Synthesizes blasts, shots and blows by stacking up to four kinds of layer: a snap of noise at
 * the start, a tone that falls in pitch for weight, a longer noise body, and a quiet tail or ring.
 * Size comes from the numbers: bigger sounds use lower tones, longer decays and longer buffers.
 * The noise layers use fixed seeds, different for each layer, so the clips repeat exactly without
 * their layers sharing the same noise. Buffer lengths are repeated in the clip table of
 * game_clips.cpp and have to match it.
 */
#include "common/sounds/game_clip_recipes.h"
#include "platform/audio/synth/recipe_kit.h"

namespace sg::clip_recipes {

namespace {

// A bright snap at the very start of a blast or shot.
void AddCrack(SampleBuffer& b, float cutoff, float amplitude, uint32_t seed) {
  // The highpass keeps the snap out of the low range, where the tone and the body of the blast
  // sit.
  AddNoiseBurst(b, {.length = 0.04,
                    .amplitude = amplitude,
                    .envelope = {.attack = 0.0002f, .decay = 0.01f, .release = 0.01f},
                    .filter = Filter::kHighpass,
                    .cutoff = cutoff,
                    .seed = seed});
}

}  // namespace

SampleBuffer Explosion() {
  SampleBuffer b(1.8);
  AddCrack(b, 2000, 0.7f, 91);
  // The main body closes from 3000 to 150 Hz as it fades, like a blast rolling away. At 1.75 s it
  // just fits the 1.8 s buffer.
  AddNoiseBurst(b, {.length = 1.75,
                    .amplitude = 1.0f,
                    .envelope = {.attack = 0.003f, .decay = 0.45f, .release = 0.3f},
                    .filter = Filter::kLowpass,
                    .cutoff = 3000,
                    .cutoffEnd = 150,
                    .seed = 92});
  AddTone(b, {.length = 0.6,
              .frequency = 90,
              .frequencyEnd = 30,
              .amplitude = 0.9f,
              .envelope = {.attack = 0.002f, .decay = 0.2f, .release = 0.1f}});
  // A rumble below 200 Hz with a slower decay than the body outlasts it, and the 9 Hz tremolo
  // keeps it uneven.
  AddNoiseBurst(b, {.length = 1.7,
                    .amplitude = 0.6f,
                    .envelope = {.attack = 0.01f,
                                 .decay = 0.6f,
                                 .release = 0.4f,
                                 .tremoloHz = 9,
                                 .tremoloDepth = 0.3f},
                    .filter = Filter::kLowpass,
                    .cutoff = 200,
                    .seed = 93});
  return Finished(std::move(b), 0.9f);
}

SampleBuffer Punch() {
  SampleBuffer b(0.25);
  // Most of the blow is this low drop; the noise after it is only 0.05 s of contact.
  AddTone(b, {.length = 0.2,
              .frequency = 150,
              .frequencyEnd = 55,
              .amplitude = 1.0f,
              .envelope = {.attack = 0.0005f, .decay = 0.05f, .release = 0.03f}});
  AddNoiseBurst(b, {.length = 0.05,
                    .amplitude = 0.7f,
                    .envelope = {.attack = 0.0003f, .decay = 0.012f, .release = 0.01f},
                    .filter = Filter::kBandpass,
                    .cutoff = 1800,
                    .seed = 94});
  return Finished(std::move(b), 0.85f);
}

SampleBuffer Hit() {
  SampleBuffer b(0.16);
  // Starts higher than Punch, 260 against 150 Hz, and is shorter, so it sounds like a lighter
  // knock.
  AddTone(b, {.length = 0.13,
              .frequency = 260,
              .frequencyEnd = 120,
              .amplitude = 0.8f,
              .envelope = {.attack = 0.0005f, .decay = 0.03f, .release = 0.02f}});
  AddNoiseBurst(b, {.length = 0.03,
                    .amplitude = 0.6f,
                    .envelope = {.attack = 0.0002f, .decay = 0.008f, .release = 0.008f},
                    .filter = Filter::kHighpass,
                    .cutoff = 2500,
                    .seed = 95});
  return Finished(std::move(b), 0.75f);
}

SampleBuffer CannonShot() {
  SampleBuffer b(1.4);
  // Bandpassed around 2500 Hz where AddCrack uses a highpass, so this snap has less of the very
  // top.
  AddNoiseBurst(b, {.length = 0.04,
                    .amplitude = 1.0f,
                    .envelope = {.attack = 0.0002f, .decay = 0.01f, .release = 0.01f},
                    .filter = Filter::kBandpass,
                    .cutoff = 2500,
                    .seed = 96});
  // The lowest and longest tone among these clips, 70 down to 28 Hz over 0.9 s, gives the cannon
  // its weight.
  AddTone(b, {.length = 0.9,
              .frequency = 70,
              .frequencyEnd = 28,
              .amplitude = 1.0f,
              .envelope = {.attack = 0.002f, .decay = 0.25f, .release = 0.15f}});
  AddNoiseBurst(b, {.length = 1.35,
                    .amplitude = 0.8f,
                    .envelope = {.attack = 0.002f, .decay = 0.35f, .release = 0.3f},
                    .filter = Filter::kLowpass,
                    .cutoff = 1800,
                    .cutoffEnd = 120,
                    .seed = 97});
  return Finished(std::move(b), 0.9f);
}

// Shorter and higher than the cannon, with the ring of a steel barrel.
SampleBuffer TankShot() {
  SampleBuffer b(0.9);
  AddCrack(b, 1800, 0.9f, 98);
  AddTone(b, {.length = 0.5,
              .frequency = 110,
              .frequencyEnd = 45,
              .amplitude = 0.9f,
              .envelope = {.attack = 0.001f, .decay = 0.12f, .release = 0.08f}});
  // The body closes to 200 Hz with about half the cannon's decay, 0.18 against 0.35 s, so the shot
  // is over sooner.
  AddNoiseBurst(b, {.length = 0.85,
                    .amplitude = 0.8f,
                    .envelope = {.attack = 0.002f, .decay = 0.18f, .release = 0.2f},
                    .filter = Filter::kLowpass,
                    .cutoff = 2500,
                    .cutoffEnd = 200,
                    .seed = 99});
  // The two pitches are about 1.52 apart, not a whole multiple, so they are heard as metal and not
  // as one note. At 0.06 they stay far below the 0.9 of the main tone.
  for (const float ring : {1230.0f, 1870.0f}) {
    AddTone(b, {.length = 0.5,
                .frequency = ring,
                .amplitude = 0.06f,
                .envelope = {.attack = 0.001f, .decay = 0.12f, .release = 0.1f}});
  }
  return Finished(std::move(b), 0.85f);
}

SampleBuffer GunShot() {
  SampleBuffer b(0.4);
  AddCrack(b, 1500, 1.0f, 101);
  // A narrow sweep from 900 to 300 Hz keeps the shot in the middle range, with less depth than the
  // cannon or the tank.
  AddNoiseBurst(b, {.length = 0.3,
                    .amplitude = 0.8f,
                    .envelope = {.attack = 0.0005f, .decay = 0.06f, .release = 0.05f},
                    .filter = Filter::kBandpass,
                    .cutoff = 900,
                    .cutoffEnd = 300,
                    .seed = 102});
  AddTone(b, {.length = 0.1,
              .frequency = 180,
              .frequencyEnd = 70,
              .amplitude = 0.5f,
              .envelope = {.attack = 0.0005f, .decay = 0.025f, .release = 0.02f}});
  // A soft, dull tail decays more slowly than the shot itself and fills the buffer to 0.38 of its
  // 0.4 s, so the end is not abrupt.
  AddNoiseBurst(b, {.length = 0.38,
                    .amplitude = 0.25f,
                    .envelope = {.attack = 0.002f, .decay = 0.1f, .release = 0.08f},
                    .filter = Filter::kLowpass,
                    .cutoff = 600,
                    .seed = 103});
  return Finished(std::move(b), 0.85f);
}

}  // namespace sg::clip_recipes
