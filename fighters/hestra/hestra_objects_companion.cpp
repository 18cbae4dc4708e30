// The companion (899) that floats behind Hestra from one reset to the next, and the spiral shots
// (801) it fires. Its sequence is its state: 0 idle (it takes Hestra's orders), 2 and 5 the two
// spirals (orders 1 and 3), 3 the dash (order 2), 6 the guard beside her during her spell cards
// 602 and 605, 7 the mirror (her pose ten frames late while a lasting spell card runs). Its own
// children are 899 objects too: trail sparks (sequence 1) and dash afterimages (4), which only
// fade. An order given while it is busy is lost: every busy state clears the order each frame.
//
// Fields: objectCounters[0] the pulse angle while idle, the shots fired in a spiral.
#include <algorithm>

#include "engine/util/math.h"
#include "fighter/shared_object_conventions.h"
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
    kDash = 3,
    kAfterimage = 4,
    kSpiralB = 5,
    kGuard = 6,
    kMirror = 7,
};

constexpr int8_t kNoSkill = -1;
constexpr uint8_t kLayerBehind = 255;
constexpr int32_t kMirrorDelay = 10;
constexpr int32_t kHitResultBroken = 5;
constexpr float kStageLeft = -100.0f;
constexpr float kStageRight = 1380.0f;

bool OwnerInSpellGuard(const Character& owner) {
    return owner.action == 602 || owner.action == 605;
}

// The pulse of its size and, every tenth degree, a trail spark.
void PulseAndTrail(HestraObject& o) {
    o.objectCounters[0] = static_cast<int16_t>((o.objectCounters[0] + 2) % 360);
    shared_objects::SetScale(o, SinDeg(static_cast<float>(o.objectCounters[0])) * 0.2f + 1.0f);
    if (o.objectCounters[0] % 10 == 0) {
        const float dy = DiceF(50) - 25.0f;
        const float dx = DiceF(50) - 25.0f;
        o.Create(Hestra::kCompanion, o.x + dx, o.y + dy, kLayerBehind, 0.0f, 0.0f, kTrailSpark);
    }
}

// Back to idle.
void Rest(HestraObject& o, Hestra& f) {
    f.companionBusy = 0;
    o.SetSequence(kIdle);
    o.objectCounters[0] = 0;
}

// Order 2: a dash through the opponent, aimed within 10 degrees of level.
void ArmDash(HestraObject& o) {
    o.hitResult = 0;
    o.layer = 1;
    o.hitCounter = 1;
    o.P(0) = std::clamp(o.AimAngle(), -10.0f, 10.0f);
    o.P(1) = 40.0f;
    o.skillIndex = kNoSkill;
}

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
        if (o.x > kStageRight || o.x < kStageLeft)
            o.vx = 0.0f;
    } else {
        Hover(o, f);
    }
    // 3.
    PulseAndTrail(o);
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
            ArmDash(o);
            next = kDash;
            sound = 2;
            break;
        case 3:
            next = kSpiralB;
            sound = 1;
            break;
        default:
            break;
    }
    if (next >= 0) {
        f.companionOrder = 0;
        o.life = 0;
        o.objectCounters[0] = 0;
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
            o.Create(801, o.x + static_cast<float>(o.direction) * CosDeg(-shot) * 50.0f,
                     o.y + SinDeg(-shot) * 50.0f, 1, shot, 0.0f, 1.0f, lifetime);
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
    const bool goes = o.life >= 0 && o.sequenceElapsed < 14 && o.x >= kStageLeft && o.x <= kStageRight &&
                      !f.IsInHurtAction();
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

// State 6: beside her while her spell card 602 or 605 runs; into the mirror once its effect lasts.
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
        case kDash:
            UpdateDash(*this, f);
            return;
        case kGuard:
            UpdateGuard(*this, f);
            return;
        case kMirror:
            UpdateMirror(*this, f);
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
    if (hitResult == kHitResultBroken) {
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
