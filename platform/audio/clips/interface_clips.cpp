/*
 * Synthesizes the interface sounds by layering tones and noise bursts into a fresh buffer, with no
 * recorded samples and no state shared between calls. A recipe sizes its buffer, adds its layers,
 * may then filter the whole mix, and passes it through Finished; the looping CaseScroll ends with
 * Normalize instead. Each layer's start plus length stays within the buffer's length, so
 * lengthening a layer can mean enlarging the buffer too. Noise seeds are fixed or derived from a
 * loop index, which keeps the output repeatable.
 */
#include "platform/audio/clips/clip_recipes.h"
#include "platform/audio/synth/recipe_kit.h"

namespace sg::clip_recipes {

SampleBuffer ButtonClick() {
  SampleBuffer b(0.05);
  AddTone(b, {.length = 0.045,
              .frequency = 1700,
              .frequencyEnd = 1250,
              .amplitude = 0.6f,
              .envelope = {.attack = 0.0005f, .decay = 0.012f}});
  // The noise lasts 0.006 against the tone's 0.045, so it only sharpens the onset while the
  // falling tone carries the pitch.
  AddNoiseBurst(b, {.length = 0.006,
                    .amplitude = 0.25f,
                    .envelope = {.attack = 0.0002f, .decay = 0.002f, .release = 0.002f},
                    .filter = Filter::kHighpass,
                    .cutoff = 4000,
                    .seed = 11});
  return Finished(std::move(b), 0.7f);
}

// Built like ButtonClick but lower and duller: the tone falls from 900 to 520 and the noise cutoff
// drops from 4000 to 3000.
SampleBuffer BackClick() {
  SampleBuffer b(0.075);
  AddTone(b, {.length = 0.07,
              .frequency = 900,
              .frequencyEnd = 520,
              .shape = Waveform::kTriangle,
              .amplitude = 0.6f,
              .envelope = {.attack = 0.0008f, .decay = 0.02f}});
  AddNoiseBurst(b, {.length = 0.006,
                    .amplitude = 0.2f,
                    .envelope = {.attack = 0.0002f, .decay = 0.002f, .release = 0.002f},
                    .filter = Filter::kHighpass,
                    .cutoff = 3000,
                    .seed = 12});
  return Finished(std::move(b), 0.65f);
}

// A soft swell of air rising in brightness, for panels sliding open.
SampleBuffer PanelOpen() {
  SampleBuffer b(0.36);
  // The cutoff's climb from 450 to 2600 is what brightens the air; the long attack and release
  // make it swell instead of strike.
  AddNoiseBurst(b, {.length = 0.36,
                    .amplitude = 0.8f,
                    .envelope = {.attack = 0.14f, .release = 0.2f},
                    .filter = Filter::kBandpass,
                    .cutoff = 450,
                    .cutoffEnd = 2600,
                    .resonance = 1.3f,
                    .seed = 13});
  // At 0.06 against the noise's 0.8, this tone stays beneath the air and only hints at a rising
  // pitch.
  AddTone(b, {.length = 0.3,
              .frequency = 300,
              .frequencyEnd = 620,
              .amplitude = 0.06f,
              .envelope = {.attack = 0.1f, .release = 0.15f}});
  return Finished(std::move(b), 0.6f);
}

// Two falling square notes behind a latch click: something shut.
SampleBuffer Lock() {
  SampleBuffer b(0.3);
  AddNoiseBurst(b, {.length = 0.012,
                    .amplitude = 0.5f,
                    .envelope = {.attack = 0.0003f, .decay = 0.003f, .release = 0.004f},
                    .filter = Filter::kHighpass,
                    .cutoff = 2500,
                    .seed = 14});
  AddTone(b, {.start = 0.01,
              .length = 0.07,
              .frequency = 620,
              .shape = Waveform::kSquare,
              .amplitude = 0.25f,
              .envelope = {.attack = 0.002f, .decay = 0.05f}});
  // The first note ends at 0.01 + 0.07 = 0.08, so this one enters after a gap of 0.01 and ends at
  // 0.29, inside the 0.3 buffer.
  AddTone(b, {.start = 0.09,
              .length = 0.2,
              .frequency = 415,
              .shape = Waveform::kSquare,
              .amplitude = 0.25f,
              .envelope = {.attack = 0.002f, .decay = 0.07f, .release = 0.03f}});
  // Filtering comes after all the layers because it works on the mix: it dulls the square waves'
  // overtones and also the latch noise above 3500. A layer added below this line would stay
  // unfiltered.
  b.Lowpass(3500);
  return Finished(std::move(b), 0.6f);
}

// A rising two-note bell: something opened up.
SampleBuffer Unlock() {
  SampleBuffer b(0.7);
  const float notes[] = {1046.5f, 1568.0f};
  for (int i = 0; i < 2; ++i) {
    const double at = 0.09 * i;
    // Subtracting the start makes both notes end together at 0.6: the first lasts 0.6, the second
    // 0.51.
    AddTone(b, {.start = at,
                .length = 0.6 - at,
                .frequency = notes[i],
                .amplitude = 0.45f,
                .envelope = {.attack = 0.002f, .decay = 0.16f, .release = 0.05f}});
    // A partial at 2.76 times the note is not a whole-number harmonic, which gives the metallic
    // bell colour. Its decay of 0.05 against 0.16 lets the strike fade into a purer tone.
    AddTone(b, {.start = at,
                .length = 0.3,
                .frequency = notes[i] * 2.76f,
                .amplitude = 0.1f,
                .envelope = {.attack = 0.001f, .decay = 0.05f, .release = 0.05f}});
  }
  return Finished(std::move(b), 0.65f);
}

SampleBuffer Coin() {
  SampleBuffer b(0.45);
  AddTone(b, {.length = 0.07,
              .frequency = 987.8f,
              .shape = Waveform::kSquare,
              .amplitude = 0.35f,
              .envelope = {.attack = 0.001f, .release = 0.004f}});
  // Starts exactly where the first note ends and finishes at 0.07 + 0.38 = 0.45, the buffer's full
  // length, so these times must change together.
  AddTone(b, {.start = 0.07,
              .length = 0.38,
              .frequency = 1318.5f,
              .shape = Waveform::kSquare,
              .amplitude = 0.35f,
              .envelope = {.attack = 0.001f, .decay = 0.12f, .release = 0.05f}});
  b.Lowpass(6000);
  return Finished(std::move(b), 0.6f);
}

SampleBuffer CountdownReady() {
  SampleBuffer b(0.25);
  AddTone(b, {.length = 0.22,
              .frequency = 660,
              .amplitude = 0.5f,
              .envelope = {.attack = 0.005f, .decay = 0.2f, .release = 0.05f}});
  // An octave above the main tone and decaying in half the time, so the beep starts bright and
  // mellows.
  AddTone(b, {.length = 0.22,
              .frequency = 1320,
              .shape = Waveform::kTriangle,
              .amplitude = 0.12f,
              .envelope = {.attack = 0.005f, .decay = 0.1f, .release = 0.05f}});
  return Finished(std::move(b), 0.7f);
}

// Uses CountdownReady's two pitches, 660 and 1320, but gives the upper one a square wave and holds
// both for 0.6 instead of 0.22, so it sounds like the answer to those beeps.
SampleBuffer CountdownGo() {
  SampleBuffer b(0.62);
  AddTone(b, {.length = 0.6,
              .frequency = 1320,
              .shape = Waveform::kSquare,
              .amplitude = 0.22f,
              .envelope = {.attack = 0.004f, .decay = 0.3f, .release = 0.1f}});
  AddTone(b, {.length = 0.6,
              .frequency = 660,
              .amplitude = 0.45f,
              .envelope = {.attack = 0.004f, .decay = 0.35f, .release = 0.1f}});
  b.Lowpass(5000);
  return Finished(std::move(b), 0.75f);
}

// Two quick beeps: time is running out.
SampleBuffer TimerWarning() {
  SampleBuffer b(0.3);
  for (int i = 0; i < 2; ++i) {
    // The beeps run from 0 to 0.08 and from 0.14 to 0.22, leaving 0.06 of silence between them. A
    // duty of 0.5 makes the pulse a square wave.
    AddTone(b, {.start = 0.14 * i,
                .length = 0.08,
                .frequency = 1000,
                .shape = Waveform::kPulse,
                .duty = 0.5f,
                .amplitude = 0.3f,
                .envelope = {.attack = 0.002f, .release = 0.01f}});
  }
  b.Lowpass(4500);
  return Finished(std::move(b), 0.6f);
}

// A ratchet spinning: evenly spaced ticks, every fourth one brighter. Each tick dies away well
// before the next, so the loop's seam falls in silence.
SampleBuffer CaseScroll() {
  constexpr double kTick = 0.06;
  // Keep this a multiple of the accent spacing: with eight ticks the accents fall on 0 and 4, and
  // the next pass brings one in on time.
  constexpr int kTicks = 8;
  SampleBuffer b(kTick * kTicks);
  for (int i = 0; i < kTicks; ++i) {
    const bool accent = i % 4 == 0;
    // The 0.002 offset keeps the loop's very start quiet. The last tone runs from 0.422 to 0.452,
    // well short of the wrap at 0.48.
    AddTone(b, {.start = kTick * i + 0.002,
                .length = 0.03,
                .frequency = accent ? 2300.0f : 1900.0f,
                .frequencyEnd = accent ? 1700.0f : 1500.0f,
                .shape = Waveform::kTriangle,
                .amplitude = accent ? 0.5f : 0.35f,
                .envelope = {.attack = 0.0005f, .decay = 0.008f, .release = 0.004f}});
    // Seeds 40 to 47 give each tick its own noise, so the ratchet does not repeat one identical
    // click.
    AddNoiseBurst(b, {.start = kTick * i + 0.002,
                      .length = 0.008,
                      .amplitude = 0.25f,
                      .envelope = {.attack = 0.0002f, .decay = 0.002f, .release = 0.002f},
                      .filter = Filter::kHighpass,
                      .cutoff = 3500,
                      .seed = 40u + unsigned(i)});
  }
  b.Normalize(0.55f);
  return b;
}

// A lid popping off, then a bright rising chime: a slot of the case shows what it holds.
SampleBuffer CaseOpen() {
  SampleBuffer b(0.5);
  AddNoiseBurst(b, {.length = 0.05,
                    .amplitude = 0.5f,
                    .envelope = {.attack = 0.001f, .decay = 0.02f, .release = 0.02f},
                    .filter = Filter::kBandpass,
                    .cutoff = 900,
                    .resonance = 1.2f,
                    .seed = 48});
  const float notes[] = {880, 1320};
  for (int i = 0; i < 2; ++i) {
    // The notes start at 0.03 and 0.11 and end at 0.39 and 0.47, so they ring together; the first
    // enters before the pop's noise ends at 0.05.
    AddTone(b, {.start = 0.03 + 0.08 * i,
                .length = 0.36,
                .frequency = notes[i],
                .amplitude = 0.35f,
                .envelope = {.attack = 0.002f, .decay = 0.18f, .release = 0.12f}});
  }
  return Finished(std::move(b), 0.7f);
}

}  // namespace sg::clip_recipes
