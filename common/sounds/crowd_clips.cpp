#include <cstdint>

#include "common/sounds/game_clip_recipes.h"
#include "platform/audio/synth/noise.h"
#include "platform/audio/synth/recipe_kit.h"

namespace sg::clip_recipes {

namespace {

// Crowd noise is banded below 3 kHz, so half the usual rate loses nothing and halves the cost
// of its many noise layers.
constexpr int kCrowdSampleRate = kClipSampleRate / 2;

// Many voices at once: bands of noise at vowel-like resonances, each swelling at its own pace,
// a few pitched "whoo"s, and scattered claps. `shape` is the envelope of the whole crowd.
void AddCrowd(SampleBuffer& b, double length, const Envelope& shape, int claps, uint32_t seed) {
  synth::Noise random(seed);
  for (int i = 0; i < 5; ++i) {
    Envelope layer = shape;
    layer.tremoloHz = random.Range(4, 11);
    layer.tremoloDepth = random.Range(0.3f, 0.6f);
    AddNoiseBurst(b, {.length = length,
                      .amplitude = random.Range(0.25f, 0.4f),
                      .envelope = layer,
                      .filter = Filter::kBandpass,
                      .cutoff = random.Range(450, 2600),
                      .resonance = random.Range(2, 4),
                      .seed = seed + 10u + static_cast<uint32_t>(i)});
  }
  for (int i = 0; i < 4; ++i) {
    const double at = random.Range(0.05f, static_cast<float>(length) * 0.5f);
    const float from = random.Range(380, 620);
    AddTone(b, {.start = at,
                .length = random.Range(0.5f, 0.9f),
                .frequency = from,
                .frequencyEnd = from * random.Range(1.2f, 1.5f),
                .shape = Waveform::kTriangle,
                .amplitude = 0.04f,
                .envelope = {.attack = 0.08f, .release = 0.3f},
                .vibratoHz = random.Range(5, 7),
                .vibratoSemitones = 0.4f});
  }
  for (int i = 0; i < claps; ++i) {
    AddNoiseBurst(b, {.start = random.Range(0, static_cast<float>(length) - 0.03f),
                      .length = 0.025,
                      .amplitude = random.Range(0.15f, 0.35f),
                      .envelope = {.attack = 0.0005f, .decay = 0.006f, .release = 0.005f},
                      .filter = Filter::kBandpass,
                      .cutoff = random.Range(1000, 2200),
                      .resonance = 1.2f,
                      .seed = seed + 100u + static_cast<uint32_t>(i)});
  }
}

}  // namespace

SampleBuffer Cheer() {
  constexpr double kLength = 2.6;
  SampleBuffer b(kLength, kCrowdSampleRate);
  AddCrowd(b, kLength, {.attack = 0.25f, .decay = 1.6f, .release = 1.0f}, 45, 71);
  return Finished(std::move(b), 0.7f);
}

SampleBuffer CrowdLoop() {
  constexpr double kLoop = 3.0;
  constexpr double kExtra = 0.5;
  SampleBuffer b(kLoop + kExtra, kCrowdSampleRate);
  AddCrowd(b, kLoop + kExtra, {.attack = 0, .release = 0}, 30, 81);
  return FinishedLoop(std::move(b), kLoop, kExtra, 0.5f);
}

}  // namespace sg::clip_recipes
