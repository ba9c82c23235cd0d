/*
 * Keeps the main thread's record of the voices and passes the game's calls on to the sound output
 * as commands. A call changes voices_ first and then goes through Send; Update moves the record
 * on, drops clips that are no longer needed and ends with OnUpdate.
 */
#include "platform/audio/audio_device.h"

#include <algorithm>

namespace sg {

namespace {

// Far longer than any output buffer, so the audio thread is done with a clip by then.
constexpr double kClipReleaseDelaySeconds = 2.0;

}  // namespace

VoiceId AudioDevice::Play(const ClipPtr& clip, const VoiceParams& params) {
  const VoiceId id = voices_.Play(clip.get(), params);
  if (!id.Valid()) {
    return id;
  }
  // Held before the command goes out, because the command carries only a raw pointer.
  Retain(clip);
  MixerCommand command{MixerCommand::Type::kStart, id, clip.get(), params};
  Send(command);
  return id;
}

void AudioDevice::Stop(VoiceId id) {
  // A voice that has already ended is left alone, so stopping it again sends nothing to the
  // output.
  if (!voices_.IsPlaying(id)) {
    return;
  }
  voices_.Stop(id);
  Send({MixerCommand::Type::kStop, id});
}

void AudioDevice::StopAll() {
  voices_.StopAll();
  Send({MixerCommand::Type::kStopAll});
}

void AudioDevice::SetVolume(VoiceId id, float volume) {
  if (!voices_.IsPlaying(id)) {
    return;
  }
  voices_.SetVolume(id, volume);
  MixerCommand command{MixerCommand::Type::kSetVolume, id};
  command.params.volume = volume;
  Send(command);
}

void AudioDevice::SetPitch(VoiceId id, float pitch) {
  if (!voices_.IsPlaying(id)) {
    return;
  }
  voices_.SetPitch(id, pitch);
  MixerCommand command{MixerCommand::Type::kSetPitch, id};
  command.params.pitch = pitch;
  Send(command);
}

void AudioDevice::SetLoop(VoiceId id, bool loop) {
  if (!voices_.IsPlaying(id)) {
    return;
  }
  voices_.SetLoop(id, loop);
  MixerCommand command{MixerCommand::Type::kSetLoop, id};
  command.params.loop = loop;
  Send(command);
}

void AudioDevice::SetMasterVolume(float volume) {
  voices_.SetMasterVolume(volume);
  MixerCommand command{MixerCommand::Type::kSetMasterVolume};
  // Sends the volume the bookkeeping mixer now holds, not the argument, so both mixers work from
  // the same value.
  command.params.volume = voices_.MasterVolume();
  Send(command);
}

void AudioDevice::Update(double frameSeconds) {
  if (frameSeconds > 0) {
    voices_.Advance(frameSeconds);
    clock_ += frameSeconds;
  }
  ReleaseUnusedClips();
  OnUpdate();
}

void AudioDevice::Retain(const ClipPtr& clip) {
  // One entry per clip: a replay only refreshes its time, so the list grows with distinct clips
  // and not with playbacks.
  for (RetainedClip& retained : retained_) {
    if (retained.clip == clip) {
      retained.lastUsed = clock_;
      return;
    }
  }
  retained_.push_back({clip, clock_});
}

void AudioDevice::ReleaseUnusedClips() {
  std::array<const AudioClip*, Mixer::kMaxVoices> inUse;
  const int count = voices_.ClipsInUse(inUse);
  // Only the first count entries are filled; the rest of the array is uninitialised and must not
  // be searched.
  const auto inUseEnd = inUse.begin() + count;
  for (RetainedClip& retained : retained_) {
    if (std::find(inUse.begin(), inUseEnd, retained.clip.get()) != inUseEnd) {
      retained.lastUsed = clock_;
    }
  }
  std::erase_if(retained_, [this](const RetainedClip& retained) {
    // A use count of 1 means this list is the last holder. A clip last in use at clock 10 stays at
    // 12.0 and can go on the first update after that.
    return retained.clip.use_count() == 1 && clock_ - retained.lastUsed > kClipReleaseDelaySeconds;
  });
}

}  // namespace sg
