// Clovan's skills of her third move slot (2N2 with B or C): the pillar 540 / 541 (card 102) that
// comes down onto her and stands as a body with its glow and eight pieces of debris (812), sooner
// with the card's level, 541 keeping her out of reach of strikes; the lightning 545 / 546 (card 106)
// in three versions by the card's level (sequences 0, 1, 2), whose bolt (817) strikes where the
// opponent stands (545) or where she stands (546); the backward hop 547 that drops a ball (816; no
// command starts it); the beam 550 / 551 (card 110) fired both ways from her hand (822), held 60
// frames (550) or 90 to 180 by the card's level (551).
//
// Fields: actionValues[0] the draw that turns the pillar's debris; actionFlags[0] the held button.
#include "engine/util/random.h"
#include "fighters/clovan/clovan.h"
#include "fighters/clovan/clovan_move_ids.h"
#include "fighters/clovan/clovan_object_ids.h"

namespace {

// 540, 541
void UpdatePillar(Clovan& f) {
    // 1.
    if (f.StepAnimationInto(kActionStand))
        return;
    if (f.SequenceBegins(1)) {
        f.SetAction(kActionStand);
        return;
    }
    if (f.sequenceIndex != 0)
        return;
    const int8_t level = f.SkillLevel(kPillarCard);
    // 2. The pillar comes sooner: level 3 skips frame 3, from level 1 frame 4 lasts two ticks.
    if (f.action == 540) {
        if (f.FrameBegins(0, 3) && level >= 3) {
            f.NextFrame();
            return;
        }
        if (f.frameIndex == 4 && level >= 1 && f.frameTimer >= 2) {
            f.NextFrame();
            return;
        }
    }
    // 3.
    if (f.action == 541) {
        const int16_t n = f.frameIndex;
        if ((level >= 4 && n >= 2 && n <= 13) || (level >= 2 && n >= 6 && n <= 13))
            f.strikeInvulnerable = 2;
    }
    // 4.
    if (f.FrameBegins(0, 8)) {
        f.AddCardGaugeScaled(50);
        f.ConsumeSpirit(200, 120);
        f.SpawnObject(kPillar, f.x, f.y + 1320.0f, f.direction, kLayerFront, 0.0f, 0.0f, 1.0f);
    }
    // 5. The body, its glow (facing back) and eight pieces of debris turned by one draw.
    if (f.FrameBegins(0, 12)) {
        f.hitResult = 1;
        f.SpawnObject(kPillar, f.x, f.y + 320.0f, f.direction, kLayerFront, 0.0f, 0.0f, 2.0f);
        f.SpawnObject(kPillar, f.x, f.y + 320.0f, static_cast<int8_t>(-f.direction), kLayerFront, 0.0f, 0.0f, 3.0f);
        f.PlayCharacterSE(13);
        f.actionValues[0] = static_cast<float>(RandomInt(360));
        for (int32_t k = 0; k < 360; k += 45) {
            const float a = static_cast<float>(k) + 22.5f + f.actionValues[0];
            const uint8_t layer = a >= 0.0f && a <= 180.0f ? kLayerFront : kLayerBehind;
            f.SpawnObject(kPillar, f.x, f.y, f.direction, layer, a, 30.0f, 4.0f);
        }
    }
}

// 545, 546: each sequence is a whole version of the move.
void UpdateLightning(Clovan& f) {
    // 1.
    if (f.StepAnimationInto(kActionStand))
        return;
    if (f.SequenceBegins(1) || f.SequenceBegins(2)) {
        f.SetAction(kActionStand);
        return;
    }
    // 2. The bolt's flash and the rising bolt; 546's strike lands where she stands.
    if (f.FrameBegins(12)) {
        const float where = f.action == 546 ? 1.0f : 0.0f;
        f.AddCardGaugeScaled(50);
        f.ConsumeSpirit(200, 120);
        f.hitResult = 1;
        f.SpawnObject(kLightning, f.x, f.y + 320.0f, f.direction, kLayerFront, 0.0f, where, 0.0f);
        f.SpawnObject(kLightning, f.x, f.y + 320.0f, f.direction, kLayerFront, 0.0f, where, 5.0f);
        f.PlayCharacterSE(17);
    }
}

// 547: a hop backward that drops the short ball down and ahead of her.
void UpdateBallDropHop(Clovan& f) {
    // 1.
    if (f.sequenceIndex == 2) {
        f.CheckGroundLost();
    } else {
        f.vy -= f.ay;
        const float floor = f.GetFloorHeight();
        if (floor >= f.y + f.vy && f.vy < 0.0f) {
            f.ClearMotion();
            f.SetSequence(2);
            f.y = floor;
            return;
        }
    }
    // 2.
    if (f.StepAnimationInto(kActionFall))
        return;
    if (f.SequenceBegins(1)) {
        f.SetAction(kActionFall);
        return;
    }
    // 3.
    if (f.FrameBegins(0, 6)) {
        f.hitResult = 1;
        f.PlayCharacterSE(7);
        f.vx = -4.0f;
        f.vy = 8.0f;
        f.ay = 0.5f;
        f.SpawnObject(kFallingBall, f.AheadX(30.0f), f.y + 62.0f, f.direction, kLayerFront, 45.0f, 10.0f, 6.0f);
        f.ConsumeSpirit(200, 120);
        f.AddCardGaugeScaled(50);
    }
}

// How long the beam holds in sequence 1.
int32_t BeamFrames(const Clovan& f) {
    if (f.action == 550)
        return 60;
    const int8_t level = f.SkillLevel(kBeamCard);
    return level >= 4 ? 180 : level >= 3 ? 140 : level >= 2 ? 110 : 90;
}

// 550, 551
void UpdateBeam(Clovan& f) {
    // 1.
    if (f.StepAnimationInto(kActionStand))
        return;
    // 2. The charge at her hand.
    if (f.SequenceBegins(1)) {
        f.AddCardGaugeScaled(50);
        f.ConsumeSpirit(200, 120);
        f.hitResult = 1;
        f.SpawnObject(kBeam, f.HoldX(), f.HoldY(), f.direction, kLayerFront, 0.0f, 0.0f, 2.0f);
        f.PlayCharacterSE(14);
    }
    if (f.sequenceIndex != 1)
        return;
    // 3. The beam; it makes its backward twin itself.
    if (f.sequenceElapsed == 0) {
        const int8_t level = f.SkillLevel(kBeamCard);
        const float swell = level >= 4 ? 0.35f : level >= 2 ? 0.3f : 0.25f;
        f.SpawnObject(kBeam, f.HoldX(), f.HoldY(), f.direction, kLayerFront, 0.0f, swell, 1.0f, 0.0f);
    }
    // 4.
    if (f.sequenceElapsed >= BeamFrames(f))
        f.NextSequence();
}

}  // namespace

void Clovan::StartSkill2N2() {
    switch (action) {
        case 540:
        case 541:
            hitResult = 0;
            ClearMotion();
            actionFlags[0] = 0;
            return;
        case 545:
        case 546:
            hitResult = 0;
            ClearMotion();
            if (SkillLevel(kLightningCard) >= 2)
                SetSequence(1);
            if (SkillLevel(kLightningCard) >= 4)
                SetSequence(2);
            return;
        case 547:
            hitResult = 0;
            actionFlags[0] = 0;
            hitCounter = 1;
            return;
        case 550:
        case 551:
            ClearMotion();
            hitCounter = 0;
            hitResult = 0;
            dashMomentum = 0;
            actionFlags[0] = 1;
            return;
        default:
            return;
    }
}

void Clovan::UpdateSkill2N2() {
    // The ground moves' floor check: a fall it starts lets the rest of the move's frame run on the
    // fall's state.
    const int16_t running = action;
    if (running != 547)
        CheckGroundLost();
    switch (running) {
        case 540:
        case 541:
            UpdatePillar(*this);
            return;
        case 545:
        case 546:
            UpdateLightning(*this);
            return;
        case 547:
            UpdateBallDropHop(*this);
            return;
        case 550:
        case 551:
            UpdateBeam(*this);
            return;
        default:
            UpdateFallback();
            return;
    }
}
