#include "platform/audio/audio_clip.h"

#include <utility>

namespace sg {

AudioClip::AudioClip(std::string name, std::vector<float> samples, int sampleRate, bool loopable)
    : name_(std::move(name)),
      samples_(std::move(samples)),
      sampleRate_(sampleRate > 0 ? sampleRate : kClipSampleRate),
      loopable_(loopable) {}

}  // namespace sg
