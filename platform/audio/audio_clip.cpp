#include "platform/audio/audio_clip.h"

#include <utility>

namespace sg {

AudioClip::AudioClip(std::string name, std::vector<float> samples, int sampleRate, bool loopable)
    : name_(std::move(name)), loopable_(loopable), prepared_(true) {
  pcm_.samples = std::move(samples);
  pcm_.sampleRate = sampleRate > 0 ? sampleRate : kClipSampleRate;
}

AudioClip::AudioClip(std::string name, Recipe recipe, bool loopable)
    : name_(std::move(name)), recipe_(std::move(recipe)), loopable_(loopable) {}

const AudioClip::Pcm& AudioClip::Made() const {
  if (prepared_.load(std::memory_order_acquire))
    return pcm_;
  std::call_once(once_, [this] {
    if (recipe_) {
      pcm_ = recipe_();
      if (pcm_.sampleRate <= 0)
        pcm_.sampleRate = kClipSampleRate;
    }
    prepared_.store(true, std::memory_order_release);
  });
  return pcm_;
}

}  // namespace sg
