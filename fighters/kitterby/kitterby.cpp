#include "fighters/kitterby/kitterby.h"

#include "engine/util/state_hasher.h"
#include "fighter/character_object_manager.h"
#include "fighters/kitterby/kitterby_object.h"
#include "game/id_maps.h"

// The pool's 256 objects are made here; a failed allocation throws out of the constructor, so no
// fighter exists without its pool.
Kitterby::Kitterby(const MatchPlayer& block) : CharacterEx(block) {
    objects = std::make_unique<CharacterObjectManager<Kitterby, KitterbyObject>>(this);
}

// The pool goes with the Character part, before any KitterbyObject code is gone.
Kitterby::~Kitterby() {
    objects.reset();
}

std::string Kitterby::FolderName() const {
    return GetCharacterName(kCharacterId);
}

void Kitterby::Reset() {
    CharacterEx::ResetWithShadowOffset();
    releaseOrbiters = 0;
    buffKind = 0;
    surgeTrigger = 0;
    orbitersOut = 0;
    buffFrames = 0;
    surgeFrames = 0;
    // The stance marker stands under her, where the reset has just put her, for the whole battle.
    SpawnObject(kStanceMarker, x, y, direction, static_cast<uint8_t>(-1), 0.0f, 0.0f, 4.0f);
}

void Kitterby::HashOwnState(StateHasher& hasher) const {
    hasher.Add(releaseOrbiters);
    hasher.Add(buffKind);
    hasher.Add(surgeTrigger);
    hasher.Add(orbitersOut);
    hasher.Add(buffFrames);
    hasher.Add(surgeFrames);
}

int16_t Kitterby::Posture() const {
    // A mark outside the three postures (damaged data) reads as the plain stance.
    const int16_t mark = FrameValue(kFrameMarker);
    return mark >= 0 && mark <= 2 ? mark : int16_t{0};
}

float Kitterby::HandX() const {
    return AheadX(static_cast<float>(FramePointX(kFrameSpawnPoint)));
}

float Kitterby::HandY() const {
    return y - static_cast<float>(FramePointY(kFrameSpawnPoint));
}

float Kitterby::Roll(uint32_t n) {
    return static_cast<float>(RandomSigned(n));
}
