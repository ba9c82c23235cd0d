#pragma once

#include <memory>

#include "platform/audio/audio_device.h"

namespace sg {

enum class AudioOutput {
  kSoundCard,  // the system's default output, falling back to silence when there is none
  kSilent,     // headless runs and tests
};

// Never fails: when the sound card cannot be opened, prints one line to stderr and returns a
// silent device, which the game drives exactly like an audible one.
std::unique_ptr<AudioDevice> OpenAudioDevice(AudioOutput output = AudioOutput::kSoundCard);

}  // namespace sg
