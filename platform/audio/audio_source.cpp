#include "platform/audio/audio_source.h"

#include <algorithm>

#include "platform/audio/audio_system.h"

namespace sg {

// The source's voice always has the source's volume and pitch (it starts with them and every
// change comes through here), so setting the value the source has needs nothing of the device:
// games set them every frame.
void AudioSource::SetVolume(float volume) {
  const float clamped = std::clamp(volume, 0.0f, 1.0f);
  if (clamped == volume_)
    return;
  volume_ = clamped;
  AudioSystem::Get().device().SetVolume(voice_, volume_);
}

void AudioSource::SetPitch(float pitch) {
  const float clamped = std::clamp(pitch, 0.0f, kMaxPitch);
  if (clamped == pitch_)
    return;
  pitch_ = clamped;
  AudioSystem::Get().device().SetPitch(voice_, pitch_);
}

void AudioSource::SetLoop(bool value) {
  loop = value;
  AudioSystem::Get().device().SetLoop(voice_, value);
}

void AudioSource::Play() {
  AudioDevice& device = AudioSystem::Get().device();
  device.Stop(voice_);
  voice_ = device.Play(clip, {volume_, pitch_, loop});
}

void AudioSource::Stop() {
  AudioSystem::Get().device().Stop(voice_);
}

void AudioSource::PlayOneShot(const ClipPtr& oneShot, float volumeScale) {
  if (!isActiveAndEnabled())
    return;
  AudioSystem::Get().device().Play(oneShot,
                                   {std::clamp(volume_ * volumeScale, 0.0f, 1.0f), pitch_, false});
}

bool AudioSource::isPlaying() const {
  return AudioSystem::Get().device().IsPlaying(voice_);
}
double AudioSource::time() const {
  return AudioSystem::Get().device().Position(voice_);
}

void AudioSource::OnEnable() {
  if (playOnAwake && clip)
    Play();
}

void AudioSource::OnDisable() {
  AudioSystem::Get().device().Stop(voice_);
}

}  // namespace sg
