// The seal shots of Ombrel's spell cards: one shot (0) that trails sparks (1) and, on a hit, becomes
// a seal (4) on the opponent; a guarded shot flies on, a spent one falls apart into sparks (2).
// 852 (602): the seal drains the opponent's life by 4 a frame, never below 1, with motes (3) that
// circle the opponent until it gives way: at life 1, when she is hurt or starts another spell card,
// or after 299 frames.
// 855 (605): eight motes (3) spiral onto the opponent and, unless the seal breaks first, at frame
// 360 the seal blasts (7, hitting in its first two frames) with a ring (8), sparks (5, 6) and
// debris (9).
// A clash lost to a stronger bullet ends them at once.
#include <algorithm>

#include "battle/battle_manager_base.h"
#include "engine/util/math.h"
#include "fighter/shared_object_conventions.h"
#include "fighters/ombrel/ombrel_object.h"
#include "fighters/ombrel/ombrel_object_steps.h"

using shared_objects::AddScale;
using shared_objects::Alpha;
using shared_objects::AsParam;
using shared_objects::DiceF;
using shared_objects::End;
using shared_objects::Ended;
using shared_objects::MultiplyScale;
using shared_objects::SetAlpha;
using shared_objects::SetScale;
using shared_objects::Spawn;
using shared_objects::SpawnChild;

namespace {

// Runs a shot that turns into a seal on the opponent, with the effects around both. StartDrainSeal
// and StartBlastSeal set up an object once by its sequence, and the matching Update method then
// steps it a frame at a time. FlyShot carries the shot and, on a hit, switches the same object to
// the seal, so no new object is made for it. The seal's objectCounters[0] is the shared state: 0
// while it holds, 1 once it gives way, and its child motes read it through parent. Helpers that
// return false tell the caller to stop the frame before the closing Move and step.
enum : int16_t {
    kSealShot = 0,
    kTrailSpark = 1,
    kFallingSpark = 2,
    kMote = 3,
    kSeal = 4,
    kSpark = 5,
    kFastSpark = 6,
    kBlast = 7,
    kSealRing = 8,
    kDebris = 9,
};

// The layer of a mote at that angle round the opponent: in front on the near half of its circle.
uint8_t LayerAt(float angle) {
    // The remainder keeps the sign of the angle, so negative angles need their own test. 90 gives
    // k = 90 and is in front; -270, the same place, gives k = -270, below -180, and is in front
    // too, while -90 is behind.
    const int32_t k = TruncToInt(angle) % 360;
    const bool front = angle >= 0.0f ? k < 180 : k < -180;
    return front ? uint8_t{1} : uint8_t{255};
}

// The opponent's middle, where a seal sits.
float MiddleX(const OmbrelObject& o) {
    // Without a target the object's own position stands in, so a seal stays where it is.
    return o.target != nullptr ? o.target->x : o.x;
}
float MiddleY(const OmbrelObject& o) {
    return o.target != nullptr ? o.target->y + 100.0f : o.y;
}

// The shot: sparks on even frames; on a hit it becomes the seal (true), else it flies on until it
// leaves the stage or is spent. False when the frame ends here.
bool FlyShot(OmbrelObject& o) {
    // Only x is tested here; the shot's height does not end it.
    if (o.x > 1480.0f || o.x < -200.0f) {
        End(o);
        return false;
    }
    if (o.sequenceElapsed % 2 == 0) {
        const auto angle = DiceF(360);
        const auto speed = DiceF(10);
        Spawn(o, o.action, o.x, o.y, o.direction, 1, angle, speed, AsParam(kTrailSpark));
    }
    // The guard count is brought up to date before hitResult and hitCounter are read below.
    o.CheckGuardedCount(0);
    if (o.hitResult == 1 || o.hitResult == 7) {
        // The shot jumps to the opponent's middle at once, so children the caller spawns right
        // after a true result start from there.
        o.x = MiddleX(o);
        o.y = MiddleY(o);
        // Alpha starts from zero because the seal's update fades it in by 20 a frame.
        SetAlpha(o, 0);
        o.layer = 255;
        o.SetSequence(kSeal);
        if (o.fighter != nullptr)
            o.fighter->PlayCharacterSE(53);
        return true;
    }
    // This comes after the hit test, so a shot that has hit becomes a seal even if its count is
    // used up.
    if (o.hitCounter < 1) {
        const auto speed = DiceF(7) + 7.0f;
        Spawn(o, o.action, o.x, o.y, o.direction, 1, 360.0f, speed, AsParam(kFallingSpark));
        End(o);
        return false;
    }
    o.Fly();
    // False covers both a flying shot and an ended one; callers tell them apart with Ended.
    return false;
}

void StartSparkOfSeal(OmbrelObject& o) {
    o.rotationZ = DiceF(360);
    SetScale(o, DiceF(50) * 0.01f + 1.0f);
}

bool UpdateSparkOfSeal(OmbrelObject& o) {
    if (!o.FadeFrom(13, 0))
        return false;
    o.Fly();
    // The extra vertical speed is kept apart in objectValues[0], added after Fly, and grows by 0.2
    // a frame.
    if (o.sequenceIndex == kFallingSpark) {
        o.vy += o.objectValues[0];
        o.objectValues[0] += 0.2f;
    }
    return true;
}

// The seal sits on the opponent's middle and pulses.
void Pulse(OmbrelObject& o) {
    // At 6 degrees a frame a pulse takes 60 frames and the scale stays between 0.75 and 1.25. The
    // height runs 45 degrees ahead of the width, so the seal wobbles: at frame 15 the width is
    // 1.25 and the height about 1.18.
    const auto e = static_cast<float>(o.sequenceElapsed);
    o.x = MiddleX(o);
    o.y = MiddleY(o);
    o.scaleX = 1.0f + 0.25f * SinDeg(6.0f * e);
    o.scaleY = 1.0f + 0.25f * SinDeg(6.0f * e + 45.0f);
}

// A seal given way keeps its height and fades.
bool GiveWay(OmbrelObject& o) {
    // Must follow Pulse, which sets both scales anew; copying the height over the width stops the
    // wobble. The result is false once the frame should end.
    o.scaleX = o.scaleY;
    return shared_objects::FadeOut(o, 5);
}

bool OwnerStartsSpellCard(const OmbrelObject& o) {
    const Character* owner = o.ownerFighter;
    // Requiring the first frame of the first sequence keeps the card already in progress from
    // counting: an owner further on in 602 does not match, but one just entering an action from
    // 600 to 689 does.
    return owner != nullptr && owner->action >= 600 && owner->action <= 689 && owner->sequenceIndex == 0 &&
           owner->frameIndex == 0;
}

// 855's seal at frame 360: the blast, its ring and sixteen pieces of debris, and the seal is gone.
void SealBlast(OmbrelObject& o) {
    if (o.fighter != nullptr)
        o.fighter->PlayCharacterSE(54);
    Spawn(o, o.action, o.x, o.y, o.direction, 1, 0.0f, 0.0f, AsParam(kBlast));
    Spawn(o, o.action, o.x, o.y, o.direction, 1, 0.0f, 0.0f, AsParam(kSealRing));
    for (int i = 0; i < 16; ++i) {
        const auto angle = DiceF(360);
        const auto speed = DiceF(25) + 7.0f;
        Spawn(o, o.action, o.x, o.y, o.direction, 1, angle, speed, AsParam(kDebris));
    }
    // The effects above are spawned while the seal's position is still in use, and the caller must
    // return right after.
    End(o);
}

}  // namespace

void OmbrelObject::StartDrainSeal() {
    shared_objects::EnterChosenSequence(*this);
    switch (sequenceIndex) {
        case kSealShot:
            // FlyShot treats a count below 1 as spent, so the shot needs this to survive its first
            // update.
            hitCounter = 1;
            break;
        case kTrailSpark:
        case kFallingSpark:
            StartSparkOfSeal(*this);
            break;
        case kMote: {
            SetScale(*this, DiceF(100) * 0.01f + 1.0f);
            // For a mote this counter is its lifetime in frames, at least 60; for a seal the same
            // counter is the give-way state.
            objectCounters[0] = static_cast<int16_t>(shared_objects::Dice(180) + 60);
            objectValues[0] = DiceF(360);
            objectValues[1] = DiceF(20) * 0.1f + 1.0f;
            // About half the motes circle the other way, so their angle can run below zero.
            if (RandomInt(100) < 50)
                objectValues[1] = -objectValues[1];
            SetAlpha(*this, 0);
            break;
        }
        case kSeal:
            SetAlpha(*this, 0);
            break;
        default:
            break;
    }
}

void OmbrelObject::UpdateDrainSeal() {
    if (ClashLost(*this))
        return;
    // The meaning depends on the sequence: lifetime for a mote, give-way state for a seal.
    int16_t& state = objectCounters[0];
    const int32_t e = sequenceElapsed;
    switch (sequenceIndex) {
        case kSealShot:
            if (FlyShot(*this) || Ended(*this))
                return;
            break;
        case kTrailSpark:
        case kFallingSpark:
            if (!UpdateSparkOfSeal(*this))
                return;
            break;
        case kMote:
            objectValues[0] += objectValues[1];
            // Checked before parent is read further down. A mote without its seal stops circling
            // and fades where it is.
            if (parent == nullptr) {
                if (!shared_objects::FadeOut(*this, 5))
                    return;
                break;
            }
            // P(0) is the radius and P(1) the height above the opponent's feet. The vertical part
            // is a fifth of the radius, which flattens the circle so that it looks seen from the
            // side.
            x = MiddleX(*this) + static_cast<float>(direction) * P(0) * CosDeg(-objectValues[0]);
            y = (target != nullptr ? target->y : y) + P(1) + 0.2f * P(0) * SinDeg(-objectValues[0]);
            layer = LayerAt(objectValues[0]);
            // Its own lifetime is in S0.
            if (e >= state || parent->objectCounters[0] == 1) {
                if (!shared_objects::FadeOut(*this, 5))
                    return;
            } else {
                FadeInBy(*this, 10);
            }
            break;
        case kSeal:
            Pulse(*this);
            if (state == 0) {
                if (target != nullptr) {
                    // Life already at 0 or below is left alone, so the drain neither revives nor
                    // finishes an opponent.
                    if (target->life <= 0)
                        state = 1;
                    // Life 9 goes to 5, then 1. From 4, 3 or 2 it is set straight to 1, since
                    // taking 4 would reach zero or less.
                    if (target->life >= 5)
                        target->life = static_cast<int16_t>(target->life - 4);
                    else if (target->life >= 1)
                        target->life = 1;
                }
                FadeInBy(*this, 20);
                // Tested after the drain, so the frame that brings life to 1 also starts the fade
                // below.
                if ((target != nullptr && target->life <= 1) || ShatterIfOwnerHurt(0, 0, 0) || e >= 299 ||
                    OwnerStartsSpellCard(*this))
                    state = 1;
                if (e % 15 == 0) {
                    const auto radius = DiceF(175) + 100.0f;
                    const auto height = DiceF(150) + 50.0f;
                    // A child rather than a plain spawn, because the mote follows the seal's state
                    // through parent. P(0) takes the radius and P(1) the height.
                    SpawnChild(*this, action, x, y, direction, 1, radius, height, AsParam(kMote));
                }
            }
            if (state == 1 && !GiveWay(*this))
                return;
            break;
        default:
            break;
    }
    shared_objects::Move(*this);
    shared_objects::StepEndOnWrap(*this);
}

void OmbrelObject::StartBlastSeal() {
    shared_objects::EnterChosenSequence(*this);
    switch (sequenceIndex) {
        case kSealShot:
        case kBlast:
            hitCounter = 1;
            break;
        case kTrailSpark:
        case kFallingSpark:
            StartSparkOfSeal(*this);
            break;
        case kMote:
            objectValues[0] = DiceF(360);
            objectValues[1] = DiceF(20) * 0.1f + 1.0f;
            // An inward offset that decays in the update, so the mote starts close in and swings
            // outward first.
            objectValues[2] = 200.0f;
            objectValues[3] = DiceF(360);
            if (RandomInt(100) < 50)
                objectValues[1] = -objectValues[1];
            SetAlpha(*this, 0);
            break;
        case kSeal:
            SetAlpha(*this, 0);
            break;
        case kSpark:
        case kDebris:
            objectValues[0] = DiceF(100) * 0.1f - 5.0f;
            // Sets the starting velocity once; the update then changes vx and vy directly instead
            // of calling Fly again.
            Fly();
            SetScale(*this, DiceF(sequenceIndex == kSpark ? 10 : 15) * 0.1f + (sequenceIndex == kSpark ? 0.5f : 1.0f));
            break;
        case kFastSpark:
            Fly();
            SetScale(*this, DiceF(10) * 0.1f + 0.5f);
            break;
        default:
            break;
    }
}

void OmbrelObject::UpdateBlastSeal() {
    if (ClashLost(*this))
        return;
    int16_t& state = objectCounters[0];
    const auto e = static_cast<float>(sequenceElapsed);
    switch (sequenceIndex) {
        case kSealShot:
            if (FlyShot(*this)) {
                // The motes start 45 degrees apart and turn at one rate, so they keep their
                // spacing. P(1) is the frame at which a mote bursts: 40, 80 and so on to 320, so
                // the last is gone before the blast at 360.
                for (int i = 0; i < 8; ++i)
                    SpawnChild(*this, action, x, y, direction, 1, 45.0f * static_cast<float>(i),
                               40.0f * static_cast<float>(i + 1), AsParam(kMote));
                return;
            }
            if (Ended(*this))
                return;
            break;
        case kTrailSpark:
        case kFallingSpark:
            if (!UpdateSparkOfSeal(*this))
                return;
            break;
        case kMote: {
            // Here P(0) is the angle, and 3 degrees a frame makes a turn in 120 frames.
            P(0) += 3.0f;
            SetScale(*this, 1.0f + 0.25f * SinDeg(8.0f * e + objectValues[3]));
            if (parent == nullptr) {
                if (!shared_objects::FadeOut(*this, 5))
                    return;
                break;
            }
            objectValues[2] *= 0.95f;
            // The outer radius shrinks from 400 to 0 over 360 frames, less the decaying offset. It
            // begins near 210, is about 330 at frame 40 and about 44 at frame 320; the clamp keeps
            // the first term from going negative later.
            const float r = std::max(0.0f, 400.0f * (1.0f - e / 360.0f)) - objectValues[2];
            objectValues[1] = r;
            x = MiddleX(*this) + 0.75f * static_cast<float>(direction) * r * CosDeg(-P(0));
            y = MiddleY(*this) + 0.2f * r * SinDeg(-P(0));
            layer = LayerAt(P(0));
            // A mote bursts on its own frame or as soon as the seal gives way, whichever is first.
            if (e >= P(1) || parent->objectCounters[0] == 1) {
                for (int i = 0; i < 6; ++i) {
                    const auto angle = DiceF(360);
                    const auto speed = DiceF(50) * 0.1f + 5.0f;
                    Spawn(*this, action, x, y, direction, 1, angle, speed, AsParam(kSpark));
                }
                for (int i = 0; i < 8; ++i) {
                    const auto angle = DiceF(360);
                    const auto speed = DiceF(125) * 0.1f + 5.0f;
                    Spawn(*this, action, x, y, direction, 1, angle, speed, AsParam(kFastSpark));
                }
                End(*this);
                return;
            }
            FadeInBy(*this, 10);
            break;
        }
        case kSeal:
            Pulse(*this);
            if (state == 0) {
                FadeInBy(*this, 20);
                // Comes before the give-way test, so on frame 360 the blast goes off even if the
                // owner is hurt on that frame.
                if (sequenceElapsed >= 360) {
                    SealBlast(*this);
                    return;
                }
                // Unlike the drain seal, this one holds at life 1 and ignores a new spell card.
                if ((target != nullptr && target->life <= 0) || ShatterIfOwnerHurt(0, 0, 0))
                    state = 1;
            }
            if (state == 1 && !GiveWay(*this))
                return;
            break;
        case kSpark:
            rotationZ += objectValues[0];
            objectValues[0] *= 0.95f;
            vx *= 0.97f;
            vy -= 0.15f;
            if (!FadeFrom(10, 15))
                return;
            break;
        case kFastSpark:
            // The speed in P(1) decays and Fly is called again with it, so this spark slows along
            // its line without falling.
            P(1) *= 0.95f;
            Fly();
            if (sequenceElapsed >= 15) {
                MultiplyScale(*this, 0.98f);
                if (!FadeFrom(10, 0))
                    return;
            }
            break;
        case kBlast:
            // Clearing the count ends the hit while the picture stays on to shrink and fade.
            if (sequenceElapsed >= 2)
                hitCounter = 0;
            AddScale(*this, -0.005f);
            if (!FadeFrom(2, 20))
                return;
            break;
        case kSealRing:
            AddScale(*this, 0.2f);
            if (!FadeFrom(15, 0))
                return;
            break;
        case kDebris:
            rotationZ += objectValues[0];
            objectValues[0] *= 0.95f;
            // objectValues[1] is the vertical acceleration; from frame 60 it drops by 0.01 a
            // frame, so the debris is pulled down harder while it fades.
            vy += objectValues[1];
            if (sequenceElapsed >= 60) {
                objectValues[1] -= 0.01f;
                if (!FadeFrom(2, 0))
                    return;
            }
            break;
        default:
            break;
    }
    shared_objects::Move(*this);
    shared_objects::StepEndOnWrap(*this);
}
