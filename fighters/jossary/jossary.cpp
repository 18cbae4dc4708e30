#include "fighters/jossary/jossary.h"

#include "engine/util/state_hasher.h"
#include "fighter/character_object_manager.h"
#include "fighters/jossary/jossary_object.h"
#include "game/id_maps.h"

// The pool's 256 objects are made here; a failed allocation throws out of the constructor, so no
// fighter exists without its pool.
Jossary::Jossary(const MatchPlayer& block) : CharacterEx(block) {
    objects = std::make_unique<CharacterObjectManager<Jossary, JossaryObject>>(this);
}

// The pool goes with the Character part, before any JossaryObject code is gone.
Jossary::~Jossary() {
    objects.reset();
}

std::string Jossary::FolderName() const {
    return GetCharacterName(kCharacterId);
}

// A power-up level left over from the last round would force counter hits with no timer to end
// it, so the level goes with the timer.
void Jossary::Reset() {
    powerUpTimer = 0;
    forcedCounterHits = 0;
    CharacterEx::ResetWithShadowOffset();
}

void Jossary::HashOwnState(StateHasher& hasher) const {
    hasher.Add(powerUpTimer);
}
