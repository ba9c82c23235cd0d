#pragma once

#include <memory>
#include <string_view>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_device.h"
#include "platform/audio/clip_library.h"
#include "platform/audio/open_audio_device.h"
#include "platform/core/engine_system.h"

namespace sg {

// Clips by their stable names (the interface clips of clips/clip_names.h, and what the games
// add); null when unknown. Looking a clip up makes nothing: it is made when first played, or
// ahead off the main thread once a window opens (PrepareInBackground).
class Clips {
 public:
  static ClipPtr Get(std::string_view name);
  // The library behind Get, one per process: every engine (and every test) shares its samples.
  static ClipLibrary& Library();
};

// The engine's sound: the built-in clip library and the output device, moved on once per frame
// by the frame's unscaled time. Headless runs and tests are silent but keep the same voice state;
// the window loop asks for the sound card before the first sound.
class AudioSystem final : public EngineSystem {
 public:
  AudioSystem();
  static AudioSystem& Get();
  // Chooses the output for systems created after this call (the window loop's choice).
  static void SetDefaultOutput(AudioOutput output);

  AudioDevice& device() { return *device_; }
  const ClipLibrary& clips() const { return Clips::Library(); }

  void AfterLateUpdate() override;

 private:
  std::unique_ptr<AudioDevice> device_;
};

// Fire-and-forget sound effects that belong to no object (interface clicks).
class Sfx {
 public:
  static void Play(std::string_view clipName, float volume = 1);
};

// The global listener volume: 0 mutes every sound of every scene.
class AudioListener {
 public:
  static float volume();
  static void SetVolume(float volume);
};

}  // namespace sg
