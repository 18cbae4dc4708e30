/*
 * Tests a CCharacterManager whose asynchronous work runs on threads other than the test's own.
 * Fighters of kTestId are swapped for ManagedFighter, whose constructor passes a global gate: a
 * test closes the gate, requests a fighter, waits for a constructor to arrive, acts while the
 * build is held, then opens the gate and waits for the manager to go idle. Results are read from
 * the slots, from the global count of live fighters and from a log of frame calls. The gate, count
 * and log outlive each test, so the fixture reopens the gate and empties the log before every
 * test, while the count relies on each manager having deleted its fighters.
 */
#include "fighter/character_manager.h"

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <new>
#include <string>
#include <thread>
#include <vector>

#include "fighter/character_factory.h"
#include "fighter/character_object_manager.h"
#include "platform/os/clock.h"
#include "support/battle_harness.h"
#include "support/test_fighter.h"

namespace {

constexpr int32_t kTestId = 3;
// An id between the roster's fighters that no fighter class builds.
constexpr int32_t kOtherId = 20;

// Holds the fighter loader inside a constructor until the test opens it.
class Gate {
public:
    void Close() {
        std::lock_guard<std::mutex> guard(mutex_);
        open_ = false;
    }
    void Open() {
        {
            std::lock_guard<std::mutex> guard(mutex_);
            open_ = true;
        }
        // Constructors and the waiting test sleep on the same condition variable, so all sleepers
        // are woken and each rechecks its own predicate.
        changed_.notify_all();
    }
    void Pass() {
        std::unique_lock<std::mutex> lock(mutex_);
        // The arrival is counted and announced before the wait, because the test thread may
        // already be asleep in WaitForArrival. With the gate open the wait returns at once and the
        // count drops again before the lock is given up, so an unheld build is never seen as
        // waiting.
        ++waiting_;
        changed_.notify_all();
        changed_.wait(lock, [this] { return open_; });
        --waiting_;
    }
    // Waits until a constructor stands at the gate.
    bool WaitForArrival() {
        std::unique_lock<std::mutex> lock(mutex_);
        // The time limit turns a build that never starts into a failed assertion instead of a hung
        // test run.
        return changed_.wait_for(lock, std::chrono::seconds(20), [this] { return waiting_ > 0; });
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    bool open_ = true;
    int waiting_ = 0;
};

Gate gate;
// Atomic because fighters are built and destroyed on different threads while the test thread reads
// the count.
std::atomic<int> liveFighters{0};
std::mutex logLock;
std::vector<std::string> callLog;

void Log(const std::string& entry) {
    std::lock_guard<std::mutex> guard(logLock);
    callLog.push_back(entry);
}

// A test fighter that counts itself, remembers the threads that made and deleted it, waits at
// the gate while it is built and logs its frame passes.
class ManagedFighter : public TestFighter {
public:
    // The base fighter is complete before the gate is reached, but the count rises only
    // afterwards, so a fighter held at the gate is not yet counted as live.
    explicit ManagedFighter(const MatchPlayer& block) : TestFighter(block), builtOn(std::this_thread::get_id()) {
        gate.Pass();
        ++liveFighters;
    }
    ~ManagedFighter() override {
        --liveFighters;
        // Compares against the thread that built this fighter, not the test's thread. The result
        // is static because the fighter is gone by the time a test reads it.
        deletedOnThisThread = std::this_thread::get_id() == builtOn;
    }
    // The palette serves as the fighter's tag in the log: "pre 0" comes from the one whose block
    // had palette 0.
    void PreUpdate() override { Log("pre " + std::to_string(palette)); }
    void Update() override { Log("update " + std::to_string(palette)); }
    void HandleInput() override { Log("input " + std::to_string(palette)); }
    void Draw() override { Log("draw " + std::to_string(palette)); }

    std::thread::id builtOn;
    static inline std::atomic<bool> deletedOnThisThread{false};
};

std::unique_ptr<Character> MakeManagedFighter(const MatchPlayer& block) {
    return std::make_unique<ManagedFighter>(block);
}

MatchPlayer ManagerBlock(int32_t id, uint8_t palette) {
    MatchPlayer block;
    block.characterId = id;
    block.palette = palette;
    return block;
}

struct ManagerFixture : ::testing::Test {
    void SetUp() override {
        if (!BattleHarness::DataAvailable())
            GTEST_FAIL() << "the stand-in data set is missing from " << BattleHarness::DataFolder();
        BattleHarness mountsTheData;
        OverrideCharacterClass(kTestId, &MakeManagedFighter);
        // A test that stopped at a failed assertion may have left the gate closed, which would
        // block the next constructor forever.
        gate.Open();
        std::lock_guard<std::mutex> guard(logLock);
        callLog.clear();
    }
    void TearDown() override {
        gate.Open();
        // The override is global state, so it is removed here to keep later tests from building
        // ManagedFighter for this id.
        OverrideCharacterClass(kTestId, nullptr);
    }

    // Polls until no build or deletion is pending. It returns false after 20 seconds, so callers
    // assert on it before reading slots or the live count.
    static bool WaitUntilIdle(CCharacterManager& manager) {
        const uint64_t deadline = platform::MonotonicMs() + 20000;
        while (manager.IsBusy()) {
            if (platform::MonotonicMs() > deadline)
                return false;
            platform::SleepMs(1);
        }
        return true;
    }
};

TEST_F(ManagerFixture, AnAsynchronousCreateFillsTheSlotOnTheLoaderThread) {
    CCharacterManager manager;
    EXPECT_EQ(CCharacterManagerInstance, &manager);
    // Closed before the request, otherwise the fighter could be finished before the checks for an
    // empty slot and a busy manager run.
    gate.Close();
    const MatchPlayer block = ManagerBlock(kTestId, 1);
    EXPECT_EQ(manager.Create(0, &block, true), 1);
    ASSERT_TRUE(gate.WaitForArrival());
    EXPECT_EQ(manager.GetCharacter(0), nullptr) << "empty until the fighter is built";
    EXPECT_TRUE(manager.IsBusy());
    gate.Open();
    ASSERT_TRUE(WaitUntilIdle(manager));
    // The cast holds because the override makes kTestId build a ManagedFighter.
    auto* fighter = static_cast<ManagedFighter*>(manager.GetCharacter(0));
    ASSERT_NE(fighter, nullptr);
    EXPECT_NE(fighter->builtOn, std::this_thread::get_id());
    EXPECT_EQ(fighter->palette, 1);
    EXPECT_NE(fighter->ownSequences.size(), 0u) << "its resources are loaded";
    EXPECT_FALSE(manager.IsActive(0)) << "not active until activated";
    EXPECT_TRUE(manager.Activate(0));
    EXPECT_TRUE(manager.IsActive(0));
    // Activating a fighter that is already active succeeds too.
    EXPECT_TRUE(manager.Activate(0));
    EXPECT_FALSE(manager.Activate(1)) << "an empty slot";
}

TEST_F(ManagerFixture, ASecondCreateOnABusySlotLeavesExactlyOneFighter) {
    {
        // The inner scope ends the manager's life before the last count, which checks its
        // destructor.
        CCharacterManager manager;
        gate.Close();
        const MatchPlayer first = ManagerBlock(kTestId, 1);
        const MatchPlayer second = ManagerBlock(kTestId, 2);
        manager.Create(2, &first, true);
        ASSERT_TRUE(gate.WaitForArrival()) << "the first is being built";
        // The first fighter is already inside its constructor and cannot be called back, so it is
        // finished and then deleted. Two are built, one stays: palette 2.
        manager.Create(2, &second, true);
        gate.Open();
        ASSERT_TRUE(WaitUntilIdle(manager));
        EXPECT_EQ(liveFighters.load(), 1);
        ASSERT_NE(manager.GetCharacter(2), nullptr);
        EXPECT_EQ(manager.GetCharacter(2)->palette, 2) << "the later request wins";

        // A synchronous create while a request is still queued.
        gate.Close();
        const MatchPlayer third = ManagerBlock(kTestId, 3);
        manager.Create(1, &first, true);
        ASSERT_TRUE(gate.WaitForArrival());
        // Opened before the synchronous create, since that fighter's constructor passes the same
        // gate and would otherwise wait with nobody left to open it.
        gate.Open();
        manager.Create(1, &third, false);
        ASSERT_TRUE(WaitUntilIdle(manager));
        // One fighter in slot 2 and one in slot 1; the queued fighter of slot 1 must not survive
        // beside its replacement.
        EXPECT_EQ(liveFighters.load(), 2);
        EXPECT_EQ(manager.GetCharacter(1)->palette, 3);

        // A release cancels a request in flight.
        gate.Close();
        manager.Create(3, &first, true);
        ASSERT_TRUE(gate.WaitForArrival());
        manager.Release(3);
        gate.Open();
        ASSERT_TRUE(WaitUntilIdle(manager));
        EXPECT_EQ(manager.GetCharacter(3), nullptr);
        EXPECT_EQ(liveFighters.load(), 2);
    }
    EXPECT_EQ(liveFighters.load(), 0) << "the manager deletes what it holds";
}

TEST_F(ManagerFixture, AReleasedFighterLeavesTheActiveListAtOnceAndIsDeletedOnTheDeleterThread) {
    CCharacterManager manager;
    const MatchPlayer a = ManagerBlock(kTestId, 0);
    const MatchPlayer b = ManagerBlock(kTestId, 1);
    manager.Create(0, &a, false);
    manager.Create(1, &b, false);
    manager.Activate(0);
    manager.Activate(1);
    Character* second = manager.GetCharacter(1);
    // Set to the opposite of the expected value, so reading false later proves that a destructor
    // ran and that it ran on another thread.
    ManagedFighter::deletedOnThisThread = true;
    manager.Release(0);
    EXPECT_EQ(manager.ActiveFighters(), std::vector<Character*>{second});
    EXPECT_FALSE(manager.IsActive(0));
    EXPECT_EQ(manager.GetCharacter(0), nullptr);
    // Being idle covers pending deletions as well, which makes the count below reliable.
    ASSERT_TRUE(WaitUntilIdle(manager));
    EXPECT_EQ(liveFighters.load(), 1);
    EXPECT_FALSE(ManagedFighter::deletedOnThisThread.load()) << "deleted by the deleter thread";

    manager.ReleaseAll();
    EXPECT_TRUE(manager.ActiveFighters().empty());
    ASSERT_TRUE(WaitUntilIdle(manager));
    EXPECT_EQ(liveFighters.load(), 0);
}

TEST_F(ManagerFixture, IdsWithoutAClassAndSlotsOutsideTheTableMakeNothing) {
    CCharacterManager manager;
    for (int32_t id : {kOtherId, 22, -1}) {
        const MatchPlayer block = ManagerBlock(id, 0);
        // The result only says that the slot number was valid. A caller learns whether a fighter
        // exists from GetCharacter.
        EXPECT_EQ(manager.Create(0, &block, false), 1);
        EXPECT_EQ(manager.GetCharacter(0), nullptr) << "id " << id;
    }
    const MatchPlayer block = ManagerBlock(kTestId, 0);
    // Slots run from 0 to 3, so 4 and -1 are refused with 0, while Release on such a slot does
    // nothing.
    EXPECT_EQ(manager.Create(4, &block, false), 0);
    EXPECT_EQ(manager.Create(-1, &block, true), 0);
    EXPECT_EQ(manager.GetCharacter(4), nullptr);
    manager.Release(9);
    EXPECT_FALSE(manager.Activate(4));
    EXPECT_EQ(liveFighters.load(), 0);
}

// A fighter class whose construction runs out of memory (its object pool) leaves the slot empty
// and is reported; the loader goes on.
TEST_F(ManagerFixture, AFighterThatCannotBeBuiltLeavesItsSlotEmpty) {
    // The return type is spelled out because a body that only throws would deduce void, and the
    // lambda would not convert to the factory's function pointer.
    OverrideCharacterClass(kOtherId, [](const MatchPlayer&) -> std::unique_ptr<Character> { throw std::bad_alloc(); });
    CCharacterManager manager;
    const MatchPlayer failing = ManagerBlock(kOtherId, 0);
    EXPECT_EQ(manager.Create(0, &failing, false), 1);
    EXPECT_EQ(manager.GetCharacter(0), nullptr);
    const MatchPlayer working = ManagerBlock(kTestId, 0);
    EXPECT_EQ(manager.Create(1, &working, false), 1);
    EXPECT_NE(manager.GetCharacter(1), nullptr);
    // TearDown resets only kTestId, so this override has to be undone here.
    OverrideCharacterClass(kOtherId, nullptr);
}

TEST_F(ManagerFixture, SwappingSlotsLeavesTheActiveListForTheCaller) {
    CCharacterManager manager;
    const MatchPlayer blocks[3] = {ManagerBlock(kTestId, 0), ManagerBlock(kTestId, 1), ManagerBlock(kTestId, 2)};
    for (int slot = 0; slot < 3; ++slot)
        manager.Create(slot, &blocks[slot], false);
    manager.Activate(0);
    manager.Activate(1);
    Character* p1 = manager.GetCharacter(0);
    Character* p2 = manager.GetCharacter(1);
    Character* next = manager.GetCharacter(2);
    // Slots 1 and 2 now hold next and p2. The active flag travels with p2, but the list keeps p1,
    // p2 until something rebuilds it.
    manager.SwapSlots(1, 2);
    EXPECT_EQ(manager.GetCharacter(1), next);
    EXPECT_EQ(manager.ActiveFighters(), (std::vector<Character*>{p1, p2})) << "the old order until rebuilt";
    EXPECT_FALSE(manager.IsActive(1));
    EXPECT_TRUE(manager.IsActive(2)) << "the active byte moved with the fighter";
    // Activating rebuilds the list in slot order, so next enters between p1 and p2 rather than at
    // the end.
    manager.Activate(1);
    EXPECT_EQ(manager.ActiveFighters(), (std::vector<Character*>{p1, next, p2}));
}

TEST_F(ManagerFixture, EachFramePassRunsOverAllFightersBeforeTheNext) {
    CCharacterManager manager;
    const MatchPlayer a = ManagerBlock(kTestId, 0);
    const MatchPlayer b = ManagerBlock(kTestId, 1);
    manager.Create(0, &a, false);
    manager.Create(1, &b, false);
    // Activated in reverse on purpose: the log below still starts with fighter 0, so the passes
    // follow slot order, not activation order.
    manager.Activate(1);
    manager.Activate(0);
    auto* first = static_cast<ManagedFighter*>(manager.GetCharacter(0));
    auto* second = static_cast<ManagedFighter*>(manager.GetCharacter(1));
    first->SetOpponent(second);
    second->SetOpponent(first);
    first->Reset();
    second->Reset();
    auto* shot = static_cast<TestFighterObject*>(first->SpawnObject(800, 500.0f, 50.0f, 1, 1, nullptr, 0));
    manager.Update();
    // The log has not been cleared since SetUp, so the exact match also shows that creating,
    // activating and resetting log no pass.
    EXPECT_EQ(callLog, (std::vector<std::string>{"pre 0", "pre 1", "update 0", "update 1", "input 0", "input 1"}));
    EXPECT_EQ(shot->updates, 1);

    // The fighter that started an attack while the other did not is drawn last (on top).
    struct Row {
        int16_t firstAction;
        int16_t secondAction;
        int32_t secondId;
        uint8_t top;
    };
    // The rows depend on their order, since the top player carries over. With both attacking it
    // stays as it was: row two keeps 0 and row five keeps the 1 set by row four. The last row
    // repeats the actions of row four, but with id 21 the second fighter does not take the top.
    const Row rows[] = {
        {300, 0, kTestId, 0},   {300, 300, kTestId, 0}, {0, 0, kTestId, 0}, {0, 500, kTestId, 1},
        {300, 300, kTestId, 1}, {300, 0, kTestId, 0},   {0, 500, 21, 0},
    };
    for (const Row& row : rows) {
        first->action = row.firstAction;
        second->action = row.secondAction;
        second->characterId = row.secondId;
        {
            std::lock_guard<std::mutex> guard(logLock);
            callLog.clear();
        }
        manager.DrawCharacters();
        EXPECT_EQ(manager.topPlayer, row.top) << row.firstAction << " / " << row.secondAction;
        const std::string last = row.top == 0 ? "draw 0" : "draw 1";
        // Stops the test before back() is called on an empty log, which would be undefined.
        ASSERT_EQ(callLog.size(), 2u);
        EXPECT_EQ(callLog.back(), last);
    }
}

TEST_F(ManagerFixture, TheManagerDeletesFightersStillWaitingWhenItGoes) {
    {
        CCharacterManager manager;
        const MatchPlayer block = ManagerBlock(kTestId, 0);
        manager.Create(0, &block, false);
        manager.Create(1, &block, false);
        manager.Release(0);
        gate.Close();
        manager.Create(2, &block, true);
        ASSERT_TRUE(gate.WaitForArrival());
        // The destructor now meets one fighter released, one held in a slot and one in the middle
        // of being built. The gate must open first, or the held constructor could never finish.
        gate.Open();
    }
    EXPECT_EQ(liveFighters.load(), 0);
    EXPECT_EQ(CCharacterManagerInstance, nullptr);
}

}  // namespace
