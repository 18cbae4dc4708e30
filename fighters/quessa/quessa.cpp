/*
 * Builds the fighter with its object pool, and gives the orbit, pivot and story-break fields one
 * common start state that the battle's state hash then covers.
 */
#include "fighters/quessa/quessa.h"

#include "engine/util/state_hasher.h"
#include "fighter/character_object_manager.h"
#include "fighters/quessa/quessa_object.h"
#include "game/id_maps.h"

namespace {

constexpr float kShadowHeight = -6.0f;

}  // namespace

Quessa::Quessa(const MatchPlayer& block) : CharacterEx(block) {
    objects = std::make_unique<CharacterObjectManager<Quessa, QuessaObject>>(this);
}

// The pool goes with the Character part, before any QuessaObject code is gone.
Quessa::~Quessa() {
    objects.reset();
}

std::string Quessa::FolderName() const {
    return GetCharacterName(kCharacterId);
}

void Quessa::Reset() {
    // 1.
    orbitAngle = 0.0f;
    orbitSpin = 0.0f;
    spellAnchorX = 0.0f;
    spellAnchorY = 0.0f;
    orbitMode = kOrbitIdle;
    // At 0 OrbitActive() is false, so the B and C normals start their base actions.
    orbitTimer = 0;
    orbitModeTimer = 0;
    // Left nonzero, this would keep the move starter refusing card 215 on the floor.
    orbitOrbActive = 0;
    storyBreakTime = 0;
    storyBreakLength = 0;
    pivotX = 0;
    pivotY = 0;
    // 2.
    shadowHeight = kShadowHeight;
    // 3.
    CharacterEx::Reset();
}

// Covers the same twelve fields Reset sets, without shadowHeight; a new field that lasts between
// frames belongs in both.
void Quessa::HashOwnState(StateHasher& hasher) const {
    hasher.Add(orbitMode);
    hasher.Add(orbitTimer);
    hasher.Add(orbitModeTimer);
    hasher.Add(orbitAngle);
    hasher.Add(orbitSpin);
    hasher.Add(spellAnchorX);
    hasher.Add(spellAnchorY);
    hasher.Add(orbitOrbActive);
    hasher.Add(pivotX);
    hasher.Add(pivotY);
    hasher.Add(storyBreakTime);
    hasher.Add(storyBreakLength);
}
