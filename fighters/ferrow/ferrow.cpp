#include "fighters/ferrow/ferrow.h"

#include "engine/util/state_hasher.h"
#include "fighter/character_object_manager.h"
#include "fighters/ferrow/ferrow_object.h"
#include "game/id_maps.h"

namespace {

constexpr int16_t kOpaque = 255;
constexpr float kCloneDistance = 200.0f;

}  // namespace

// The pool's 256 objects are made here; a failed allocation throws out of the constructor, so no
// fighter exists without its pool.
Ferrow::Ferrow(const MatchPlayer& block) : CharacterEx(block) {
    objects = std::make_unique<CharacterObjectManager<Ferrow, FerrowObject>>(this);
}

// The pool goes with the Character part, before any FerrowObject code is gone.
Ferrow::~Ferrow() {
    objects.reset();
}

std::string Ferrow::FolderName() const {
    return GetCharacterName(kCharacterId);
}

void Ferrow::Reset() {
    baseAlpha = kOpaque;
    visibility = 1.0f;
    powerLevel = 0;
    powerFrames = 0;
    sweepAngle = 0.0f;
    trapInvisibleFrames = 0;
    trapCloneFrames = 0;
    cloneDistance = kCloneDistance;
    cloneCount = 0;
    cardCloneFrames = 0;
    cardInvisibleFrames = 0;
    airSkillLock = 0;
    CharacterEx::ResetWithShadowOffset();
}

void Ferrow::HashOwnState(StateHasher& hasher) const {
    hasher.Add(baseAlpha);
    hasher.Add(visibility);
    hasher.Add(trapInvisibleFrames);
    hasher.Add(trapCloneFrames);
    hasher.Add(sweepAngle);
    hasher.Add(powerLevel);
    hasher.Add(powerFrames);
    hasher.Add(cloneCount);
    hasher.Add(cloneDistance);
    hasher.Add(cardCloneFrames);
    hasher.Add(cardInvisibleFrames);
    hasher.Add(airSkillLock);
}

void Ferrow::RestoreVisibility() {
    visibility = 1.0f;
    baseAlpha = kOpaque;
    colour |= 0xFF000000u;
}

void Ferrow::Vanish(bool sprite) {
    baseAlpha = 0;
    if (sprite)
        colour &= 0x00FFFFFFu;
}
