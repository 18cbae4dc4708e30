// The chaining striker 827 of Nimbel's skill 570: 0 (3 at level 4 of card 111, the same striker in
// another look) flies at 30 a frame at the newest placed striker, takes its place (the placed
// striker leaves), re-arms and turns to the next one down the table, and from the last one to the
// opponent; 1 and 4 its trail particles, 2 the bursts at its start and at each placed striker
// (F0 their growth). W0: stopped by a guard beyond its allowance or a clash, it shrinks and fades.
//
// While placed strikers remain it has no area limit; a striker that has left the area and no
// longer closes on the newest placed striker (the one it flew at has gone, or a new one was placed
// elsewhere) has missed and ends, so none flies on for ever. F1 keeps its last squared distance to
// that striker (0: none yet).
#include "engine/util/math.h"
#include "fighter/shared_object_conventions.h"
#include "fighters/nimbel/nimbel_ids.h"
#include "fighters/nimbel/nimbel_object.h"

using shared_objects::Alpha;
using shared_objects::SetScale;

namespace {

constexpr int16_t kFlightLook = 0;
constexpr int16_t kChainTrail = 1;
constexpr int16_t kChainBurst = 2;
constexpr int16_t kFlightLookStrong = 3;
constexpr int16_t kTrailStrong = 4;
constexpr float kReach = 35.0f;

bool Flying(const NimbelObject& o) {
    return o.sequenceIndex == kFlightLook || o.sequenceIndex == kFlightLookStrong;
}

// Alpha, green and blue fall by n (each wrapping as a byte); alpha n or less ends it (false).
bool FadeChainPiece(NimbelObject& o, int32_t n) {
    if (Alpha(o) <= n) {
        o.Die();
        return false;
    }
    const auto lower = [&](int shift) {
        const uint32_t value = static_cast<uint8_t>(static_cast<int32_t>((o.colour >> shift) & 0xFFu) - n);
        o.colour = (o.colour & ~(0xFFu << shift)) | value << shift;
    };
    lower(24);
    lower(8);
    lower(0);
    return true;
}

bool OutOfArea(const NimbelObject& o) {
    return o.x < -100.0f || o.x > 1380.0f || o.y > 1060.0f || o.y < -260.0f;
}

// At the newest placed striker: it takes its place, releases it and turns to the next target.
void PassPlacedStriker(NimbelObject& o, Nimbel& f, int16_t newest) {
    o.x = f.placedX[newest];
    o.y = f.placedY[newest];
    f.placedTrigger[newest] = 1;
    const float d = static_cast<float>(o.direction);
    // At the last placed striker it turns to the opponent's point 100 up, the 100 added last.
    if (newest == 0)
        o.P(0) = o.target != nullptr ? -Atan2Deg(o.target->y - o.y + 100.0f, (o.target->x - o.x) * d) : 0.0f;
    else
        o.P(0) = -Atan2Deg(f.placedY[newest - 1] - o.y, (f.placedX[newest - 1] - o.x) * d);
    f.LeavePlacedEntry();
    o.hitResult = 0;
    o.hitCounter = 1;
    o.objectValues[1] = 0.0f;
    o.Make(kChainingStriker, o.x, o.y, o.direction, NimbelObject::kFront, 0.0f, 0.0f, static_cast<float>(kChainBurst));
    o.OwnerSound(13);
}

// True when it has missed the table's newest striker out of the area (and ended).
bool Missed(NimbelObject& o, const Nimbel& f, int16_t newest) {
    const float distance = SquareF(o.x - f.placedX[newest]) + SquareF(o.y - f.placedY[newest]);
    const float last = o.objectValues[1];
    o.objectValues[1] = distance;
    if (!OutOfArea(o) || last <= 0.0f || distance < last)
        return false;
    o.Die();
    return true;
}

}  // namespace

void NimbelObject::StartChainingObject() {
    skillIndex = kCard22Third;
    shared_objects::EnterChosenSequence(*this);
    if (Flying(*this))
        hitCounter = 1;
    if (sequenceIndex == kChainBurst || sequenceIndex == kTrailStrong)
        objectValues[0] = 0.4f;
}

void NimbelObject::UpdateChainingStriker() {
    if (sequenceIndex == kChainTrail || sequenceIndex == kTrailStrong) {
        SetScale(*this, scaleX * 0.98f);
        if (FadeChainPiece(*this, 5))
            Animate();
        return;
    }
    if (sequenceIndex == kChainBurst) {
        scaleX += objectValues[0];
        scaleY = scaleX;
        objectValues[0] -= 0.2f;
        if (objectValues[0] < 0.05f)
            objectValues[0] = 0.05f;
        if (FadeChainPiece(*this, 10))
            Animate();
        return;
    }
    if (!Flying(*this)) {
        Animate();
        return;
    }
    // 1.
    CheckGuardedCount(static_cast<int16_t>(2 * CardLevel(kCard22Third) + 1));
    // 2.
    if (objectCounters[0] == 0) {
        Make(kChainingStriker, x, y, direction, kFront, 0.0f, 0.0f, static_cast<float>(kChainTrail));
        if (hitResult == kHitGrazed || hitResult == kHitClashLost || hitResult == kHitClashHeld) {
            objectCounters[0] = 1;
            hitCounter = 0;
            return;
        }
        if (ShatterIfOwnerHurt(0, 3, 5)) {
            Die();
            return;
        }
        if (fighter != nullptr) {
            const int16_t newest = fighter->NewestPlacedEntry();
            if (newest >= 0 && SquareF(x - fighter->placedX[newest]) + SquareF(y - fighter->placedY[newest]) <=
                                   kReach * kReach)
                PassPlacedStriker(*this, *fighter, newest);
        }
        SpeedsFrom(P(0), P(1));
    }
    // 3.
    if (objectCounters[0] == 1) {
        vx = 0.0f;
        vy = 0.0f;
        SetScale(*this, scaleX * 0.95f);
        if (!FadeBelow(15))
            return;
    }
    // 4.
    DirectionalMove();
    // 5.
    const int16_t newest = fighter != nullptr ? fighter->NewestPlacedEntry() : int16_t{-1};
    if (newest < 0) {
        if (OutOfArea(*this)) {
            Die();
            return;
        }
    } else if (Missed(*this, *fighter, newest)) {
        return;
    }
    // 6.
    Animate();
}
