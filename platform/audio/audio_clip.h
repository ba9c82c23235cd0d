#pragma once

#include <memory>
#include <string>
#include <vector>

namespace sg {

// Sample rate of every clip the engine synthesizes. Clips may carry another rate; the mixer
// resamples each clip to the device rate.
inline constexpr int kClipSampleRate = 44100;

// Immutable mono PCM: float samples in -1..1 at `SampleRate()` frames per second. Clips are made
// once and shared between any number of voices through `std::shared_ptr<const AudioClip>`.
class AudioClip {
 public:
  // `loopable` records that the clip was made to repeat seamlessly (its last sample runs into its
  // first); any clip may still be looped.
  AudioClip(std::string name, std::vector<float> samples, int sampleRate = kClipSampleRate,
            bool loopable = false);

  const std::string& Name() const { return name_; }
  const std::vector<float>& Samples() const { return samples_; }
  int FrameCount() const { return static_cast<int>(samples_.size()); }
  int SampleRate() const { return sampleRate_; }
  double Length() const { return static_cast<double>(samples_.size()) / sampleRate_; }
  bool Loopable() const { return loopable_; }

 private:
  std::string name_;
  std::vector<float> samples_;
  int sampleRate_;
  bool loopable_;
};

using ClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace sg
