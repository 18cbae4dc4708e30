/*
 * Builds the fighter from its match record, gives it the pool its objects live in, and starts and
 * hashes the fields this class adds. Reset and HashOwnState walk the same nine fields,
 * shadowHeight apart, so a new field belongs in both.
 */
#include "fighters/vantor/vantor.h"

#include "engine/util/state_hasher.h"
#include "fighter/character_object_manager.h"
#include "fighters/vantor/vantor_object.h"
#include "game/id_maps.h"

namespace {

constexpr float kShadowHeight = -6.0f;

}  // namespace

Vantor::Vantor(const MatchPlayer& block) : CharacterEx(block) {
    objects = std::make_unique<CharacterObjectManager<Vantor, VantorObject>>(this);
}

// The pool goes with the Character part, before any VantorObject code is gone.
Vantor::~Vantor() { objects.reset(); }

std::string Vantor::FolderName() const { return GetCharacterName(kCharacterId); }

void Vantor::Reset() {
    shadowHeight = kShadowHeight;
    followerObjectActive = 0;
    hitWindowTimer = 0;
    hitWindowCount = 0;
    hitWindowCounted = 0;
    airSkillUsed = 0;
    storyBreakTime = 0;
    storyBreakLength = 0;
    pivotX = 0;
    pivotY = 0;
    // Runs last, so whatever the base reset sets off already finds the own fields at their start
    // values.
    CharacterEx::Reset();
}

void Vantor::HashOwnState(StateHasher& hasher) const {
    hasher.Add(followerObjectActive);
    hasher.Add(hitWindowTimer);
    hasher.Add(hitWindowCount);
    hasher.Add(hitWindowCounted);
    hasher.Add(airSkillUsed);
    hasher.Add(storyBreakTime);
    hasher.Add(storyBreakLength);
    hasher.Add(pivotX);
    hasher.Add(pivotY);
}
