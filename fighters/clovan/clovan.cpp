#include "fighters/clovan/clovan.h"

#include "engine/util/state_hasher.h"
#include "fighter/character_object_manager.h"
#include "fighters/clovan/clovan_object.h"
#include "game/id_maps.h"

// The pool's 256 objects are made here; a failed allocation throws out of the constructor, so no
// fighter exists without its pool.
Clovan::Clovan(const MatchPlayer& block) : CharacterEx(block) {
    objects = std::make_unique<CharacterObjectManager<Clovan, ClovanObject>>(this);
}

// The pool goes with the Character part, before any ClovanObject code is gone.
Clovan::~Clovan() {
    objects.reset();
}

std::string Clovan::FolderName() const {
    return GetCharacterName(kCharacterId);
}

void Clovan::Reset() {
    storyBackgroundLift = 0.0f;
    evasionFrames = 0;
    guardCardTimer = 0;
    storyFade = 0;
    storyFrameCount = 0;
    storyBurstCount = 0;
    storyBurstFrames = 0;
    CharacterEx::ResetWithShadowOffset();
}

void Clovan::HashOwnState(StateHasher& hasher) const {
    hasher.Add(storyFrameCount);
    hasher.Add(storyBurstCount);
    hasher.Add(storyBurstFrames);
    hasher.Add(evasionFrames);
    hasher.Add(guardCardTimer);
    hasher.Add(storyFade);
    hasher.Add(storyBackgroundLift);
}
