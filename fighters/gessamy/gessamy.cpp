#include "fighters/gessamy/gessamy.h"

#include "engine/util/state_hasher.h"
#include "fighter/character_object_manager.h"
#include "fighters/gessamy/gessamy_object.h"
#include "game/id_maps.h"

// The pool's 256 objects are made here; a failed allocation throws out of the constructor, so no
// fighter exists without its pool.
Gessamy::Gessamy(const MatchPlayer& block) : CharacterEx(block) {
    objects = std::make_unique<CharacterObjectManager<Gessamy, GessamyObject>>(this);
}

// The pool goes with the Character part, before any GessamyObject code is gone.
Gessamy::~Gessamy() {
    objects.reset();
}

std::string Gessamy::FolderName() const {
    return GetCharacterName(kCharacterId);
}

// The framework's reset sends every live object back to the pool, as the reset of every fighter
// does; "the pool and its objects persist across resets" is read as the pool and its slots, which
// are kept (the counts of objects kept here start again from 0 with them).
void Gessamy::Reset() {
    followerAlive = 0;
    absorbedCount = 0;
    pairFirstX = 0.0f;
    pairSecondX = 0.0f;
    pairFirstY = 0.0f;
    pairSecondY = 0.0f;
    pairCount = 0;
    storyTimerA = 0;
    storyTimerB = 0;
    storyTimerC = 0;
    storyTimerD = 0;
    storyCount = 0;
    markCount = 0;
    for (int i = 0; i < kMaxMarks; ++i) {
        markX[i] = 0.0f;
        markY[i] = 0.0f;
    }
    storyStep = 0;
    CharacterEx::ResetWithShadowOffset();
}

void Gessamy::HashOwnState(StateHasher& hasher) const {
    hasher.Add(followerAlive);
    hasher.Add(absorbedCount);
    hasher.Add(pairFirstX);
    hasher.Add(pairSecondX);
    hasher.Add(pairFirstY);
    hasher.Add(pairSecondY);
    hasher.Add(pairCount);
    hasher.Add(storyTimerA);
    hasher.Add(storyTimerB);
    hasher.Add(storyTimerC);
    hasher.Add(storyTimerD);
    hasher.Add(storyCount);
    hasher.Add(markCount);
    for (int i = 0; i < kMaxMarks; ++i) {
        hasher.Add(markX[i]);
        hasher.Add(markY[i]);
    }
    hasher.Add(storyStep);
}

// A mark past the last slot is not written: a move that asks for a fourth one stores nothing.
bool Gessamy::StoreMark(float atX, float atY) {
    if (markCount < 0 || markCount >= kMaxMarks)
        return false;
    markX[markCount] = atX;
    markY[markCount] = atY;
    ++markCount;
    return true;
}
