/*
 * Runs the ring queue and std::deque through one sequence of operations and compares size and
 * contents after each step, so a wrong index shows up at the step that caused it. The other tests
 * hold the queue to its reserved room and to tolerating drops larger than its contents.
 */
#include "engine/util/ring_deque.h"

#include <deque>

#include <gtest/gtest.h>

namespace {

// A scripted mix of operations, run on the ring and on std::deque side by side, through growth
// and many wraps of the ring.
TEST(RingDeque, BehavesAsADequeThroughGrowthAndWraps) {
    RingDeque<int> ring;
    std::deque<int> reference;
    int next = 0;
    for (int step = 0; step < 2000; ++step) {
        // step * 7 and step leave the same remainder by 6, so the cases come round in order, and
        // step / 13 shifts the cycle by one every 13 steps: step 12 picks case 0, step 13 picks
        // case 2.
        switch ((step * 7 + step / 13) % 6) {
        case 0:
        case 1:
            ring.push_front(next);
            reference.push_front(next++);
            break;
        case 2:
            ring.push_back(next);
            reference.push_back(next++);
            break;
        case 3:
            ring.pop_back();
            // Popping an empty std::deque is undefined, so only the reference is guarded; the ring
            // must accept the call.
            if (!reference.empty())
                reference.pop_back();
            break;
        case 4: {
            // With 2 entries left n is 2, while the ring is still asked for 3.
            const size_t n = std::min<size_t>(3, reference.size());
            ring.drop_front(3);
            reference.erase(reference.begin(), reference.begin() + static_cast<std::ptrdiff_t>(n));
            break;
        }
        default: {
            const size_t n = std::min<size_t>(2, reference.size());
            ring.drop_back(2);
            reference.erase(reference.end() - static_cast<std::ptrdiff_t>(n), reference.end());
            break;
        }
        }
        ASSERT_EQ(ring.size(), reference.size()) << "step " << step;
        for (size_t i = 0; i < reference.size(); ++i)
            ASSERT_EQ(ring[i], reference[i]) << "step " << step << " index " << i;
    }
}

TEST(RingDeque, ASteadyQueueWithinItsReservedRoomNeverGrows) {
    RingDeque<int> ring;
    ring.assign(4, 9);
    ring.reserve(16);
    const size_t capacity = ring.capacity();
    for (int frame = 0; frame < 1000; ++frame) {
        ring.push_front(frame);
        ring.push_front(frame);
        // The size peaks at 6, within the reserved 16.
        ring.drop_back(2);
    }
    EXPECT_EQ(ring.capacity(), capacity);
    EXPECT_EQ(ring.size(), 4u);
    EXPECT_EQ(ring[0], 999);
}

TEST(RingDeque, DropsPastTheContentsEmptyTheQueue) {
    RingDeque<int> ring;
    ring.assign(3, 1);
    ring.drop_front(10);
    EXPECT_TRUE(ring.empty());
    ring.assign(3, 1);
    ring.drop_back(10);
    EXPECT_TRUE(ring.empty());
    ring.pop_back();
    EXPECT_TRUE(ring.empty());
}

}  // namespace
