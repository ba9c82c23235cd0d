#pragma once

#include <optional>
#include <string_view>

namespace sg::synth {

// Equal-tempered frequency of a MIDI note number (69 = A4 = 440 Hz).
float MidiToHz(float note);

// Parses a note name such as "C4", "F#3" or "Bb5" (C4 = middle C = 60) into a MIDI number.
std::optional<int> ParseNoteName(std::string_view name);

// A chord symbol: a root name with an optional "m" (minor) and "7" (added minor seventh),
// e.g. "C", "Am", "G7", "F#m".
struct Chord {
  int root = 0;  // pitch class, 0 = C
  bool minor = false;
  bool seventh = false;

  // Semitones above the root for a chord degree: 1 root, 3 third, 5 fifth, 7 seventh,
  // 8 octave, 10 third and 12 fifth an octave up. Other degrees read as the root.
  int Interval(int degree) const;
};

std::optional<Chord> ParseChord(std::string_view symbol);

}  // namespace sg::synth
