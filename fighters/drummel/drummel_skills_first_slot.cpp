// Drummel's skills of his first move slot (cards 100, 104, 108): the pillar strike 500 (623 B) and
// 501 (623 C), whose suns 810 spiral in around him; the rushes 505, 506 (623 with card 104) and 507,
// 508 (started only from outside), which fly off the stage untouchable and come back; and the
// command grab 510 (623 with card 108), which catches the opponent, squeezes it twelve times and
// throws it.
//
// Fields: actionCounters[0] the rushes' frames at the wall or coming back, actionCounters[1] the
// rush's contact; the grab holds the opponent in the poses its frames' marks name.
#include <algorithm>

#include "engine/util/math.h"
#include "fighter/attack_motion.h"
#include "fighters/drummel/drummel.h"
#include "fighters/drummel/drummel_ids.h"
#include "fighters/drummel/drummel_object.h"

namespace {

constexpr int8_t kPillarCard = 0;
constexpr int8_t kGrabCard = 8;
constexpr int16_t kHeldPose = 100;
constexpr int16_t kFirstHurt = 50;
constexpr int16_t kLastHurt = 149;

// The first frame after sequence 1 began: the attack counts as connected from there on.
bool FirstFrameOfSequence1(const Drummel& f) {
    return f.sequenceIndex == 1 && f.sequenceElapsed == 1;
}

// 500, 501
void UpdatePillarStrike(Drummel& f) {
    f.skillIndex = kPillarCard;
    f.CheckGroundLost();
    // 1.
    if (FirstFrameOfSequence1(f))
        f.hitResult = 1;
    if (f.StepAnimationInto(kActionStand))
        return;
    if (f.sequenceIndex == 1 && f.sequenceElapsed >= 20) {
        f.NextSequence();
        return;
    }
    if (f.FrameBegins(3, 0)) {
        f.SetAction(kActionStand);
        return;
    }
    const bool far = f.action == 501;
    const int8_t level = f.SkillLevel(kPillarCard);
    // 2. Two suns on either side of him and a shadow on the floor, spiralling in. Their reach and
    // sequence by the card's level, as the skill's own steps give them; the suns' description
    // ("180 for 500, 280 for 501", "P2 0 (500) or 5 (501)") names only the values of the top levels.
    if (f.FrameBegins(0, 5)) {
        float reach = far ? 180.0f : 120.0f;
        if (level >= 4)
            reach = far ? 280.0f : 180.0f;
        else if (level >= 2)
            reach = far ? 230.0f : 150.0f;
        const float sequence = level >= 3 ? (far ? 5.0f : 0.0f) : (far ? 0.0f : 4.0f);
        const float lifetime = far ? 240.0f : 40.0f;
        const float right[] = {0.0f, reach, sequence, lifetime};
        f.SpawnObject(kSun, f.AheadX(reach), f.y + 100.0f, f.direction, 1, right, 4);
        const float left[] = {180.0f, reach, sequence, lifetime};
        f.SpawnObject(kSun, f.AheadX(-reach), f.y + 100.0f, f.direction, 1, left, 4);
        const float shadow[] = {180.0f, reach, 3.0f, lifetime};
        f.SpawnObject(kSun, f.x, f.GetFloorHeight(), f.direction, DrummelObject::kLayerBehind, shadow, 4);
        f.PaySkill();
        f.PlayCharacterSE(20);
    }
    // 3.
    if (f.FrameBegins(0, 7) && level >= 3)
        f.SpawnObject(kSun, f.AheadX(7.0f), f.y + 140.0f, f.direction, 1, 0.0f, 0.0f, 6.0f);
}

// The rush meets a stage wall in front of it: out of reach and harmless while there.
bool AtWallAhead(Drummel& f) {
    if (f.GetWallSide() * f.direction >= 0)
        return false;
    f.hitResult = 0;
    f.strikeInvulnerable = 2;
    f.projectileInvulnerable = 2;
    return true;
}

// The rush's damping in sequence 2 and early 3 (the far rushes 507, 508 keep more of their speed).
// The far rushes' vertical factor is read as damping the vertical speed, as the near rushes' does,
// not as squashing the sprite.
void DampRush(Drummel& f) {
    const bool far = f.action >= 507;
    f.vx *= far ? 0.98f : 0.95f;
    f.vy *= far ? 0.98f : 0.95f;
}

// 505..508
void UpdateRush(Drummel& f) {
    f.skillIndex = 4;
    const bool near = f.action <= 506;
    // 1.
    if (FallOrLand(f, CharacterEx::LandingOrder::kStopFirst))
        return;
    if (f.StepAnimationInto(kActionStand))
        return;
    // 2.
    if (f.FrameBegins(0, 1))
        f.SpawnObject(kRushOrb, f.x, f.y + 120.0f, f.direction, 1, 0.0f, 0.0f, 2.0f);
    if (f.FrameBegins(0, 3)) {
        f.clampToStage = 0;
        f.vx = 3.0f;
        f.PaySkill();
        f.PlayCharacterSE(26);
    }
    if (f.SequenceBegins(1)) {
        f.SpawnObject(kRushOrb, f.x, f.y + 100.0f, f.direction, 1, 90.0f, 0.0f, 1.0f);
        f.SpawnObject(kRushOrb, f.x, f.y + 100.0f, f.direction, 1, -90.0f, 0.0f, 1.0f);
        f.SpawnObject(kRushOrb, f.x, f.y + 100.0f, f.direction, 1, 0.0f, 0.0f, 0.0f);
    }
    // Its steps run on: the sequence a step moves on to already takes its own step in that frame
    // (the way back's first frame as it turns, the first damping of sequence 3 as it gets there).
    if (f.sequenceIndex == 1) {
        // 3. Off the stage and back only once far beyond it.
        f.vx += f.action == 506 ? 3.0f : 1.5f;
        if (near) {
            if (f.hitResult != 0)
                f.actionCounters[1] = 1;
            if (AtWallAhead(f) && (f.x > 2080.0f || f.x < -800.0f)) {
                f.NextSequence();
                f.vx = -17.5f;
                f.vy = 2.0f;
                f.actionCounters[0] = 0;
                if (f.action == 506)
                    f.y = std::max(f.y, 160.0f);
            }
        } else if (AtWallAhead(f) && ++f.actionCounters[0] >= 30) {
            f.vx = -12.5f;
            f.vy = 2.0f;
            f.ay = 0.5f;
            f.NextSequence();
            f.actionCounters[0] = 0;
        }
    }
    if (f.sequenceIndex == 2) {
        // 4.
        if (AtWallAhead(f)) {
            if (f.action == 505)
                f.clampToStage = 0;
        } else {
            f.clampToStage = 1;
            DampRush(f);
            if (++f.actionCounters[0] >= 10)
                f.NextSequence();
        }
        if (near && f.actionCounters[1] != 0)
            f.hitResult = 1;
    }
    if (f.sequenceIndex == 3) {
        // 5.
        if (f.frameIndex <= 3)
            DampRush(f);
        if (f.FrameBegins(3, 4)) {
            f.TurnTowardOpponent();
            f.ay = 0.5f;
        }
    }
}

// Grab damage: 50 (a squeeze) or 1250 (the throw) a tenth more per level of card 108, a quarter
// more under weather 4 (unless his weather is suppressed).
int32_t GrabDamage(const Drummel& f, float base) {
    const float weatherBase = f.weather == 4 && f.weatherSuppress == 0 ? base * 1.25f : base;
    return TruncToInt(weatherBase * (1.0f + 0.1f * static_cast<float>(f.SkillLevel(kGrabCard))));
}

// The held opponent takes the pose that the frame's mark names (a pose outside the hurt actions, or
// one its pattern lacks, reads as the held pose 100).
void TakeMarkedPose(Drummel& f, Character& opponent) {
    int16_t pose = f.FrameValue(kFrameValueB);
    if (pose < kFirstHurt || pose > kLastHurt || FindAction(opponent.actions, pose) == nullptr)
        pose = kHeldPose;
    opponent.SetAction(pose);
}

// The opponent at the hold point: his frame's hand point, at his feet.
void PlaceHeld(Drummel& f, Character& opponent) {
    opponent.x = f.AheadX(static_cast<float>(f.FramePointX(kFrameSpawnPoint)));
    opponent.y = f.y;
}

// A squeeze's or the throw's stamp at the hand point.
void Stamp(Drummel& f, int32_t effect, float shake, int32_t sound) {
    const float handX = f.AheadX(static_cast<float>(f.FramePointX(kFrameSpawnPoint)));
    f.SpawnEffect(kStampEffect, handX, f.y, f.direction, DrummelObject::kLayerBehind);
    f.SpawnEffect(effect, handX, f.y - static_cast<float>(f.FramePointY(kFrameSpawnPoint)), f.direction, 1);
    f.ShakeCamera(shake);
    f.PlaySE(sound);
}

// 510
void UpdateCommandGrab(Drummel& f) {
    f.skillIndex = kGrabCard;
    f.CheckGroundLost();
    f.SlowBy(0.5f);
    Character* opponent = f.Opponent();
    // 1. The grab's reach: only an opponent on the floor, on the frames that grab.
    if (f.sequenceIndex == 0) {
        const bool airborne = opponent != nullptr && opponent->y > f.GetFloorHeight();
        f.hitCounter = !airborne && f.TestFrameFlags(0x1) != 0 ? 1 : 0;
        const int8_t level = f.SkillLevel(kGrabCard);
        const int32_t elapsed = f.frameTimer;
        if (f.frameIndex == 0 && ((level >= 4 && elapsed > 3) || (level >= 3 && elapsed > 5) ||
                                  (level >= 2 && elapsed > 7))) {
            f.NextFrame();
        }
    }
    // 2. The catch. Its frame runs on: the hold takes its first animation step in the frame it
    // catches, as the pattern steps once every frame.
    if (f.sequenceIndex == 0 && (f.hitResult == 1 || f.hitResult == 7) && opponent != nullptr) {
        f.StartHold();
        f.NextSequence();
        TakeMarkedPose(f, *opponent);
        f.ClearMotion();
        opponent->clampToStage = 0;
        opponent->snapToFloor = 0;
        opponent->direction = static_cast<int8_t>(-f.direction);
        PlaceHeld(f, *opponent);
    }
    if (f.StepAnimationInto(kActionStand))
        return;
    if (f.holdingOpponent == 0) {
        // A whiff flows into sequence 1 by the animation: the recovery.
        if (f.SequenceBegins(1)) {
            f.SetAction(199);
            return;
        }
        if (f.FrameBegins(0, 1)) {
            f.SpawnObject(kCloud, f.AheadX(static_cast<float>(f.FramePointX(kFrameAnchorPoint))),
                          f.y + static_cast<float>(f.FramePointY(kFrameAnchorPoint)), f.direction, 1, 0.0f, 0.0f, 0.0f);
            f.vx = 15.0f;
            f.PlayCharacterSE(30);
        }
        if (f.FrameBegins(0, 7)) {
            f.vx = 0.0f;
            f.SpawnEffect(kStampEffect, f.x, f.y, f.direction, DrummelObject::kLayerBehind);
            f.ShakeCamera(4.0f);
            f.PlaySE(22);
        }
        return;
    }
    if (opponent == nullptr)
        return;
    // 3.-5. The hold, the squeeze and the throw.
    const bool held = f.sequenceIndex <= 3 || (f.sequenceIndex == 4 && f.frameIndex < 1);
    if (held)
        PlaceHeld(f, *opponent);
    if (f.sequenceIndex == 1 && f.frameTimer == 0)
        TakeMarkedPose(f, *opponent);
    if (f.FrameBegins(1, 3)) {
        Stamp(f, 4, 8.0f, 4);
        f.vx = 0.0f;
    }
    // After its 30 frames the hold runs on into the squeeze in the same frame, which squeezes at
    // its frame 0.
    if (f.sequenceIndex == 2 && f.sequenceElapsed >= 30)
        f.NextSequence();
    if (f.sequenceIndex == 3) {
        if (f.sequenceElapsed % 5 == 0 && f.sequenceElapsed < 61) {
            Stamp(f, 3, 4.0f, 3);
            TakeMarkedPose(f, *opponent);
            PlaceHeld(f, *opponent);
            f.DamageOpponent(GrabDamage(f, 50.0f), 990, 1, true);
        }
        if (f.sequenceElapsed % 10 == 0)
            f.PlayCharacterSE(31);
        if (f.sequenceElapsed >= 90)
            f.NextSequence();
        return;
    }
    if (f.FrameBegins(4, 2)) {
        const float handX = f.AheadX(static_cast<float>(f.FramePointX(kFrameSpawnPoint)));
        f.SpawnEffect(4, handX, f.y - static_cast<float>(f.FramePointY(kFrameSpawnPoint)), f.direction, 1);
        f.ShakeCamera(10.0f);
        f.PlaySE(4);
        f.DamageOpponent(GrabDamage(f, 1250.0f), 800, 1, true);
        opponent->airRecoveryDelay = 6000;
        opponent->direction = static_cast<int8_t>(-f.direction);
        opponent->knockbackX = 24.5f;
        opponent->knockbackY = 12.5f;
        opponent->comboLimit = 100;
        TakeMarkedPose(f, *opponent);
        f.PlayCharacterSE(32);
        opponent->clampToStage = 1;
        opponent->snapToFloor = 1;
        f.ReleaseHold();
    }
}

}  // namespace

void Drummel::UpdateFirstSlotSkill() {
    switch (action) {
        case 500:
        case 501:
            UpdatePillarStrike(*this);
            return;
        case 505:
        case 506:
        case 507:
        case 508:
            UpdateRush(*this);
            return;
        case 510:
            UpdateCommandGrab(*this);
            return;
        default:
            UpdateFallback();
            return;
    }
}
