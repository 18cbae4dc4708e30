// Dorrick's spell cards 200-207 from the floor: the falling sphere 600, the widening spray 601, the
// slow flight inside circling orbs 602, the gathering blast 603, the ring of pillars 604, the five
// skill orbs 605 (their lasting effect in spell605Timer), the barrier 606 (spell606Timer) and the
// rising orbs 607.
//
// Every card keeps his spell picture up while it runs and declares once, at the frame it names:
// the card leaves the hand then, so a card broken off before it costs nothing. Events named by a
// frame are seen after the animation step, when the frame begins; the card ends standing, and the
// checks after the step still run in that frame on the stand's first frame (which none names).
//
// Fields: actionCounters[0] the spray's tick count (from its frame 4 on) and 602's re-arm count,
// actionCounters[1] the volleys fired, actionValues[0] the spray's width and 605's charge.
#include "engine/util/math.h"
#include "engine/util/random.h"
#include "fighters/dorrick/dorrick.h"
#include "fighters/dorrick/dorrick_action_steps.h"
#include "fighters/dorrick/dorrick_ids.h"

namespace {

// ---- 600 ----

void UpdateFallingSphere(Dorrick& f) {
    f.SpellCardFrame(true);
    f.SkillStep();
    if (f.FrameBegins(0, 3))
        Declare(f, -33.0f, 170.0f);
    if (f.FrameBegins(0, 4))
        f.SpawnObject(kCardMarker, f.x + 66.0f * Dir(f), f.y + 67.0f, f.direction, kFront, 0.0f, 0.0f, 0.0f);
    if (f.FrameBegins(0, 5)) {
        f.SpawnObject(kSphere, f.x - 55.0f * Dir(f), f.y + 230.0f, f.direction, kFront, 0.0f, 0.0f, 0.0f);
        f.PlayCharacterSE(50);
    }
    if (f.FrameBegins(0, 10))
        f.PlayCharacterSE(3);
}

// ---- 602 ----

void SpawnCirclingOrbs(Dorrick& f) {
    const float d = Dir(f);
    f.SpawnObject(kCirclingOrb, f.x, f.y + 100.0f, f.direction, kBehind, 0.0f, 0.0f, 0.0f);
    for (const float a : {30.0f, -90.0f, 150.0f})
        f.SpawnObject(kCirclingOrb, f.x + d * 150.0f * CosDeg(a), f.y + 100.0f + 150.0f * SinDeg(a), f.direction,
                      kFront, a, 0.0f, 1.0f);
    for (int i = 0; i < 4; ++i) {
        const float a = 45.0f + 90.0f * static_cast<float>(i);
        f.SpawnObject(kCirclingOrb, f.x + d * 100.0f * CosDeg(a), f.y + 100.0f + 100.0f * SinDeg(a), f.direction,
                      kFront, a, 100.0f, 2.0f);
    }
}

void UpdateOrbFlight(Dorrick& f) {
    // The flight shows its picture before its ground check, which only its first and last
    // sequences make.
    f.SpellCardFrame(false);
    if (f.sequenceIndex == 0 || f.sequenceIndex == 2)
        f.CheckGroundLost();
    if (f.sequenceIndex == 0 && f.sequenceElapsed == 0 && f.frameIndex == 0 && f.frameTimer == 0)
        Declare(f, 30.0f, 95.0f);
    if (f.sequenceIndex == 1) {
        // The flight's own strike hits again 8 ticks after each connection.
        if (f.hitResult != 0 && ++f.actionCounters[0] > 7) {
            f.hitResult = 0;
            f.actionCounters[0] = 0;
        }
        if (f.frameIndex == 0 && f.frameTimer == 0)
            f.PlayCharacterSE(52);
        f.vy -= f.ay;
        if (f.sequenceElapsed >= 180) {
            f.SetAction(kActionFall);
            f.ay = 0.5f;
            return;
        }
        if (f.sequenceElapsed % 5 == 0)
            f.SpawnObject(kCirclingOrb, f.x, f.y + 100.0f, f.direction, kFront, 0.0f, 0.0f, 3.0f);
        if (f.HasLanded()) {
            f.NextSequence();
            f.y = f.GetFloorHeight();
            f.ClearMotion();
            return;
        }
    }
    f.SkillStep();
    if (f.SequenceBegins(1)) {
        f.vx = 2.0f;
        f.vy = 3.5f;
        f.ay = 0.05f;
        SpawnCirclingOrbs(f);
    }
}

// ---- 603 ----

void UpdateGatheringBlast(Dorrick& f) {
    f.SpellCardFrame(true);
    if ((f.sequenceIndex == 1 && f.sequenceElapsed > 120) || (f.sequenceIndex == 2 && f.sequenceElapsed > 60)) {
        f.NextSequence();
        return;
    }
    f.SkillStep();
    if (f.FrameBegins(0, 8)) {
        // The declaration with the core placed before the card is spent. The core stands 20 to
        // the right whichever way he faces; the flash is mirrored.
        f.FreezeOpponent(40);
        f.PlaySpellCardSystemSound(23);
        f.SpawnEffect(115, f.AheadX(20.0f), f.y + 240.0f, f.direction, kFront);
        f.SpawnObject(kCore, f.x + 20.0f, f.y + 240.0f, f.direction, kFront, 0.0f, 0.0f, 0.0f);
        f.UseCard(0, 0, 60);
        f.ApplySpellCardWeather();
        f.AdvanceWeatherForecast();
        f.PlayCharacterSE(53);
    }
}

// ---- 604 ----

void UpdatePillarRing(Dorrick& f) {
    f.SpellCardFrame(true);
    if (LeaveAfter(f, 1, 90) || LeaveAfter(f, 2, 90))
        return;
    f.SkillStep();
    if (f.FrameBegins(0, 2))
        Declare(f, -10.0f, 85.0f);
    if (f.SequenceBegins(1)) {
        f.SpawnObject(kPillarRing, f.x, f.y, f.direction, kBehind, 0.0f, 0.0f, 0.0f);
        f.SpawnObject(kPillarRing, f.x, f.y, f.direction, kBehind, 0.0f, 0.3f, 8.0f);
        f.PlayCharacterSE(55);
    }
}

// ---- 605: five pulses of particles and flashes, then the burst that leaves the five orbs ----

constexpr float kFullCharge = 10.0f;
constexpr int16_t kSkillOrbFrames = 1200;

void Pulse(Dorrick& f, float atY) {
    const float charge = f.actionValues[0];
    for (int i = 0; i < 12; ++i) {
        const auto angle = static_cast<float>(RandomInt(360));
        const auto speed = static_cast<float>(5 + RandomInt(15));
        f.SpawnObject(kSkillOrb, f.x, atY, f.direction, kFront, angle, speed, charge);
    }
    f.PlayCharacterSE(59);
    f.SpawnObject(kSkillOrb, f.x, atY, f.direction, kFront, 0.0f, 0.5f, charge + 5.0f);
    f.actionValues[0] += 1.0f;
}

void Burst(Dorrick& f, float atY) {
    f.spell605Timer = kSkillOrbFrames;
    f.PlayCharacterSE(60);
    for (int i = 0; i < 5; ++i)
        f.SpawnObject(kSkillOrb, f.x, atY, f.direction, kFront, 72.0f * static_cast<float>(i), 0.0f,
                      static_cast<float>(i));
    for (int i = 0; i < 5; ++i)
        f.SpawnObject(kSkillOrb, f.x, atY, f.direction, kFront, 72.0f * static_cast<float>(i), 25.0f,
                      static_cast<float>(i + 20));
    for (int k = 0; k < 30; ++k) {
        const auto angle = static_cast<float>(RandomInt(360));
        const auto speed = static_cast<float>(15 + RandomInt(15));
        f.SpawnObject(kSkillOrb, f.x, atY, f.direction, kFront, angle, speed, static_cast<float>(k % 5 + 5));
    }
}

void UpdateSkillOrbs(Dorrick& f) {
    f.SpellCardFrame(true);
    if (f.sequenceIndex == 1 && f.sequenceElapsed % 10 == 0) {
        const float atY = f.y + 100.0f;
        if (f.actionValues[0] < kFullCharge) {
            Pulse(f, atY);
        } else {
            Burst(f, atY);
            f.NextSequence();
            return;
        }
    }
    f.SkillStep();
    if (f.FrameBegins(0, 4)) {
        f.actionValues[0] = 5.0f;
        Declare(f, -51.0f, 75.0f);
    }
}

// ---- 606, 607 ----

constexpr int16_t kBarrierFrames = 360;

void UpdateBarrierCard(Dorrick& f) {
    f.SpellCardFrame(true);
    if (LeaveAfter(f, 1, 32))
        return;
    f.SkillStep();
    if (f.FrameBegins(0, 4))
        Declare(f, 30.0f, 95.0f);
    if (f.SequenceBegins(1)) {
        f.SpawnObject(kBarrier, f.x, f.y + 210.0f, f.direction, kFront, 0.0f, 0.0f, 0.0f);
        f.PlayCharacterSE(12);
        f.spell606Timer = kBarrierFrames;
    }
}

void UpdateRisingOrbs(Dorrick& f) {
    f.SpellCardFrame(true);
    f.SkillStep();
    if (f.FrameBegins(0, 4))
        Declare(f, 30.0f, 100.0f);
    if (f.FrameBegins(0, 9)) {
        f.SpawnObject(kRisingOrb, f.x, f.y + 210.0f, f.direction, kBehind, 0.0f, 0.0f, 0.0f);
        f.SpawnObject(kRisingOrb, f.x, f.y + 210.0f, f.direction, kBehind, 180.0f, 0.0f, 1.0f);
        f.PlayCharacterSE(57);
    }
}

}  // namespace

void Dorrick::SpellCardFrame(bool checkGroundLost) {
    constexpr int8_t kSpellPicture = 5;
    constexpr int16_t kPictureFrames = 2;
    if (checkGroundLost)
        CheckGroundLost();
    SetSpellBackground(kSpellPicture, kPictureFrames);
}

void Dorrick::SpraySpellCardVolley(float atX, float atY) {
    int16_t& ticks = actionCounters[0];
    int16_t& volleys = actionCounters[1];
    if (ticks <= 0)
        return;
    ++ticks;
    actionValues[0] += 0.5f;
    if (ticks % 2 == 0 || volleys >= 20)
        return;
    const float spread = actionValues[0] * SinDeg(10.0f * static_cast<float>(ticks));
    SpawnObject(kSprayShot, atX, atY, direction, kFront, spread, 25.0f, 1.0f);
    SpawnObject(kSprayShot, atX, atY, direction, kFront, -spread, 25.0f, 1.0f);
    SpawnObject(kSprayShot, atX, atY, direction, kFront, -spread, 25.0f, 2.0f);
    PlayCharacterSE(2);
    ++volleys;
}

void Dorrick::UpdateSpellCard() {
    switch (action) {
        case 600:
            UpdateFallingSphere(*this);
            return;
        case 601:
            SpellCardFrame(true);
            SpraySpellCardVolley(x + 63.0f * Dir(*this), y + 117.0f);
            if (LeaveAfter(*this, 1, 60))
                return;
            SkillStep();
            if (FrameBegins(0, 3))
                Declare(*this, 33.0f, 188.0f);
            if (FrameBegins(0, 4))
                actionCounters[0] = 1;
            return;
        case 602:
            UpdateOrbFlight(*this);
            return;
        case 603:
            UpdateGatheringBlast(*this);
            return;
        case 604:
            UpdatePillarRing(*this);
            return;
        case 605:
            UpdateSkillOrbs(*this);
            return;
        case 606:
            UpdateBarrierCard(*this);
            return;
        case 607:
            UpdateRisingOrbs(*this);
            return;
        default:
            UpdateFallback();
            return;
    }
}
