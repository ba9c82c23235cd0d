#pragma once

#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/audio/mixer.h"
#include "platform/audio/mixer_command.h"
#include "platform/audio/voice_id.h"

namespace sg {

// The game's handle on sound output. Every call is for the main thread only.
//
// What the game reads back (`IsPlaying`, `Position`) comes from a bookkeeping mixer on the main
// thread that moves only when `Update` is given the frame's time, never from the audio thread.
// A windowed run and a headless run fed the same frame times therefore see the same voices end
// on the same frame, whatever the sound card does. The mixer that makes the sound follows the
// same commands on its own thread; it may lead or trail the bookkeeping by a buffer's length.
class AudioDevice {
 public:
  virtual ~AudioDevice() = default;
  AudioDevice(const AudioDevice&) = delete;
  AudioDevice& operator=(const AudioDevice&) = delete;

  // Starts a playback; invalid id (and no sound) for a null or empty clip.
  VoiceId Play(const ClipPtr& clip, const VoiceParams& params = {});
  void Stop(VoiceId id);
  void StopAll();
  void SetVolume(VoiceId id, float volume);
  void SetPitch(VoiceId id, float pitch);
  void SetLoop(VoiceId id, bool loop);
  void SetMasterVolume(float volume);
  float MasterVolume() const { return voices_.MasterVolume(); }

  // See `Mixer::IsPlaying` and `Mixer::Position`; both as of the last `Update`.
  bool IsPlaying(VoiceId id) const { return voices_.IsPlaying(id); }
  double Position(VoiceId id) const { return voices_.Position(id); }
  int PlayingCount() const { return voices_.PlayingCount(); }

  // Moves every voice on by `frameSeconds`: the frame's unscaled time (sound ignores the game's
  // time scale), 1/60 s per frame in a headless run.
  void Update(double frameSeconds);

  // False for a device that produces no sound (headless, or no sound card).
  virtual bool Audible() const = 0;

 protected:
  AudioDevice() = default;
  // Hands one command to whatever makes the sound.
  virtual void Send(const MixerCommand& command) = 0;
  // Called at the end of every `Update`.
  virtual void OnUpdate() {}

 private:
  struct RetainedClip {
    ClipPtr clip;
    double lastUsed = 0;  // device clock when a voice last played it
  };

  void Retain(const ClipPtr& clip);
  void ReleaseUnusedClips();

  Mixer voices_;
  // The audio thread only borrows clips, so each stays alive here until no one else holds it and
  // it has been silent long enough that no buffer still in flight can read it.
  std::vector<RetainedClip> retained_;
  double clock_ = 0;
};

}  // namespace sg
