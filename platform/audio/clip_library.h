#pragma once

#include <string_view>
#include <vector>

#include "platform/audio/audio_clip.h"

namespace sg {

// The clips a game can play, found by their stable string ids (see clips/clip_names.h).
class ClipLibrary {
 public:
  ClipLibrary() = default;

  // Every built-in clip, synthesized now, spread over up to `threads` threads (0: one per core,
  // at most eight). Deterministic whatever the thread count: the same samples on every run.
  // Takes tens of milliseconds; call once at start-up and share the library.
  static ClipLibrary Synthesize(int threads = 0);

  // Null for an unknown name, never an error.
  ClipPtr Find(std::string_view name) const;
  // Adds a clip, replacing one of the same name.
  void Add(ClipPtr clip);
  const std::vector<ClipPtr>& All() const { return clips_; }

 private:
  std::vector<ClipPtr> clips_;
};

}  // namespace sg
