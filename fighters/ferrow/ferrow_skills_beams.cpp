// Ferrow's skills of move slot 1: the hand flame 520 (B) and 521 (C, low), the sweeping beam 525,
// 526 and its air forms 527, 528 (landing 529), and the tilted disc 530..533, held into its charged
// sequence 1.
//
// Fields: the beam's actionValues[0] sweep speed, actionCounters[0] 1 while the beam is on,
// actionCounters[1] the frames of its hum; Ferrow's sweepAngle the half-angle swept so far.
#include <algorithm>

#include "engine/util/math.h"
#include "fighter/action_family_table.h"
#include "fighter/shared_object_conventions.h"
#include "fighters/ferrow/ferrow.h"
#include "fighters/ferrow/ferrow_ids.h"

using namespace ferrow_ids;

namespace {

constexpr int32_t kChargeEffect = 62;

// ---- 520, 521: the hand flame ----

struct FlameSkill {
    int16_t action;
    int button;
    int16_t quickFrame;   // the wind-up frame that level quickLevel cuts short...
    int16_t quickTicks;   // ...once it has run this many ticks
    int8_t quickLevel;
    int16_t releaseFrame;
    float dx;
    float dy;
    float angle;
    float spin;
    int8_t strongLevel;  // the stronger flame from this level
    int32_t holdFrames;  // sequence 2 lasts this long
};
constexpr FlameSkill kFlames[] = {
    {520, kButtonB, 6, 5, 1, 8, 60.0f, 108.0f, 0.0f, 0.0f, 3, 20},
    {521, kButtonC, 2, 6, 2, 4, 20.0f, 145.0f, -25.0f, -0.5f, 4, 30},
};

void UpdateFlame(Ferrow& f, const FlameSkill& s) {
    if (f.GroundSkillFrame(s.button, 4))
        return;
    const int8_t level = f.skillLevels[kFlameCard];
    if (f.sequenceIndex == 0 && f.frameIndex == s.quickFrame && level >= s.quickLevel && f.frameTimer >= s.quickTicks) {
        f.NextFrame();
        return;
    }
    if (f.FrameBegins(0, s.releaseFrame)) {
        f.PlayCharacterSE(7);
        f.FireSkill();
        f.SpawnAt(kFlame, s.dx, s.dy, s.angle, s.spin, level >= s.strongLevel ? 4.0f : 0.0f);
    }
    if (f.sequenceIndex == 2 && f.sequenceElapsed >= s.holdFrames)
        f.NextSequence();
}

// ---- 525..528: the sweeping beam ----

struct BeamSkill {
    int16_t action;
    bool air;
    int button;
    int16_t releaseFrame;
    float startSpeed;
    float lowestSpeed;
    int32_t period;  // at level 0; five frames fewer per level
    float dy;
};
constexpr BeamSkill kSweepingBeams[] = {
    {525, false, kButtonB, 8, 0.8f, 0.125f, 40, 110.0f},
    {526, false, kButtonC, 8, 1.4f, 0.25f, 65, 110.0f},
    {527, true, kButtonB, 6, 0.8f, 0.125f, 40, 140.0f},
    {528, true, kButtonC, 6, 1.4f, 0.25f, 65, 140.0f},
};

// 6. The beam lets go: an impact at the opponent, and a second one when the cone held it.
void StrikeAtTheOpponent(Ferrow& f) {
    if (f.target == nullptr)
        return;
    const float angle = shared_objects::DiceF(360);
    f.SpawnObject(kBeam, f.target->x, f.target->y + 100.0f, f.direction, 1, angle, 0.0f, 3.0f);
    f.PlayCharacterSE(14);
    if (f.OpponentInSweptCone())
        f.SpawnObject(kBeam, f.target->x, f.target->y + 100.0f, f.direction, 1, angle, 0.0f, 1.0f);
}

void UpdateBeam(Ferrow& f, const BeamSkill& s) {
    float& speed = f.actionValues[0];
    // 1.
    if (!s.air) {
        f.CheckGroundLost();
    } else {
        f.vy -= f.ay;
        if (f.HasLanded()) {
            f.ClearMotion();
            f.y = f.GetFloorHeight();
            f.SetAction(529);
            return;
        }
    }
    // 2.
    f.ClearHeldUnless(s.button);
    // 3. The sweep slows but never stops.
    if (speed > 0.0f) {
        f.sweepAngle += speed;
        speed = std::max(s.lowestSpeed, speed - 0.2f);
    }
    // 4. While the button is held, swaying pairs every period, for 180 frames at the most.
    if (f.sequenceIndex == 1) {
        const int32_t period = std::max(1, s.period - 5 * f.skillLevels[kSweepingBeamCard]);
        if (f.sequenceElapsed % period == 0) {
            f.SpawnAt(kBeam, 50.0f, s.dy, 0.0f, 1.0f, 4.0f);
            f.SpawnAt(kBeam, 50.0f, s.dy, 0.0f, -1.0f, 4.0f);
        }
        if (f.actionFlags[0] == 0 || f.sequenceElapsed >= 180) {
            f.NextSequence();
            f.actionCounters[0] = 0;
            return;
        }
    }
    // 5. The hum.
    if (f.actionCounters[0] == 1) {
        if (f.actionCounters[1] % 60 == 0)
            f.PlayCharacterSE(13);
        ++f.actionCounters[1];
    }
    // 6.
    if (f.sequenceIndex == 2 && f.sequenceElapsed == 0 && f.frameIndex == 0 && f.frameTimer == 0)
        StrikeAtTheOpponent(f);
    // 7, 8.
    if (f.StepAnimationInto(s.air ? kActionFall : kActionStand))
        return;
    if (s.air && f.SequenceBegins(3))
        f.ay = 0.5f;
    // 9.
    if (f.FrameBegins(0, s.releaseFrame)) {
        f.actionCounters[0] = 1;
        f.PaySkill();
        f.hitResult = 1;
        f.SpawnAt(kBeam, 50.0f, s.dy, 0.0f, 0.0f, 0.0f);
        f.SpawnAt(kBeam, 50.0f, s.dy, 0.0f, 1.0f, 0.0f);
        f.sweepAngle = 0.0f;
        speed = s.startSpeed;
    }
}

// ---- 530..533: the tilted disc ----

struct Release {
    int16_t frame;
    float dx;
    float dy;
    float angle;
};
struct DiscSkill {
    int16_t action;
    bool air;
    int button;
    int16_t chargeFrame;
    float chargeDx;
    float chargeDy;
    Release plain;    // sequence 0
    Release charged;  // sequence 1
};
constexpr DiscSkill kDiscs[] = {
    {530, false, kButtonB, 4, -45.0f, 132.0f, {6, 60.0f, 100.0f, 0.0f}, {3, 60.0f, 100.0f, 0.0f}},
    {531, false, kButtonC, 3, 32.0f, 57.0f, {5, 25.0f, 145.0f, -30.0f}, {2, 25.0f, 145.0f, -30.0f}},
    {532, true, kButtonB, 5, 0.0f, 145.0f, {6, 50.0f, 140.0f, 0.0f}, {2, 25.0f, 145.0f, 0.0f}},
    {533, true, kButtonC, 5, 0.0f, 145.0f, {6, 50.0f, 140.0f, 30.0f}, {2, 25.0f, 145.0f, 30.0f}},
};

void ThrowDisc(Ferrow& f, const Release& r, float sequence) {
    f.SpawnAt(kDisc, r.dx, r.dy, r.angle, 10.0f, sequence);
    f.FireSkill();
    f.PlayCharacterSE(12);
}

void UpdateDisc(Ferrow& f, const DiscSkill& s) {
    if (!s.air) {
        if (f.GroundSkillFrame(s.button, 1))
            return;
    } else {
        f.ClearHeldUnless(s.button);
        if (f.sequenceIndex != 2) {
            f.vy -= f.ay;
            // Landed, the landing takes its first step in the same frame.
            if (f.HasLanded()) {
                f.ClearMotion();
                f.y = f.GetFloorHeight();
                f.SetSequence(2);
            }
        } else {
            f.CheckGroundLost();
        }
        if (f.StepAnimationInto(kActionStand))
            return;
        if (f.SequenceBegins(1) || f.SequenceBegins(2)) {
            f.SetAction(kActionFall);
            return;
        }
        if (f.FrameBegins(0, 9) || f.FrameBegins(1, 5))
            f.ay = 0.5f;
    }
    if (f.FrameBegins(0, s.chargeFrame) && f.actionFlags[0] == 1) {
        f.NextSequence();
        f.SpawnEffect(kChargeEffect, f.AheadX(s.chargeDx), f.y + s.chargeDy, f.direction, 1);
        return;
    }
    if (f.FrameBegins(0, s.plain.frame))
        ThrowDisc(f, s.plain, 0.0f);
    else if (f.FrameBegins(1, s.charged.frame))
        ThrowDisc(f, s.charged, 1.0f);
}

}  // namespace

bool Ferrow::OpponentInSweptCone() const {
    if (target == nullptr)
        return false;
    const Character& o = *target;
    const bool ahead = direction > 0 ? o.x > x : o.x < x;
    const float d = direction > 0 ? o.x - x : x - o.x;
    return ahead && y + TanDeg(sweepAngle) * d > o.y && y + TanDeg(-sweepAngle) * d < o.y;
}

void Ferrow::UpdateBeamSkill() {
    if (action == 529) {
        CheckGroundLost();
        StepAnimationInto(kActionStand);
        return;
    }
    if (const FlameSkill* flame = FindActionRow(kFlames, action)) {
        UpdateFlame(*this, *flame);
        return;
    }
    if (const BeamSkill* beam = FindActionRow(kSweepingBeams, action)) {
        UpdateBeam(*this, *beam);
        return;
    }
    if (const DiscSkill* disc = FindActionRow(kDiscs, action)) {
        UpdateDisc(*this, *disc);
        return;
    }
    UpdateFallback();
}
