/*
 * Turns note and chord text into semitone numbers, and MIDI notes into frequencies. Both parsers
 * share one reader for the letter and accidental; it reports how much it consumed, so each parser
 * can check the remainder and return nothing if anything unexpected is left.
 */
#include "platform/audio/synth/pitch.h"

#include <cmath>

namespace sg::synth {

namespace {

// Reads a letter with an optional sharp or flat; returns semitones above the letter's C (-1 for
// Cb, 12 for B#) and how much it read.
std::optional<int> ReadPitch(std::string_view text, size_t& used) {
  static constexpr int kLetterClasses[] = {9, 11, 0, 2, 4, 5, 7};  // A..G
  if (text.empty() || text[0] < 'A' || text[0] > 'G') {
    return std::nullopt;
  }
  int pitchClass = kLetterClasses[text[0] - 'A'];
  used = 1;
  if (text.size() > 1 && (text[1] == '#' || text[1] == 'b')) {
    pitchClass += text[1] == '#' ? 1 : -1;
    used = 2;
  }
  return pitchClass;
}

}  // namespace

float MidiToHz(float note) {
  return 440.0f * std::exp2((note - 69.0f) / 12.0f);
}

std::optional<int> ParseNoteName(std::string_view name) {
  size_t used = 0;
  const auto pitch = ReadPitch(name, used);
  // Exactly one octave digit must follow the pitch, so "C" and "C10" are both rejected.
  if (!pitch || used + 1 != name.size() || name[used] < '0' || name[used] > '9') {
    return std::nullopt;
  }
  const int octave = name[used] - '0';
  // The pitch may lie outside 0..11 and still lands correctly: "Cb4" gives 60 - 1 = 59, the same
  // as "B3".
  return 12 * (octave + 1) + *pitch;
}

int Chord::Interval(int degree) const {
  const int third = minor ? 3 : 4;
  switch (degree) {
    case 3:
      return third;
    case 5:
      return 7;
    case 7:
      return 10;
    case 8:
      return 12;
    case 10:
      return 12 + third;
    case 12:
      return 19;
    default:
      return 0;
  }
}

std::optional<Chord> ParseChord(std::string_view symbol) {
  size_t used = 0;
  const auto pitch = ReadPitch(symbol, used);
  if (!pitch) {
    return std::nullopt;
  }
  Chord chord;
  // Adding 12 first keeps the remainder from going negative: Cb becomes 11 and B# becomes 0.
  chord.root = (*pitch + 12) % 12;
  std::string_view rest = symbol.substr(used);
  if (!rest.empty() && rest[0] == 'm') {
    chord.minor = true;
    rest.remove_prefix(1);
  }
  if (!rest.empty() && rest[0] == '7') {
    chord.seventh = true;
    rest.remove_prefix(1);
  }
  if (!rest.empty()) {
    return std::nullopt;
  }
  return chord;
}

}  // namespace sg::synth
