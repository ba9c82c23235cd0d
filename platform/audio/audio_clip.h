#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace sg {

// Sample rate of every clip the engine synthesizes. Clips may carry another rate; the mixer
// resamples each clip to the device rate.
inline constexpr int kClipSampleRate = 44100;

// Immutable mono PCM: float samples in -1..1 at `SampleRate()` frames per second. Clips are made
// once and shared between any number of voices through `std::shared_ptr<const AudioClip>`.
//
// A clip may be given as a recipe instead of samples: it is then made the first time anything
// reads its samples, length or rate (or calls Prepare), on whichever thread asks first; a second
// thread asking meanwhile waits for the same result. The device reads a clip on the main thread
// when it is played, so the audio thread only ever sees clips that are made.
class AudioClip {
 public:
  struct Pcm {
    std::vector<float> samples;
    int sampleRate = kClipSampleRate;
  };
  using Recipe = std::function<Pcm()>;

  // `loopable` records that the clip was made to repeat seamlessly (its last sample runs into its
  // first); any clip may still be looped.
  AudioClip(std::string name, std::vector<float> samples, int sampleRate = kClipSampleRate,
            bool loopable = false);
  AudioClip(std::string name, Recipe recipe, bool loopable);
  AudioClip(const AudioClip&) = delete;
  AudioClip& operator=(const AudioClip&) = delete;

  const std::string& Name() const { return name_; }
  const std::vector<float>& Samples() const { return Made().samples; }
  int FrameCount() const { return static_cast<int>(Made().samples.size()); }
  int SampleRate() const { return Made().sampleRate; }
  double Length() const { return static_cast<double>(FrameCount()) / SampleRate(); }
  bool Loopable() const { return loopable_; }

  // Makes the samples now if they are not made yet.
  void Prepare() const { Made(); }
  bool IsPrepared() const { return prepared_.load(std::memory_order_acquire); }

 private:
  const Pcm& Made() const;

  std::string name_;
  Recipe recipe_;
  bool loopable_;
  mutable std::once_flag once_;
  mutable std::atomic<bool> prepared_{false};
  mutable Pcm pcm_;
};

using ClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace sg
