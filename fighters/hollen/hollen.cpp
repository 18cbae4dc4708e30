#include "fighters/hollen/hollen.h"

#include "engine/util/state_hasher.h"
#include "fighter/character_object_manager.h"
#include "fighters/hollen/hollen_object.h"
#include "game/id_maps.h"
#include "game/match_settings.h"

namespace {

// The six cooldown gauges, in the order they are made: their sequence and where they stand before
// their first frame places them (side 0 / side 1).
struct GaugePiece {
    int16_t sequence;
    float x[2];
    float y;
};
constexpr GaugePiece kGaugePieces[] = {
    {HollenObject::kGaugeIconB, {152.0f, 488.0f}, 375.0f},    {HollenObject::kGaugeIconA, {56.0f, 584.0f}, 376.0f},
    {HollenObject::kGaugeBarA, {161.0f, 479.0f}, 422.0f},     {HollenObject::kGaugeBarB, {256.0f, 384.0f}, 422.0f},
    {HollenObject::kGaugeOverlayA, {161.0f, 479.0f}, 422.0f}, {HollenObject::kGaugeOverlayB, {256.0f, 384.0f}, 422.0f},
};
constexpr uint8_t kGaugeLayer = 3;

}  // namespace

// The pool's 256 objects are made here; a failed allocation throws out of the constructor, so no
// fighter exists without its pool.
Hollen::Hollen(const MatchPlayer& block) : CharacterEx(block) {
    objects = std::make_unique<CharacterObjectManager<Hollen, HollenObject>>(this);
}

// The pool goes with the Character part, before any HollenObject code is gone.
Hollen::~Hollen() {
    objects.reset();
}

std::string Hollen::FolderName() const {
    return GetCharacterName(kCharacterId);
}

void Hollen::Reset() {
    // 1.
    driftSpeed = 0.0f;
    driftAngle = 0.0f;
    driftDirection = 0;
    releaseFlagA = 0;
    releaseFlagB = 0;
    cooldownA = 0;
    cooldownB = 0;
    cooldownAStart = 0;
    cooldownBStart = 0;
    scenarioObjectHold = 0;
    storyBreakTime = 0;
    storyBreakLength = 0;
    scenarioSpawned = 0;
    scenarioQuake = 0;
    scenarioDone = 0;
    // 2. (The pool is emptied here.)
    ResetWithShadowOffset();
    // 3. A story opponent shows no gauges.
    if (controlMode == kControlStoryComputer)
        return;
    // 4.
    const size_t s = side == 0 ? 0 : 1;
    const int8_t facing = side == 0 ? int8_t{1} : int8_t{-1};
    for (const GaugePiece& piece : kGaugePieces)
        SpawnObject(HollenObject::kCooldownGauge, piece.x[s], piece.y, facing, kGaugeLayer, 0.0f, 0.0f,
                    static_cast<float>(piece.sequence));
}

void Hollen::HashOwnState(StateHasher& hasher) const {
    hasher.Add(driftSpeed);
    hasher.Add(driftAngle);
    hasher.Add(driftDirection);
    hasher.Add(cooldownA);
    hasher.Add(cooldownB);
    hasher.Add(cooldownAStart);
    hasher.Add(cooldownBStart);
    hasher.Add(releaseFlagA);
    hasher.Add(releaseFlagB);
    hasher.Add(scenarioObjectHold);
    hasher.Add(storyBreakTime);
    hasher.Add(storyBreakLength);
    hasher.Add(scenarioSpawned);
    hasher.Add(scenarioQuake);
    hasher.Add(scenarioDone);
}
