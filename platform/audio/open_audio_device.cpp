/*
 * Tries SDL only when the sound card is asked for, and falls through to the silent device both on
 * failure and when silence was requested.
 */
#include "platform/audio/open_audio_device.h"

#include <cstdio>
#include <string>

#include "platform/audio/sdl_audio_device.h"
#include "platform/audio/silent_audio_device.h"

namespace sg {

std::unique_ptr<AudioDevice> OpenAudioDevice(AudioOutput output) {
  if (output == AudioOutput::kSoundCard) {
    std::string error;
    if (auto device = SdlAudioDevice::Open(&error)) {
      return device;
    }
    std::fprintf(stderr, "sevengames: audio: %s; continuing without sound\n", error.c_str());
  }
  return std::make_unique<SilentAudioDevice>();
}

}  // namespace sg
