#pragma once

#include <cstdint>

namespace sg {

// Names one playback in a mixer. The slot is reused by later playbacks; the generation tells them
// apart, so an id of a finished playback never reaches the one that took its slot. The default id
// names nothing: every query on it reads as "not playing" and every command on it is ignored.
struct VoiceId {
  uint32_t slot = 0;
  uint32_t generation = 0;

  constexpr bool Valid() const { return generation != 0; }
  constexpr bool operator==(const VoiceId&) const = default;
};

// How a playback starts. Volume is a linear gain in 0..1; pitch is a playback-rate factor in
// 0..kMaxPitch (2 plays an octave up and ends in half the time; 0 holds the playhead still).
struct VoiceParams {
  float volume = 1;
  float pitch = 1;
  bool loop = false;
};

inline constexpr float kMaxPitch = 16;

}  // namespace sg
