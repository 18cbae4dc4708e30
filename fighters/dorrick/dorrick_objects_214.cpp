// The objects of the 214 skills. 825: the markers of 560 / 561 that ride with Dorrick while he
// charges; on release each armed one launches a wave, and from level 1 of card 103 the first wave
// that connects makes the others stop, spin and dart at the opponent. 826: the disc of 565..568
// that passes through up to five hits and bounces off the stage's zero line. 827: the blades of
// 570 / 571 that wait above Dorrick (held with the button) and dive one after another into the
// floor. 825 F0, F1 a marker's offset from Dorrick, W0 its state (0 growing, 2 fading; a wave's 1
// once connected), F2, F1 a dart's angle and speed; 827 W0 held, W1 dive armed, F2 the frames
// toward the dive, F0 the turn phase, F1 the turn amplitude.
#include <algorithm>
#include <cstdint>

#include "engine/util/math.h"
#include "fighter/shared_object_conventions.h"
#include "fighters/dorrick/dorrick_ids.h"
#include "fighters/dorrick/dorrick_object.h"

using shared_objects::AddScale;
using shared_objects::DiceF;
using shared_objects::SetAlpha;
using shared_objects::SetScale;

namespace {

// The values are the sequence indices the objects are created with or switched to, so their order
// matters: an armed marker becomes a wave through NextSequence, which relies on kWave directly
// following kArmedMarker.
enum MarkerSequence : int16_t {
    kPlainMarker = 0,
    kLaunchFlash = 1,
    kArmedMarker = 2,
    kWave = 3,
    kTrail = 4,
    kDart = 5
};
enum DiscSequence : int16_t { kFlyingDisc = 0, kOverlay = 1, kAfterimage = 2 };
// A diving blade reaches kStuckBlade through NextSequence, so those two must stay adjacent. The
// two waiting values differ in the button that Waiting reads for a held blade.
enum BladeSequence : int16_t {
    kWaitingB = 0,
    kWaitingC = 1,
    kDiving = 2,
    kStuckBlade = 3,
    kBladeOverlay = 4,
    kKnockedAway = 5,
    kDiveFlash = 6,
    kBladeFlash = 7,
    kDiveImage = 8,
};

constexpr int32_t kSoundDive = 20;

// ---- 825 ----

bool Charging(const Dorrick* d) {
    // A missing owner counts as not charging, so a marker whose fighter is gone fades instead of
    // waiting for a release.
    return d != nullptr && (d->action == 560 || d->action == 561);
}

// Keeps its place beside Dorrick and opens up.
void Ride(DorrickObject& o) {
    if (o.fighter == nullptr)
        return;
    // The offset was taken once at the start, so the marker keeps its distance however Dorrick
    // moves. scaleY starts at 0 and needs about ten frames to reach 1.
    o.x = o.fighter->x + o.objectValues[0];
    o.y = o.fighter->y + o.objectValues[1];
    o.scaleY = std::min(o.scaleY + 0.1f, 1.0f);
}

// State 2 is final: once set, the marker stops riding and fades where it stands. Release also
// leads here, because the wave comes from the armed marker lying on the same spot, not from this
// one.
bool PlainMarker(DorrickObject& o) {
    int16_t& state = o.objectCounters[0];
    const Dorrick* d = o.fighter;
    if (o.ShatterIfOwnerHurt(0, 0, 0) || !Charging(d) || d->actionCounters[0] == 2)
        state = 2;
    if (state == 0)
        Ride(o);
    return state != 2 || o.FadeOutBy(10);
}

bool ArmedMarker(DorrickObject& o) {
    if (o.ShatterIfOwnerHurt(0, 1, 2)) {
        o.Die();
        return false;
    }
    const Dorrick* d = o.fighter;
    // Release is tested before the fade, so on that frame the marker turns into a wave and skips
    // the riding below. P(0) and P(1) carry over as the wave's angle and speed.
    if (Charging(d) && d->actionCounters[0] == 2) {
        // A quick release can catch the marker half open, with scaleY still at 0.4 for instance,
        // so the wave is set to full size and opacity here.
        SetScale(o, 1.0f);
        o.Make(kFanMarker, o.x, o.y, o.direction, 1, {o.P(0), 0.0f, kLaunchFlash});
        o.NextSequence();
        SetAlpha(o, 255);
        return true;
    }
    int16_t& state = o.objectCounters[0];
    if (!Charging(d))
        state = 2;
    if (state == 0)
        Ride(o);
    return state != 2 || o.FadeOutBy(20);
}

bool Wave(DorrickObject& o) {
    o.CheckGuardedCount(0);
    if (o.ShatterIfOwnerHurt(0, 1, 2)) {
        o.Die();
        return false;
    }
    // A wave with no hits left flattens, widens and fades while losing 5% of its speed each frame;
    // one that can still hit leaves a trail just ahead of itself instead.
    if (o.hitCounter <= 0) {
        o.scaleY *= 0.9f;
        o.scaleX += 0.1f;
        if (!o.FadeOutBy(15))
            return false;
        o.P(1) *= 0.95f;
    } else {
        o.Make(kFanMarker, o.x + static_cast<float>(o.direction) * o.vx, o.y + o.vy, o.direction, -1,
               {o.P(0), 0.0f, kTrail});
    }
    // The steeper the angle, the slower the wave: at 0 degrees the factor is 1, at 60 it is 0.75
    // and at 90 it is 0.5. With P(1) at 40, a wave going straight up moves at 20.
    o.SetVelocityByAngle(o.P(0), (0.5f + 0.5f * CosDeg(o.P(0))) * o.P(1));
    int16_t& state = o.objectCounters[0];
    Dorrick* d = o.fighter;
    // State 1 marks a wave that has already reported its hit. It is set before the signal is read
    // below, so the wave that raised the signal does not turn into a dart itself. At card level 0
    // no wave raises it here.
    if (state == 0 && d != nullptr) {
        const int32_t r = o.hitResult;
        if ((r == kHitLanded || r == kHitThroughArmour || r == kHitGuarded) && o.CardLevel() >= 1) {
            d->objectHitSignal = 2;
            state = 1;
        }
        // Another wave connected: this one stops to dart at the opponent.
        if (state == 0 && d->objectHitSignal != 0) {
            // Speed and hits are cleared so that the dart spins in place without a hit to give;
            // UpdateFanMarker hands the hit back once it has aimed.
            o.SetSequence(kDart);
            o.hitCounter = 0;
            o.hitResult = kHitNone;
            o.vx = 0.0f;
            o.vy = 0.0f;
        }
    }
    shared_objects::Move(o);
    return true;
}

bool Dart(DorrickObject& o) {
    // Frame 0 is the spin. From frame 1 on, the dart flies along its fixed aim and gains 2 per
    // frame: 20, 22, 24. It does not steer after the opponent again.
    if (o.frameIndex == 0) {
        o.rotationZ += 35.0f;
    } else {
        o.SetVelocityByAngle(o.objectValues[2], o.objectValues[1]);
        o.objectValues[1] += 2.0f;
        o.Make(kFanMarker, o.x, o.y, o.direction, -1, {o.objectValues[2], 0.0f, kTrail});
    }
    shared_objects::Move(o);
    return true;
}

bool FanMarkerStep(DorrickObject& o) {
    switch (o.sequenceIndex) {
        case kPlainMarker:
            return PlainMarker(o);
        case kLaunchFlash:
            AddScale(o, 0.15f);
            return o.FadeOutBy(10);
        case kArmedMarker:
            return ArmedMarker(o);
        case kWave:
            return Wave(o);
        case kTrail:
            o.scaleX += 0.2f;
            o.scaleY *= 0.92f;
            if (!o.FadeOutBy(10))
                return false;
            o.LowerChannel(DorrickObject::kRed, 10);
            return true;
        case kDart:
            return Dart(o);
        default:
            return true;
    }
}

void UpdateFanMarker(DorrickObject& o) {
    if (o.Overrun() || !FanMarkerStep(o))
        return;
    // The limits are tested after the step has moved the object and before its animation advances,
    // so an object that has gone too far is removed without being aimed.
    if (o.x > 1380.0f || o.x < -100.0f || o.y > 1460.0f || o.y < -500.0f) {
        o.Die();
        return;
    }
    if (!o.StepDieAtEnd())
        return;
    // The dart aims at the point 100 above the opponent once its spin is over.
    if (o.sequenceIndex == kDart && o.frameIndex == 1 && o.frameTimer == 0) {
        // Without an opponent the dart flies straight ahead at angle 0. Otherwise the x distance
        // is mirrored by the facing, and the result is negated because negative angles point up: a
        // point 300 ahead and 300 above gives -45.
        float aim = 0.0f;
        if (const Character* opponent = o.target)
            aim = -Atan2Deg(opponent->y + 100.0f - o.y, static_cast<float>(o.direction) * (opponent->x - o.x));
        o.objectValues[2] = aim;
        o.rotationZ = aim;
        o.objectValues[1] = 20.0f;
        // The hit taken away when the wave stopped is given back, and the old result is cleared so
        // that the dart starts its flight with none.
        o.hitCounter = 1;
        o.hitResult = kHitNone;
    }
}

// ---- 826 ----

bool DiscStep(DorrickObject& o) {
    switch (o.sequenceIndex) {
        // The bounce also requires a falling vy, so a disc still below zero on the frame after its
        // bounce keeps rising instead of being turned down again.
        case kFlyingDisc:
            o.rotationZ += 60.0f;
            if (o.ShatterIfOwnerHurt(0, 1, 5)) {
                o.Die();
                return false;
            }
            if (o.sequenceElapsed % 5 == 0)
                o.Make(kDisc, o.x, o.y, o.direction, -1, {o.rotationZ, 0.0f, kAfterimage});
            // It bounces off the stage's zero line.
            if (o.y <= 0.0f && o.vy < 0.0f)
                o.vy = -o.vy;
            o.CheckGuardedCount(0);
            if (o.hitCounter <= 0) {
                o.Die();
                return false;
            }
            // It flies on through what it hit while hits remain; a lost clash spends them.
            if (o.hitResult != kHitNone) {
                // The check for remaining hits has already run in this frame, so a disc that lost
                // a clash still makes this move and is removed by that check in the next one.
                if (o.hitResult == kHitClashLost)
                    o.hitCounter = 0;
                o.hitResult = kHitNone;
            }
            shared_objects::Move(o);
            return true;
        case kOverlay: {
            const DorrickObject* parent = o.parent;
            // The overlay has no motion of its own: it copies the disc's place and turn, and goes
            // when the disc is gone.
            if (parent == nullptr) {
                o.Die();
                return false;
            }
            o.x = parent->x;
            o.y = parent->y;
            o.rotationZ = parent->rotationZ;
            return true;
        }
        case kAfterimage:
            o.rotationZ += 60.0f;
            AddScale(o, 0.05f);
            // The image darkens first and fades afterwards. A red of 30 drops to 5 in this frame,
            // and the next frame starts on the alpha; green is lowered alongside without a test of
            // its own.
            if (o.Channel(DorrickObject::kRed) >= 25) {
                o.LowerChannel(DorrickObject::kRed, 25);
                o.LowerChannel(DorrickObject::kGreen, 25);
                return true;
            }
            return o.FadeOutBy(25);
        default:
            return true;
    }
}

void UpdateDisc(DorrickObject& o) {
    // The order counts: each check ends the update when it fails, so nothing further runs on a
    // disc that its step has removed.
    if (o.Overrun() || !DiscStep(o) || o.LeftStage() || !o.StepDieAtEnd())
        return;
    // The overlay lasts for one pass of its animation: it is removed when the step brings it back
    // to the beginning of its sequence.
    if (o.sequenceIndex == kOverlay && shared_objects::SequenceJustBegun(o))
        o.Die();
}

// ---- 827 ----

bool InBlades(const Dorrick& d) {
    // An unheld blade that is not yet armed drops as soon as Dorrick's action leaves this range.
    return d.action >= 570 && d.action <= 574;
}

void MaskFollows(DorrickObject& o) {
    // The floor height is read again each frame, so the mask stays on the floor under the blade
    // while the blade moves sideways.
    o.objectValues[4] = o.GetFloorHeight();
    if (o.maskSprite) {
        o.maskSprite->x = o.x;
        o.maskSprite->y = o.objectValues[4];
    }
}

// A waiting blade rises to rest and turns to its angle; released with the move (or, held, when
// its button is let go or after 300 frames) it dives p3 frames later. False when the frame ends.
bool Waiting(DorrickObject& o) {
    // The rise starts at 5 and loses 0.1 per frame, so the blade comes to rest after 50 frames,
    // about 122 units higher.
    o.vy = std::max(o.vy - 0.1f, 0.0f);
    if (o.ShatterIfOwnerHurt(0, 0, 5)) {
        o.Die();
        return false;
    }
    int16_t& held = o.objectCounters[0];
    int16_t& armed = o.objectCounters[1];
    const Dorrick* d = o.fighter;
    // An unheld blade depends on the move: it is armed in Dorrick's sequence 2, or becomes held in
    // sequence 4 if the flag is set. Once armed, it dives even if the move ends.
    if (held == 0) {
        const bool inMove = d != nullptr && InBlades(*d);
        if (!inMove && armed == 0) {
            o.SetSequence(kKnockedAway);
            return false;
        }
        if (inMove && d->sequenceIndex == 2)
            armed = 1;
        if (inMove && d->sequenceIndex == 4 && d->actionFlags[0] != 0)
            held = 1;
    } else {
        // A held blade no longer looks at Dorrick's action, so he can go on to other moves. The
        // 300 frames count from the start of the blade's waiting, not from the moment it became
        // held.
        const int button = o.sequenceIndex == kWaitingB ? kButtonB : kButtonC;
        if (d == nullptr || d->buttons[button] == 0 || o.sequenceElapsed >= 300)
            armed = 1;
    }
    // The arming frame counts too: with p3 at 12 the blade dives on the twelfth frame, and with 0
    // or 1 at once. Different p3 values are what make the blades dive one after another.
    if (armed == 1) {
        o.objectValues[2] += 1.0f;
        if (o.objectValues[2] >= o.P(3)) {
            o.MaskAt(o.x, o.GetFloorHeight(), 10.0f, 10.0f);
            o.SetSequence(kDiving);
            o.OwnerSound(kSoundDive);
            o.Make(kBlade, o.x, o.y, o.direction, 1, {o.P(0), 0.3f, kDiveFlash});
            return false;
        }
    }
    // The phase reaches 90 in 30 frames while its cosine falls from 1 to 0, so the spin slows down
    // and ends exactly on P(0). With an amplitude of 400, the blade is still 200 degrees away at
    // phase 60.
    o.objectValues[0] = std::min(o.objectValues[0] + 3.0f, 90.0f);
    o.rotationZ = o.P(0) + CosDeg(o.objectValues[0]) * o.objectValues[1];
    return true;
}

bool Diving(DorrickObject& o) {
    MaskFollows(o);
    o.SetVelocityByAngle(o.P(0), o.P(1));
    o.CheckGuardedCount(0);
    // The floor is tested before the owner's hurt check, so a blade that has arrived sticks and
    // fades even if Dorrick is hit in that frame.
    if (o.y <= o.GetFloorHeight()) {
        o.vx = 0.0f;
        o.vy = 0.0f;
        o.NextSequence();
        return false;
    }
    if (o.ShatterIfOwnerHurt(0, 0, 5)) {
        o.Die();
        return false;
    }
    o.Make(kBlade, o.x, o.y, o.direction, -1, {o.P(0), 0.0f, kDiveImage});
    // The dive gains 1 per frame, and the velocity has to be set again below for the new speed to
    // count in this frame's move.
    o.P(1) += 1.0f;
    o.rotationZ = o.P(0);
    o.SetVelocityByAngle(o.P(0), o.P(1));
    o.CheckGuardedCount(0);
    const int32_t r = o.hitResult;
    // A blade that was guarded or clashed is thrown back and up; a roll of 25 gives a vx of -8.5.
    // A plain landed hit is not in this list, so the blade dives on.
    if (r == kHitGuarded || r == kHitClashLost || r == kHitClashHeld) {
        o.vx = -0.1f * DiceF(50) - 6.0f;
        o.vy = DiceF(9) + 3.0f;
        o.SetSequence(kKnockedAway);
        return false;
    }
    return true;
}

bool BladeOverlay(DorrickObject& o) {
    const DorrickObject* parent = o.parent;
    if (parent == nullptr) {
        o.Die();
        return false;
    }
    // Where the blade will be after its move.
    o.x = parent->x + static_cast<float>(parent->direction) * parent->vx;
    o.y = parent->y + parent->vy;
    o.rotationZ = parent->rotationZ;
    // Index 2 and above covers every state after the waiting ones, so the overlay goes when its
    // blade dives or is knocked away.
    if (parent->sequenceIndex >= 2) {
        o.Die();
        return false;
    }
    return o.FadeOutBy(5);
}

bool BladeStep(DorrickObject& o) {
    switch (o.sequenceIndex) {
        case kWaitingB:
        case kWaitingC:
            return Waiting(o);
        case kDiving:
            return Diving(o);
        case kStuckBlade:
            MaskFollows(o);
            return o.FadeOutBy(5);
        case kBladeOverlay:
            return BladeOverlay(o);
        case kKnockedAway:
            o.rotationZ -= 30.0f;
            o.vy -= 0.5f;
            // The bounce keeps three quarters of the speed: falling at 4 becomes rising at 3.
            // Testing for a fall first keeps a rising blade from being turned back down.
            if (o.vy < 0.0f && o.y <= o.GetFloorHeight())
                o.vy *= -0.75f;
            return o.FadeOutBy(6);
        case kDiveFlash:
            o.scaleX += o.P(1);
            o.scaleY *= 0.92f;
            o.P(1) *= 0.9f;
            return o.FadeOutBy(6);
        case kBladeFlash:
            AddScale(o, o.P(1));
            // The growth per frame shrinks by a tenth, 0.2 then 0.18, but stays at 0.01 or more,
            // so the flash keeps widening until it has faded.
            o.P(1) = std::max(o.P(1) * 0.9f, 0.01f);
            return o.FadeOutBy(10);
        case kDiveImage:
            o.scaleX += 0.01f;
            o.scaleY *= 0.99f;
            return o.FadeOutBy(12);
        default:
            return true;
    }
}

void UpdateBlade(DorrickObject& o) {
    if (o.Overrun() || !BladeStep(o) || o.LeftStage())
        return;
    // Blades move here, not inside their steps as waves and discs do. A step that returns false
    // therefore also skips the move, for example on the frame a waiting blade turns to its dive.
    shared_objects::Move(o);
    o.StepDieAtEnd();
}

}  // namespace

// The last value in each Make list picks the sequence, so EnterChosenSequence has to run before
// sequenceIndex is tested. Actions other than the first two are treated as blades.
void DorrickObject::Start214Object() {
    switch (action) {
        case kFanMarker:
            rotationZ = P(0);
            skillIndex = 3;
            shared_objects::EnterChosenSequence(*this);
            if (sequenceIndex == kPlainMarker || sequenceIndex == kArmedMarker) {
                scaleY = 0.0f;
                if (fighter != nullptr) {
                    objectValues[0] = x - fighter->x;
                    objectValues[1] = y - fighter->y;
                }
                // A plain marker brings its armed twin at the same place, with 40 as the later
                // wave's speed. The armed one creates nothing here, which ends the chain; its
                // single hit is carried into the wave.
                if (sequenceIndex == kPlainMarker)
                    Make(kFanMarker, x, y, direction, 1, {P(0), 40.0f, kArmedMarker});
                else
                    hitCounter = 1;
            }
            return;
        case kDisc:
            skillIndex = 8;
            shared_objects::EnterChosenSequence(*this);
            if (sequenceIndex == kFlyingDisc) {
                SetVelocityByAngle(P(0), P(1));
                // Levels 0 and 1 give three hits, 2 and 3 give four, and 4 gives five.
                const int32_t level = CardLevel();
                hitCounter = static_cast<int8_t>(level == 4 ? 5 : level >= 2 ? 4 : 3);
                Make(kDisc, x, y, direction, 1, {rotationZ, 0.0f, kOverlay}, true);
            } else if (sequenceIndex == kAfterimage) {
                rotationZ = P(0);
            }
            return;
        default:
            rotationZ = P(0);
            skillIndex = 13;
            shared_objects::EnterChosenSequence(*this);
            switch (sequenceIndex) {
                case kWaitingB:
                case kWaitingC:
                    vy = 5.0f;
                    hitCounter = 1;
                    // The spin covers at least one full turn, and the random part lets blades that
                    // start together turn by different amounts.
                    objectValues[1] = 360.0f + DiceF(180);
                    Make(kBlade, x, y, direction, 1, {rotationZ, 0.0f, kBladeOverlay}, true);
                    MaskAt(x, GetFloorHeight(), 3.0f, 2.0f);
                    break;
                case kDiveFlash:
                    // The dive flash brings a second, evenly growing flash with it, so Waiting
                    // needs to create just one object.
                    Make(kBlade, x, y, direction, 1, {P(0), 0.2f, kBladeFlash});
                    break;
                case kDiveImage:
                    MaskAt(x, GetFloorHeight(), 3.0f, 2.0f);
                    break;
                default:
                    break;
            }
            return;
    }
}

// The split has to match the one in Start214Object: an action added there but not here would be
// updated as a blade.
void DorrickObject::Update214Object() {
    switch (action) {
        case kFanMarker:
            UpdateFanMarker(*this);
            return;
        case kDisc:
            UpdateDisc(*this);
            return;
        default:
            UpdateBlade(*this);
            return;
    }
}
