#include "fighters/bellweth/bellweth.h"

#include "fighter/character_object_manager.h"
#include "fighters/bellweth/bellweth_object.h"
#include "game/id_maps.h"

// The pool's 256 objects are made here; a failed allocation throws out of the constructor, so no
// fighter exists without its pool.
Bellweth::Bellweth(const MatchPlayer& block) : CharacterEx(block) {
    objects = std::make_unique<CharacterObjectManager<Bellweth, BellwethObject>>(this);
}

// The pool goes with the Character part, before any BellwethObject code is gone.
Bellweth::~Bellweth() {
    objects.reset();
}

std::string Bellweth::FolderName() const {
    return GetCharacterName(kCharacterId);
}

void Bellweth::Reset() {
    objectSignal = 0;
    CharacterEx::ResetWithShadowOffset();
}

void Bellweth::HashOwnState(StateHasher&) const {}
