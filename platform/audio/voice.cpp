/*
 * Moves a playhead through a clip, either rendering the sound (MixInto) or just letting time pass
 * (Advance). A null clip_ is the idle state, so both test it on entry and again after Settle,
 * which may end the voice. While a loop's clip is unprepared, Advance gathers clip time in
 * unmadeSeconds_, and Settle later turns that into a playhead position.
 */
#include "platform/audio/voice.h"

#include <algorithm>
#include <cmath>

namespace sg {

namespace {

float ClampVolume(float v) {
  // std::clamp lets NaN through, so non-finite input is replaced first: silence here, normal speed
  // for pitch.
  return std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 0.0f;
}
float ClampPitch(float p) {
  return std::isfinite(p) ? std::clamp(p, 0.0f, kMaxPitch) : 1.0f;
}

}  // namespace

void Voice::Start(const AudioClip* clip, const VoiceParams& params) {
  // A loop on an unprepared clip is accepted without asking its length; if it proves empty, Settle
  // ends the voice.
  const bool empty =
      clip != nullptr && (clip->IsPrepared() || !params.loop) && clip->FrameCount() == 0;
  clip_ = (clip != nullptr && !empty) ? clip : nullptr;
  playhead_ = 0;
  unmadeSeconds_ = 0;
  pitch_ = ClampPitch(params.pitch);
  targetGain_ = ClampVolume(params.volume);
  gain_ = targetGain_;  // clips carry their own attack
  loop_ = params.loop;
  stopping_ = false;
}

void Voice::Stop() {
  if (clip_ == nullptr) {
    return;
  }
  stopping_ = true;
  targetGain_ = 0;
}

void Voice::End() {
  clip_ = nullptr;
  stopping_ = false;
  playhead_ = 0;
  unmadeSeconds_ = 0;
  gain_ = 0;
}

void Voice::Settle() {
  if (unmadeSeconds_ <= 0) {
    return;
  }
  const double frames = clip_->FrameCount();
  if (frames <= 0) {
    End();
    return;
  }
  // With 2.5 s gathered, 1000 frames per second and a 2000-frame clip, a playhead at 0 lands on
  // frame 500.
  playhead_ = std::fmod(playhead_ + unmadeSeconds_ * clip_->SampleRate(), frames);
  unmadeSeconds_ = 0;
}

double Voice::Position() const {
  if (!Playing()) {
    return 0;
  }
  // Same sum as Settle, but this const query leaves the playhead and the gathered time untouched.
  if (unmadeSeconds_ > 0) {
    const double frames = clip_->FrameCount();
    const double rate = clip_->SampleRate();
    return frames > 0 ? std::fmod(playhead_ + unmadeSeconds_ * rate, frames) / rate : 0;
  }
  return playhead_ / clip_->SampleRate();
}

void Voice::SetVolume(float volume) {
  if (!stopping_) {
    targetGain_ = ClampVolume(volume);
  }
}

void Voice::SetPitch(float pitch) {
  pitch_ = ClampPitch(pitch);
}

void Voice::Advance(double seconds) {
  if (clip_ == nullptr) {
    return;
  }
  if (stopping_) {
    End();
    return;
  }
  gain_ = targetGain_;
  if (seconds <= 0) {
    return;
  }
  if (loop_ && !clip_->IsPrepared()) {
    // Pitch is applied as time is gathered, so a later SetPitch does not rescale what has already
    // played.
    unmadeSeconds_ += seconds * pitch_;
    return;
  }
  Settle();
  if (clip_ == nullptr) {
    return;
  }
  const double frames = clip_->FrameCount();
  playhead_ += seconds * pitch_ * clip_->SampleRate();
  if (playhead_ < frames) {
    return;
  }
  if (loop_) {
    playhead_ = std::fmod(playhead_, frames);
  } else {
    End();
  }
}

void Voice::MixInto(float* out, int frames, int outputRate) {
  if (clip_ == nullptr || outputRate <= 0) {
    return;
  }
  Settle();
  if (clip_ == nullptr) {
    return;
  }
  const int16_t* samples = clip_->Samples().data();
  const int count = clip_->FrameCount();
  const float scale = AudioClip::kFromPcm16;
  const double end = count;
  const double step = static_cast<double>(pitch_) * clip_->SampleRate() / outputRate;
  const float gainStep = 1.0f / kGainRampFrames;
  for (int i = 0; i < frames; ++i) {
    const int index = static_cast<int>(playhead_);
    const float frac = static_cast<float>(playhead_ - index);
    const float a = samples[index] * scale;
    // Past the last frame, a loop blends towards its first sample and a one-shot towards silence.
    const float b =
        (index + 1 < count ? samples[index + 1] : (loop_ ? samples[0] : int16_t{0})) * scale;
    out[i] += (a + (b - a) * frac) * gain_;
    if (gain_ != targetGain_) {
      // The slope is fixed, so a change of 0.5 takes 128 frames; min and max land exactly on the
      // target.
      gain_ = gain_ < targetGain_ ? std::min(gain_ + gainStep, targetGain_)
                                  : std::max(gain_ - gainStep, targetGain_);
    }
    if (stopping_ && gain_ <= 0) {
      End();
      return;
    }
    playhead_ += step;
    if (playhead_ >= end) {
      if (!loop_) {
        End();
        return;
      }
      // fmod rather than one subtraction, because a step can be longer than a very short clip.
      playhead_ = std::fmod(playhead_, end);
    }
  }
}

}  // namespace sg
