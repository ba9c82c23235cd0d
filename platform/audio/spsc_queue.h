#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <type_traits>

namespace sg {

// Bounded wait-free queue for exactly one producer thread and one consumer thread. Neither side
// ever blocks or allocates: a push into a full queue fails and the producer decides what to do.
template <typename T, size_t Capacity>
class SpscQueue {
  static_assert(std::is_trivially_copyable_v<T>, "items are copied across threads as bytes");
  static_assert(Capacity >= 2 && (Capacity & (Capacity - 1)) == 0, "capacity is a power of two");

 public:
  // Producer side.
  bool TryPush(const T& item) {
    const size_t head = head_.load(std::memory_order_relaxed);
    if (head - tail_.load(std::memory_order_acquire) == Capacity) {
      return false;
    }
    items_[head & (Capacity - 1)] = item;
    head_.store(head + 1, std::memory_order_release);
    return true;
  }

  // Consumer side.
  bool TryPop(T& item) {
    const size_t tail = tail_.load(std::memory_order_relaxed);
    if (tail == head_.load(std::memory_order_acquire)) {
      return false;
    }
    item = items_[tail & (Capacity - 1)];
    tail_.store(tail + 1, std::memory_order_release);
    return true;
  }

 private:
  std::array<T, Capacity> items_{};
  alignas(64) std::atomic<size_t> head_{0};
  alignas(64) std::atomic<size_t> tail_{0};
};

}  // namespace sg
