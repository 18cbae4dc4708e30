#include "fighters/tundrel/tundrel.h"

#include "engine/util/state_hasher.h"
#include "fighter/character_object_manager.h"
#include "fighters/tundrel/tundrel_object.h"
#include "game/id_maps.h"

// The pool's 256 objects are made here; a failed allocation throws out of the constructor, so no
// fighter exists without its pool.
Tundrel::Tundrel(const MatchPlayer& block) : CharacterEx(block) {
    objects = std::make_unique<CharacterObjectManager<Tundrel, TundrelObject>>(this);
}

// The pool goes with the Character part, before any TundrelObject code is gone.
Tundrel::~Tundrel() {
    objects.reset();
}

std::string Tundrel::FolderName() const {
    return GetCharacterName(kCharacterId);
}

void Tundrel::Reset() {
    CharacterEx::ResetWithShadowOffset();
    spiritDrainFrames = 0;
    halfDamageFrames = 0;
    airSkillLock = 0;
}

void Tundrel::HashOwnState(StateHasher& hasher) const {
    hasher.Add(spiritDrainFrames);
    hasher.Add(halfDamageFrames);
    hasher.Add(airSkillLock);
}
