#pragma once

#include <array>
#include <cstdint>

#include "platform/audio/audio_clip.h"
#include "platform/audio/soft_limiter.h"
#include "platform/audio/voice.h"
#include "platform/audio/voice_id.h"

namespace sg {

// A fixed pool of voices mixed to one mono stream, under a master (listener) volume and a soft
// limiter. Pure CPU code with no clock of its own: time moves only through `Render` (which
// produces sound) or `Advance` (which does not), so two mixers fed the same calls agree exactly.
//
// Clips are borrowed: the caller keeps each clip alive while a voice may still play it.
// Nothing here allocates after construction.
class Mixer {
 public:
  static constexpr int kMaxVoices = 64;

  explicit Mixer(int outputRate = kClipSampleRate);

  // Starts `clip` in a free slot. When every slot is busy, the oldest one-shot is cut short;
  // when all of them loop, nothing plays. Returns an invalid id when nothing plays (also for a
  // null or empty clip).
  VoiceId Play(const AudioClip* clip, const VoiceParams& params = {});
  // Starts `clip` in the slot `id` names, replacing whatever played there. Lets a mixer on
  // another thread mirror one whose `Play` chose the id.
  void Start(VoiceId id, const AudioClip* clip, const VoiceParams& params);

  void Stop(VoiceId id);
  void StopAll();
  void SetVolume(VoiceId id, float volume);
  void SetPitch(VoiceId id, float pitch);
  void SetLoop(VoiceId id, bool loop);

  // True from `Play` until the voice is stopped or a one-shot's playhead passes its end.
  bool IsPlaying(VoiceId id) const;
  // Seconds into the clip (clip time); 0 for a voice that is not playing.
  double Position(VoiceId id) const;
  int PlayingCount() const;
  // Whether any voice, even one fading out after `Stop`, still reads `clip`.
  bool PlaysClip(const AudioClip* clip) const;
  // The clips `PlaysClip` is true for, each once, in `out`; returns how many. One pass for
  // callers that would otherwise ask about many clips.
  int ClipsInUse(std::array<const AudioClip*, kMaxVoices>& out) const;

  // Linear gain in 0..1 applied to the whole mix; 0 is exact silence.
  void SetMasterVolume(float volume);
  float MasterVolume() const { return masterTarget_; }

  // Moves every voice as if `seconds` of output had been rendered, producing nothing.
  void Advance(double seconds);
  // Overwrites `out` with the next `frames` mono frames.
  void Render(float* out, int frames);

  int OutputRate() const { return outputRate_; }

 private:
  struct Slot {
    Voice voice;
    uint32_t generation = 0;
    uint64_t startOrder = 0;
  };

  Voice* Find(VoiceId id);
  const Voice* Find(VoiceId id) const;
  int ChooseSlot() const;

  // Bit i set while slot i's voice is sounding (may be set for one that fell silent in a Render
  // or a Settle since: the next Advance or Render clears it). Advance and ClipsInUse, run every
  // frame, visit only those slots.
  void MarkSounding(int index);
  static_assert(kMaxVoices == 64, "one bit per voice in a 64-bit mask");

  int outputRate_;
  std::array<Slot, kMaxVoices> slots_{};
  uint64_t sounding_ = 0;
  uint64_t startCount_ = 0;
  float master_ = 1;
  float masterTarget_ = 1;
  SoftLimiter limiter_;
};

}  // namespace sg
