/*
 * Builds and resets the fighter and keeps the bounded counts of its strikers. The placed table is
 * three parallel arrays whose occupied part is known only from placedCount, so taking, leaving and
 * finding the newest entry all work on that number. Reset and HashOwnState cover the same own
 * fields and must stay in step.
 */
#include "fighters/nimbel/nimbel.h"

#include "engine/util/state_hasher.h"
#include "fighter/character_object_manager.h"
#include "fighters/nimbel/nimbel_object.h"
#include "game/id_maps.h"

// The pool's 256 objects are made here; a failed allocation throws out of the constructor, so no
// fighter exists without its pool.
Nimbel::Nimbel(const MatchPlayer& block) : CharacterEx(block) {
    objects = std::make_unique<CharacterObjectManager<Nimbel, NimbelObject>>(this);
}

// The pool goes with the Character part, before any NimbelObject code is gone.
Nimbel::~Nimbel() {
    objects.reset();
}

std::string Nimbel::FolderName() const {
    return GetCharacterName(kCharacterId);
}

void Nimbel::Reset() {
    for (int i = 0; i < kPlacedEntries; ++i) {
        placedX[i] = 0.0f;
        placedY[i] = 0.0f;
        placedTrigger[i] = 0;
    }
    orbitCount = 0;
    placedCount = 0;
    orbitPhase = 0;
    storyObjectCount = 0;
    releaseSignal = 0;
    CharacterEx::ResetWithShadowOffset();
}

void Nimbel::HashOwnState(StateHasher& hasher) const {
    hasher.Add(orbitCount);
    hasher.Add(placedCount);
    hasher.Add(orbitPhase);
    hasher.Add(storyObjectCount);
    hasher.Add(placedX);
    hasher.Add(placedY);
    hasher.Add(releaseSignal);
    hasher.Add(placedTrigger);
}

int16_t Nimbel::TakePlacedEntry() {
    if (placedCount < 0)
        placedCount = 0;
    if (placedCount >= kPlacedEntries)
        return -1;
    // The old count is the index handed out: with 2 held, the caller gets 2 and the count becomes
    // 3. The entry's position and trigger are not cleared here.
    return placedCount++;
}

void Nimbel::LeavePlacedEntry() {
    // Nothing is shifted, so the top entry is the one freed: from 3, entry 2 is handed out next.
    if (placedCount > 0)
        --placedCount;
}

int16_t Nimbel::NewestPlacedEntry() const {
    return placedCount >= 1 && placedCount <= kPlacedEntries ? static_cast<int16_t>(placedCount - 1) : int16_t{-1};
}

void Nimbel::PaySkill(int32_t cardGain, int16_t regenerationDelay) {
    constexpr int16_t kSkillCost = 200;
    ConsumeSpirit(kSkillCost, regenerationDelay);
    AddCardGaugeScaled(cardGain);
}

void Nimbel::AddOrbiting() {
    if (orbitCount < kMaxOrbiting)
        ++orbitCount;
}

void Nimbel::LeaveOrbiting() {
    if (orbitCount > 0)
        --orbitCount;
}
