/*
 * Checks a bounded ring queue first on one thread, for order, for refusals when empty or full and
 * for slot reuse, then with one thread pushing and another popping, each yielding when refused.
 */
#include "platform/audio/spsc_queue.h"

#include <gtest/gtest.h>

#include <thread>

namespace sg {
namespace {

TEST(SpscQueueTest, FirstInFirstOutAndRefusesWhenFull) {
  SpscQueue<int, 4> queue;
  int out = 0;
  EXPECT_FALSE(queue.TryPop(out));
  for (int i = 0; i < 4; ++i) {
    EXPECT_TRUE(queue.TryPush(i));
  }
  EXPECT_FALSE(queue.TryPush(99));
  for (int i = 0; i < 4; ++i) {
    ASSERT_TRUE(queue.TryPop(out));
    EXPECT_EQ(out, i);
  }
  EXPECT_FALSE(queue.TryPop(out));
  EXPECT_TRUE(queue.TryPush(5));  // wraps around the ring
  ASSERT_TRUE(queue.TryPop(out));
  EXPECT_EQ(out, 5);
}

TEST(SpscQueueTest, HandsOverEveryItemInOrderBetweenTwoThreads) {
  constexpr int kItems = 200000;
  SpscQueue<int, 64> queue;
  std::thread producer([&queue] {
    for (int i = 0; i < kItems;) {
      if (queue.TryPush(i)) {
        ++i;
      } else {
        std::this_thread::yield();
      }
    }
  });
  int expected = 0;
  // Mismatches are gathered in a flag and checked after the join: a fatal assertion inside the
  // loop would return while the producer is still joinable, and destroying such a thread
  // terminates the process.
  bool inOrder = true;
  while (expected < kItems) {
    int item = 0;
    if (queue.TryPop(item)) {
      inOrder = inOrder && item == expected;
      ++expected;
    } else {
      std::this_thread::yield();
    }
  }
  producer.join();
  EXPECT_TRUE(inOrder);
}

}  // namespace
}  // namespace sg
