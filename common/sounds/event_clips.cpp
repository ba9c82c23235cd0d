/*
 * Synthesizes the short sounds of match events and character moves from tones and filtered noise.
 * Each recipe sizes a buffer in seconds, layers sounds into it at fixed or pseudo-random times,
 * filters the mix where it needs softening, and hands the buffer to a finishing call. The random
 * numbers come from fixed seeds, so a recipe repeats exactly. The length of each one-shot's buffer
 * is also written in the clip table of game_clips.cpp, and the two have to be changed together.
 */
#include <cstdint>

#include "common/sounds/game_clip_recipes.h"
#include "platform/audio/synth/noise.h"
#include "platform/audio/synth/pitch.h"
#include "platform/audio/synth/recipe_kit.h"

namespace sg::clip_recipes {

namespace {

// The parse result is dereferenced as it is, so the name has to be one that ParseNoteName accepts;
// the callers here pass literals.
float Note(const char* name) {
  return synth::MidiToHz(static_cast<float>(*synth::ParseNoteName(name)));
}

// A low sine that drops in pitch over a puff of dull noise: a body meeting the ground.
void AddThud(SampleBuffer& b, double at, float from, float to, double length, float amplitude,
             uint32_t seed) {
  // The fade scales with the length, so short and long thuds keep the same character: at 0.2 s the
  // decay is 0.06 s.
  AddTone(b, {.start = at,
              .length = length,
              .frequency = from,
              .frequencyEnd = to,
              .amplitude = amplitude,
              .envelope = {
                  .attack = 0.001f, .decay = static_cast<float>(length) * 0.3f, .release = 0.02f}});
  // The noise lasts half as long and is under half as loud as the tone, so it colours the impact
  // and leaves the low drop to carry on alone. For a length of 0.2 and an amplitude of 0.9 it gets
  // 0.1 s and 0.405.
  AddNoiseBurst(b, {.start = at,
                    .length = length * 0.5,
                    .amplitude = amplitude * 0.45f,
                    .envelope = {.attack = 0.0005f,
                                 .decay = static_cast<float>(length) * 0.12f,
                                 .release = 0.01f},
                    .filter = Filter::kLowpass,
                    .cutoff = 900,
                    .seed = seed});
}

}  // namespace

// A rising major arpeggio into a held, shimmering chord.
SampleBuffer WinJingle() {
  SampleBuffer b(1.7);
  const char* run[] = {"C5", "E5", "G5", "C6"};
  for (int i = 0; i < 4; ++i) {
    // Notes start 0.11 s apart but last 0.14 s, so each overlaps the next by 0.03 s and the run
    // sounds connected.
    AddTone(b, {.start = 0.11 * i,
                .length = 0.14,
                .frequency = Note(run[i]),
                .shape = Waveform::kPulse,
                .duty = 0.25f,
                .amplitude = 0.22f,
                .envelope = {.attack = 0.003f, .decay = 0.2f, .release = 0.02f}});
  }
  const char* chord[] = {"G5", "C6", "E6"};
  for (const char* note : chord) {
    // 0.44 is 4 * 0.11, the beat after the fourth note, so the chord lands in time with the run.
    // It ends at 1.64 s, inside the 1.7 s buffer; a later start or longer note needs a longer
    // buffer.
    AddTone(b, {.start = 0.44,
                .length = 1.2,
                .frequency = Note(note),
                .shape = Waveform::kPulse,
                .duty = 0.5f,
                .amplitude = 0.13f,
                .envelope = {.attack = 0.005f, .decay = 0.6f, .release = 0.3f},
                .vibratoHz = 6,
                .vibratoSemitones = 0.12f});
  }
  // A triangle bass starts together with the chord and stops 0.1 s before it.
  AddTone(b, {.start = 0.44,
              .length = 1.1,
              .frequency = Note("C4"),
              .shape = Waveform::kTriangle,
              .amplitude = 0.35f,
              .envelope = {.attack = 0.005f, .decay = 0.5f, .release = 0.3f}});
  // Filtering comes after the last tone so that it covers the whole mix and takes the edge off the
  // pulse waves.
  b.Lowpass(7000);
  return Finished(std::move(b), 0.7f);
}

// Three sagging steps down and a long wobbling low note.
SampleBuffer LoseSting() {
  SampleBuffer b(1.85);
  const char* steps[] = {"G4", "F#4", "F4"};
  for (int i = 0; i < 3; ++i) {
    // Steps are 0.32 s apart and 0.3 s long, which leaves a 0.02 s gap that separates them, unlike
    // the overlapping run of WinJingle.
    AddTone(b, {.start = 0.32 * i,
                .length = 0.3,
                .frequency = Note(steps[i]),
                .shape = Waveform::kSaw,
                .amplitude = 0.3f,
                .envelope = {.attack = 0.02f, .release = 0.06f}});
  }
  // The last note falls on the next step, 3 * 0.32 = 0.96 s, and slides down a semitone while the
  // vibrato wobbles it. It ends at 1.81 s of 1.85.
  AddTone(b, {.start = 0.96,
              .length = 0.85,
              .frequency = Note("E4"),
              .frequencyEnd = Note("D#4"),
              .shape = Waveform::kSaw,
              .amplitude = 0.3f,
              .envelope = {.attack = 0.02f, .decay = 0.8f, .release = 0.25f},
              .vibratoHz = 5,
              .vibratoSemitones = 0.35f});
  b.Lowpass(1600, 1.2f);
  return Finished(std::move(b), 0.6f);
}

// A pop followed by a sprinkle of paper crackles.
SampleBuffer ConfettiPop() {
  SampleBuffer b(0.5);
  AddNoiseBurst(b, {.length = 0.03,
                    .amplitude = 1.0f,
                    .envelope = {.attack = 0.0003f, .decay = 0.008f, .release = 0.005f},
                    .filter = Filter::kLowpass,
                    .cutoff = 3000,
                    .seed = 21});
  // A tone falling from 180 to 60 Hz gives the pop some body under its 0.03 s of noise.
  AddTone(b, {.length = 0.09,
              .frequency = 180,
              .frequencyEnd = 60,
              .amplitude = 0.6f,
              .envelope = {.attack = 0.0005f, .decay = 0.03f, .release = 0.01f}});
  synth::Noise random(22);
  for (int i = 0; i < 28; ++i) {
    // The time is kept in a variable because the loudness below depends on it. Moving this draw
    // after the cutoff's would change the order in which random numbers are used, and with it the
    // sound.
    const double at = random.Range(0.03f, 0.45f);
    // Later crackles are quieter: about 0.33 at 0.03 s, down to about 0.11 at 0.45 s. The factor
    // reaches zero at 0.67 s, so the range of start times has to stay below that.
    AddNoiseBurst(b, {.start = at,
                      .length = 0.005,
                      .amplitude = 0.35f * (1.0f - static_cast<float>(at) * 1.5f),
                      .envelope = {.attack = 0.0002f, .release = 0.002f},
                      .filter = Filter::kHighpass,
                      .cutoff = random.Range(3000, 7000),
                      .seed = 100u + static_cast<uint32_t>(i)});
  }
  return Finished(std::move(b), 0.7f);
}

// A quick climbing arpeggio over three octaves.
SampleBuffer PowerUp() {
  SampleBuffer b(0.7);
  const int major[] = {0, 4, 7};
  for (int i = 0; i < 12; ++i) {
    // The integer division picks the octave and the remainder picks the note of the major chord.
    // For i = 4 that is 60 + 12 * 1 + 4 = 76; the last note, i = 11, is 60 + 36 + 7 = 103.
    const float midi = 60.0f + 12.0f * (i / 3) + major[i % 3];
    AddTone(b, {.start = 0.045 * i,
                .length = 0.09,
                .frequency = synth::MidiToHz(midi),
                .shape = Waveform::kPulse,
                .duty = 0.25f,
                .amplitude = 0.25f,
                .envelope = {.attack = 0.002f, .decay = 0.06f, .release = 0.02f}});
  }
  b.Lowpass(7000);
  return Finished(std::move(b), 0.6f);
}

SampleBuffer Jump() {
  SampleBuffer b(0.28);
  // The rising pitch, 320 to 780 Hz, is what suggests upward motion; the landing sounds below fall
  // instead.
  AddTone(b, {.length = 0.26,
              .frequency = 320,
              .frequencyEnd = 780,
              .shape = Waveform::kPulse,
              .duty = 0.25f,
              .amplitude = 0.3f,
              .envelope = {.attack = 0.003f, .decay = 0.12f, .release = 0.04f}});
  b.Lowpass(5000);
  return Finished(std::move(b), 0.55f);
}

SampleBuffer LandSoft() {
  SampleBuffer b(0.22);
  // The three landings share one thud and differ in pitch, length and loudness. This is the middle
  // one.
  AddThud(b, 0, 110, 50, 0.2, 0.9f, 31);
  return Finished(std::move(b), 0.65f);
}

SampleBuffer LandHeavy() {
  SampleBuffer b(0.4);
  AddThud(b, 0, 85, 35, 0.36, 1.0f, 32);
  // A brief band of higher noise, starting 0.015 s after the thud, adds grit that the lighter
  // landings do not have.
  AddNoiseBurst(b, {.start = 0.015,
                    .length = 0.1,
                    .amplitude = 0.15f,
                    .envelope = {.attack = 0.001f, .decay = 0.03f, .release = 0.02f},
                    .filter = Filter::kBandpass,
                    .cutoff = 2200,
                    .resonance = 1.5f,
                    .seed = 33});
  return Finished(std::move(b), 0.8f);
}

SampleBuffer LandLight() {
  SampleBuffer b(0.12);
  // Higher and shorter than the other two, so it reads as a small weight.
  AddThud(b, 0, 190, 90, 0.11, 0.7f, 34);
  return Finished(std::move(b), 0.55f);
}

// A slap on water, falling spray and a few rising bubbles.
SampleBuffer Splash() {
  SampleBuffer b(1.0);
  AddNoiseBurst(b, {.length = 0.05,
                    .amplitude = 0.6f,
                    .envelope = {.attack = 0.0005f, .decay = 0.015f, .release = 0.01f},
                    .filter = Filter::kBandpass,
                    .cutoff = 1500,
                    .seed = 41});
  // The cutoff sweeps from 6000 down to 500 Hz, so the spray starts bright and turns dull as it
  // falls.
  AddNoiseBurst(b, {.start = 0.005,
                    .length = 0.95,
                    .amplitude = 1.0f,
                    .envelope = {.attack = 0.008f, .decay = 0.25f, .release = 0.15f},
                    .filter = Filter::kLowpass,
                    .cutoff = 6000,
                    .cutoffEnd = 500,
                    .seed = 42});
  synth::Noise random(43);
  for (int i = 0; i < 10; ++i) {
    const double at = random.Range(0.1f, 0.8f);
    const float from = random.Range(500, 1200);
    // Each bubble rises to 1.7 times its starting pitch, for example 500 to 850 Hz. The latest can
    // start at 0.8 s and last 0.05 s, which still fits the 1.0 s buffer.
    AddTone(b, {.start = at,
                .length = random.Range(0.03f, 0.05f),
                .frequency = from,
                .frequencyEnd = from * 1.7f,
                .amplitude = 0.12f,
                .envelope = {.attack = 0.002f, .decay = 0.015f, .release = 0.008f}});
  }
  return Finished(std::move(b), 0.7f);
}

// A referee's whistle: a high tone trilled by the rattling pea, with a little breath.
SampleBuffer Whistle() {
  SampleBuffer b(0.75);
  // Tremolo and vibrato both run at 28 Hz, so loudness and pitch flutter at the same rate, as one
  // rattle. Change them together.
  AddTone(b,
          {.length = 0.72,
           .frequency = 2900,
           .amplitude = 0.5f,
           .envelope = {.attack = 0.02f, .release = 0.08f, .tremoloHz = 28, .tremoloDepth = 0.4f},
           .vibratoHz = 28,
           .vibratoSemitones = 0.6f});
  AddNoiseBurst(b, {.length = 0.72,
                    .amplitude = 0.08f,
                    .envelope = {.attack = 0.02f, .release = 0.08f},
                    .filter = Filter::kBandpass,
                    .cutoff = 3000,
                    .resonance = 1.5f,
                    .seed = 51});
  return Finished(std::move(b), 0.6f);
}

// A bell: a G6 with the inharmonic partials that make metal ring.
SampleBuffer LapDing() {
  SampleBuffer b(0.9);
  const float base = Note("G6");
  // Each row holds a frequency ratio to the base, an amplitude and a decay in seconds. Higher
  // partials are quieter and die sooner, so the strike is bright and the base note is left
  // ringing.
  const float partials[][3] = {
      {1.0f, 0.5f, 0.35f}, {2.0f, 0.2f, 0.25f}, {2.76f, 0.12f, 0.15f}, {5.4f, 0.05f, 0.08f}};
  for (const auto& p : partials) {
    AddTone(b, {.length = 0.88,
                .frequency = base * p[0],
                .amplitude = p[1],
                .envelope = {.attack = 0.001f, .decay = p[2], .release = 0.1f}});
  }
  return Finished(std::move(b), 0.65f);
}

// A burning fuse, looped: steady hiss with sputtering crackles.
SampleBuffer BombFuse() {
  constexpr double kLoop = 1.5;
  constexpr double kExtra = 0.2;
  SampleBuffer b(kLoop + kExtra);
  // The hiss fills the loop and its extra 0.2 s with no attack or release, since a fade at either
  // end would be heard as a dip on every repeat.
  AddNoiseBurst(b, {.length = kLoop + kExtra,
                    .amplitude = 0.3f,
                    .envelope = {.attack = 0, .release = 0, .tremoloHz = 13, .tremoloDepth = 0.3f},
                    .filter = Filter::kHighpass,
                    .cutoff = 3500,
                    .seed = 61});
  synth::Noise random(62);
  for (int i = 0; i < 100; ++i) {
    // The 0.01 s margin keeps the last crackle whole: it starts by 1.69 s and lasts 0.006 s in a
    // 1.7 s buffer.
    AddNoiseBurst(b, {.start = random.Range(0, static_cast<float>(kLoop + kExtra) - 0.01f),
                      .length = 0.006,
                      .amplitude = random.Range(0.2f, 0.6f),
                      .envelope = {.attack = 0.0003f, .decay = 0.002f, .release = 0.002f},
                      .filter = Filter::kBandpass,
                      .cutoff = random.Range(2500, 6000),
                      .seed = 200u + static_cast<uint32_t>(i)});
  }
  return FinishedLoop(std::move(b), kLoop, kExtra, 0.5f);
}

}  // namespace sg::clip_recipes
