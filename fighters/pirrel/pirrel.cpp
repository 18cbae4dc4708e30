#include "fighters/pirrel/pirrel.h"

#include "engine/util/state_hasher.h"
#include "fighter/character_object_manager.h"
#include "fighters/pirrel/pirrel_object.h"
#include "game/id_maps.h"

// The pool's 256 objects are made here; a failed allocation throws out of the constructor, so no
// fighter exists without its pool.
Pirrel::Pirrel(const MatchPlayer& block) : CharacterEx(block) {
    objects = std::make_unique<CharacterObjectManager<Pirrel, PirrelObject>>(this);
}

// The pool goes with the Character part, before any PirrelObject code is gone.
Pirrel::~Pirrel() {
    objects.reset();
}

std::string Pirrel::FolderName() const {
    return GetCharacterName(kCharacterId);
}

void Pirrel::Reset() {
    gatherCount = 0;
    hasteFrames = 0;
    CharacterEx::ResetWithShadowOffset();
    linkFrames = 0;
}

void Pirrel::HashOwnState(StateHasher& hasher) const {
    hasher.Add(gatherCount);
    hasher.Add(hasteFrames);
    hasher.Add(linkFrames);
}
