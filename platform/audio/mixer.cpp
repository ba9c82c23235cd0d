/*
 * Runs a fixed set of voice slots and sums them into one mono stream. Play picks a slot and a new
 * generation, then shares Start with callers that bring their own id; later calls go through Find,
 * which ignores an id whose slot has been reused. A bit mask of sounding slots lets Advance and
 * ClipsInUse skip idle ones. Render mixes the voices, then applies the master volume, then the
 * limiter.
 */
#include "platform/audio/mixer.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace sg {

Mixer::Mixer(int outputRate)
    : outputRate_(outputRate > 0 ? outputRate : kClipSampleRate), limiter_(outputRate_) {}

Voice* Mixer::Find(VoiceId id) {
  if (!id.Valid() || id.slot >= slots_.size()) {
    return nullptr;
  }
  Slot& slot = slots_[id.slot];
  return slot.generation == id.generation ? &slot.voice : nullptr;
}

const Voice* Mixer::Find(VoiceId id) const {
  // The cast is allowed because the non-const Find changes nothing itself.
  return const_cast<Mixer*>(this)->Find(id);
}

// The silent slot started longest ago, then one that is only fading out, then the oldest
// one-shot. Reusing the least recently started slot gives a mirroring mixer on the audio
// thread, which may trail by a buffer, the most time to finish what played there before.
int Mixer::ChooseSlot() const {
  int silent = -1;
  int fading = -1;
  int oldestOneShot = -1;
  for (int i = 0; i < kMaxVoices; ++i) {
    const Slot& slot = slots_[i];
    if (!slot.voice.Sounding()) {
      if (silent < 0 || slot.startOrder < slots_[silent].startOrder) {
        silent = i;
      }
    } else if (!slot.voice.Playing()) {
      if (fading < 0) {
        fading = i;
      }
    } else if (!slot.voice.Looping() &&
               (oldestOneShot < 0 || slot.startOrder < slots_[oldestOneShot].startOrder)) {
      oldestOneShot = i;
    }
  }
  if (silent >= 0) {
    return silent;
  }
  // Stays -1 when every voice is a playing loop, which Play answers with an invalid id.
  return fading >= 0 ? fading : oldestOneShot;
}

VoiceId Mixer::Play(const AudioClip* clip, const VoiceParams& params) {
  // A loop whose clip is not made yet is taken as sound: the clip is made when its samples or
  // its length are first needed, not to play it silently.
  if (clip == nullptr || ((clip->IsPrepared() || !params.loop) && clip->FrameCount() == 0)) {
    return {};
  }
  const int index = ChooseSlot();
  if (index < 0) {
    return {};
  }
  // Generation 0 belongs to a slot never started, so the count wraps from 4294967295 to 1.
  const uint32_t generation = slots_[index].generation + 1 == 0 ? 1 : slots_[index].generation + 1;
  const VoiceId id{static_cast<uint32_t>(index), generation};
  Start(id, clip, params);
  return id;
}

void Mixer::Start(VoiceId id, const AudioClip* clip, const VoiceParams& params) {
  if (!id.Valid() || id.slot >= slots_.size()) {
    return;
  }
  Slot& slot = slots_[id.slot];
  slot.generation = id.generation;
  // Incrementing first makes the earliest start 1, so untouched slots, still at 0, are chosen
  // before used ones.
  slot.startOrder = ++startCount_;
  slot.voice.Start(clip, params);
  MarkSounding(int(id.slot));
}

void Mixer::MarkSounding(int index) {
  // The 64-bit one matters: shifting a plain int would fail for the upper slots.
  const uint64_t bit = uint64_t{1} << index;
  sounding_ = slots_[size_t(index)].voice.Sounding() ? sounding_ | bit : sounding_ & ~bit;
}

void Mixer::Stop(VoiceId id) {
  if (Voice* voice = Find(id)) {
    // The sounding bit is left alone, since a stopped voice may still be fading; Advance or Render
    // refreshes it.
    voice->Stop();
  }
}

void Mixer::StopAll() {
  for (Slot& slot : slots_) {
    slot.voice.Stop();
  }
}

void Mixer::SetVolume(VoiceId id, float volume) {
  if (Voice* voice = Find(id)) {
    voice->SetVolume(volume);
  }
}

void Mixer::SetPitch(VoiceId id, float pitch) {
  if (Voice* voice = Find(id)) {
    voice->SetPitch(pitch);
  }
}

void Mixer::SetLoop(VoiceId id, bool loop) {
  if (Voice* voice = Find(id)) {
    voice->SetLoop(loop);
  }
}

bool Mixer::IsPlaying(VoiceId id) const {
  const Voice* voice = Find(id);
  return voice != nullptr && voice->Playing();
}

double Mixer::Position(VoiceId id) const {
  const Voice* voice = Find(id);
  return voice != nullptr ? voice->Position() : 0.0;
}

int Mixer::PlayingCount() const {
  return static_cast<int>(std::count_if(slots_.begin(), slots_.end(),
                                        [](const Slot& slot) { return slot.voice.Playing(); }));
}

bool Mixer::PlaysClip(const AudioClip* clip) const {
  return clip != nullptr && std::any_of(slots_.begin(), slots_.end(), [clip](const Slot& slot) {
           return slot.voice.Clip() == clip;
         });
}

int Mixer::ClipsInUse(std::array<const AudioClip*, kMaxVoices>& out) const {
  int count = 0;
  // Clearing the lowest set bit each round visits only marked slots: 10100 in binary gives slot 2,
  // then slot 4.
  for (uint64_t left = sounding_; left != 0; left &= left - 1) {
    const Slot& slot = slots_[size_t(std::countr_zero(left))];
    const AudioClip* clip = slot.voice.Clip();
    if (clip != nullptr && std::find(out.begin(), out.begin() + count, clip) == out.begin() + count)
      out[size_t(count++)] = clip;
  }
  return count;
}

void Mixer::SetMasterVolume(float volume) {
  // NaN and infinities become silence; finite values are clamped, so 1.5 gives 1.
  masterTarget_ = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 0.0f;
}

void Mixer::Advance(double seconds) {
  master_ = masterTarget_;
  // A silent voice's Advance does nothing.
  for (uint64_t left = sounding_; left != 0; left &= left - 1) {
    const int index = std::countr_zero(left);
    slots_[size_t(index)].voice.Advance(seconds);
    MarkSounding(index);
  }
}

void Mixer::Render(float* out, int frames) {
  // The voices all add into this one buffer, so it must start at zero.
  std::fill(out, out + frames, 0.0f);
  for (int i = 0; i < kMaxVoices; ++i) {
    slots_[size_t(i)].voice.MixInto(out, frames, outputRate_);
    MarkSounding(i);
  }
  const float masterStep = 1.0f / Voice::kGainRampFrames;
  for (int i = 0; i < frames; ++i) {
    if (master_ != masterTarget_) {
      // Moves by a fixed step per frame to avoid a click; min and max land exactly on the target,
      // which ends the ramp.
      master_ = master_ < masterTarget_ ? std::min(master_ + masterStep, masterTarget_)
                                        : std::max(master_ - masterStep, masterTarget_);
    }
    out[i] *= master_;
  }
  // Comes last so that it judges the level after the master volume.
  limiter_.Process(out, frames);
}

}  // namespace sg
