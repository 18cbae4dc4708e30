/*
 * Pins the handle format and the reuse rules of CHandleManager and CHandleManagerEx. The low 16
 * bits of a handle are the slot index and the high 16 bits a serial, taken from one counter per
 * table that steps with each successful Alloc and skips 0 when it wraps. Freed indices are reused
 * last first, and an old handle stops matching because its slot then carries another serial. The
 * Ex table also constructs and destroys its objects as slots are taken and freed.
 */
#include <gtest/gtest.h>

#include <map>
#include <random>
#include <thread>
#include <vector>

#include "engine/util/handle_manager.h"

TEST(HandleManager, FirstHandlesAndLastInFirstOutReuse) {
    CHandleManager<int> table;
    ManagedHandle a = 0, b = 0, c = 0, d = 0;
    *table.Alloc(a) = 10;
    *table.Alloc(b) = 20;
    EXPECT_EQ(a, 0x10000u);
    // Serial 2 over index 1: the serial belongs to the table, not to the slot, so it steps even
    // for a slot never used before.
    EXPECT_EQ(b, 0x20001u);

    table.Free(a);
    table.Free(b);
    table.Alloc(c);
    table.Alloc(d);
    EXPECT_EQ(c & 0xFFFF, 1u) << "the most recently freed index is reused first";
    EXPECT_EQ(d & 0xFFFF, 0u);
    // The third Alloc on this table, so the third serial, although index 1 has been used only once
    // before.
    EXPECT_EQ(c >> 16, 3u);
    EXPECT_EQ(table.Find(a), nullptr);
    EXPECT_EQ(table.Find(b), nullptr);
    EXPECT_EQ(*table.Find(d), 10) << "a reused slot keeps its old value for the caller to overwrite";
}

TEST(HandleManager, InvalidHandlesFindNothingAndFreeNothing) {
    CHandleManager<int> table;
    ManagedHandle a = 0, b = 0;
    table.Alloc(a);
    // In turn: the null handle, an index never issued, zero again, and the right index under the
    // wrong serial.
    for (ManagedHandle bad : {ManagedHandle{0}, ManagedHandle{0x10005}, ManagedHandle{0x00000}, a + 0x10000})
        EXPECT_EQ(table.Find(bad), nullptr) << std::hex << bad;
    table.Free(a);
    table.Free(a);  // a second free must not put the index in the free list twice
    table.Alloc(a);
    table.Alloc(b);
    EXPECT_NE(a & 0xFFFF, b & 0xFFFF);
}

TEST(HandleManager, SerialWrapsTo1After65535) {
    CHandleManager<int> table;
    ManagedHandle h = 0;
    // Each round takes index 0 again and uses up one serial, so the last round issues serial
    // 65535.
    for (int i = 0; i < 65535; ++i) {
        table.Alloc(h);
        table.Free(h);
    }
    EXPECT_EQ(h >> 16, 65535u);
    table.Alloc(h);
    // Serial 0 is skipped; with index 0 it would make the handle 0, which stands for no handle.
    EXPECT_EQ(h >> 16, 1u);
    EXPECT_NE(table.Find(h), nullptr);
}

// The index field is 16 bits wide: with every index live a further Alloc gives nothing (handle
// 0) rather than a handle that aliases index 0; a freed index is issued again.
TEST(HandleManager, TablesHoldAtMost65536LiveHandles) {
    CHandleManager<int> values;
    CHandleManagerEx<int> objects;
    ManagedHandle value = 0;
    ManagedHandle object = 0;
    for (uint32_t i = 0; i < 0x10000; ++i) {
        ASSERT_NE(values.Alloc(value), nullptr) << i;
        ASSERT_NE(objects.Alloc(object), nullptr) << i;
    }
    EXPECT_EQ(value, 0x1FFFFu) << "index 65535 under serial 1: the 65,536th serial wrapped";
    // Starts at 1 so the check below proves that a failed Alloc writes 0 and does not just leave
    // the variable alone.
    ManagedHandle full = 1;
    EXPECT_EQ(values.Alloc(full), nullptr);
    EXPECT_EQ(full, 0u);
    full = 1;
    EXPECT_EQ(objects.Alloc(full), nullptr);
    EXPECT_EQ(full, 0u);

    values.Free(0x20001u);  // index 1, issued with serial 2
    ManagedHandle again = 0;
    ASSERT_NE(values.Alloc(again), nullptr);
    // The last successful Alloc had serial 1 and the failed one used none up, so this one gets
    // serial 2. That makes the handle equal to the one just freed.
    EXPECT_EQ(again, 0x20001u) << "the freed index 1 is issued again, under the next serial";
}

TEST(HandleManager, MatchesAReferenceModelUnderRandomOperations) {
    CHandleManager<int> table;
    std::map<ManagedHandle, int> live;
    std::vector<ManagedHandle> dead;
    std::vector<uint32_t> freeList;
    uint32_t slots = 0, counter = 0;
    std::mt19937 random(99);
    for (int step = 0; step < 20000; ++step) {
        int op = static_cast<int>(random() % 3);
        // With nothing live the step must allocate, or the modulo by live.size() below would
        // divide by zero.
        if (op == 0 || live.empty()) {
            uint32_t expectedIndex;
            if (!freeList.empty()) {
                expectedIndex = freeList.back();
                freeList.pop_back();
            } else {
                // A new index is opened only when no freed one is waiting.
                expectedIndex = slots++;
            }
            counter = counter == 65535 ? 1 : counter + 1;
            ManagedHandle h = 0;
            *table.Alloc(h) = step;
            ASSERT_EQ(h, (counter << 16) | expectedIndex);
            live[h] = step;
        } else if (op == 1) {
            auto it = std::next(live.begin(), static_cast<long>(random() % live.size()));
            // Freed through the iterator first, since erasing the entry makes the iterator
            // invalid.
            table.Free(it->first);
            freeList.push_back(it->first & 0xFFFF);
            dead.push_back(it->first);
            live.erase(it);
        } else {
            for (auto& [h, value] : live)
                ASSERT_EQ(*table.Find(h), value);
            // Only the 50 latest dead handles are looked up, which keeps the cost of a step
            // bounded.
            for (size_t i = dead.size() > 50 ? dead.size() - 50 : 0; i < dead.size(); ++i) {
                // A dead handle could come back to life once the serial wraps. 20000 steps are too
                // few for that, but a longer run would need this guard.
                if (!live.count(dead[i])) {
                    ASSERT_EQ(table.Find(dead[i]), nullptr);
                }
            }
        }
    }
}

namespace {
struct Tracked {
    static inline int constructed = 0;
    static inline int destroyed = 0;
    int value = 7;
    Tracked() { ++constructed; }
    ~Tracked() { ++destroyed; }
};
}  // namespace

TEST(HandleManagerEx, ReconstructsKeptObjectsOnReuse) {
    // The counters are static and outlive a table, so they start from zero here.
    Tracked::constructed = Tracked::destroyed = 0;
    {
        CHandleManagerEx<Tracked> table;
        ManagedHandle a = 0, b = 0;
        Tracked* first = table.Alloc(a);
        first->value = 99;
        table.Free(a);
        // Destroyed at Free, not when the table goes.
        EXPECT_EQ(Tracked::destroyed, 1);
        Tracked* second = table.Alloc(b);
        EXPECT_EQ(second, first) << "the object's memory is kept for reuse";
        EXPECT_EQ(second->value, 7) << "the constructor ran again";
        EXPECT_EQ(Tracked::constructed, 2);
        ManagedHandle c = 0;
        table.Alloc(c);
        // Leaves one freed object and one live one (b) for the table's destructor, which must
        // destroy b alone: three constructed, three destroyed.
        table.Free(c);
    }
    EXPECT_EQ(Tracked::constructed, Tracked::destroyed) << "every live object is destroyed exactly once";
}

TEST(HandleManager, ConcurrentAllocFreeFindKeepsTheTableConsistent) {
    CHandleManager<int> table;
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&table, t] {
            for (int i = 0; i < 2000; ++i) {
                ManagedHandle h = 0;
                *table.Alloc(h) = t * 100000 + i;
                // The values are unique to thread and round, so a slot handed to two threads at
                // once would show up as a wrong number.
                EXPECT_EQ(*table.Find(h), t * 100000 + i);
                table.Free(h);
                // Another thread may already hold the same slot, but under another serial: 4 *
                // 2000 allocations cannot wrap the counter.
                EXPECT_EQ(table.Find(h), nullptr);
            }
        });
    }
    for (auto& thread : threads)
        thread.join();
}
