/*
 * Renders a song described in text into one looping sample buffer. Patterns are split into tokens,
 * and tokens become tones or drum hits placed on a shared grid of sixteenth steps, all summed into
 * a buffer longer than the loop. The chord list is parsed before the parts, since bass and
 * arpeggio read their tokens as degrees of the chord sounding at each step, while the melody reads
 * note names. Folding the overhang back onto the loop's start comes last, because it also cuts the
 * buffer to its final length.
 */
#include "platform/audio/synth/chip_song.h"

#include <cmath>
#include <string_view>
#include <vector>

#include "platform/audio/synth/noise_burst.h"
#include "platform/audio/synth/pitch.h"
#include "platform/audio/synth/tone.h"

namespace sg::synth {

namespace {

constexpr int kStepsPerBar = 16;
constexpr double kRingSeconds = 1.0;  // longest drum ring-out

// The views point into `text`, so its characters must outlive them. Bar lines count as separators
// and carry no timing: "C4 - | E4" gives "C4", "-" and "E4".
std::vector<std::string_view> Tokens(std::string_view text) {
  std::vector<std::string_view> tokens;
  size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && (text[i] == ' ' || text[i] == '\n' || text[i] == '|')) {
      ++i;
    }
    size_t end = i;
    while (end < text.size() && text[end] != ' ' && text[end] != '\n' && text[end] != '|') {
      ++end;
    }
    if (end > i) {
      tokens.push_back(text.substr(i, end - i));
    }
    i = end;
  }
  return tokens;
}

// Positions are computed as step index times `stepSeconds`, not by adding up rounded frames, so
// rounding errors do not pile up along the song.
struct Timeline {
  double stepSeconds;
  int totalSteps;
};

// Converts a token to a MIDI note: a name, or a degree of the chord sounding at `step`.
std::optional<int> TokenNote(std::string_view token, const ChipPart& part,
                             const std::vector<Chord>& chords, int step, bool followsChords) {
  if (!followsChords) {
    return ParseNoteName(token);
  }
  int degree = 0;
  for (const char c : token) {
    if (c < '0' || c > '9') {
      return std::nullopt;
    }
    degree = degree * 10 + (c - '0');
  }
  // Each bar takes one chord and the list repeats: with two chords, step 35 is in bar 2 and gets
  // chord 0. The modulo relies on ParseChords never returning an empty list.
  const Chord& chord = chords[(step / kStepsPerBar) % chords.size()];
  // Uses the same octave numbering as ParseNoteName: octave 4, root 9 (A) and degree 3 of a minor
  // chord give 60 + 9 + 3 = 72, which is C5.
  return 12 * (part.octave + 1) + chord.root + chord.Interval(degree);
}

void RenderPart(SampleBuffer& buffer, const ChipPart& part, const Timeline& time,
                const std::vector<Chord>& chords, bool followsChords) {
  const auto tokens = Tokens(part.pattern);
  if (tokens.empty() || part.stepsPerToken <= 0) {
    return;
  }
  const int count = time.totalSteps / part.stepsPerToken;
  for (int i = 0; i < count; ++i) {
    const std::string_view token = tokens[i % tokens.size()];
    // A hold adds nothing here because the note before it has already counted it in `held`; after
    // a rest it is therefore silent.
    if (token == "." || token == "-") {
      continue;
    }
    const int step = i * part.stepsPerToken;
    const auto note = TokenNote(token, part, chords, step, followsChords);
    if (!note) {
      continue;
    }
    // Holds may run past the loop's end into the first tokens: the tail is wrapped later.
    int held = 1;
    // Stopping at `count` limits a note to one full loop, even if every other token is a hold.
    // With 8 tokens from "- C4 - -", the note at 5 takes 6, 7 and then 0, so `held` is 4.
    while (held < count && tokens[((i + held) % count) % tokens.size()] == "-") {
      ++held;
    }
    Tone tone;
    tone.start = step * time.stepSeconds;
    // At 120 bpm a step is 0.125 s, so one unheld token of 2 steps with gate 0.9 sounds for 0.225
    // s.
    tone.length = held * part.stepsPerToken * time.stepSeconds * part.gate;
    tone.frequency = MidiToHz(static_cast<float>(*note));
    tone.shape = part.shape;
    tone.duty = part.duty;
    tone.amplitude = part.volume;
    tone.envelope.attack = 0.004f;
    tone.envelope.decay = part.decay;
    tone.envelope.release = 0.02f;
    tone.vibratoHz = 5.5f;
    tone.vibratoSemitones = part.vibratoSemitones;
    AddTone(buffer, tone);
  }
}

void RenderDrums(SampleBuffer& buffer, const ChipSong& song, const Timeline& time) {
  const auto tokens = Tokens(song.drums);
  if (tokens.empty()) {
    return;
  }
  const float v = song.drumVolume;
  for (int step = 0; step < time.totalSteps; ++step) {
    const std::string_view token = tokens[step % tokens.size()];
    const double at = step * time.stepSeconds;
    // Each step gets its own seed, so repeated hits differ, yet the same song renders identically
    // every time. Unsigned arithmetic makes overflow wrap predictably.
    const uint32_t seed = song.seed * 7919u + static_cast<uint32_t>(step) * 104729u;
    for (const char hit : token) {
      if (hit == 'k') {
        // Most of a kick's weight is below what a phone can play; kept moderate so that it does
        // not set the level the whole bed is normalized to.
        Tone body{.start = at, .length = 0.2, .frequency = 170, .frequencyEnd = 50};
        body.amplitude = 0.7f * v;
        body.envelope = {.attack = 0.001f, .decay = 0.07f, .release = 0.02f};
        AddTone(buffer, body);
      } else if (hit == 's') {
        NoiseBurst snap{.start = at, .length = 0.16, .amplitude = 0.55f * v};
        snap.envelope = {.attack = 0.001f, .decay = 0.045f, .release = 0.02f};
        snap.filter = NoiseBurst::Filter::kBandpass;
        snap.cutoff = 3200;
        snap.resonance = 0.6f;
        snap.seed = seed;
        AddNoiseBurst(buffer, snap);
        Tone body{.start = at, .length = 0.09, .frequency = 210, .frequencyEnd = 160};
        body.shape = Waveform::kTriangle;
        body.amplitude = 0.35f * v;
        body.envelope = {.attack = 0.001f, .decay = 0.03f, .release = 0.02f};
        AddTone(buffer, body);
      } else if (hit == 'h' || hit == 'o') {
        const bool open = hit == 'o';
        NoiseBurst hat{.start = at, .length = open ? 0.22 : 0.05, .amplitude = 0.22f * v};
        hat.envelope = {.attack = 0.0005f, .decay = open ? 0.08f : 0.015f, .release = 0.01f};
        hat.filter = NoiseBurst::Filter::kHighpass;
        hat.cutoff = 7000;
        // The offset keeps a hat from using the same noise sequence as a snare on the same step.
        hat.seed = seed + 17;
        AddNoiseBurst(buffer, hat);
      }
    }
  }
}

std::vector<Chord> ParseChords(const char* text) {
  std::vector<Chord> chords;
  for (const std::string_view token : Tokens(text)) {
    // A symbol that does not parse takes up no bar, so the chords after it move one bar earlier.
    if (const auto chord = ParseChord(token)) {
      chords.push_back(*chord);
    }
  }
  if (chords.empty()) {
    chords.push_back(Chord{});
  }
  return chords;
}

}  // namespace

int ChipSongFrames(const ChipSong& song, int sampleRate) {
  // Four beats per bar: 4 bars at 120 bpm last 4 * 4 * 60 / 120 = 8 seconds. The tempo must be
  // above zero.
  const double seconds = song.bars * 4 * 60.0 / song.bpm;
  return static_cast<int>(std::lround(seconds * sampleRate));
}

SampleBuffer RenderChipSong(const ChipSong& song, int sampleRate) {
  const int loopFrames = ChipSongFrames(song, sampleRate);
  const Timeline time{60.0 / song.bpm / 4.0, song.bars * kStepsPerBar};
  // A note may be held for up to the whole loop past its end; all of that overhang is wrapped.
  const double loopSeconds = static_cast<double>(loopFrames) / sampleRate;
  SampleBuffer buffer(2 * loopSeconds + kRingSeconds, sampleRate);
  const auto chords = ParseChords(song.chords);
  RenderPart(buffer, song.melody, time, chords, false);
  RenderPart(buffer, song.bass, time, chords, true);
  RenderPart(buffer, song.arpeggio, time, chords, true);
  RenderDrums(buffer, song, time);
  buffer.WrapTailIntoLoop(loopFrames);
  return buffer;
}

}  // namespace sg::synth
