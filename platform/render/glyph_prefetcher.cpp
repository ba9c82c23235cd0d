/*
 * Each key moves from queue_ through the worker into done_, and stays in pending_ until Take
 * removes it; mutex_ guards all three. A worker ends when it finds the queue empty, and a later
 * Queue call starts a new one.
 */
#include "platform/render/glyph_prefetcher.h"

namespace sg {

GlyphPrefetcher::~GlyphPrefetcher() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    queue_.clear();
  }
  if (worker_.joinable())
    worker_.join();
}

void GlyphPrefetcher::Queue(const std::vector<uint64_t>& keys) {
  std::lock_guard<std::mutex> lock(mutex_);
  for (const uint64_t key : keys) {
    if (pending_.insert(key).second)
      queue_.push_back(key);
  }
  if (running_ || queue_.empty())
    return;
  // The previous worker has stopped taking work; it only has to return.
  if (worker_.joinable())
    worker_.join();
  running_ = true;
  worker_ = std::thread([this] { Run(); });
}

bool GlyphPrefetcher::Take(uint64_t key, GlyphSdf* out) {
  std::unique_lock<std::mutex> lock(mutex_);
  if (pending_.count(key) == 0)
    return false;
  ready_.wait(lock, [&] { return done_.count(key) != 0; });
  auto it = done_.find(key);
  *out = std::move(it->second);
  done_.erase(it);
  pending_.erase(key);
  return true;
}

void GlyphPrefetcher::Run() {
  for (;;) {
    uint64_t key = 0;
    {
      std::lock_guard<std::mutex> lock(mutex_);
      if (queue_.empty()) {
        // Cleared under the lock that saw the queue empty, so a concurrent Queue either adds its
        // keys in time or sees that it must start a worker.
        running_ = false;
        return;
      }
      key = queue_.front();
      queue_.pop_front();
    }
    // Runs unlocked, so Queue and Take can use the shared state meanwhile.
    GlyphSdf sdf = rasterize_(key);
    {
      std::lock_guard<std::mutex> lock(mutex_);
      done_[key] = std::move(sdf);
    }
    ready_.notify_all();
  }
}

}  // namespace sg
