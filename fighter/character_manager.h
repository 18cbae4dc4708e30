#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

#include "engine/app/critical_section.h"
#include "engine/app/thread.h"
#include "game/match_settings.h"
#include "platform/os/event.h"

class Character;

// The fighters of a battle: four slots (0 player 1, 1 player 2, 2 the next opponent loaded ahead,
// 3 a spare), built through the character factory at once or on the loader thread, deleted on
// the deleter thread, and driven through the battle frame's passes in slot order.
//
// Threads: the game thread makes every call; the system loader thread may create and release
// (loader jobs 3 to 5); the manager's own loader thread builds the asynchronous requests and its
// deleter thread deletes released fighters at idle priority. The slots and the active list are
// guarded by one lock, which every frame pass holds, so a slot filled or released from another
// thread is never seen half-made; the request lists have their own locks, held only to append or
// take an entry.
class CCharacterManager {
public:
    static constexpr int32_t kSlotCount = 4;
    // Drawn under every other fighter's player 1.
    static constexpr int32_t kAlwaysBelowCharacterId = 21;

    // Starts the loader thread (normal priority) and the deleter thread (idle priority) and
    // publishes the manager as CCharacterManagerInstance.
    CCharacterManager();
    // Stops both threads, then deletes every fighter still waiting for deletion or in a slot.
    ~CCharacterManager();
    CCharacterManager(const CCharacterManager&) = delete;
    CCharacterManager& operator=(const CCharacterManager&) = delete;

    // Releases the slot, then builds the fighter of the block at once or (async) on the loader
    // thread; the block is copied, so it need not outlive the call. The new fighter is inactive.
    // A later Create or Release of the slot makes a request still in flight build nothing (or
    // delete what it built). Returns 0 for a slot outside 0..3, else 1.
    int32_t Create(int32_t slot, const MatchPlayer* block, bool async);
    // Builds the fighter through the factory, loads its resources and stores it in the slot
    // (releasing whatever the slot held); the character is marked as played. An id without a
    // class creates nothing.
    void CreateCharacter(int32_t slot, const MatchPlayer* block);
    // The slot becomes inactive and empty; its fighter goes to the deleter thread.
    void Release(int32_t slot);
    void ReleaseAll();
    // False for an empty slot; true when (now) active.
    bool Activate(int32_t slot);
    Character* GetCharacter(int32_t slot);
    bool IsActive(int32_t slot);
    // Exchanges fighters and active bytes; the active list is left for the caller to rebuild.
    void SwapSlots(int32_t a, int32_t b);
    // The occupied active slots in slot order.
    void RebuildActiveList();
    // A copy of the active list.
    std::vector<Character*> ActiveFighters();
    // True while a create request waits or is being built, or a fighter waits for deletion.
    bool IsBusy() const { return pendingCreates_.load() != 0 || pendingDeletes_.load() != 0; }
    // True while a create request waits or is being built: a slot it is for may still be filled.
    bool IsBuilding() const { return pendingCreates_.load() != 0; }
    // For tests of what a slow build does: while held, the loader thread leaves the create requests
    // waiting (in order); released, it builds them.
    void HoldBuildsForTesting(bool hold);

    // The battle frame's passes, each over all active fighters before the next.
    void Update();
    void PostUpdate();
    void DrawShadows();
    void DrawObjects(uint8_t layer);
    void DrawAfterimages();
    void DrawCutIns();
    void DrawCharacters();

    // Which of the first two active fighters is drawn on top (the one that started an attack
    // while the other did not); kept from frame to frame.
    uint8_t topPlayer = 0;

private:
    struct CreateRequest {
        int32_t slot;
        uint32_t generation;
        MatchPlayer block;
    };

    static void LoaderThreadProc(void* manager);
    static void DeleterThreadProc(void* manager);
    void LoaderLoop();
    void DeleterLoop();
    static bool ValidSlot(int32_t slot) { return slot >= 0 && slot < kSlotCount; }
    // Builds and loads the fighter, then stores it when the slot still expects this generation.
    void BuildAndStore(int32_t slot, uint32_t generation, const MatchPlayer& block);
    // With the slot lock held.
    void ReleaseLocked(int32_t slot);
    void RebuildActiveListLocked();
    void QueueDelete(std::unique_ptr<Character> fighter);

    CThread loaderThread_;
    CThread deleterThread_;
    std::atomic<bool> running_{true};
    std::atomic<bool> buildsHeld_{false};
    platform::AutoResetEvent loaderEvent_;
    platform::AutoResetEvent deleterEvent_;

    CCriticalSection slotLock_;
    std::array<std::unique_ptr<Character>, kSlotCount> slots_;
    std::array<uint8_t, kSlotCount> active_{};
    std::vector<Character*> activeList_;
    // Raised by every Create and Release of a slot: a build for an older generation is stale.
    std::array<uint32_t, kSlotCount> generation_{};

    CCriticalSection createLock_;
    std::deque<CreateRequest> createRequests_;
    CCriticalSection deleteLock_;
    std::deque<std::unique_ptr<Character>> deleteRequests_;
    std::atomic<int32_t> pendingCreates_{0};
    std::atomic<int32_t> pendingDeletes_{0};
};

// The battle system's manager, from its initialisation to its shut-down; null outside.
extern CCharacterManager* CCharacterManagerInstance;
