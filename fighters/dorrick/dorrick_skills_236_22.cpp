// Dorrick's 236 and 22 skills. 236: one shot 810 forward (500, 501) or downward with a hop back
// in the air (502, 503); a held stream of swelling orbs 811 (505..508); a lunge with bursts of
// the field 812 and its rings (510, 511). 22: a marker 815 on the floor near the opponent that
// raises a pillar (520, 521); a bobbing orb 816 (525..528); a stream of small orbs 817 that
// stick to the opponent (530..533). The objects do the hitting; the moves place them and pay
// once, at their firing tick. actionCounters[0] is the emission clock of 530..533.
#include <algorithm>
#include <cstdint>

#include "engine/util/math.h"
#include "engine/util/random.h"
#include "fighters/dorrick/dorrick.h"
#include "fighters/dorrick/dorrick_action_steps.h"
#include "fighters/dorrick/dorrick_ids.h"

namespace {

constexpr int kShotCard = 0;       // 100
constexpr int kPillarCard = 1;     // 101
constexpr int kStreamCard = 5;     // 105
constexpr int kOrbCard = 6;        // 106
constexpr int kFieldCard = 10;     // 110
constexpr int kSmallOrbCard = 11;  // 111

constexpr int32_t kShotEffect = 128;
constexpr int32_t kSoundShot = 3;
constexpr int32_t kSoundStream = 11;
constexpr int32_t kSoundOrb = 12;
constexpr int32_t kSoundSmallOrb = 2;

constexpr float kMarkerReach = 512.0f;

void ReleaseHeld(Dorrick& f, bool buttonC) {
    if (f.buttons[buttonC ? kButtonC : kButtonB] == 0)
        f.actionFlags[0] = 0;
}

// ---- 236 ----

float ShotStartSequence(const Dorrick& f) {
    return f.SkillLevel(kShotCard) >= 3 ? 6.0f : 0.0f;
}

void UpdateShot(Dorrick& f) {
    f.CheckGroundLost();
    f.skillIndex = kShotCard;
    f.SkillStep();
    if (f.SkillEndsAt(1, kActionStand))
        return;
    if (f.FrameBegins(0, 7)) {
        f.SpawnObject(kSkillShot, f.AheadX(60.0f), f.y + 114.0f, f.direction, kFront, 0.0f,
                      IsC(f.action) ? 25.0f : 15.0f, ShotStartSequence(f));
        f.SpawnEffect(kShotEffect, f.AheadX(200.0f), f.y, f.direction, -1);
        f.AddCardGaugeScaled(50);
        f.ConsumeSpirit(200, 60);
        f.PlayCharacterSE(kSoundShot);
    }
}

// Hangs still until it fires down and hops back.
void UpdateAirShot(Dorrick& f) {
    if (f.sequenceIndex == 2)
        f.CheckGroundLost();
    f.skillIndex = kShotCard;
    // Landed, it takes its landing sequence first, then stops on the floor.
    if (f.sequenceIndex <= 1 && f.SkillFallLanded()) {
        f.SetSequence(2);
        f.ClearMotion();
        f.y = f.GetFloorHeight();
        return;
    }
    f.SkillStep();
    if (f.SkillEndsAt(1, kActionFall))
        return;
    if (f.FrameBegins(0, 3)) {
        f.SpawnObject(kSkillShot, f.AheadX(40.0f), f.y + 45.0f, f.direction, kFront, f.action == 503 ? 25.0f : 45.0f,
                      15.0f, ShotStartSequence(f));
        f.PaySkillCosts();
        f.PlayCharacterSE(kSoundShot);
        f.vx = -6.0f;
        f.vy = 8.0f;
        f.ay = 0.45f;
    }
}

// Sequence 1: an orb every third tick, its angle swinging with the elapsed count, until the
// card's time runs out or the button was let go; false when the sequence was left.
bool Stream(Dorrick& f, float dx, float dy, float offset, float speed) {
    const int32_t e = f.sequenceElapsed;
    if (e % 3 == 0)
        f.SpawnObject(kStreamOrb, f.AheadX(dx), f.y + dy, f.direction, kFront,
                      20.0f * SinDeg(10.0f * static_cast<float>(e)) + offset, speed, 0.0f);
    if (e >= 10 * (f.SkillLevel(kStreamCard) + 4) || (e >= 20 && f.actionFlags[0] == 0)) {
        f.NextSequence();
        return false;
    }
    return true;
}

void StreamStarts(Dorrick& f) {
    f.PaySkillCosts();
    f.hitResult = 1;
    f.PlayCharacterSE(kSoundStream);
}

void UpdateStream(Dorrick& f) {
    const bool c = IsC(f.action);
    f.CheckGroundLost();
    f.skillIndex = kStreamCard;
    ReleaseHeld(f, c);
    if (f.sequenceIndex == 1 && !Stream(f, 66.0f, 117.0f, c ? -45.0f : 10.0f, c ? 20.0f : 18.0f))
        return;
    f.SkillStep();
    if (f.SequenceBegins(1))
        StreamStarts(f);
}

void UpdateAirStream(Dorrick& f) {
    const bool c = f.action == 508;
    f.skillIndex = kStreamCard;
    if (f.sequenceIndex == 3)
        f.CheckGroundLost();
    else if (f.SkillLandsInto(3))
        return;
    ReleaseHeld(f, c);
    if (f.sequenceIndex == 1 && !Stream(f, 71.0f, 114.0f, c ? 45.0f : 10.0f, c ? 20.0f : 18.0f))
        return;
    f.SkillStep();
    if (f.SkillEndsAt(3, kActionFall))
        return;
    if (f.SequenceBegins(1))
        StreamStarts(f);
    if (f.FrameBegins(2, 6))
        f.ay = 0.5f;
}

// A burst of the lunge: the push forward, the field on Dorrick and a ring of twelve around him.
void FieldBurst(Dorrick& f, float angle, bool first) {
    f.vx = 10.0f;
    f.SpawnObject(kLungeField, f.x, f.y, f.direction, kFront, angle, 0.0f, f.SkillLevel(kFieldCard) >= 3 ? 0.0f : 2.0f);
    if (first) {
        f.ConsumeSpirit(200, 60);
        f.AddCardGaugeScaled(50);
    }
    f.hitResult = 1;
    f.PlayCharacterSE(kSoundStream);
    for (int32_t k = 0; k < 12; ++k) {
        const float a = static_cast<float>(30 * k);
        const float speed = 15.0f + static_cast<float>(RandomInt(30)) * 0.1f;
        f.SpawnObject(kLungeField, f.x, f.y, f.direction, SinDeg(-a) >= 0.0f ? kBehind : kFront, a, speed, 1.0f);
    }
}

void UpdateLunge(Dorrick& f) {
    f.CheckGroundLost();
    f.skillIndex = kFieldCard;
    if (f.vx > 0.0f)
        f.vx = std::max(f.vx - 0.5f, 0.0f);
    f.SkillStep();
    if (f.SkillEndsAt(1, kActionStand))
        return;
    if (f.FrameBegins(0, 4))
        FieldBurst(f, 0.0f, true);
    if (f.FrameBegins(0, 11))
        FieldBurst(f, 45.0f, false);
    if (f.action == 511 && f.FrameBegins(0, 22))
        FieldBurst(f, 45.0f, false);
}

// ---- 22 ----

// 520 goes at most 512 toward the opponent; 521 never nearer than 512 unless the opponent stands
// on Dorrick's x.
float MarkerX(const Dorrick& f) {
    const Character* opponent = f.Opponent();
    if (opponent == nullptr)
        return f.x;
    const float dx = opponent->x - f.x;
    if (f.action == 520)
        return std::clamp(f.x + dx, f.x - kMarkerReach, f.x + kMarkerReach);
    if (dx > 0.0f && dx <= kMarkerReach)
        return f.x + kMarkerReach;
    if (dx < 0.0f && dx >= -kMarkerReach)
        return f.x - kMarkerReach;
    return opponent->x;
}

void UpdatePillar(Dorrick& f) {
    f.CheckGroundLost();
    f.skillIndex = kPillarCard;
    f.SkillStep();
    if (f.SkillEndsAt(1, kActionStand))
        return;
    if (f.FrameBegins(0, 5)) {
        f.SpawnObject(kPillarObject, MarkerX(f), f.GetFloorHeight(), f.direction, kFront, 0.0f, 30.0f, 4.0f);
        f.PaySkillCosts();
    }
}

float OrbStartSequence(const Dorrick& f) {
    return f.SkillLevel(kOrbCard) == 4 ? 3.0f : 0.0f;
}

void OrbFired(Dorrick& f) {
    f.PaySkillCosts();
    f.PlayCharacterSE(kSoundOrb);
    f.hitResult = 1;
}

void UpdateOrb(Dorrick& f) {
    f.CheckGroundLost();
    f.skillIndex = kOrbCard;
    f.SkillStep();
    if (f.FrameBegins(0, 5)) {
        f.SpawnObject(kBobbingOrb, f.AheadX(62.0f), f.y + 118.0f, f.direction, kFront, -10.0f,
                      IsC(f.action) ? 13.0f : 5.0f, OrbStartSequence(f));
        OrbFired(f);
    }
}

void UpdateAirOrb(Dorrick& f) {
    if (f.sequenceIndex == 1)
        f.CheckGroundLost();
    else if (f.SkillLandsInto(1))
        return;
    f.skillIndex = kOrbCard;
    f.SkillStep();
    if (f.SkillEndsAt(1, kActionFall))
        return;
    if (f.FrameBegins(0, 5)) {
        const bool c = f.action == 528;
        f.SpawnObject(kBobbingOrb, f.AheadX(c ? 62.0f : 71.0f), f.y + (c ? 118.0f : 115.0f), f.direction, kFront, 10.0f,
                      c ? 13.0f : 5.0f, OrbStartSequence(f));
        OrbFired(f);
    }
    if (f.FrameBegins(0, 15))
        f.ay = 0.5f;
}

// Once the clock runs and while the frame index is 12 or less: a small orb every n ticks of the
// clock (fewer ticks at higher levels of card 111), its angle drawn before its speed. The C
// version's angle RandomInt(15) - 10 is a signed spread of -10..4 degrees, not an unsigned wrap.
void SmallOrbs(Dorrick& f, float dx, float dy) {
    int16_t& clock = f.actionCounters[0];
    if (clock == 0 || f.frameIndex > 12)
        return;
    const int32_t level = f.SkillLevel(kSmallOrbCard);
    const int32_t n = level < 2 ? 5 : level == 2 ? 4 : 3;
    if (clock % n == 1) {
        const bool c = f.action == 531 || f.action == 533;
        const float angle = c ? static_cast<float>(RandomSigned(15) - 10) : static_cast<float>(10 + RandomSigned(15));
        const float speed = static_cast<float>(12 + RandomSigned(3) + level);
        f.SpawnObject(kSmallOrb, f.AheadX(dx), f.y + dy, f.direction, kFront, angle, speed, 0.0f,
                      static_cast<float>(50 + 10 * level));
        f.PlayCharacterSE(kSoundSmallOrb);
    }
    ++clock;
}

void SmallOrbsStart(Dorrick& f) {
    f.PaySkillCosts();
    f.hitResult = 1;
    f.actionCounters[0] = 1;
}

void UpdateSmallOrbs(Dorrick& f) {
    f.CheckGroundLost();
    f.skillIndex = kSmallOrbCard;
    SmallOrbs(f, 62.0f, 118.0f);
    f.SkillStep();
    if (f.FrameBegins(0, 5))
        SmallOrbsStart(f);
}

void UpdateAirSmallOrbs(Dorrick& f) {
    if (f.sequenceIndex == 1) {
        f.CheckGroundLost();
    } else if (f.SkillFallLanded()) {
        f.y = f.GetFloorHeight();
        f.ClearMotion();
        f.NextSequence();
        return;
    }
    f.skillIndex = kSmallOrbCard;
    if (f.sequenceIndex == 0)
        SmallOrbs(f, 71.0f, 115.0f);
    f.SkillStep();
    if (f.SkillEndsAt(1, kActionFall))
        return;
    if (f.FrameBegins(0, 5))
        SmallOrbsStart(f);
    if (f.FrameBegins(0, 15))
        f.ay = 0.5f;
}

}  // namespace

void Dorrick::UpdateSkill236And22() {
    switch (action) {
        case 500:
        case 501:
            UpdateShot(*this);
            return;
        case 502:
        case 503:
            UpdateAirShot(*this);
            return;
        case 505:
        case 506:
            UpdateStream(*this);
            return;
        case 507:
        case 508:
            UpdateAirStream(*this);
            return;
        case 510:
        case 511:
            UpdateLunge(*this);
            return;
        case 520:
        case 521:
            UpdatePillar(*this);
            return;
        case 525:
        case 526:
            UpdateOrb(*this);
            return;
        case 527:
        case 528:
            UpdateAirOrb(*this);
            return;
        case 530:
        case 531:
            UpdateSmallOrbs(*this);
            return;
        case 532:
        case 533:
            UpdateAirSmallOrbs(*this);
            return;
        default:
            UpdateFallback();
            return;
    }
}
