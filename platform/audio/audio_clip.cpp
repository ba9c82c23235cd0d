/*
 * Converts float samples to 16-bit storage and makes recipe clips on first demand. Ready samples
 * go through Store in the constructor; a recipe waits for Made, which runs it once, fits the
 * result to any length given and publishes it through prepared_.
 */
#include "platform/audio/audio_clip.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "platform/log/log.h"

namespace sg {

int16_t AudioClip::ToPcm16(float sample) {
  if (!std::isfinite(sample))
    return 0;
  // Scaled by 2^15 so that halves, quarters... are stored exactly; full scale stops one step short.
  const long scaled = std::lround(std::fmax(-1.0f, std::fmin(1.0f, sample)) * 32768.0f);
  // 0.5 becomes 16384 and -1 becomes -32768, but 1 would give 32768, one past what int16_t holds,
  // so it is cut to 32767.
  return static_cast<int16_t>(std::min(scaled, 32767L));
}

AudioClip::Stored AudioClip::Store(Pcm pcm) {
  Stored stored;
  stored.sampleRate = pcm.sampleRate > 0 ? pcm.sampleRate : kClipSampleRate;
  stored.stats = MeasureSamples(pcm.samples);
  stored.samples.reserve(pcm.samples.size());
  for (const float s : pcm.samples)
    stored.samples.push_back(ToPcm16(s));
  return stored;
}

AudioClip::AudioClip(std::string name, std::vector<float> samples, int sampleRate, bool loopable)
    : name_(std::move(name)),
      loopable_(loopable),
      prepared_(true),
      pcm_(Store({std::move(samples), sampleRate})) {}

AudioClip::AudioClip(std::string name, Recipe recipe, bool loopable, std::optional<Duration> length)
    : name_(std::move(name)), recipe_(std::move(recipe)), loopable_(loopable) {
  // A length with negative frames or a rate of zero or less is dropped; the clip must then be made
  // to learn its length.
  if (length && length->frames >= 0 && length->sampleRate > 0)
    length_ = length;
}

const AudioClip::Stored& AudioClip::Made() const {
  // Pairs with the release store below: a thread that reads true here also sees the finished pcm_,
  // without locking.
  if (prepared_.load(std::memory_order_acquire))
    return pcm_;
  // If the recipe throws, the flag stays unset and recipe_ is kept, so the next caller tries
  // again.
  std::call_once(once_, [this] {
    if (recipe_) {
      pcm_ = Store(recipe_());
      if (length_ && (static_cast<int>(pcm_.samples.size()) != length_->frames ||
                      pcm_.sampleRate != length_->sampleRate)) {
        Log::Info("audio: clip \"" + name_ + "\" was made " + std::to_string(pcm_.samples.size()) +
                  " frames long at " + std::to_string(pcm_.sampleRate) + " Hz instead of the " +
                  std::to_string(length_->frames) + " at " + std::to_string(length_->sampleRate) +
                  " it was given");
        pcm_.samples.resize(static_cast<size_t>(length_->frames), 0);
        pcm_.sampleRate = length_->sampleRate;
      }
      // The recipe and what it captured are not needed again.
      recipe_ = nullptr;
    }
    prepared_.store(true, std::memory_order_release);
  });
  return pcm_;
}

}  // namespace sg
