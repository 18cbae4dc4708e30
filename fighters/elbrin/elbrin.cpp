#include "fighters/elbrin/elbrin.h"

#include "engine/util/state_hasher.h"
#include "fighter/character_object_manager.h"
#include "fighters/elbrin/elbrin_object.h"
#include "game/id_maps.h"

// The pool's 256 objects are made here; a failed allocation throws out of the constructor, so no
// fighter exists without its pool.
Elbrin::Elbrin(const MatchPlayer& block) : CharacterEx(block) {
    objects = std::make_unique<CharacterObjectManager<Elbrin, ElbrinObject>>(this);
}

// The pool goes with the Character part, before any ElbrinObject code is gone.
Elbrin::~Elbrin() {
    objects.reset();
}

std::string Elbrin::FolderName() const {
    return GetCharacterName(kCharacterId);
}

void Elbrin::Reset() {
    cardSpellTimer = 0;
    CharacterEx::ResetWithShadowOffset();
}

void Elbrin::HashOwnState(StateHasher& hasher) const {
    hasher.Add(cardSpellTimer);
}
