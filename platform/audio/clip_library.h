#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/audio/synth/sample_buffer.h"

namespace sg {

// The clips a game can play, found by their stable string ids. The engine brings the interface
// sounds (clips/clip_names.h); games add their own recipes (AddRecipe), which cost nothing until
// a clip is first played or prepared.
class ClipLibrary {
 public:
  ClipLibrary() = default;
  ClipLibrary(ClipLibrary&&) = default;
  ClipLibrary& operator=(ClipLibrary&&) = delete;
  // Waits for any background preparation to end.
  ~ClipLibrary();

  // The engine's interface clips, not yet made.
  static ClipLibrary InterfaceClips();
  // The interface clips, made now (see PrepareAll).
  static ClipLibrary Synthesize(int threads = 0);

  // Null for an unknown name, never an error.
  ClipPtr Find(std::string_view name) const;
  // Adds a clip, replacing one of the same name.
  void Add(ClipPtr clip);
  // Adds a clip made by `make` when first needed. `make` must be deterministic (the same samples
  // on every call) and must not touch engine state: it may run on any thread. `seconds`, when
  // above 0, is the length of the buffer `make` returns (SampleBuffer(seconds, sampleRate), kept
  // as it is: the one-shots): the clip's length is then known without making it, so playing it
  // on a silent device makes nothing.
  void AddRecipe(std::string name, std::function<synth::SampleBuffer()> make, bool loopable,
                 double seconds = 0, int sampleRate = kClipSampleRate);
  const std::vector<ClipPtr>& All() const { return clips_; }

  // Makes every clip not made yet, spread over up to `threads` threads (0: one per core, at most
  // eight). Deterministic whatever the thread count: the same samples on every run.
  void PrepareAll(int threads = 0) const;
  // The same, on a thread of its own, for the clips in the library now; returns at once.
  void PrepareInBackground();

 private:
  std::vector<ClipPtr> clips_;
  std::vector<std::thread> preparing_;
};

}  // namespace sg
