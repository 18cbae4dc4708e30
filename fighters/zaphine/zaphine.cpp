#include "fighters/zaphine/zaphine.h"

#include "engine/util/state_hasher.h"
#include "fighter/character_object_manager.h"
#include "fighters/zaphine/zaphine_object.h"
#include "game/id_maps.h"

// The pool's 256 objects are made here; a failed allocation throws out of the constructor, so no
// fighter exists without its pool.
Zaphine::Zaphine(const MatchPlayer& block) : CharacterEx(block) {
    objects = std::make_unique<CharacterObjectManager<Zaphine, ZaphineObject>>(this);
}

// The pool goes with the Character part, before any ZaphineObject code is gone.
Zaphine::~Zaphine() {
    objects.reset();
}

std::string Zaphine::FolderName() const {
    return GetCharacterName(kCharacterId);
}

void Zaphine::Reset() {
    drainTimer = 0;
    CharacterEx::ResetWithShadowOffset();
}

void Zaphine::HashOwnState(StateHasher& hasher) const {
    hasher.Add(drainTimer);
}
