#include "platform/audio/sdl_audio_device.h"

#include <algorithm>
#include <vector>

#include "platform/audio/spsc_queue.h"
#include "platform/sdl/sdl_library.h"

namespace sg {

namespace {

constexpr int kRequestedFrames = 1024;
constexpr size_t kQueueCapacity = 1024;

}  // namespace

// Everything the callback thread touches, plus the main thread's overflow of commands.
struct SdlAudioDevice::Output {
  explicit Output(int rate) : mixer(rate) {}

  SDL_AudioDeviceID device = 0;
  int channels = 2;
  Mixer mixer;
  std::vector<float> mono;  // sized once at open; the callback renders through it in chunks
  SpscQueue<MixerCommand, kQueueCapacity> queue;
  std::vector<MixerCommand> overflow;  // main thread only

  static void Callback(void* userdata, Uint8* stream, int length) {
    static_cast<Output*>(userdata)->Fill(reinterpret_cast<float*>(stream),
                                         length / static_cast<int>(sizeof(float)));
  }

  void Fill(float* out, int samples) {
    MixerCommand command;
    while (queue.TryPop(command)) {
      ApplyMixerCommand(mixer, command);
    }
    int frames = samples / channels;
    const int chunk = static_cast<int>(mono.size());
    while (frames > 0) {
      const int n = std::min(frames, chunk);
      mixer.Render(mono.data(), n);
      for (int i = 0; i < n; ++i) {
        for (int c = 0; c < channels; ++c) {
          *out++ = mono[i];
        }
      }
      frames -= n;
    }
  }
};

std::unique_ptr<SdlAudioDevice> SdlAudioDevice::Open(std::string* error) {
  auto fail = [error](const char* what) {
    if (error != nullptr) {
      *error = std::string(what) + ": " + SDL_GetError();
    }
    return nullptr;
  };
  std::string missing;
  if (!OpenSdl(&missing)) {
    if (error != nullptr)
      *error = "SDL audio unavailable: " + missing;
    return nullptr;
  }
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    return fail("SDL audio unavailable");
  }
  SDL_AudioSpec wanted{};
  wanted.freq = kClipSampleRate;
  wanted.format = AUDIO_F32SYS;
  wanted.channels = 2;
  wanted.samples = kRequestedFrames;
  wanted.callback = &Output::Callback;
  // The output object must exist before the device does, since SDL takes its address; its mixer
  // is rebuilt for the obtained rate before the callback is unpaused.
  auto output = std::make_unique<Output>(kClipSampleRate);
  wanted.userdata = output.get();
  SDL_AudioSpec obtained{};
  const SDL_AudioDeviceID device =
      SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained,
                          SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE |
                              SDL_AUDIO_ALLOW_SAMPLES_CHANGE);
  if (device == 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return fail("no audio output device");
  }
  output->device = device;
  output->channels = std::max<int>(1, obtained.channels);
  output->mixer = Mixer(obtained.freq);
  output->mono.assign(std::max<int>(256, obtained.samples), 0.0f);
  SDL_PauseAudioDevice(device, 0);
  return std::unique_ptr<SdlAudioDevice>(new SdlAudioDevice(std::move(output)));
}

SdlAudioDevice::SdlAudioDevice(std::unique_ptr<Output> output) : output_(std::move(output)) {}

SdlAudioDevice::~SdlAudioDevice() {
  // Closing waits for a running callback to return, so the output outlives its last use.
  SDL_CloseAudioDevice(output_->device);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int SdlAudioDevice::OutputRate() const {
  return output_->mixer.OutputRate();
}

void SdlAudioDevice::Send(const MixerCommand& command) {
  // The audio thread must only ever read made clips: make it here, on the main thread.
  if (command.type == MixerCommand::Type::kStart && command.clip != nullptr) {
    command.clip->Prepare();
  }
  Flush();
  if (!output_->overflow.empty() || !output_->queue.TryPush(command)) {
    output_->overflow.push_back(command);
  }
}

void SdlAudioDevice::OnUpdate() {
  Flush();
}

void SdlAudioDevice::Flush() {
  auto& overflow = output_->overflow;
  size_t sent = 0;
  while (sent < overflow.size() && output_->queue.TryPush(overflow[sent])) {
    ++sent;
  }
  overflow.erase(overflow.begin(), overflow.begin() + static_cast<std::ptrdiff_t>(sent));
}

}  // namespace sg
