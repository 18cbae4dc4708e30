#include "fighters/morwick/morwick.h"

#include <algorithm>

#include "engine/util/state_hasher.h"
#include "fighter/character_object_manager.h"
#include "fighters/morwick/morwick_object.h"
#include "game/id_maps.h"

// The pool's 256 objects are made here; a failed allocation throws out of the constructor, so no
// fighter exists without its pool.
Morwick::Morwick(const MatchPlayer& block) : CharacterEx(block) {
    objects = std::make_unique<CharacterObjectManager<Morwick, MorwickObject>>(this);
}

// The pool goes with the Character part, before any MorwickObject code is gone.
Morwick::~Morwick() {
    objects.reset();
}

std::string Morwick::FolderName() const {
    return GetCharacterName(kCharacterId);
}

void Morwick::Reset() {
    CharacterEx::ResetWithShadowOffset();
    std::fill(std::begin(groundShift), std::end(groundShift), 0.0f);
    std::fill(std::begin(storyObjectX), std::end(storyObjectX), 0.0f);
    std::fill(std::begin(storyObjectY), std::end(storyObjectY), 0.0f);
    storyObjectNext = 0.0f;
    backgroundLift = 0.0f;
    storyEventFlag = 0;
    airSkillUsed = 0;
    storyKoStage = 0;
    summonTimer = 0;
    summonCommand = 0;
    summonCount = 0;
    stanceFrames = 0;
    storyFrameCount = 0;
}

void Morwick::HashOwnState(StateHasher& hasher) const {
    for (float shift : groundShift)
        hasher.Add(shift);
    for (int i = 0; i < kStoryObjects; ++i) {
        hasher.Add(storyObjectX[i]);
        hasher.Add(storyObjectY[i]);
    }
    hasher.Add(storyObjectNext);
    hasher.Add(backgroundLift);
    hasher.Add(storyEventFlag);
    hasher.Add(summonTimer);
    hasher.Add(summonCommand);
    hasher.Add(summonCount);
    hasher.Add(stanceFrames);
    hasher.Add(storyFrameCount);
    hasher.Add(airSkillUsed);
    hasher.Add(storyKoStage);
}
