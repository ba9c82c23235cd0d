#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/audio/clip_stats.h"

namespace sg {

// Sample rate of every clip the engine synthesizes. Clips may carry another rate; the mixer
// resamples each clip to the device rate.
inline constexpr int kClipSampleRate = 44100;

// Immutable mono PCM at `SampleRate()` frames per second. Clips are made as float samples in
// -1..1 and kept as 16-bit PCM (half the memory: every sound of the app stays resident), with
// the stats of the float samples taken before they are quantised. Clips are made once and shared
// between any number of voices through `std::shared_ptr<const AudioClip>`.
//
// A clip may be given as a recipe instead of samples: it is then made the first time anything
// reads its samples, length or rate (or calls Prepare), on whichever thread asks first; a second
// thread asking meanwhile waits for the same result. The device reads a clip on the main thread
// when it is played, so the audio thread only ever sees clips that are made.
//
// A recipe may come with its length (frames and rate): reading the length then makes nothing,
// so a one-shot starts, runs and ends on a silent device (headless runs) without being made. The
// made clip keeps the length it was given (a recipe that disagrees is logged, and its samples
// cut or padded with silence to it), so a voice ends on the same frame whether its clip was made
// or not.
class AudioClip {
 public:
  struct Pcm {
    std::vector<float> samples;
    int sampleRate = kClipSampleRate;
  };
  using Recipe = std::function<Pcm()>;
  struct Duration {
    int frames = 0;
    int sampleRate = kClipSampleRate;
  };

  // `loopable` records that the clip was made to repeat seamlessly (its last sample runs into its
  // first); any clip may still be looped.
  AudioClip(std::string name, std::vector<float> samples, int sampleRate = kClipSampleRate,
            bool loopable = false);
  AudioClip(std::string name, Recipe recipe, bool loopable, std::optional<Duration> length = {});
  AudioClip(const AudioClip&) = delete;
  AudioClip& operator=(const AudioClip&) = delete;

  const std::string& Name() const { return name_; }
  // The stored 16-bit samples; `Sample(i)` reads one as a float in -1..1.
  const std::vector<int16_t>& Samples() const { return Made().samples; }
  float Sample(int i) const { return Samples()[static_cast<size_t>(i)] * kFromPcm16; }
  int FrameCount() const {
    return length_ ? length_->frames : static_cast<int>(Made().samples.size());
  }
  int SampleRate() const { return length_ ? length_->sampleRate : Made().sampleRate; }
  const ClipStats& Stats() const { return Made().stats; }

  static constexpr float kFromPcm16 = 1.0f / 32768.0f;
  // A float sample as stored: clamped to -1..1, NaN and infinities as silence.
  static int16_t ToPcm16(float sample);
  double Length() const { return static_cast<double>(FrameCount()) / SampleRate(); }
  bool Loopable() const { return loopable_; }

  // Makes the samples now if they are not made yet.
  void Prepare() const { Made(); }
  bool IsPrepared() const { return prepared_.load(std::memory_order_acquire); }

 private:
  struct Stored {
    std::vector<int16_t> samples;
    int sampleRate = kClipSampleRate;
    ClipStats stats;
  };
  static Stored Store(Pcm pcm);
  const Stored& Made() const;

  std::string name_;
  mutable Recipe recipe_;  // dropped once the clip is made
  bool loopable_;
  std::optional<Duration> length_;  // known before the clip is made
  mutable std::once_flag once_;
  mutable std::atomic<bool> prepared_{false};
  mutable Stored pcm_;
};

using ClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace sg
