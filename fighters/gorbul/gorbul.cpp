#include "fighters/gorbul/gorbul.h"

#include "engine/util/state_hasher.h"
#include "fighter/character_object_manager.h"
#include "fighters/gorbul/gorbul_object.h"
#include "game/id_maps.h"

// The pool's 256 objects are made first; a failed allocation throws out of the constructor, so no
// fighter exists without its pool.
Gorbul::Gorbul(const MatchPlayer& block) : CharacterEx(block) {
    objects = std::make_unique<CharacterObjectManager<Gorbul, GorbulObject>>(this);
}

// The pool goes with the Character part, before any GorbulObject code is gone.
Gorbul::~Gorbul() {
    objects.reset();
}

std::string Gorbul::FolderName() const {
    return GetCharacterName(kCharacterId);
}

void Gorbul::Reset() {
    bossBreakTime = 0;
    bossBreakLength = 0;
    storyRoll = 0;
    CharacterEx::ResetWithShadowOffset();
}

void Gorbul::HashOwnState(StateHasher& hasher) const {
    hasher.Add(bossBreakTime);
    hasher.Add(bossBreakLength);
    hasher.Add(storyRoll);
}
