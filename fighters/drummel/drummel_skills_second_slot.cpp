// Drummel's skills of his second move slot (cards 101, 105, 109): the charged shot 520 (236 B) and
// 521 (236 C) on the floor, 522 and 523 in the air, whose beam 815 sweeps down across the floor;
// the ground eruption 525, 526 (236 with card 105) of object 816 at a point on the floor ahead; and
// the charging grab 530, 531 (236 with card 109): a run with the orb 817 at his hand and a leap
// back.
#include <algorithm>

#include "fighters/drummel/drummel.h"
#include "fighters/drummel/drummel_ids.h"
#include "fighters/drummel/drummel_object.h"

namespace {

constexpr int8_t kChargeCard = 9;

// 520..523
void UpdateChargedBeam(Drummel& f) {
    f.skillIndex = 1;
    const bool air = f.action >= 522;
    constexpr int16_t kLanding = 9;
    if (!air)
        f.CheckGroundLost();
    else
        f.FallIntoLanding(kLanding);
    // 1.
    if (f.sequenceIndex == 1 && f.sequenceElapsed == 1)
        f.hitResult = 1;
    if (f.StepAnimationInto(kActionStand))
        return;
    if (f.SequenceBegins(1)) {
        f.PaySkill();
        f.PlayCharacterSE(40);
        f.SpawnObject(kSkillBeam, f.AheadX(137.0f), f.y + (air ? 146.0f : 136.0f), f.direction, 1, 80.0f, 0.0f, 5.0f);
    }
    // 2., 3.
    if (!air) {
        if (f.SequenceBegins(4))
            f.SetAction(kActionStand);
        return;
    }
    if (f.SequenceBegins(4) || f.SequenceBegins(kLanding)) {
        f.SetAction(kActionFall);
        return;
    }
    if (f.FrameBegins(3, 4) || f.FrameBegins(8, 4))
        f.ay = 0.5f;
}

// 525, 526
void UpdateEruption(Drummel& f) {
    f.skillIndex = 5;
    f.CheckGroundLost();
    if (f.StepAnimationInto(kActionStand))
        return;
    if (f.SequenceBegins(1)) {
        f.SetAction(kActionStand);
        return;
    }
    const bool far = f.action == 526;
    const float pointX = f.AheadX(far ? 500.0f : 125.0f);
    const float pointY = f.GetFloorHeightAt(pointX);
    // 1.
    if (f.FrameBegins(0, 4)) {
        f.SpawnObject(kEruption, pointX, pointY, f.direction, 1, 0.0f, 0.0f, 9.0f);
        f.PlayCharacterSE(41);
        f.ShakeCamera(5.0f);
    }
    // 2.
    if (f.FrameBegins(0, 7)) {
        if (far)
            f.SpawnObject(kEruption, pointX, pointY, f.direction, 1, -45.0f, 0.0f, 3.0f);
        else
            f.SpawnObject(kEruption, pointX, pointY, f.direction, 1, 45.0f, 0.0f, 0.0f);
        f.SpawnObject(kEruption, f.x, f.y, f.direction, DrummelObject::kLayerBehind, 0.0f, 0.0f, 6.0f);
        f.PaySkill();
        f.hitResult = 1;
    }
}

// The run's braking: 0.5 a frame, not below 7.
void BrakeRun(Drummel& f) {
    if (f.vx > 7.0f)
        f.vx = std::max(7.0f, f.vx - 0.5f);
}

// 530, 531
void UpdateChargingGrab(Drummel& f) {
    f.skillIndex = kChargeCard;
    f.CheckGroundLost();
    const bool strong = f.action == 531;
    if (f.StepAnimationInto(kActionStand))
        return;
    // 1.
    if (f.FrameBegins(0, 1)) {
        f.PlayCharacterSE(42);
        f.vx = strong ? 20.0f : 15.0f;
        f.PaySkill();
    }
    if (f.SequenceBegins(1))
        f.SpawnObject(kChargeOrb, f.x, f.y, f.direction, 1, 0.0f, 0.0f, 0.0f);
    // Its steps run on: the sequence each step moves on to already takes its own step in that frame
    // (the grab's first brake, the leap's first 0.4).
    if (f.sequenceIndex == 1) {
        // 2. On to the grab once the opponent is close ahead, or after its time.
        BrakeRun(f);
        const Character* opponent = f.Opponent();
        const bool closeAhead = opponent != nullptr && std::abs(opponent->x - f.x) < 200.0f &&
                                (opponent->x - f.x) * static_cast<float>(f.direction) > 0.0f;
        const int32_t frames = f.sequenceElapsed;
        if ((frames >= 4 && closeAhead) || frames >= (strong ? 20 : 12))
            f.NextSequence();
    }
    if (f.sequenceIndex == 2) {
        // 3.
        if (f.frameIndex <= 1)
            BrakeRun(f);
        if (f.FrameBegins(2, 2)) {
            // The held orb's sequence by the card's level, as the skill's own steps give it;
            // the orb's description ("the held orb [0, 15, 6]") names only level 4's.
            const int8_t level = f.SkillLevel(kChargeCard);
            const float sequence = level >= 4 ? 6.0f : level >= 3 ? 5.0f : 4.0f;
            f.SpawnObject(kChargeOrb, f.AheadX(static_cast<float>(f.FramePointX(kFrameSpawnPoint))),
                          f.y - static_cast<float>(f.FramePointY(kFrameSpawnPoint)), f.direction, 1, 0.0f, 15.0f,
                          sequence);
            f.PlayCharacterSE(43);
            f.vx = -15.0f;
            if (strong)
                f.hitResult = 1;
        }
    }
    if (f.sequenceIndex == 3) {
        // 4.
        f.vx += 0.75f;
        if (!strong && f.sequenceElapsed == 8)
            f.hitResult = 1;
        if (f.vx > -2.0f)
            f.NextSequence();
    }
    if (f.sequenceIndex == 4)
        f.vx = std::min(0.0f, f.vx + 0.4f);
}

}  // namespace

void Drummel::UpdateSecondSlotSkill() {
    switch (action) {
        case 520:
        case 521:
        case 522:
        case 523:
            UpdateChargedBeam(*this);
            return;
        case 525:
        case 526:
            UpdateEruption(*this);
            return;
        case 530:
        case 531:
            UpdateChargingGrab(*this);
            return;
        default:
            UpdateFallback();
            return;
    }
}
