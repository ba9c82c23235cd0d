#include "common/sounds/game_clip_recipes.h"
#include "platform/audio/synth/chip_song.h"
#include "platform/audio/synth/recipe_kit.h"

// Four chip-tune beds, one per mood. Each is a whole number of bars and loops seamlessly.
// They are rendered at half the usual rate: nothing in them sits above 10 kHz, and at 10 to 15 s
// each they are most of the library's start-up cost. Bass lines sit in octave 3, since phone
// speakers hardly play anything lower.
// Melodies are note names in eighth notes (quarters for the tension bed); bass and arpeggio
// follow the bar's chord by degree. "|" only separates bars for the reader.
namespace sg::clip_recipes {

namespace {

constexpr float kMusicPeak = 0.6f;
constexpr int kMusicSampleRate = kClipSampleRate / 2;

SampleBuffer Rendered(const synth::ChipSong& song) {
  SampleBuffer b = synth::RenderChipSong(song, kMusicSampleRate);
  b.Normalize(kMusicPeak);
  return b;
}

}  // namespace

// Calm and friendly: C major, 100 bpm, 4 bars (9.6 s).
SampleBuffer MusicMenu() {
  synth::ChipSong song;
  song.bpm = 100;
  song.bars = 4;
  song.chords = "C Am F G";
  song.melody = {.pattern =
                     "E5 - G5 - A5 G5 E5 - | C5 - E5 - A5 - G5 - |"
                     "F5 - A5 - C6 - A5 G5 | D5 - G5 - B5 - D6 -",
                 .volume = 0.2f,
                 .gate = 0.85f,
                 .vibratoSemitones = 0.12f};
  song.bass = {.pattern = "1 5 8 5",
               .shape = Waveform::kTriangle,
               .volume = 0.35f,
               .stepsPerToken = 4,
               .octave = 3,
               .gate = 0.8f};
  song.arpeggio = {.pattern = "1 3 5 8 10 8 5 3",
                   .duty = 0.125f,
                   .volume = 0.07f,
                   .stepsPerToken = 1,
                   .octave = 4,
                   .decay = 0.08f};
  song.drums = "k . h . s . h . k . h k s . h .";
  song.drumVolume = 0.35f;
  song.seed = 1;
  return Rendered(song);
}

// Driving: E minor, 150 bpm, 8 bars (12.8 s), four on the floor.
SampleBuffer MusicRace() {
  synth::ChipSong song;
  song.bpm = 150;
  song.bars = 8;
  song.chords = "Em C G D Em C D B7";
  song.melody = {.pattern =
                     "E5 . E5 G5 B5 - A5 G5 | E5 - C5 - E5 G5 E5 - |"
                     "D5 . D5 G5 B5 - D6 B5 | A5 - F#5 - D5 - F#5 A5 |"
                     "E5 . E5 G5 B5 - E6 - | C6 - B5 - G5 - E5 - |"
                     "F#5 - A5 - D6 - C6 - | B5 - A5 - F#5 - D#5 -",
                 .volume = 0.18f,
                 .gate = 0.8f};
  song.bass = {.pattern = "1 8 1 8 1 8 5 8",
               .shape = Waveform::kTriangle,
               .volume = 0.35f,
               .stepsPerToken = 2,
               .octave = 3,
               .gate = 0.7f};
  song.arpeggio = {.pattern = "1 3 5 8",
                   .duty = 0.125f,
                   .volume = 0.06f,
                   .stepsPerToken = 1,
                   .octave = 4,
                   .decay = 0.06f};
  song.drums = "kh . h . ks . h . kh . h . ks . h o";
  song.drumVolume = 0.45f;
  song.seed = 2;
  return Rendered(song);
}

// Bouncy: F major, 128 bpm, 8 bars (15 s), staccato square lead.
SampleBuffer MusicParty() {
  synth::ChipSong song;
  song.bpm = 128;
  song.bars = 8;
  song.chords = "F Dm Bb C F Dm Bb C";
  song.melody = {.pattern =
                     "C5 F5 A5 F5 C6 - A5 - | D5 F5 A5 F5 D6 - A5 - |"
                     "D5 F5 Bb5 - D6 - Bb5 A5 | G5 - E5 - C5 - E5 G5 |"
                     "A5 - C6 A5 F5 - A5 - | F5 - A5 F5 D5 - F5 - |"
                     "Bb5 - A5 - G5 - F5 - | E5 - G5 - C6 - . .",
                 .shape = Waveform::kSquare,
                 .volume = 0.15f,
                 .decay = 0.25f,
                 .gate = 0.6f};
  song.bass = {.pattern = "1 . 8 . 5 . 8 .",
               .shape = Waveform::kTriangle,
               .volume = 0.35f,
               .stepsPerToken = 2,
               .octave = 3,
               .gate = 0.6f};
  song.arpeggio = {.pattern = ". 3 . 5 . 3 . 5",
                   .volume = 0.08f,
                   .stepsPerToken = 2,
                   .octave = 4,
                   .decay = 0.05f,
                   .gate = 0.5f};
  song.drums = "k . h . s . h . k k h . s . h .";
  song.drumVolume = 0.4f;
  song.seed = 3;
  return Rendered(song);
}

// Restless: A minor with its major dominant, 140 bpm, 8 bars (13.7 s), pulsing bass.
SampleBuffer MusicTension() {
  synth::ChipSong song;
  song.bpm = 140;
  song.bars = 8;
  song.chords = "Am Am F E Am Am Dm E";
  song.melody = {.pattern =
                     "A4 - C5 B4 | A4 - E4 - | F4 - A4 C5 | B4 - G#4 - |"
                     "A4 - C5 E5 | D5 - C5 B4 | F5 - D5 A4 | E5 - G#4 B4",
                 .duty = 0.5f,
                 .volume = 0.14f,
                 .stepsPerToken = 4,
                 .gate = 0.95f,
                 .vibratoSemitones = 0.2f};
  song.bass = {.pattern = "1 1 8 1",
               .shape = Waveform::kTriangle,
               .volume = 0.35f,
               .stepsPerToken = 1,
               .octave = 3,
               .gate = 0.55f};
  song.arpeggio = {.pattern = "1 3 5 3",
                   .duty = 0.125f,
                   .volume = 0.05f,
                   .stepsPerToken = 1,
                   .octave = 4,
                   .decay = 0.04f};
  song.drums = "k . h . . . h . k . h . s . h .";
  song.drumVolume = 0.4f;
  song.seed = 4;
  return Rendered(song);
}

}  // namespace sg::clip_recipes
