// Lirrow's 22 moves (skill slot 3): the teleports 560 (forward), 561 (backward) and their air
// forms 562, 563 (card 103), the parry stance 565, 566 and its air forms 567, 568 (card 107), and
// the knife and dash 570, 571 (card 111). Several tests run before the animation step, so that
// they act on the frame right after an explicit sequence change.
//
// Teleport sequences: 0 wind-up, 1 vanish (the jump after 10 frames), 2 reappear (hanging), 3 fall,
// 4 landing. Stance: 0 stance (its frames carry the parry flags), 1 parry, 2 reappearance behind
// the opponent, 3 the air landing. 570: 0 throw and start of the dash, 1 dash, 2 stop; 571: 0
// wind-up, 1 throw, 2 to 4 the follow-up dash its knife starts. actionCounters[0] of 570 tells its
// knife that the dash connected. A move that loses the floor runs the rest of its frame in the fall
// the ground check put her in.
#include "battle/battle_manager_base.h"
#include "engine/util/math.h"
#include "fighters/lirrow/lirrow.h"
#include "fighters/lirrow/lirrow_ids.h"

namespace {

constexpr int16_t kParryKnife = 818;
constexpr int16_t kDashKnife = 823;
constexpr int32_t kDashFlash = 127;
constexpr int16_t kParryFreeze = 60;
constexpr float kDashSpeed = 17.5f;
constexpr float kDashReach = 200.0f;
constexpr int32_t kDashFrames = 15;

// ---- Teleports ----

struct Teleport {
    int16_t action;
    bool air;
    float jumpX;  // along the facing, all in one battle frame
    float gravity;
};

constexpr Teleport kTeleports[] = {
    {560, false, 450.0f, 0.25f},
    {561, false, -450.0f, 0.25f},
    {562, true, 350.0f, 0.5f},
    {563, true, -350.0f, 0.5f},
};

void Debris(Lirrow& f, float atX, float atY, float p0, float p2) {
    f.SpawnObject(kDebris, atX, atY, f.direction, kLayerFront, p0, 0, p2);
}

void UpdateTeleport(Lirrow& f, const Teleport& t) {
    const int8_t level = f.skillLevels[3];
    // 1.
    if (!t.air && (f.sequenceIndex == 0 || f.sequenceIndex == 4))
        f.CheckGroundLost();
    f.skillIndex = 3;
    // 2. The frame after the jump she hangs where she arrived.
    if (f.SequenceBegins(2)) {
        f.vx = 0.0f;
        f.vy = 0.0f;
    }
    // 3. The jump: the whole distance in one frame.
    if (f.sequenceIndex == 1 && f.sequenceElapsed >= 10) {
        const float fromX = t.air ? f.AheadX(22.0f) : f.x;
        const float fromY = t.air ? f.y + 6.0f : f.y;
        Debris(f, fromX, fromY, 10, 6);
        Debris(f, fromX, fromY, -10, 7);
        f.NextSequence();
        f.vx = t.jumpX;
        f.vy = level >= 4 ? 15.0f : 30.0f;
        f.ay = t.gravity;
        f.PlayCharacterSE(13);
        return;
    }
    // 4.
    if (f.sequenceIndex == 3) {
        f.Fall();
        if (f.HasLanded()) {
            f.NextSequence();
            f.LandOnFloor();
            return;
        }
    }
    // 5.
    if (f.StepAnimation()) {
        f.SetAction(t.air ? kActionFall : kActionStand);
        return;
    }
    // 6.
    if (f.SequenceBegins(3)) {
        Debris(f, f.x, f.y + 100.0f, 0, 8);
        Debris(f, f.x, f.y, 10, 9);
        Debris(f, f.x, f.y, -10, 10);
    }
    // 7.
    if (f.SequenceBegins(1)) {
        f.PaySkill();
        for (int i = 0; i < 6; ++i)
            Debris(f, f.AheadX(-8.0f), f.y + 115.0f, 0, static_cast<float>(i));
    }
    // 8. Sequence 3 ran out in the air.
    if (t.air && f.SequenceBegins(4))
        f.TurnTowardOpponent();
    // 9. Out of reach of strikes from the fall on.
    if (f.sequenceIndex >= 3 && level >= 4)
        f.strikeInvulnerable = 2;
}

// ---- Parry stance ----

// 6. Two rings of twenty knives around the opponent, each pointing 4 degrees to one side of it;
// then she stands on the far side of the opponent.
void ParryRings(Lirrow& f) {
    const float ox = f.target != nullptr ? f.target->x : f.x;
    const float oy = f.target != nullptr ? f.target->y : f.y;
    const float dir = static_cast<float>(f.direction);
    struct Ring {
        float radius;
        float turn;
    };
    for (const Ring ring : {Ring{300.0f, 176.0f}, Ring{400.0f, 184.0f}}) {
        for (int i = 0; i < 20; ++i) {
            const float a = 18.0f * static_cast<float>(i);
            f.SpawnObject(kParryKnife, ox + dir * CosDeg(-a) * ring.radius, oy + 100.0f + SinDeg(-a) * ring.radius,
                          f.direction, kLayerFront, ring.turn + a, 20, 0);
        }
    }
    f.PlayCharacterSE(2);
    f.x = ox + 150.0f * dir;
    f.y = f.GetFloorHeight();
}

void UpdateStance(Lirrow& f, bool air) {
    // 1.
    const bool checksGround = air ? f.sequenceIndex >= 2 : f.sequenceIndex == 0 || f.sequenceIndex == 2;
    if (checksGround)
        f.CheckGroundLost();
    f.skillIndex = 7;
    // 2. An attack met a parry frame.
    if (f.sequenceIndex == 0 && f.hitResult == kHitCaught) {
        f.SpawnObject(kParryKnife, f.x, f.y + 200.0f, 1, kLayerFront, 0, 20, 2);
        f.FreezeOpponent(kParryFreeze);
        f.NextSequence();
        f.PlayCharacterSE(16);
    }
    // 3.
    if (air && f.sequenceIndex == 0 && f.frameIndex >= 9) {
        f.Fall();
        if (f.HasLanded()) {
            f.LandOnFloor();
            f.SetSequence(3);
            return;
        }
    }
    // 4.
    if (f.StepAnimation()) {
        f.SetAction(kActionStand);
        return;
    }
    // 5. The stance ran out without a parry.
    if (f.SequenceBegins(1)) {
        f.SetAction(air ? kActionFall : kActionStand);
        return;
    }
    // 6.
    if (f.SequenceBegins(2))
        ParryRings(f);
    // 7.
    if (air && f.SequenceBegins(3)) {
        f.SetAction(kActionStand);
        return;
    }
    // 8.
    if (f.sequenceIndex == 0 && f.frameTimer == 0) {
        if (f.frameIndex == 1 && f.skillLevels[7] >= 3)
            f.NextFrame();
        else if (f.frameIndex == 4)
            f.PaySkill();
        else if (air && f.frameIndex == 9)
            f.ay = 0.5f;
    }
}

// ---- Knife and dash ----

void DashFlash(Lirrow& f) {
    f.SpawnEffect(kDashFlash, f.x, f.y, f.direction, -1);
}

// The dash stops after 15 frames or once the opponent is in front within reach.
bool DashEnds(Lirrow& f) {
    if (f.sequenceElapsed >= kDashFrames || f.OpponentInFrontWithin(kDashReach)) {
        f.NextSequence();
        return true;
    }
    return false;
}

// The stop: braking, the sound at frame 4 and a shorter recovery at frame 7 by the level.
void DashStop(Lirrow& f, int16_t tickAt2, int16_t tickAt4) {
    f.SlowBy(0.5f);
    if (f.FrameBegins(4))
        f.PlayCharacterSE(55);
    const int8_t level = f.skillLevels[11];
    if (f.frameIndex == 7 && ((level >= 4 && f.frameTimer >= tickAt4) || (level >= 2 && f.frameTimer >= tickAt2)))
        f.NextFrame();
}

void UpdateKnifeDash(Lirrow& f) {
    // 1.
    f.CheckGroundLost();
    f.skillIndex = 11;
    if (f.StepAnimation()) {
        f.SetAction(kActionStand);
        return;
    }
    // 2.
    if (f.FrameBegins(0, 2)) {
        f.PaySkill();
        f.SpawnObject(kDashKnife, f.x, f.y, f.direction, kLayerFront, 0, 0, 0);
        f.PlayCharacterSE(18);
    } else if (f.FrameBegins(0, 4)) {
        DashFlash(f);
        f.vx = kDashSpeed;
    }
    // 3.
    if (f.sequenceIndex == 1 && DashEnds(f))
        return;
    // 4.
    if (f.sequenceIndex == 2) {
        if (f.hitResult != 0)
            f.actionCounters[0] = 1;
        DashStop(f, 32, 29);
    }
}

void UpdateKnifeFollowUp(Lirrow& f) {
    // 1.
    f.CheckGroundLost();
    f.skillIndex = 11;
    if (f.StepAnimation()) {
        f.SetAction(kActionStand);
        return;
    }
    // 2.
    if (f.SequenceBegins(1)) {
        f.PaySkill();
        f.SpawnObject(kDashKnife, f.x, f.y, f.direction, kLayerFront, 0, 0, 6);
        f.PlayCharacterSE(18);
        DashFlash(f);
    }
    // 3. Sequence 1 ran out: the knife did not hit.
    if (f.SequenceBegins(2)) {
        f.SetAction(kActionStand);
        return;
    }
    // 4.
    if (f.FrameBegins(2, 2)) {
        f.vx = kDashSpeed;
        DashFlash(f);
    }
    // 5.
    if (f.sequenceIndex == 3 && DashEnds(f))
        return;
    // 6.
    if (f.sequenceIndex == 4)
        DashStop(f, 8, 7);
}

}  // namespace

void Lirrow::UpdateBlinkSkill() {
    for (const Teleport& t : kTeleports) {
        if (t.action == action) {
            UpdateTeleport(*this, t);
            return;
        }
    }
    switch (action) {
        case 565:
        case 566:
        case 567:
        case 568:
            UpdateStance(*this, action >= 567);
            return;
        case 570:
            UpdateKnifeDash(*this);
            return;
        case 571:
            UpdateKnifeFollowUp(*this);
            return;
        default:
            UpdateFallback();
            return;
    }
}
