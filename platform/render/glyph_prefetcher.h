#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/render/font_face.h"

namespace sg {

// Rasterizes glyph distance fields on a worker thread ahead of their first use, so a scene's
// first frame finds its text ready (a glyph costs about a millisecond). Glyphs are named by a
// key of the owner's choosing; `rasterize` runs on the worker and must only read what no one
// changes meanwhile (the loaded font faces). The destructor waits for the glyph in progress.
class GlyphPrefetcher {
 public:
  using Rasterize = std::function<GlyphSdf(uint64_t key)>;

  explicit GlyphPrefetcher(Rasterize rasterize) : rasterize_(std::move(rasterize)) {}
  ~GlyphPrefetcher();
  GlyphPrefetcher(const GlyphPrefetcher&) = delete;
  GlyphPrefetcher& operator=(const GlyphPrefetcher&) = delete;

  // Queues glyphs for the worker; keys already queued or done are skipped.
  void Queue(const std::vector<uint64_t>& keys);
  // When `key` was queued: waits until it is done, moves its bitmap into *out and forgets it.
  // False for a key never queued (the caller rasterizes it itself).
  bool Take(uint64_t key, GlyphSdf* out);

 private:
  void Run();

  Rasterize rasterize_;
  std::mutex mutex_;
  std::condition_variable ready_;
  std::deque<uint64_t> queue_;
  std::unordered_set<uint64_t> pending_;  // queued, in progress or done, not yet taken
  std::unordered_map<uint64_t, GlyphSdf> done_;
  std::thread worker_;
  bool running_ = false;
};

}  // namespace sg
