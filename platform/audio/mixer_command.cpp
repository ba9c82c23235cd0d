/*
 * Translates one command into the matching call on the given mixer, so commands applied in the
 * order they were sent replay the sender's actions.
 */
#include "platform/audio/mixer_command.h"

#include "platform/audio/mixer.h"

namespace sg {

void ApplyMixerCommand(Mixer& mixer, const MixerCommand& command) {
  switch (command.type) {
    case MixerCommand::Type::kStart:
      // Start, not Play, because the id is already chosen: later commands carrying the same id
      // must find this voice.
      mixer.Start(command.voice, command.clip, command.params);
      break;
    case MixerCommand::Type::kStop:
      mixer.Stop(command.voice);
      break;
    case MixerCommand::Type::kStopAll:
      mixer.StopAll();
      break;
    case MixerCommand::Type::kSetVolume:
      mixer.SetVolume(command.voice, command.params.volume);
      break;
    case MixerCommand::Type::kSetPitch:
      mixer.SetPitch(command.voice, command.params.pitch);
      break;
    case MixerCommand::Type::kSetLoop:
      mixer.SetLoop(command.voice, command.params.loop);
      break;
    case MixerCommand::Type::kSetMasterVolume:
      mixer.SetMasterVolume(command.params.volume);
      break;
  }
}

}  // namespace sg
