#pragma once

#include "platform/audio/audio_device.h"

namespace sg {

// An audio device that makes no sound: voices start, advance with `Update` and end exactly as on
// a real device, so game logic that asks whether a sound is still playing behaves the same in
// headless runs and on machines without a sound card.
class SilentAudioDevice final : public AudioDevice {
 public:
  SilentAudioDevice() = default;
  bool Audible() const override { return false; }

 protected:
  void Send(const MixerCommand&) override {}
};

}  // namespace sg
