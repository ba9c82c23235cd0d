#pragma once

#include <cstdint>

#include "platform/audio/synth/sample_buffer.h"
#include "platform/audio/synth/waveform.h"

namespace sg::synth {

// One instrument line of a chip tune, written as text tokens separated by spaces, one token per
// `stepsPerToken` sixteenth notes: a note ("C5", or a chord degree "1", "3", "5", "7", "8",
// "10", "12" for chord-following parts), "." for a rest, "-" to hold the previous note longer.
// A pattern shorter than the song repeats.
struct ChipPart {
  const char* pattern = "";
  Waveform shape = Waveform::kPulse;
  float duty = 0.25f;
  float volume = 0.2f;
  int stepsPerToken = 2;
  int octave = 4;     // chord-following parts: octave of the chord root
  float decay = 0;    // seconds; 0 holds each note at full level
  float gate = 0.9f;  // fraction of a note's length that sounds
  float vibratoSemitones = 0;
};

// A seamless looping tune: 4/4 bars of sixteenth-note steps.
struct ChipSong {
  float bpm = 120;
  int bars = 4;
  const char* chords = "C";  // one chord symbol per bar (see ParseChord), repeating
  ChipPart melody;           // note names
  ChipPart bass;             // chord degrees
  ChipPart arpeggio;         // chord degrees
  // One token per sixteenth, repeating: "k" kick, "s" snare, "h" closed hat, "o" open hat,
  // letters combine ("kh"), "." nothing.
  const char* drums = ".";
  float drumVolume = 0.5f;
  uint32_t seed = 1;
};

// Exactly bars x 4 beats long; the last sample runs into the first.
SampleBuffer RenderChipSong(const ChipSong& song, int sampleRate = kClipSampleRate);

// Length in frames of the song's loop.
int ChipSongFrames(const ChipSong& song, int sampleRate = kClipSampleRate);

}  // namespace sg::synth
