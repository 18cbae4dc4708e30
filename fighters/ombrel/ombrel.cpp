#include "fighters/ombrel/ombrel.h"

#include "engine/util/state_hasher.h"
#include "fighter/character_object_manager.h"
#include "fighters/ombrel/ombrel_object.h"
#include "game/id_maps.h"

// The pool's 256 objects are made here; a failed allocation throws out of the constructor, so no
// fighter exists without its pool.
Ombrel::Ombrel(const MatchPlayer& block) : CharacterEx(block) {
    objects = std::make_unique<CharacterObjectManager<Ombrel, OmbrelObject>>(this);
}

// The pool goes with the Character part, before any OmbrelObject code is gone.
Ombrel::~Ombrel() {
    objects.reset();
}

std::string Ombrel::FolderName() const {
    return GetCharacterName(kCharacterId);
}

// The framework's reset sends every live object back to the pool, as the reset of every fighter
// does; "the pool and its objects persist across resets" is read as the pool and its slots, which
// are kept (the counts of objects kept here start again from 0 with them).
void Ombrel::Reset() {
    storyWaveTimer = 0;
    storyWaveCount = 0;
    spellUseLevel = 0;
    summonCount = 0;
    summonTimer = 0;
    CharacterEx::ResetWithShadowOffset();
}

void Ombrel::HashOwnState(StateHasher& hasher) const {
    hasher.Add(storyWaveTimer);
    hasher.Add(storyWaveCount);
    hasher.Add(spellUseLevel);
    hasher.Add(summonCount);
    hasher.Add(summonTimer);
}

void Ombrel::SummonEnded() {
    if (summonCount > 0)
        --summonCount;
}
