// The orbiting strikers of Nimbel's 22 skills and the beams they fire:
// - 830, orbiting striker (568): 0 circling him on a flat ellipse in its slot P2 (1..3; F0 the
//   radius, F1 its growth), in front of him on the lower half; 1 falling away once he is knocked
//   out. The launch moves 565 and 567 turn the one whose slot is the orbit count into a 831, the
//   full-stock moves 566 and 569 turn every one into a 834 (through the release signal);
// - 831, launched beam striker: 0 homing to the point 50 ahead of and 115 above him, 1 firing for
//   at most L frames by the level of card 107, 2 after, 3 home, 4 knocked away; 5 the beam's root
//   at its front, 6 the beam on the root (W0 growing, firing, fading; W1 the re-arm delay);
// - 834, formation beam striker: the same, homing to its place in a turning formation in front of
//   him and firing while he stays in 566 or 569; a placed striker turned into one faces the
//   opponent (7) and fires from its place (8).
// F0, F1 and F2 of a homing striker: its squared distances to the point and the distance.
#include <algorithm>

#include "engine/util/math.h"
#include "engine/util/random.h"
#include "fighter/shared_object_conventions.h"
#include "fighters/nimbel/nimbel_ids.h"
#include "fighters/nimbel/nimbel_object.h"

using shared_objects::Dice;
using shared_objects::SetScale;

namespace {

// Orbiting striker 830.
constexpr int16_t kFallingAway = 1;

// Beam strikers 831 and 834.
constexpr int16_t kHoming = 0;
constexpr int16_t kFiring = 1;
constexpr int16_t kBeamHome = 3;
constexpr int16_t kBeamKnockedAway = 4;
constexpr int16_t kRoot = 5;
constexpr int16_t kBeam = 6;
constexpr int16_t kTurned = 7;
constexpr int16_t kFiringInPlace = 8;
constexpr int16_t kHomingFrames = 16;
constexpr int16_t kRootFrames = 40;
constexpr int32_t kBreakEffect = 201;

// What sets the two beam strikers apart: the moves they fire in, whether card 107 limits the
// firing, and the pieces a broken beam leaves.
struct BeamKind {
    int16_t moves[2];
    bool limited;
    int pieces;
    float pieceStep;
    uint32_t pieceSpread;
};
constexpr BeamKind kLaunchedBeam = {{565, 567}, true, 30, 40.0f, 20};
constexpr BeamKind kFormationBeam = {{566, 569}, false, 20, 60.0f, 30};

const BeamKind& KindOf(const NimbelObject& o) {
    return o.action == kLaunchedStriker ? kLaunchedBeam : kFormationBeam;
}

// Firing time of a launched striker by the level of card 107.
int32_t FiringLimit(const NimbelObject& o) {
    const int32_t level = o.CardLevel(kCard22Second);
    return level >= 4 ? 30 : level >= 3 ? 25 : level >= 2 ? 20 : 15;
}

bool OwnerIn(const NimbelObject& o, const int16_t (&moves)[2]) {
    return o.OwnerAction() == moves[0] || o.OwnerAction() == moves[1];
}

// Nimbel still fires the beams: in the move, before its sequence 3, and (for 831) within the
// limit.
bool FiringGoesOn(const NimbelObject& o) {
    const BeamKind& kind = KindOf(o);
    if (kind.limited && o.sequenceElapsed >= FiringLimit(o))
        return false;
    return OwnerIn(o, kind.moves) && o.OwnerSequence() < 3;
}

struct Point {
    float x;
    float y;
};

// Where the striker fires from; a launched striker firing keeps its own facing.
Point FiringPoint(const NimbelObject& o, int8_t facing) {
    const Nimbel* f = o.fighter;
    if (f == nullptr)
        return {o.x, o.y};
    const float d = static_cast<float>(facing);
    if (o.action == kLaunchedStriker)
        return {f->x + 50.0f * d, f->y + 115.0f};
    const float b = 3.0f * static_cast<float>(f->orbitPhase) + 120.0f * o.Param(2);
    return {f->x + 75.0f * d + 20.0f * CosDeg(b), f->y + 100.0f + 80.0f * SinDeg(b)};
}

int8_t OwnerFacing(const NimbelObject& o) {
    return o.fighter != nullptr ? o.fighter->direction : o.direction;
}

void ClearDistance(NimbelObject& o) {
    o.objectValues[0] = 0.0f;
    o.objectValues[1] = 0.0f;
    o.objectValues[2] = 0.0f;
}

// Sequence 0: a fifth of the way to its point a frame (50 at most); on it after 16 frames, and
// true.
bool Home(NimbelObject& o) {
    const Point t = FiringPoint(o, OwnerFacing(o));
    o.objectValues[0] = SquareF(t.x - o.x);
    o.objectValues[1] = SquareF(t.y - o.y);
    o.objectValues[2] = SqrtF(o.objectValues[0] + o.objectValues[1]);
    o.P(0) = -Atan2Deg(t.y - o.y, t.x - o.x);
    o.P(1) = std::min(0.2f * o.objectValues[2], 50.0f);
    o.SpeedsFrom(o.P(0), o.P(1));
    o.direction = o.vx < 0.0f ? int8_t{-1} : int8_t{1};
    if (o.sequenceElapsed >= kHomingFrames) {
        o.NextSequence();
        o.direction = OwnerFacing(o);
        const Point on = FiringPoint(o, o.direction);
        o.x = on.x;
        o.y = on.y;
        return true;
    }
    o.WorldMove();
    return false;
}

// The first frame of firing: the root at its front, and the sound.
void OpenFire(NimbelObject& o) {
    o.Make(o.action, o.AheadXOf(60.0f), o.y + 5.0f, o.direction, NimbelObject::kFront, 0.0f, 0.0f,
           static_cast<float>(kRoot), 0.0f, true);
    o.OwnerSound(9);
}

void UpdateRoot(NimbelObject& o) {
    int16_t& ended = o.objectCounters[0];
    if (ended == 0) {
        if (o.sequenceElapsed < kRootFrames) {
            if (o.parent != nullptr) {
                o.x = o.parent->x + 60.0f * static_cast<float>(o.direction);
                o.y = o.parent->y + 5.0f;
            }
            SetScale(o, 1.0f + 0.2f * static_cast<float>(o.sequenceElapsed & 2));
        } else {
            ended = 1;
        }
        if (o.OwnerHurt()) {
            o.Die();
            return;
        }
        if (!FiringGoesOn(o))
            ended = 1;
    }
    if (ended == 1) {
        SetScale(o, o.scaleX * 0.85f);
        if (o.scaleX < 0.02f) {
            o.Die();
            return;
        }
    }
    o.Animate();
}

// The beam breaks into pieces along its length (two draws each: the height, then the spread).
void BreakBeam(NimbelObject& o) {
    const BeamKind& kind = KindOf(o);
    const float d = static_cast<float>(o.direction);
    for (int i = 0; i < kind.pieces; ++i) {
        const float down = static_cast<float>(Dice(20));
        const float along = static_cast<float>(Dice(kind.pieceSpread));
        o.SpawnEffect(kBreakEffect, o.x + kind.pieceStep * static_cast<float>(i) * d + along, o.y + 10.0f - down,
                      o.direction, 1);
    }
    o.Die();
}

void SitOnParent(NimbelObject& o) {
    if (o.parent == nullptr)
        return;
    o.x = o.parent->x;
    o.y = o.parent->y;
}

void UpdateBeam(NimbelObject& o) {
    constexpr int16_t kGrowing = 0;
    constexpr int16_t kHitting = 1;
    constexpr int16_t kFading = 2;
    int16_t& phase = o.objectCounters[0];
    if (phase <= kHitting) {
        if (o.OwnerHurt()) {
            BreakBeam(o);
            return;
        }
        if (!FiringGoesOn(o))
            phase = kFading;
    }
    if (phase == kGrowing) {
        SitOnParent(o);
        o.scaleY += 0.1f;
        if (o.scaleY > 0.7f) {
            o.scaleY = 0.7f;
            phase = kHitting;
            o.hitCounter = 10;
            return;
        }
    }
    if (phase == kHitting) {
        SitOnParent(o);
        if (o.parent != nullptr && o.parent->objectCounters[0] == 1)
            phase = kFading;
        o.CheckGuardedCount(0);
        o.RearmEvery(3, 1);
    }
    if (phase == kFading) {
        o.hitCounter = 0;
        o.scaleY *= 0.85f;
        if (o.scaleY <= 0.01f) {
            o.Die();
            return;
        }
    }
    o.Animate();
}

// The steps 831 and 834 share after their own first checks.
void UpdateBeamStriker(NimbelObject& o) {
    switch (o.sequenceIndex) {
        case kHoming:
            if (Home(o))
                return;
            break;
        case kFiring: {
            if (shared_objects::SequenceJustBegun(o))
                OpenFire(o);
            const Point on = FiringPoint(o, o.action == kLaunchedStriker ? o.direction : OwnerFacing(o));
            o.x = on.x;
            o.y = on.y;
            if (!FiringGoesOn(o)) {
                ClearDistance(o);
                o.NextSequence();
                return;
            }
            break;
        }
        case kBeamHome:
            o.FlyHome();
            if (o.Dead())
                return;
            break;
        case kBeamKnockedAway:
            o.KnockedAwayFall(20);
            if (o.Dead())
                return;
            break;
        case kRoot:
            UpdateRoot(o);
            return;
        case kBeam:
            UpdateBeam(o);
            return;
        case kTurned:
            if (o.sequenceElapsed >= kHomingFrames) {
                o.NextSequence();
                return;
            }
            break;
        case kFiringInPlace:
            if (shared_objects::SequenceJustBegun(o))
                OpenFire(o);
            if (!FiringGoesOn(o)) {
                o.SetSequence(2);
                return;
            }
            break;
        default:
            break;
    }
    if (o.Animate() && o.Entered(kBeamHome))
        o.HeadHome();
}

// Nimbel hurt knocks a beam striker away (not its root or beam, which end by their own rules).
bool KnockedOff(NimbelObject& o, bool alsoTurned) {
    const int16_t s = o.sequenceIndex;
    if (!o.OwnerHurt() || !(s <= kBeamHome || (alsoTurned && s >= kTurned)))
        return false;
    o.SetSequence(kBeamKnockedAway);
    o.vx = 0.0f;
    o.vy = 0.0f;
    return true;
}

}  // namespace

void NimbelObject::StartOrbitingObject() {
    if (action == kOrbitingStriker) {
        hitCounter = 1;
        objectValues[1] = 20.0f;
        return;
    }
    skillIndex = kCard22Second;
    hitCounter = 1;
    if (action == kLaunchedStriker)
        hitResult = 0;
    shared_objects::EnterChosenSequence(*this);
    if (sequenceIndex == kRoot) {
        Make(action, x, y, direction, kFront, 0.0f, 0.0f, static_cast<float>(kBeam), 0.0f, true);
    } else if (sequenceIndex == kBeam) {
        hitCounter = 0;
        scaleX = 50.0f;
        scaleY = 0.1f;
    }
}

// ---- 830 ----

void NimbelObject::UpdateOrbitingStriker() {
    Nimbel* const f = fighter;
    if (sequenceIndex == kFallingAway) {
        vy -= 0.5f;
        WorldMove();
        rotationZ += 15.0f;
        if (FadeBelow(20))
            Animate();
        return;
    }
    if (f == nullptr) {
        Die();
        return;
    }
    // 1.
    objectValues[0] += objectValues[1];
    objectValues[1] = std::max(objectValues[1] - 1.5f, 0.0f);
    // 2.
    direction = f->direction;
    // 3.
    const float a = 4.0f * static_cast<float>(f->orbitPhase) + 120.0f * P(2);
    x = f->x + CosDeg(a) * objectValues[0];
    y = f->y + 100.0f + SinDeg(a) * objectValues[0] * 0.25f;
    // 4.
    layer = TruncToInt(a) % 360 > 180 ? kFront : kBehind;
    // 5.
    if (f->life <= 0) {
        NextSequence();
        vx = 0.0f;
        vy = 0.0f;
        return;
    }
    // 6.
    const bool launch = f->action == 565 || f->action == 567;
    const bool fullStock = f->action == 566 || f->action == 569;
    if (launch && f->releaseSignal == 1 && f->orbitCount == PInt(2)) {
        f->LeaveOrbiting();
        f->releaseSignal = 0;
        SetAction(kLaunchedStriker);
        SetSequence(kHoming);
        return;
    }
    if (fullStock && f->releaseSignal == 1) {
        f->LeaveOrbiting();
        SetAction(kFormationStriker);
        SetSequence(kHoming);
        return;
    }
    Animate();
}

// ---- 831 ----

void NimbelObject::UpdateLaunchedStriker() {
    if (KnockedOff(*this, false))
        return;
    UpdateBeamStriker(*this);
}

// ---- 834 ----

void NimbelObject::UpdateFormationStriker() {
    if (KnockedOff(*this, true))
        return;
    UpdateBeamStriker(*this);
}
