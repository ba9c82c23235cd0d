#pragma once

#include "platform/audio/audio_clip.h"
#include "platform/audio/voice_id.h"

namespace sg {

class Mixer;

// One main-thread request for the mixer on the audio thread. Plain data, so handing it over
// copies bytes and never allocates; the clip pointer is kept alive by the sender.
struct MixerCommand {
  enum class Type { kStart, kStop, kStopAll, kSetVolume, kSetPitch, kSetLoop, kSetMasterVolume };

  Type type = Type::kStopAll;
  VoiceId voice;
  const AudioClip* clip = nullptr;
  VoiceParams params;  // kStart uses all of it; kSetVolume its volume, kSetPitch its pitch,
                       // kSetLoop its loop, kSetMasterVolume its volume
};

void ApplyMixerCommand(Mixer& mixer, const MixerCommand& command);

}  // namespace sg
