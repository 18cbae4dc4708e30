// Gorbul's spell cards that shoot from his hand or strike from above and below: the muzzle of wavy
// shots 601 (851; 651 from the air), the draining shot 602 (852), the exploding shot 605 (855), the
// cloud under the opponent 604 (854) and the falling lances 607 (857; 657 from the air) with the
// aura on him.
//
// Fields: actionCounters[0] the pairs of lances dropped (607, 657); actionValues[0] and [1] 651's
// speeds kept across its declaration.
#include "engine/util/random.h"
#include "fighters/gorbul/gorbul.h"
#include "fighters/gorbul/gorbul_ids.h"

using namespace gorbul_ids;

namespace {

constexpr int16_t kMuzzle = 851;
constexpr int16_t kDrainShot = 852;
constexpr int16_t kCloud = 854;
constexpr int16_t kExplodingShot = 855;
constexpr int16_t kFallingLance = 857;

constexpr int32_t kVoiceMuzzle = 51;
constexpr int32_t kVoiceShot = 52;
constexpr int32_t kVoiceCloud = 54;
constexpr int32_t kVoiceLances = 16;

constexpr int16_t kLancePairs = 4;
constexpr int32_t kLanceEvery = 15;

// 601, 651
void UpdateMuzzleCard(Gorbul& f) {
    if (f.action == 651 && f.FrameBegins(0, 3)) {
        f.vx = f.actionValues[0];
        f.vy = f.actionValues[1];
    }
    if (!f.SequenceBegins(1))
        return;
    f.SpawnObject(kMuzzle, f.AheadX(105.0f), f.y + 146.0f, f.direction, 1, 0.0f, 0.0f, 4.0f);
    f.PlayCharacterSE(kVoiceMuzzle);
}

// 602, 605: one shot straight ahead at 25.
void UpdateMarkingShot(Gorbul& f, int16_t shot) {
    if (!f.FrameBegins(7))
        return;
    f.SpawnObject(shot, f.AheadX(85.0f), f.y + 140.0f, f.direction, 1, 0.0f, 25.0f, 0.0f);
    f.PlayCharacterSE(kVoiceShot);
}

// 604: the cloud rises from the ground line under the opponent, wherever the opponent is.
void UpdateCloudCard(Gorbul& f) {
    if (!f.SequenceBegins(1))
        return;
    const Character* opponent = f.Opponent();
    if (opponent != nullptr)
        f.SpawnObject(kCloud, opponent->x, 0.0f, f.direction, 1, 0.0f, 0.0f, 4.0f);
    f.PlayCharacterSE(kVoiceCloud);
}

// 607, 657: the aura right after the declaration; then every 15 frames of sequence 1 a pair of
// lances at a drawn distance on both sides, one row higher each time (from the stage's zero in
// 607, from his feet in 657). The sequence the lances end in is left at once.
void UpdateLanceCard(Gorbul& f) {
    const bool air = f.action == 657;
    if (f.SpellCardDeclares())
        f.SpawnObject(kFallingLance, f.AheadX(-20.0f), f.y, f.direction, kLayerBehind, 0.0f, 0.0f, 14.0f);
    if (f.sequenceIndex == 2) {
        f.NextSequence();
        return;
    }
    int16_t& pairs = f.actionCounters[0];
    if (f.sequenceIndex != 1 || f.sequenceElapsed % kLanceEvery != 0 || pairs >= kLancePairs)
        return;
    const auto d = static_cast<float>(RandomInt(125)) + 50.0f;
    const float angle = 5.0f - static_cast<float>(RandomInt(10));
    const float height = (air ? f.y : 0.0f) + 100.0f + 60.0f * static_cast<float>(pairs);
    f.SpawnObject(kFallingLance, f.AheadX(d), height, f.direction, kLayerBehind, angle, 35.0f, 12.0f);
    f.SpawnObject(kFallingLance, f.AheadX(-d), height, f.direction, 1, angle, 35.0f, 12.0f);
    f.PlayCharacterSE(kVoiceLances);
    ++pairs;
}

}  // namespace

bool Gorbul::UpdateShotSpellCard() {
    switch (action) {
        case 601:
        case 651:
            UpdateMuzzleCard(*this);
            return true;
        case 602:
            UpdateMarkingShot(*this, kDrainShot);
            return true;
        case 605:
            UpdateMarkingShot(*this, kExplodingShot);
            return true;
        case 604:
            UpdateCloudCard(*this);
            return true;
        case 607:
        case 657:
            UpdateLanceCard(*this);
            return true;
        default:
            return false;
    }
}
