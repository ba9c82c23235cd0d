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

ClipLibrary& Clips::Library() {
  static ClipLibrary library = ClipLibrary::InterfaceClips();
  return library;
}

void AudioSystem::AfterLateUpdate() {
  device_->Update(Time::unscaledDeltaTime());
}

ClipPtr Clips::Get(std::string_view name) {
  // A scene's first lookup brings the sound system up, as playing would: it then takes its turn
  // in the frame from the scene's start.
  if (SystemRegistry::CurrentOrNull() != nullptr)
    AudioSystem::Get();
  return Library().Find(name);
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
