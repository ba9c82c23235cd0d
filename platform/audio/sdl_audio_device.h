#pragma once

#include <memory>
#include <string>

#include "platform/audio/audio_device.h"

namespace sg {

// Sound through SDL2's audio output (float samples; mono mix copied to every channel).
//
// The SDL callback thread owns a second mixer and renders from it. Main-thread calls reach it
// through a wait-free queue of plain commands: the callback takes no lock and allocates nothing.
// Commands that find the queue full wait on the main thread and go out, in order, with the next
// call or `Update`.
class SdlAudioDevice final : public AudioDevice {
 public:
  // Opens the default output device. On failure returns null and puts the reason in `error`.
  static std::unique_ptr<SdlAudioDevice> Open(std::string* error);
  ~SdlAudioDevice() override;

  bool Audible() const override { return true; }
  int OutputRate() const;

 protected:
  void Send(const MixerCommand& command) override;
  void OnUpdate() override;

 private:
  struct Output;

  explicit SdlAudioDevice(std::unique_ptr<Output> output);
  void Flush();

  std::unique_ptr<Output> output_;
};

}  // namespace sg
