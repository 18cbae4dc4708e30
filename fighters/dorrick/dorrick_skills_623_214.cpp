// Dorrick's 623 and 214 skills. 623: a rise that leaves spinning rings 820 and dust rings on the
// floor and pushes the opponent away (540, 541); a held charge of the orb 821 on the ground
// (545, 546) and in the air (547, 548); a leap whose body box and beams 822 fire at its height
// (550, 551). 214: a fan of markers 825 that launch as waves on release (560, 561); discs 826
// aimed at the opponent (565..568); blades 827 dropped from above (570, 571). actionValues[2] is
// the volleys fired by 560 / 561 and the aim of 565..568; actionCounters[0] and [1] are the
// emission state and clock of 560 / 561 and the blades dropped and due of 570 / 571.
#include <algorithm>
#include <cstdint>

#include "engine/util/math.h"
#include "engine/util/random.h"
#include "fighters/dorrick/dorrick.h"
#include "fighters/dorrick/dorrick_action_steps.h"
#include "fighters/dorrick/dorrick_ids.h"

namespace {

constexpr int kChargeCard = 7;  // 107
constexpr int kFanCard = 3;     // 103
constexpr int kDiscCard = 8;    // 108
constexpr int kBladeCard = 13;  // 113
constexpr int kRiseCard = 2;    // 102

constexpr int32_t kSoundRise = 6;
constexpr int32_t kSoundCharge = 14;
constexpr int32_t kSoundLeap = 21;
constexpr int32_t kSoundBeams = 22;
constexpr int32_t kSoundFan = 0;
constexpr int32_t kSoundFanRelease = 8;
constexpr int32_t kSoundDisc = 16;
constexpr int32_t kSoundBlades = 23;

// The next sequence; a move whose chain ran through stands.
void NextSequenceOrStand(Dorrick& f) {
    if (f.NextSequence())
        f.SetAction(kActionStand);
}

void FloorRing(Dorrick& f) {
    f.ThrowFragmentRing(f.x, f.GetFloorHeight(), 75.0f, 12.0f);
}

// ---- 623 ----

void UpdateRise(Dorrick& f) {
    const bool c = f.action == 541;
    if (f.sequenceIndex == 0 || f.sequenceIndex == 4)
        f.CheckGroundLost();
    f.skillIndex = kRiseCard;
    if (f.sequenceIndex <= 3 && f.SkillLandsInto(4))
        return;
    if (f.sequenceIndex == 1) {
        const int32_t e = f.sequenceElapsed;
        if (e % 5 == 0)
            f.SpawnObject(kFragment, f.x, f.y + 100.0f, f.direction, kFront, 0.0f, 0.0f, 1.0f);
        if (e % 10 == 0 && f.y - f.GetFloorHeight() < (c ? 500.0f : 200.0f))
            FloorRing(f);
        if (e >= 34) {
            f.NextSequence();
            return;
        }
    }
    f.SkillStep();
    if (f.SequenceBegins(1)) {
        f.PlayCharacterSE(kSoundRise);
        f.AddCardGaugeScaled(50);
        f.ConsumeSpirit(200, 60);
        f.vy = c ? 12.5f : 7.0f;
        f.ay = 0.4f;
        f.opponentPush = c ? 18.5f : 14.5f;
    }
}

// The hold of the charge: another attack button while the move's own is still held ends it in
// sequence 3; letting go, or 120 ticks, moves on to the release. False when the tick ends.
bool Hold(Dorrick& f, bool c) {
    if (f.sequenceIndex != 1)
        return true;
    const bool other = f.buttons[kButtonA] != 0 || f.buttons[c ? kButtonB : kButtonC] != 0;
    if (f.actionFlags[0] == 1 && other) {
        f.SetSequence(3);
        return false;
    }
    if (f.sequenceElapsed >= 120 || f.actionFlags[0] == 0) {
        f.NextSequence();
        return false;
    }
    return true;
}

void ChargeStarts(Dorrick& f) {
    f.SpawnObject(kChargeOrb, f.AheadX(100.0f), f.y + 110.0f, f.direction, kFront, 0.0f, 0.0f, 0.0f);
    f.PaySkillCosts();
    f.PlayCharacterSE(kSoundCharge);
    f.hitResult = 1;
}

// Sequence 3 plays faster at levels 2..4 of card 107 and ends at its frame 4; true when it ended
// the move.
bool QuickRelease(Dorrick& f, int16_t then) {
    const int32_t level = f.SkillLevel(kChargeCard);
    if (!((level == 4 && f.frameTimer >= 2) || ((level == 2 || level == 3) && f.frameTimer >= 3)))
        return false;
    if (f.frameIndex == 4) {
        f.SetAction(then);
        return true;
    }
    f.NextFrame();
    return false;
}

void UpdateCharge(Dorrick& f) {
    const bool c = IsC(f.action);
    f.CheckGroundLost();
    f.skillIndex = kChargeCard;
    if (f.buttons[c ? kButtonC : kButtonB] == 0)
        f.actionFlags[0] = 0;
    if (!Hold(f, c))
        return;
    f.SkillStep();
    if (f.SkillEndsAt(3, kActionStand))
        return;
    if (f.FrameBegins(0, 4))
        ChargeStarts(f);
    if (f.sequenceIndex == 3)
        QuickRelease(f, kActionStand);
}

void UpdateAirCharge(Dorrick& f) {
    const bool c = f.action == 548;
    if (f.sequenceIndex == 4)
        f.CheckGroundLost();
    else if (f.SkillLandsInto(4))
        return;
    f.skillIndex = kChargeCard;
    if (f.buttons[c ? kButtonC : kButtonB] == 0)
        f.actionFlags[0] = 0;
    if (!Hold(f, c))
        return;
    f.SkillStep();
    if (f.SkillEndsAt(4, kActionFall) || f.SkillEndsAt(3, kActionFall))
        return;
    if (f.FrameBegins(0, 4))
        ChargeStarts(f);
    if (f.FrameBegins(2, 9) || f.FrameBegins(3, 1))
        f.ay = 0.5f;
    if (f.sequenceIndex == 3 && !QuickRelease(f, kActionFall) && f.FrameBegins(3, 1))
        f.ay = 0.5f;
}

// The leap's beams, in pairs on the frame point: 550 fans them upward, 551 forward.
struct BeamPair {
    int32_t elapsed;
    int32_t leastLevel;
    float first550, second550;
    float first551, second551;
    float sequence;
};
constexpr BeamPair kBeamPairs[] = {
    {25, 0, 90.0f, 90.0f, 0.0f, 0.0f, 3.0f},
    {28, 3, 110.0f, 70.0f, 10.0f, -10.0f, 4.0f},
    {31, 4, 135.0f, 45.0f, 25.0f, -25.0f, 4.0f},
};

void UpdateLeap(Dorrick& f) {
    const bool c = f.action == 551;
    if (f.sequenceIndex == 0 || f.sequenceIndex == 4)
        f.CheckGroundLost();
    f.skillIndex = kLeapCard;
    if (f.sequenceIndex >= 1 && f.sequenceIndex <= 3) {
        f.vy -= f.ay;
        if (f.sequenceIndex == 1)
            f.vy = std::max(f.vy, 1.0f);
        f.vx = std::max(f.vx - 0.5f, 1.0f);
        if (f.HasLanded()) {
            f.ClearMotion();
            f.SetSequence(4);
            f.y = f.GetFloorHeight();
            return;
        }
    }
    const int32_t level = f.SkillLevel(kLeapCard);
    if (f.sequenceIndex == 0 && level >= 2)
        f.strikeInvulnerable = 3;
    if (f.sequenceIndex == 1) {
        const int32_t e = f.sequenceElapsed;
        const float px = f.AheadX(static_cast<float>(f.FramePointX(kFrameSpawnPoint)));
        const float py = f.y - static_cast<float>(f.FramePointY(kFrameSpawnPoint));
        for (const BeamPair& pair : kBeamPairs) {
            if (e != pair.elapsed || level < pair.leastLevel)
                continue;
            f.ShakeCamera(2.0f);
            f.PlayCharacterSE(kSoundBeams);
            f.actionCounters[0] = 1;
            f.SpawnObject(kLeapBeam, px, py, f.direction, kFront, c ? pair.first551 : pair.first550, 0.0f,
                          pair.sequence, 1.0f);
            // The first pair's second object is the beams' base.
            f.SpawnObject(kLeapBeam, px, py, f.direction, kFront, c ? pair.second551 : pair.second550, 0.0f,
                          pair.elapsed == 25 ? 2.0f : pair.sequence, 1.0f);
            if (pair.elapsed == 25 && !c)
                FloorRing(f);
        }
        if (e >= 35) {
            f.NextSequence();
            return;
        }
    }
    f.SkillStep();
    if (f.SequenceBegins(1)) {
        f.PlayCharacterSE(kSoundLeap);
        f.AddCardGaugeScaled(50);
        f.ConsumeSpirit(200, 60);
        f.hitResult = 1;
        f.vx = 12.5f;
        f.vy = c ? 12.5f : 10.5f;
        f.ay = 0.5f;
        // The body box, on the frame point (y - P.y, where it places itself every tick of the
        // charge), as its own object's table has it; the leap's own list writes y + P.y.
        f.SpawnObject(kLeapBeam, f.AheadX(static_cast<float>(f.FramePointX(kFrameSpawnPoint))),
                      f.y - static_cast<float>(f.FramePointY(kFrameSpawnPoint)), f.direction, kFront, 0.0f, 0.0f, 0.0f);
    }
}

// ---- 214 ----

// The interval between volleys and the last volley, by the level of card 103.
struct FanPace {
    int32_t interval;
    int32_t lastVolley;
};

FanPace PaceOf(const Dorrick& f, bool c) {
    const int32_t level = f.SkillLevel(kFanCard);
    if (c) {
        constexpr int32_t kLast[] = {2, 3, 3, 4, 5};
        return {7, kLast[std::clamp(level, 0, 4)]};
    }
    FanPace pace = level <= 1 ? FanPace{7, 2} : level == 2 ? FanPace{6, 3} : level == 3 ? FanPace{5, 4} : FanPace{4, 5};
    if (f.actionFlags[0] == 0)
        pace.lastVolley = 2;
    return pace;
}

void Marker(Dorrick& f, float a) {
    f.SpawnObject(kFanMarker, f.x + static_cast<float>(f.direction) * (200.0f * CosDeg(-a) - 100.0f),
                  f.y + 200.0f * SinDeg(-a) + 100.0f, f.direction, kFront, a, 40.0f, 0.0f);
}

void Volley(Dorrick& f, bool c) {
    const auto n = static_cast<int32_t>(f.actionValues[2]);
    f.PlayCharacterSE(kSoundFan);
    if (c) {
        const auto a = static_cast<float>(7 * n + 20);
        Marker(f, a);
        Marker(f, -a);
    } else if (n == 0) {
        Marker(f, 0.0f);
    } else {
        Marker(f, static_cast<float>(6 * n));
        Marker(f, static_cast<float>(-6 * n));
    }
    f.actionValues[2] += 1.0f;
}

void UpdateFan(Dorrick& f) {
    const bool c = f.action == 561;
    f.CheckGroundLost();
    f.skillIndex = kFanCard;
    if (f.buttons[c ? kButtonC : kButtonB] == 0)
        f.actionFlags[0] = 0;
    if (f.sequenceIndex <= 1) {
        if (f.actionCounters[0] == 1) {
            const FanPace pace = PaceOf(f, c);
            if (f.actionCounters[1] % pace.interval == 0 && f.actionValues[2] <= static_cast<float>(pace.lastVolley))
                Volley(f, c);
        }
        ++f.actionCounters[1];
        if ((f.actionFlags[0] == 0 && f.sequenceElapsed >= 10) || f.sequenceElapsed >= 90) {
            NextSequenceOrStand(f);
            return;
        }
    }
    f.SkillStep();
    if (f.FrameBegins(0, 2)) {
        f.AddCardGaugeScaled(50);
        f.ConsumeSpirit(200, 60);
        f.hitResult = 1;
        f.actionCounters[0] = 1;
    }
    if (f.FrameBegins(2, 1)) {
        f.actionCounters[0] = 2;
        f.PlayCharacterSE(kSoundFanRelease);
    }
}

// The aim at the opponent, at most 45 degrees up or down, kept in actionValues[2]; then the
// disc, or two 90 degrees apart around the aim.
void Discs(Dorrick& f, float dx, bool c) {
    f.PlayCharacterSE(kSoundDisc);
    float a = 0.0f;
    if (const Character* opponent = f.Opponent())
        a = -Atan2Deg(opponent->y - f.y, static_cast<float>(f.direction) * (opponent->x - f.x));
    a = std::clamp(a, -45.0f, 45.0f);
    f.actionValues[2] = a;
    if (c) {
        f.SpawnObject(kDisc, f.AheadX(dx), f.y + 110.0f, f.direction, kFront, a + 45.0f, 15.0f, 0.0f);
        f.SpawnObject(kDisc, f.AheadX(dx), f.y + 110.0f, f.direction, kFront, a - 45.0f, 15.0f, 0.0f);
    } else {
        f.SpawnObject(kDisc, f.AheadX(dx), f.y + 110.0f, f.direction, kFront, a, 15.0f, 0.0f);
    }
    f.PaySkillCosts();
    f.hitResult = 1;
}

void UpdateDiscs(Dorrick& f) {
    f.CheckGroundLost();
    f.skillIndex = kDiscCard;
    f.SkillStep();
    if (f.SkillEndsAt(1, kActionStand))
        return;
    if (f.FrameBegins(0, 5))
        Discs(f, 70.0f, IsC(f.action));
}

void UpdateAirDiscs(Dorrick& f) {
    if (f.sequenceIndex == 1)
        f.CheckGroundLost();
    f.skillIndex = kDiscCard;
    if (f.SkillFallLanded() && f.sequenceIndex == 0) {
        f.SetSequence(1);
        f.airActionCount = 0;
        f.y = f.GetFloorHeight();
        f.ClearMotion();
        return;
    }
    f.SkillStep();
    if (f.SkillEndsAt(1, kActionFall))
        return;
    if (f.FrameBegins(0, 5))
        Discs(f, 60.0f, f.action == 568);
    if (f.FrameBegins(0, 9))
        f.ay = 0.5f;
}

// Sequence 1: a blade every third tick until the due number is out, each drawing its angle, its
// height and its x in that order; at elapsed 24 the held ending (4) or the plain one.
void Blades(Dorrick& f, bool c) {
    const int32_t e = f.sequenceElapsed;
    if (f.actionCounters[0] < f.actionCounters[1] && e % 3 == 0) {
        const float angle = static_cast<float>((c ? 5 : 30) + RandomSigned(30));
        const float atY = f.y + 200.0f + static_cast<float>(RandomInt(75));
        const float atX = f.x - 150.0f + static_cast<float>(RandomInt(300));
        f.SpawnObject(kBlade, atX, atY, f.direction, kFront, angle, 40.0f, c ? 1.0f : 0.0f, static_cast<float>(e));
        ++f.actionCounters[0];
    }
}

void UpdateBlades(Dorrick& f) {
    const bool c = f.action == 571;
    f.CheckGroundLost();
    f.skillIndex = kBladeCard;
    if (f.buttons[c ? kButtonC : kButtonB] == 0)
        f.actionFlags[0] = 0;
    if (f.sequenceIndex == 1) {
        Blades(f, c);
        if (f.sequenceElapsed >= 24) {
            if (f.actionFlags[0] == 1)
                f.SetSequence(4);
            else
                f.NextSequence();
            return;
        }
    }
    // The held ending's next sequence goes on with the tick; past its last one the move stands, as
    // its animation's end would make it, and that tick ends there.
    if (f.sequenceIndex == 4 && f.sequenceElapsed >= 16)
        NextSequenceOrStand(f);
    if (f.action != 570 && f.action != 571)
        return;
    f.SkillStep();
    if (f.SkillEndsAt(4, kActionStand))
        return;
    if (f.SequenceBegins(1)) {
        f.PlayCharacterSE(kSoundBlades);
        f.AddCardGaugeScaled(50);
        f.ConsumeSpirit(200, 60);
        f.hitResult = 1;
        const int32_t level = f.SkillLevel(kBladeCard);
        f.actionCounters[1] = static_cast<int16_t>(level == 4 ? 8 : level >= 2 ? 7 : 6);
    }
}

}  // namespace

void Dorrick::UpdateSkill623And214() {
    switch (action) {
        case 540:
        case 541:
            UpdateRise(*this);
            return;
        case 545:
        case 546:
            UpdateCharge(*this);
            return;
        case 547:
        case 548:
            UpdateAirCharge(*this);
            return;
        case 550:
        case 551:
            UpdateLeap(*this);
            return;
        case 560:
        case 561:
            UpdateFan(*this);
            return;
        case 565:
        case 566:
            UpdateDiscs(*this);
            return;
        case 567:
        case 568:
            UpdateAirDiscs(*this);
            return;
        case 570:
        case 571:
            UpdateBlades(*this);
            return;
        default:
            UpdateFallback();
            return;
    }
}
