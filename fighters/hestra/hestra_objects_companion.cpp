// The companion (899) that floats behind Hestra from one reset to the next, and the objects it
// fires: spiral shots (801), petals (813), rings (818) and weaving shots (823). Its sequence is its
// state: 0 idle (it takes Hestra's orders), 2 and 5 the two spirals (orders 1 and 3), 3 the dash
// (order 2), 6 the guard beside her during her spell cards 602 and 605, 7 the mirror (her pose ten
// frames late while a lasting spell card runs), 8 the dash-through (orders 4 and 7), 9 the rings
// (order 5), 10 the volley (orders 6 and 8). Its own children are 899 objects too: trail sparks
// (sequence 1) and dash afterimages (4), which only fade. An order given while it is busy is lost:
// every busy state clears the order each frame.
//
// Fields: objectCounters[0] the pulse angle while idle, the shots fired in an attack state, the
// kind of dash-through (1 for order 7); objectCounters[4] the volley's fan direction;
// objectValues[0] the volley's angle step.
#include <algorithm>

#include "engine/util/math.h"
#include "fighter/hit_result.h"
#include "fighter/shared_object_conventions.h"
#include "fighters/hestra/hestra_ids.h"
#include "fighters/hestra/hestra_object.h"

using shared_objects::Alpha;
using shared_objects::Dice;
using shared_objects::DiceF;
using shared_objects::SetAlpha;

namespace {

enum CompanionState : int16_t {
    kIdle = 0,
    kTrailSpark = 1,
    kSpiralA = 2,
    kDashing = 3,
    kAfterimage = 4,
    kSpiralB = 5,
    kGuard = 6,
    kMirror = 7,
    kDashThrough = 8,
    kRings = 9,
    kVolley = 10,
};

constexpr int8_t kNoSkill = -1;
constexpr int32_t kMirrorDelay = 10;

bool OwnerInSpellGuard(const Character& owner) {
    return owner.action == 602 || owner.action == 605;
}

}  // namespace

// The pulse of its size and, every tenth degree, a trail spark.
void HestraObject::PulseAndTrail() {
    HestraObject& o = *this;
    o.objectCounters[0] = static_cast<int16_t>((o.objectCounters[0] + 2) % 360);
    shared_objects::SetScale(o, SinDeg(static_cast<float>(o.objectCounters[0])) * 0.2f + 1.0f);
    if (o.objectCounters[0] % 10 == 0) {
        const float dy = DiceF(50) - 25.0f;
        const float dx = DiceF(50) - 25.0f;
        o.Create(Hestra::kCompanion, o.x + dx, o.y + dy, kLayerBehind, 0.0f, 0.0f, kTrailSpark);
    }
}

namespace {

// Back to idle.
void Rest(HestraObject& o, Hestra& f) {
    f.companionBusy = 0;
    o.SetSequence(kIdle);
    o.objectCounters[0] = 0;
}

// Orders 2, 4 and 7: a dash through the opponent, aimed within 10 degrees of level.
void ArmDash(HestraObject& o, float speed, int8_t skill) {
    o.hitResult = 0;
    o.layer = 1;
    o.hitCounter = 1;
    o.P(0) = std::clamp(o.AimAngle(), -10.0f, 10.0f);
    o.P(1) = speed;
    o.skillIndex = skill;
}

constexpr int8_t kSkillCard103 = 3;

// The idle companion eases toward a point behind and above its anchor: Hestra, or the opponent
// while the chase timer runs.
void Hover(HestraObject& o, Hestra& f) {
    const bool chase = f.companionChaseTimer > 0 && f.target != nullptr;
    const Character& anchor = chase ? *f.target : static_cast<const Character&>(f);
    const float k = chase ? 0.05f : 0.025f;
    const float pointX = o.direction == 1 ? anchor.x - 100.0f : anchor.x + 100.0f;
    const float pointY = anchor.y + 200.0f;
    o.vx = (pointX - o.x) * k * static_cast<float>(o.direction);
    o.vy = (pointY - o.y) * k;
}

void UpdateIdle(HestraObject& o, Hestra& f) {
    // 1.
    SetAlpha(o, Alpha(f));
    o.skillIndex = kNoSkill;
    f.companionBusy = 0;
    o.direction = f.direction;
    // 2. During her story exit (720) it leaves the stage with her.
    if (f.action == 720 && (f.sequenceIndex == 1 || f.sequenceIndex == 2)) {
        o.vx += 1.5f;
        o.vy = 0.0f;
        if (o.x > HestraObject::kStageRight || o.x < HestraObject::kStageLeft)
            o.vx = 0.0f;
    } else {
        Hover(o, f);
    }
    // 3.
    o.PulseAndTrail();
    // 4.
    const int16_t order = f.companionOrder;
    int16_t next = -1;
    int32_t sound = -1;
    switch (order) {
        case 1:
            next = kSpiralA;
            sound = 1;
            break;
        case 2:
            ArmDash(o, 40.0f, kNoSkill);
            next = kDashing;
            sound = 2;
            break;
        case 3:
            next = kSpiralB;
            sound = 1;
            break;
        case 4:
        case 7:
            ArmDash(o, order == 4 ? 30.0f : 40.0f, kSkillCard103);
            next = kDashThrough;
            sound = 2;
            break;
        case 5:
            next = kRings;
            sound = 1;
            break;
        case 6:
        case 8:
            next = kVolley;
            sound = 1;
            break;
        case 10:
            // Her story flight: the order stays (the flight clears it when she leaves 740); the
            // pulse starts over.
            o.objectCounters[0] = 0;
            o.SetSequence(HestraObject::kStoryFlight);
            break;
        default:
            break;
    }
    if (next >= 0) {
        f.companionOrder = 0;
        o.life = 0;
        o.objectCounters[0] = order == 7 ? 1 : 0;
        if (next == kVolley) {
            o.objectValues[0] = 0.0f;
            o.objectCounters[4] = order == 8 ? 1 : 0;
        }
        o.SetSequence(next);
        o.OwnerSound(sound);
    }
    o.Move();
    o.Step();
}

// States 2 and 5: pairs of spiral shots every fifth frame, eleven pairs at most.
void UpdateSpiral(HestraObject& o, Hestra& f) {
    const bool a = o.sequenceIndex == kSpiralA;
    f.companionOrder = 0;
    f.companionBusy = 1;
    o.vx *= 0.5f;
    o.vy *= 0.5f;
    const int32_t from = a ? 10 : 5;
    if (o.sequenceElapsed >= from && o.sequenceElapsed % 5 == 0 && o.objectCounters[0] <= 10) {
        o.OwnerSound(0);
        const float angle = static_cast<float>(o.objectCounters[0]) * (a ? 20.0f : 25.0f);
        const float lifetime = a ? 15.0f : 8.0f;
        for (const float shot : {angle, angle + 180.0f}) {
            o.Create(801, o.x + static_cast<float>(o.direction) * CosDeg(-shot) * 50.0f, o.y + SinDeg(-shot) * 50.0f, 1,
                     shot, 0.0f, 1.0f, lifetime);
        }
        ++o.objectCounters[0];
    }
    if (f.IsInHurtAction() || o.sequenceElapsed > 89)
        Rest(o, f);
    o.Move();
    o.Step();
}

// State 3: the dash, with an afterimage every frame, until it has flown 14 frames, left the stage,
// lost its life or Hestra is hurt.
void UpdateDash(HestraObject& o, Hestra& f) {
    f.companionOrder = 0;
    o.Rearm();
    const bool goes = o.life >= 0 && o.sequenceElapsed < 14 && o.x >= HestraObject::kStageLeft &&
                      o.x <= HestraObject::kStageRight && !f.IsInHurtAction();
    if (goes) {
        o.Create(Hestra::kCompanion, o.x, o.y, 1, o.P(1), 0.0f, kAfterimage);
        o.Fly();
        o.Step();
        return;
    }
    o.hitCounter = 0;
    o.P(1) = 0.0f;
    o.vx = 0.0f;
    o.vy = 0.0f;
    o.SetSequence(kIdle);
    o.layer = kLayerBehind;
    f.companionBusy = 0;
}

// State 8: the dash-through of orders 4 (objectCounters[0] 0) and 7 (1), strewing petals; a hit
// makes the idle companion chase the opponent for a while. Order 7 goes on through hits until it
// has lost 150 life per level of card 103.
void UpdateDashThrough(HestraObject& o, Hestra& f) {
    f.companionOrder = 0;
    o.Rearm();
    const int32_t level = f.skillLevels[kSkillCard103];
    if (o.hitResult == 1)
        f.companionChaseTimer = static_cast<int16_t>((level + 6) * 30);
    const int32_t lifeFloor = o.objectCounters[0] == 0 ? 0 : -150 * level;
    const bool goes = o.sequenceElapsed < 14 && o.x >= HestraObject::kStageLeft && o.x <= HestraObject::kStageRight &&
                      !f.IsInHurtAction() && o.life >= lifeFloor;
    if (goes) {
        o.Create(813, o.x, o.y, 1, o.P(1), 0.0f, 1.0f);
        if (o.sequenceElapsed % 2 == 0) {
            const float angle = DiceF(360);
            const float dy = 50.0f - DiceF(100);
            const float dx = 50.0f - DiceF(100);
            o.Create(813, o.x + dx, o.y + dy, 1, angle, 0.0f, 0.0f);
        }
    } else {
        o.P(1) -= 4.0f;
        if (o.P(1) <= 0.0f) {
            o.vx = 0.0f;
            o.vy = 0.0f;
            o.SetSequence(kIdle);
            o.layer = kLayerBehind;
            f.companionBusy = 0;
        }
    }
    o.Fly();
    o.Step();
}

// State 9: five rings, with sparks and particles, after a short halt.
void UpdateRings(HestraObject& o, Hestra& f) {
    f.companionOrder = 0;
    f.companionBusy = 1;
    o.vx *= 0.5f;
    o.vy *= 0.5f;
    if (o.sequenceElapsed >= 10) {
        o.vx = 0.0f;
        o.vy = 0.0f;
        if (o.objectCounters[0] < 5) {
            if (o.sequenceElapsed % 7 == 0) {
                const float growth = static_cast<float>(f.skillLevels[7]) * 0.05f + 0.4f;
                o.Create(818, o.x, o.y, 1, static_cast<float>(o.objectCounters[0]) * 20.0f, growth, 0.0f);
                ++o.objectCounters[0];
            }
            if (o.sequenceElapsed % 10 == 0)
                o.Create(818, o.x, o.y, 1, DiceF(360), 0.0f, 1.0f);
            if (o.sequenceElapsed % 2 == 0) {
                const float angle = DiceF(360);
                o.Create(818, o.x, o.y, 1, angle, DiceF(60) * 0.1f + 10.0f, 2.0f);
            }
        }
    }
    if (f.IsInHurtAction() || o.sequenceElapsed > 119)
        Rest(o, f);
    o.Move();
    o.Step();
}

// State 10: a fan of weaving shots, downward (objectCounters[4] 0) or upward (1); more shots and a
// steadier kind with the level of card 111.
void UpdateCompanionVolley(HestraObject& o, Hestra& f) {
    f.companionOrder = 0;
    f.companionBusy = 1;
    o.vx *= 0.5f;
    o.vy *= 0.5f;
    if (o.sequenceElapsed >= 5) {
        o.vx = 0.0f;
        o.vy = 0.0f;
        const int32_t level = f.skillLevels[11];
        const int32_t n = level < 2 ? 2 : level < 4 ? 3 : 4;
        if (o.objectCounters[0] <= n && o.sequenceElapsed % 7 == 0) {
            const float step = o.objectValues[0];
            const float angle = o.objectCounters[4] == 0 ? 30.0f - step : 30.0f - 10.0f * static_cast<float>(n) + step;
            o.Create(823, o.x, o.y, 1, angle, 15.0f, level > 2 ? 0.0f : 5.0f);
            ++o.objectCounters[0];
            o.objectValues[0] += 10.0f;
            o.OwnerSound(0);
        }
    }
    if (f.IsInHurtAction() || o.sequenceElapsed > 149)
        Rest(o, f);
    o.Move();
    o.Step();
}

// State 6: beside her while her spell card 602 or 605 runs; into the mirror once its effect lasts.
// Its three ways out exclude each other: once she has left the card it rests, even while the
// card's effect still runs.
void UpdateGuard(HestraObject& o, Hestra& f) {
    f.companionOrder = 0;
    f.companionBusy = 1;
    o.layer = 1;
    if (!OwnerInSpellGuard(f)) {
        f.companionBusy = 0;
        o.filterMode = 0;
        o.SetSequence(kIdle);
        o.layer = kLayerBehind;
        o.objectCounters[0] = 0;
        return;
    }
    if (f.spellTimer > 0) {
        o.layer = kLayerBehind;
        SetAlpha(o, 128);
        o.SetSequence(kMirror);
        return;
    }
    o.direction = f.direction;
    o.vx = (f.x - o.x) * 0.1f * static_cast<float>(o.direction);
    o.vy = (f.y + 100.0f - o.y) * 0.1f;
    o.Move();
    o.Step();
}

// State 7: her pose of ten frames before, grey, with her boxes; no step of its own.
void UpdateMirror(HestraObject& o, Hestra& f) {
    f.companionOrder = 0;
    f.companionBusy = 1;
    if (f.spellTimer > 0) {
        o.filterMode = 1;
        o.ApplyOwnerSnapshot(kMirrorDelay);
        return;
    }
    f.companionBusy = 0;
    o.freezeExempt = 0;
    o.filterMode = 0;
    SetAlpha(o, 255);
    o.SetSequence(kIdle);
    o.objectCounters[0] = 0;
}

void UpdateTrailSpark(HestraObject& o) {
    if (!o.AlphaFade(13))
        return;
    shared_objects::MultiplyScale(o, 0.94f);
    o.vy -= 0.1f;
    o.Move();
    o.Step();
}

void UpdateAfterimage(HestraObject& o) {
    if (!o.AlphaFade(20))
        return;
    o.rotationZ += 15.0f;
    o.Grow(0.05f);
    o.Move();
    o.Step();
}

}  // namespace

void HestraObject::StartCompanion() {
    rotationZ = P(0);
    shared_objects::EnterChosenSequence(*this);
    reflectLock = 1;
    if (sequenceIndex == kTrailSpark) {
        vy = 4.0f;
    } else if (sequenceIndex == kAfterimage) {
        rotationZ = DiceF(360);
        rotationX = static_cast<float>(direction) * P(0);
        rotationY = DiceF(30) + 50.0f;
    }
}

void HestraObject::UpdateCompanion() {
    if (sequenceIndex == kTrailSpark) {
        UpdateTrailSpark(*this);
        return;
    }
    if (sequenceIndex == kAfterimage) {
        UpdateAfterimage(*this);
        return;
    }
    if (fighter == nullptr) {
        End();
        return;
    }
    Hestra& f = *fighter;
    target = f.target;
    if (sequenceIndex != kGuard && sequenceIndex != kMirror && OwnerInSpellGuard(f)) {
        life = 0;
        f.companionOrder = 0;
        SetSequence(kGuard);
        objectCounters[0] = 0;
        freezeExempt = 1;
        return;
    }
    switch (sequenceIndex) {
        case kIdle:
            UpdateIdle(*this, f);
            return;
        case kSpiralA:
        case kSpiralB:
            UpdateSpiral(*this, f);
            return;
        case kDashing:
            UpdateDash(*this, f);
            return;
        case kGuard:
            UpdateGuard(*this, f);
            return;
        case kMirror:
            UpdateMirror(*this, f);
            return;
        case kDashThrough:
            UpdateDashThrough(*this, f);
            return;
        case kRings:
            UpdateRings(*this, f);
            return;
        case kVolley:
            UpdateCompanionVolley(*this, f);
            return;
        case kStoryFlight:
            UpdateStoryFlight();
            return;
        case kStoryBarrage:
            UpdateStoryBarrage();
            return;
        default:
            // A state whose orders are still to come rests.
            Rest(*this, f);
            return;
    }
}

void HestraObject::StartSpiralShot() {
    hitCounter = 1;
    rotationZ = P(0);
    shared_objects::EnterChosenSequence(*this);
    if (sequenceIndex == 0)
        Create(801, x, y, 1, 0.0f, 0.0f, 2.0f);
}

void HestraObject::UpdateSpiralShot() {
    if (hitResult == kHitClashOverrun) {
        End();
        return;
    }
    switch (sequenceIndex) {
        case 1:  // the launcher
            shared_objects::MultiplyScale(*this, 0.9f);
            if (sequenceElapsed == 0)
                Create(801, x, y, 1, P(0), 6.0f, 0.0f, P(3));
            if (!Fade(15))
                return;
            break;
        case 0:  // the bullet
            if (frameIndex == 0) {
                if (Shatter(0, 0, 3))
                    return;
                P(1) += 0.5f;
                if (hitResult != 0 || sequenceElapsed >= static_cast<int32_t>(P(3))) {
                    NextFrame();
                    hitCounter = 0;
                }
                if (OffStage())
                    return;
                Fly();
            } else {
                Grow(-0.01f);
                if (!Fade(15))
                    return;
            }
            break;
        default:  // the flash
            Grow(0.25f);
            if (!Fade(40))
                return;
            break;
    }
    Step();
}

// ---- 813, the petals of the dash-through: they never hit ----

void HestraObject::StartPetal() {
    rotationZ = P(0);
    shared_objects::EnterChosenSequence(*this);
    if (sequenceIndex == 0) {
        shared_objects::SetScale(*this, DiceF(50) * 0.01f + 0.5f);
    } else if (sequenceIndex == 1) {
        rotationZ = DiceF(360);
        rotationX = static_cast<float>(direction) * P(0);
        rotationY = DiceF(30) + 50.0f;
    }
}

void HestraObject::UpdatePetal() {
    if (sequenceIndex == 0) {
        if (!AlphaFade(8))
            return;
        shared_objects::MultiplyScale(*this, 0.99f);
        vy -= 0.15f;
    } else {
        if (!AlphaFade(20))
            return;
        rotationZ += 15.0f;
        Grow(0.05f);
    }
    Move();
    Step();
}

// ---- 818, the rings: a ring that hits with a square box growing with it (0), sparks (1) and
// particles (2) ----

void HestraObject::StartRing() {
    skillIndex = 7;
    rotationZ = P(0);
    shared_objects::EnterChosenSequence(*this);
    switch (sequenceIndex) {
        case 0:
            shared_objects::SetScale(*this, 0.5f);
            hitCounter = 1;
            break;
        case 1:
            rotationZ = DiceF(360);
            objectValues[0] = 6.0f - DiceF(12);
            shared_objects::SetScale(*this, 0.5f);
            break;
        default:
            shared_objects::SetScale(*this, DiceF(10) * 0.1f + 0.5f);
            rotationZ = DiceF(360);
            break;
    }
}

void HestraObject::UpdateRing() {
    skillIndex = 7;
    switch (sequenceIndex) {
        case 0: {
            Rearm();
            const auto half = [](float scale) { return static_cast<int32_t>(80.0f * scale); };
            SetExtraHitBox(-half(scaleX), half(scaleY), half(scaleX), -half(scaleY), 0, 0, 0);
            if (!AlphaFade(8))
                return;
            if (Alpha(*this) <= 64)
                hitCounter = 0;
            scaleX += P(1);
            P(1) = std::max(0.02f, P(1) - 0.15f);
            scaleY = scaleX;
            break;
        }
        case 1:
            if (!AlphaFade(10))
                return;
            rotationZ += objectValues[0];
            objectValues[0] *= 0.98f;
            scaleX += 0.1f;
            scaleY *= 0.85f;
            break;
        default:
            Fly();
            P(1) *= 0.9f;
            shared_objects::MultiplyScale(*this, 0.98f);
            if (!AlphaFade(10))
                return;
            break;
    }
    Move();
    Step();
}

// ---- 823, the weaving shots of the volley: the shot (0, or 5 for the steadier kind), its flash
// (1), its spent flash (2), trail sparks (3) and bursts (4) ----

void HestraObject::StartWeavingShot() {
    rotationZ = P(0);
    shared_objects::EnterChosenSequence(*this);
    switch (sequenceIndex) {
        case 0:
        case 5:
            SetVelocityByAngle(P(0), P(1));
            hitCounter = 1;
            Create(823, x, y, 1, 0.0f, 0.0f, 1.0f);
            break;
        case 1:
            objectValues[0] = 0.25f;
            break;
        case 3:
            shared_objects::SetScale(*this, DiceF(10) * 0.1f + 0.25f);
            break;
        case 4:
            rotationZ = DiceF(360);
            shared_objects::SetScale(*this, DiceF(5) * 0.1f + 1.0f);
            break;
        default:
            break;
    }
}

void HestraObject::UpdateWeavingShot() {
    skillIndex = 11;
    if (hitResult == kHitClashOverrun) {
        End();
        return;
    }
    switch (sequenceIndex) {
        case 0:
        case 5: {
            if (Shatter(0, 1, 5))
                return;
            CheckGuardedCount(4);
            if (x > 1480.0f || x < -200.0f || y > 1300.0f || y < -200.0f) {
                End();
                return;
            }
            if (sequenceElapsed % 3 == 0) {
                const float angle = DiceF(360);
                Create(823, x, y, 1, angle, DiceF(60) * 0.1f + 5.0f, 3.0f);
            }
            if (hitCounter <= 0) {
                Create(823, x, y, 1, 0.0f, 0.0f, 4.0f);
                for (int i = 0; i < 6; ++i) {
                    const float angle = DiceF(360);
                    Create(823, x, y, 1, angle, DiceF(60) * 0.1f + 3.0f, 1.0f);
                }
                End();
                return;
            }
            const float t = static_cast<float>(sequenceElapsed);
            shared_objects::SetScale(*this, CosDeg(t * 6.0f) * 0.2f + 0.8f);
            objectValues[2] = std::min(30.0f, objectValues[2] + 0.3f);
            objectValues[1] = SinDeg(t * 12.0f) * objectValues[2];
            SetVelocityByAngle(P(0) + objectValues[1], P(1));
            rotationZ = P(0) + objectValues[1];
            Move();
            break;
        }
        case 1:
            objectValues[0] = std::max(0.02f, objectValues[0] * 0.9f);
            Grow(objectValues[0]);
            if (sequenceElapsed > 1 && !Fade(15))
                return;
            break;
        case 2:
            scaleX += 0.01f;
            scaleY *= 0.95f;
            if (!AlphaFade(20))
                return;
            break;
        default:
            Fly();
            P(1) *= 0.9f;
            if (!AlphaFade(10))
                return;
            break;
    }
    Step();
}
