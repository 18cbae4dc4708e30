// Hollen's skills of her first move slot.
//   500, 501 the column (810): at frame 4 of sequence 0 it stands at her effect point, in the
//       sequence that rides her drift; sequences 1 and 2 move on after 8 frames each.
//   505, 506 the pillar chain (811): a hop (sequences 1 and 2 in the air, landing into 3) that at
//       the start of sequence 2 raises two chains of pillars, ahead of her and behind, the larger
//       the higher card 104's level.
//   510, 511 on the floor, 512, 513 in the air (landing into 3): shots (812) that gather round her
//       in sequence 1, one every 4 frames up to 6 and card 108's level, while the button is held
//       (10 frames at least, 60 at most); they fly at the opponent on the release frame.
#include "engine/util/random.h"
#include "fighters/hollen/hollen.h"
#include "fighters/hollen/hollen_ids.h"
#include "fighters/hollen/hollen_object.h"

namespace {

// 500, 501
void UpdateColumn(Hollen& h) {
    if (h.StepGroundSkill())
        return;
    if (h.FrameBegins(0, 4)) {
        h.PlayCharacterSE(20);
        h.SpawnObject(HollenObject::kColumn, h.EffectPointX(), h.EffectPointY(), h.direction, kFront,
                      h.action == 500 ? 0.0f : -45.0f, 12.5f, 4.0f);
        h.PaySkill();
    }
    // The chain run through by these steps ends the move as its animation's end does.
    if ((h.sequenceIndex == 1 || h.sequenceIndex == 2) && h.sequenceElapsed > 7 && h.NextSequence())
        h.SetAction(kActionStand);
}

// The size of the first pillar of each chain by card 104's level.
float ChainSize(int16_t action, int8_t level) {
    if (action == 505)
        return level < 2 ? 1.1f : level == 2 ? 1.3f : 1.5f;
    return level < 2 ? 1.5f : level == 2 ? 1.75f : level == 3 ? 2.0f : 2.2f;
}

// 505, 506
// The landing frame runs on: sequence 3 takes its first step in the frame she lands.
void UpdatePillarChain(Hollen& h) {
    constexpr int16_t kLanding = 3;
    if (h.sequenceIndex == 1 || h.sequenceIndex == 2) {
        h.FallAndLand(kLanding);
    } else {
        h.CheckGroundLost();
    }
    if (h.StepAnimationInto(kActionStand))
        return;
    // Sequence 1 passes on to 2 as it begins, and 2 begins in that frame.
    if (h.SequenceBegins(1))
        h.NextSequence();
    if (h.SequenceBegins(2)) {
        h.PlayCharacterSE(21);
        h.AddCardGaugeScaled(50);
        const float size = ChainSize(h.action, h.SkillLevel(4));
        h.SpawnObject(HollenObject::kPillarChain, h.AheadX(100.0f), h.y, h.direction, kFront, 0.0f, size, 0.0f);
        h.SpawnObject(HollenObject::kPillarChain, h.AheadX(-100.0f), h.y, static_cast<int8_t>(-h.direction), kFront,
                      0.0f, size, 0.0f);
        h.ConsumeSpirit(200, 120);
    }
}

// 510..513
void UpdateHoveringShots(Hollen& h) {
    constexpr int16_t kAirLanding = 3;
    const bool air = h.action >= 512;
    const bool cButton = h.action == 511 || h.action == 513;
    h.AttackButtonHeld(cButton ? 2 : 1);
    if (air ? h.StepAirSkill(kAirLanding) : h.StepGroundSkill())
        return;
    if (h.SequenceBegins(1)) {
        h.ConsumeSpirit(200, 120);
        h.AddCardGaugeScaled(50);
    }
    if (h.sequenceIndex == 1) {
        if (h.sequenceElapsed % 4 == 0 && h.actionCounters[0] < h.SkillLevel(8) + 6) {
            const float height = cButton ? 500.0f : 300.0f;
            const float speed = h.action == 510 ? 10.0f : 15.0f;
            h.PlayCharacterSE(22);
            const auto up = static_cast<float>(RandomInt(100));
            const auto along = static_cast<float>(RandomInt(300));
            h.SpawnObject(HollenObject::kHoveringShot, h.x - 150.0f + along, h.y + height + up, h.direction, kFront,
                          0.0f, 0.0f, 0.0f, speed);
            ++h.actionCounters[0];
        }
        if (h.sequenceElapsed >= 60 || (h.sequenceElapsed >= 10 && h.actionFlags[0] == 0)) {
            h.PlayCharacterSE(23);
            h.NextSequence();
            return;
        }
    }
    if (air && h.FrameBegins(2, 7))
        h.ay = 0.5f;
}

}  // namespace

void Hollen::UpdateSkillSlot0() {
    switch (action) {
        case 500:
        case 501:
            UpdateColumn(*this);
            return;
        case 505:
        case 506:
            UpdatePillarChain(*this);
            return;
        case 510:
        case 511:
        case 512:
        case 513:
            UpdateHoveringShots(*this);
            return;
        default:
            UpdateFallback();
            return;
    }
}
