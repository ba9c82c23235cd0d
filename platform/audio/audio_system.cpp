#include "platform/audio/audio_system.h"

#include "platform/core/system_registry.h"
#include "platform/time/time.h"

namespace sg {

namespace {
AudioOutput g_defaultOutput = AudioOutput::kSilent;
}

void AudioSystem::SetDefaultOutput(AudioOutput output) {
  g_defaultOutput = output;
}

AudioSystem::AudioSystem() : device_(OpenAudioDevice(g_defaultOutput)) {}

AudioSystem& AudioSystem::Get() {
  return SystemRegistry::Current().Get<AudioSystem>();
}

const ClipLibrary& AudioSystem::clips() const {
  // Synthesized once per process: every engine (and every test) shares the same samples.
  static const ClipLibrary library = ClipLibrary::Synthesize();
  return library;
}

void AudioSystem::AfterLateUpdate() {
  device_->Update(Time::unscaledDeltaTime());
}

ClipPtr Clips::Get(std::string_view name) {
  return AudioSystem::Get().clips().Find(name);
}

void Sfx::Play(std::string_view clipName, float volume) {
  AudioSystem::Get().device().Play(Clips::Get(clipName), {volume, 1, false});
}

float AudioListener::volume() {
  return AudioSystem::Get().device().MasterVolume();
}
void AudioListener::SetVolume(float volume) {
  AudioSystem::Get().device().SetMasterVolume(volume);
}

}  // namespace sg
