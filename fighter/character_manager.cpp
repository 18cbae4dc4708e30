/*
 * Keeps a battle's fighters in slots, builds and destroys them, and runs the frame's passes over
 * the active ones. Create stamps a request with the slot's generation, and BuildAndStore fills the
 * slot only if that generation still holds. Activate then puts the fighter on activeList_, the
 * list of raw pointers the passes walk. Releasing a slot takes the fighter off that list and hands
 * its ownership to DeleterLoop through QueueDelete. Where the two locks nest, slotLock_ is taken
 * first and deleteLock_ inside it.
 */
#include "fighter/character_manager.h"

#include <new>
#include <utility>

#include "engine/gfx/renderer.h"
#include "fighter/character.h"
#include "fighter/character_factory.h"
#include "fighter/character_object_manager.h"
#include "fighter/fighter_log.h"
#include "game/game_system.h"
#include "game/save/score_data.h"
#include "platform/os/memory.h"

CCharacterManager* CCharacterManagerInstance = nullptr;

namespace {

// Actions from 300 on are attacks: a fighter attacking while the other is not is drawn on top.
constexpr int16_t kFirstAttackAction = 300;
constexpr int32_t kZCompareAlways = 8;

}  // namespace

// The threads start in the body because their members are declared first: only here do the locks,
// queues and events that the loops use exist.
CCharacterManager::CCharacterManager() {
    loaderThread_.Start(&CCharacterManager::LoaderThreadProc, this);
    deleterThread_.Start(&CCharacterManager::DeleterThreadProc, this);
    deleterThread_.SetPriority(platform::ThreadPriority::Idle);
    CCharacterManagerInstance = this;
}

CCharacterManager::~CCharacterManager() {
    if (CCharacterManagerInstance == this)
        CCharacterManagerInstance = nullptr;
    // Must be false before the signals, since each woken loop tests it again and would otherwise
    // go back to waiting, leaving Join stuck.
    running_ = false;
    loaderEvent_.Signal();
    deleterEvent_.Signal();
    loaderThread_.Join();
    deleterThread_.Join();
    {
        CScopedLock guard(createLock_);
        createRequests_.clear();
    }
    {
        CScopedLock guard(deleteLock_);
        deleteRequests_.clear();
    }
    std::array<std::unique_ptr<Character>, kSlotCount> leaving;
    {
        CScopedLock guard(slotLock_);
        activeList_.clear();
        for (size_t slot = 0; slot < slots_.size(); ++slot)
            leaving[slot] = std::move(slots_[slot]);
    }
    // Deleted outside the slot lock: a fighter releases its textures under the device lock, which
    // a drawing pass holds while it takes the slot lock.
    for (auto& fighter : leaving)
        fighter.reset();
}

void CCharacterManager::LoaderThreadProc(void* manager) {
    static_cast<CCharacterManager*>(manager)->LoaderLoop();
}

void CCharacterManager::DeleterThreadProc(void* manager) {
    static_cast<CCharacterManager*>(manager)->DeleterLoop();
}

void CCharacterManager::LoaderLoop() {
    while (running_) {
        // Several signals can merge into one wake-up of the auto-reset event, so the inner loop
        // goes on until the queue is empty.
        loaderEvent_.Wait();
        for (;;) {
            CreateRequest request{};
            {
                CScopedLock guard(createLock_);
                if (createRequests_.empty() || buildsHeld_.load())
                    break;
                request = std::move(createRequests_.front());
                createRequests_.pop_front();
            }
            bool current = false;
            {
                CScopedLock guard(slotLock_);
                current = request.generation == generation_[static_cast<size_t>(request.slot)];
            }
            // A request made stale by a later Create or Release, or one left at shut-down, is
            // not built at all.
            if (current && running_)
                BuildAndStore(request.slot, request.generation, request.block);
            // Lowered only once the build is stored or dropped. A stale fighter has raised
            // pendingDeletes_ by then, so IsBusy shows no gap between the two.
            --pendingCreates_;
        }
    }
}

void CCharacterManager::HoldBuildsForTesting(bool hold) {
    buildsHeld_.store(hold);
    if (!hold)
        loaderEvent_.Signal();
}

void CCharacterManager::DeleterLoop() {
    while (running_) {
        deleterEvent_.Wait();
        for (;;) {
            // Owned by a local so that the destructor runs after deleteLock_ is dropped; otherwise
            // QueueDelete, called with slotLock_ held, would have to wait for it.
            std::unique_ptr<Character> fighter;
            {
                CScopedLock guard(deleteLock_);
                if (deleteRequests_.empty())
                    break;
                fighter = std::move(deleteRequests_.front());
                deleteRequests_.pop_front();
            }
            fighter.reset();
            --pendingDeletes_;
        }
        // A match's fighters are the bulk of what it loaded: give their space back to the system
        // once they have gone (this thread runs at idle priority).
        platform::ReturnFreeMemory();
    }
}

// A result of 1 means the call was accepted, not that a fighter exists: an id without a class also
// gives 1 and leaves the slot empty. A null block gives 0.
int32_t CCharacterManager::Create(int32_t slot, const MatchPlayer* block, bool async) {
    if (!ValidSlot(slot) || block == nullptr)
        return 0;
    uint32_t generation = 0;
    {
        CScopedLock guard(slotLock_);
        ReleaseLocked(slot);
        // If the slot was at 4 it is now 5, and a build still carrying 4 fails the comparison in
        // BuildAndStore.
        generation = ++generation_[static_cast<size_t>(slot)];
    }
    if (!async) {
        BuildAndStore(slot, generation, *block);
        return 1;
    }
    // Raised before the request is queued, or the loader could finish and lower the count first,
    // taking it to -1.
    ++pendingCreates_;
    {
        CScopedLock guard(createLock_);
        createRequests_.push_back(CreateRequest{slot, generation, *block});
    }
    loaderEvent_.Signal();
    return 1;
}

// Uses the current generation without raising it, so the old fighter keeps its slot until the new
// one is loaded, and a request already in flight stays valid.
void CCharacterManager::CreateCharacter(int32_t slot, const MatchPlayer* block) {
    if (!ValidSlot(slot) || block == nullptr)
        return;
    uint32_t generation = 0;
    {
        CScopedLock guard(slotLock_);
        generation = generation_[static_cast<size_t>(slot)];
    }
    BuildAndStore(slot, generation, *block);
}

// Runs on the caller's thread or the loader's. The slow work is done without slotLock_ so that
// frame passes can go on, which is why the generation is compared again before storing.
void CCharacterManager::BuildAndStore(int32_t slot, uint32_t generation, const MatchPlayer& block) {
    std::unique_ptr<Character> fighter;
    try {
        fighter = CreateCharacterOfClass(block);
    } catch (const std::bad_alloc&) {
        // A fighter whose pool could not be made is not built at all.
        LogFighterProblem("character id %d could not be built (out of memory); slot %d stays empty",
                          static_cast<int>(block.characterId), static_cast<int>(slot));
        return;
    }
    if (!fighter) {
        LogFighterProblem("character id %d has no fighter class; slot %d stays empty",
                          static_cast<int>(block.characterId), static_cast<int>(slot));
        return;
    }
    fighter->LoadResources();
    // Read now, because the fighter is moved into the slot and another thread may release it
    // before the id is used.
    const int32_t characterId = fighter->characterId;
    {
        CScopedLock guard(slotLock_);
        const auto index = static_cast<size_t>(slot);
        if (generation != generation_[index]) {
            // The slot was created or released again while this fighter was built.
            QueueDelete(std::move(fighter));
            return;
        }
        if (slots_[index])
            ReleaseLocked(slot);
        slots_[index] = std::move(fighter);
    }
    if (CScoreData* score = GetScoreData())
        score->MarkCharacterPlayed(characterId);
}

void CCharacterManager::Release(int32_t slot) {
    if (!ValidSlot(slot))
        return;
    CScopedLock guard(slotLock_);
    // Raised even for an empty slot, which cancels a build still in flight for it.
    ++generation_[static_cast<size_t>(slot)];
    ReleaseLocked(slot);
}

void CCharacterManager::ReleaseLocked(int32_t slot) {
    const auto index = static_cast<size_t>(slot);
    if (!slots_[index])
        return;
    active_[index] = 0;
    // active_ is cleared first so that the rebuild skips this slot; the list must not keep a
    // pointer to a fighter the deleter may destroy at once.
    RebuildActiveListLocked();
    QueueDelete(std::move(slots_[index]));
}

void CCharacterManager::ReleaseAll() {
    CScopedLock guard(slotLock_);
    for (int32_t slot = 0; slot < kSlotCount; ++slot) {
        ++generation_[static_cast<size_t>(slot)];
        ReleaseLocked(slot);
    }
    activeList_.clear();
}

void CCharacterManager::QueueDelete(std::unique_ptr<Character> fighter) {
    if (!fighter)
        return;
    ++pendingDeletes_;
    {
        CScopedLock guard(deleteLock_);
        deleteRequests_.push_back(std::move(fighter));
    }
    deleterEvent_.Signal();
}

bool CCharacterManager::Activate(int32_t slot) {
    if (!ValidSlot(slot))
        return false;
    CScopedLock guard(slotLock_);
    const auto index = static_cast<size_t>(slot);
    if (active_[index])
        return true;
    if (!slots_[index])
        return false;
    active_[index] = 1;
    RebuildActiveListLocked();
    return true;
}

// The pointer does not own the fighter and the lock ends with the call, so it is good only until
// the slot is released or refilled.
Character* CCharacterManager::GetCharacter(int32_t slot) {
    if (!ValidSlot(slot))
        return nullptr;
    CScopedLock guard(slotLock_);
    return slots_[static_cast<size_t>(slot)].get();
}

bool CCharacterManager::IsActive(int32_t slot) {
    if (!ValidSlot(slot))
        return false;
    CScopedLock guard(slotLock_);
    return active_[static_cast<size_t>(slot)] != 0;
}

void CCharacterManager::SwapSlots(int32_t a, int32_t b) {
    if (!ValidSlot(a) || !ValidSlot(b))
        return;
    CScopedLock guard(slotLock_);
    const auto i = static_cast<size_t>(a);
    const auto j = static_cast<size_t>(b);
    // Generations stay with the slot numbers, so a build in flight still lands in the slot it was
    // asked for.
    std::swap(slots_[i], slots_[j]);
    std::swap(active_[i], active_[j]);
}

void CCharacterManager::RebuildActiveList() {
    CScopedLock guard(slotLock_);
    RebuildActiveListLocked();
}

// The order follows slot numbers, not activation: activating slot 1 and then slot 0 still gives 0,
// 1.
void CCharacterManager::RebuildActiveListLocked() {
    activeList_.clear();
    for (size_t slot = 0; slot < slots_.size(); ++slot)
        if (active_[slot] && slots_[slot])
            activeList_.push_back(slots_[slot].get());
}

std::vector<Character*> CCharacterManager::ActiveFighters() {
    CScopedLock guard(slotLock_);
    return activeList_;
}

// The lock is held throughout, so a Release from another thread waits and no fighter leaves
// between steps.
void CCharacterManager::Update() {
    CScopedLock guard(slotLock_);
    // 1.
    for (Character* fighter : activeList_)
        fighter->PreUpdate();
    // 2.
    for (Character* fighter : activeList_)
        if (fighter->objects)
            fighter->objects->PreUpdate();
    // 3.
    for (Character* fighter : activeList_)
        fighter->Update();
    // 4.
    for (Character* fighter : activeList_)
        fighter->ProcessInput();
    // 5.
    for (Character* fighter : activeList_)
        if (fighter->objects)
            fighter->objects->Update();
}

void CCharacterManager::PostUpdate() {
    CScopedLock guard(slotLock_);
    for (Character* fighter : activeList_)
        fighter->ApplyMovement();
    for (Character* fighter : activeList_)
        fighter->UpdateFrameStatus();
    // Needs a loop of its own: if slot 0 targets slot 1 and ran its timers before slot 1 took up
    // its freeze request, the freeze would reach it a frame late.
    for (Character* fighter : activeList_)
        fighter->UpdateTimers();
}

void CCharacterManager::DrawShadows() {
    CScopedLock guard(slotLock_);
    for (Character* fighter : activeList_)
        if (fighter->objects)
            fighter->objects->DrawShadows();
    for (Character* fighter : activeList_)
        fighter->DrawShadow();
}

void CCharacterManager::DrawObjects(uint8_t layer) {
    CScopedLock guard(slotLock_);
    for (Character* fighter : activeList_)
        if (fighter->objects)
            fighter->objects->Draw(layer);
}

void CCharacterManager::DrawAfterimages() {
    CScopedLock guard(slotLock_);
    for (Character* fighter : activeList_)
        fighter->afterimages.Draw();
}

void CCharacterManager::DrawCutIns() {
    CScopedLock guard(slotLock_);
    for (Character* fighter : activeList_)
        fighter->cutIn.Draw();
}

void CCharacterManager::DrawCharacters() {
    CScopedLock guard(slotLock_);
    if (activeList_.size() < 2) {
        // One fighter alone (a scenario between battles) is simply drawn.
        for (Character* fighter : activeList_)
            fighter->Draw();
        return;
    }
    // 1.
    Character* first = activeList_[0];
    Character* second = activeList_[1];
    const bool firstAttacks = first->action >= kFirstAttackAction;
    const bool secondAttacks = second->action >= kFirstAttackAction;
    // With actions 310 and 0 the first goes on top, with 0 and 310 the second; if both or neither
    // attack, topPlayer keeps its last value. A second fighter with this id stays below in each
    // case.
    if (second->characterId == kAlwaysBelowCharacterId)
        topPlayer = 0;
    else if (!secondAttacks && firstAttacks)
        topPlayer = 0;
    else if (secondAttacks && !firstAttacks)
        topPlayer = 1;
    // 2.
    CRendererInstance.SetZMode(1, 1);
    // With this compare depth rejects nothing, so the later of the two draws ends on top.
    CRendererInstance.SetZFunc(kZCompareAlways);
    // A topPlayer of 1 draws entry 0 and then entry 1. The mask keeps the index at 0 or 1 whatever
    // the public byte holds.
    activeList_[static_cast<size_t>(1 - (topPlayer & 1))]->Draw();
    activeList_[static_cast<size_t>(topPlayer & 1)]->Draw();
    CRendererInstance.SetZMode(0, 0);
    // 3.
    for (size_t i = 2; i < activeList_.size(); ++i)
        activeList_[i]->Draw();
}
