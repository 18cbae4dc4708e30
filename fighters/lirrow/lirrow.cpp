/*
 * Builds the object pool that works for one Lirrow and frees it with her, and keeps her own timers
 * and knife state resettable and hashed.
 */
#include "fighters/lirrow/lirrow.h"

#include "engine/util/state_hasher.h"
#include "fighter/character_object_manager.h"
#include "fighters/lirrow/lirrow_object.h"
#include "game/id_maps.h"

Lirrow::Lirrow(const MatchPlayer& block) : CharacterEx(block) {
    objects = std::make_unique<CharacterObjectManager<Lirrow, LirrowObject>>(this);
}

// The pool goes with the Character part, before any LirrowObject code is gone.
Lirrow::~Lirrow() {
    objects.reset();
}

std::string Lirrow::FolderName() const {
    return GetCharacterName(kCharacterId);
}

void Lirrow::Reset() {
    CharacterEx::ResetWithShadowOffset();
    ownTimeStopTimer = 0;
    slowTimeTimer = 0;
    opponentHoldTimer = 0;
    comboFactorTimer = 0;
    orbitKnifeCount = 0;
    knifeLaunchFlag = 0;
}

// A new own field needs a line here and in Reset, or its differences go unhashed and its value
// outlives a reset.
void Lirrow::HashOwnState(StateHasher& hasher) const {
    hasher.Add(ownTimeStopTimer);
    hasher.Add(slowTimeTimer);
    hasher.Add(opponentHoldTimer);
    hasher.Add(comboFactorTimer);
    hasher.Add(orbitKnifeCount);
    hasher.Add(knifeLaunchFlag);
}
