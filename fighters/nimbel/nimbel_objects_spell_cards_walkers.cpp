// The strikers of Nimbel's spell cards 210 and 211:
// - 860 (card 210), a striker of the scatter round Nimbel: 0 it backs off, 1 it lunges (slowing
//   by 2 a frame), 2 it fades, 3 knocked away, 4 the streak of its lunge, 5 the flash behind it;
// - 861 (card 211), a walking striker: 9 a small one falling and 10 walking along its own line (up
//   to 10 above or below the floor), 0 and 1 the large one; a walker hops (8) at an opponent
//   ahead on its level or below, or leaps (7) at one above it, and bursts on contact (6, the spent
//   striker, leaving a burst: 2 the core, 3 its ring, 4 its flare; 5 a column of bursts). A walker
//   struck down pops up and spins away without bursting.
//
// 861: F0 the walking speed, F2 the walker's line above the floor, W1 what it does near the
// opponent (1 hops, 2 leaps, anything else walks on).
#include <algorithm>

#include "engine/util/math.h"
#include "fighter/shared_object_conventions.h"
#include "fighters/nimbel/nimbel_object.h"

using shared_objects::Dice;
using shared_objects::DiceF;

namespace {

constexpr int16_t kScatterStriker = 860;
constexpr int16_t kWalker = 861;

// ---- 860 ----

constexpr int16_t kScatterLunge = 1;
constexpr int16_t kScatterFade = 2;
constexpr int16_t kScatterKnockedAway = 3;
constexpr int16_t kScatterStreak = 4;
constexpr int16_t kScatterFlash = 5;

void StartScatter(NimbelObject& o) {
    o.hitCounter = 1;
    shared_objects::EnterChosenSequence(o);
    if (o.sequenceIndex == 0) {
        o.vx = -2.0f;
        o.vy = 0.0f;
    } else if (o.sequenceIndex == kScatterStreak) {
        o.Make(kScatterStriker, o.AheadXOf(-140.0f), o.y, o.direction, NimbelObject::kFront, 0.0f, 0.0f, kScatterFlash);
    }
}

void UpdateScatter(NimbelObject& o) {
    if (o.OwnerHurt() && o.sequenceIndex <= kScatterLunge)
        o.SetSequence(kScatterKnockedAway);
    switch (o.sequenceIndex) {
        case 0:
            o.DirectionalMove();
            break;
        case kScatterLunge:
        case kScatterFade:
            o.vx = std::max(o.vx - 2.0f, -0.5f);
            if (o.sequenceIndex == kScatterLunge && o.vx <= 0.0f) {
                o.hitCounter = 0;
                o.SetSequence(kScatterFade);
            }
            o.DirectionalMove();
            if (o.sequenceIndex == kScatterFade)
                o.FadeBelow(10);
            break;
        case kScatterKnockedAway:
            o.KnockedAwayFall(20);
            break;
        case kScatterStreak:
            o.scaleX += 0.05f;
            o.scaleY *= 0.8f;
            if (o.scaleY <= 0.01f) {
                o.Die();
                return;
            }
            o.vx = 10.0f;
            o.x = o.AheadXOf(10.0f);
            break;
        case kScatterFlash:
            shared_objects::AddScale(o, 0.05f);
            o.FadeBelow(30);
            break;
        default:
            break;
    }
    if (o.Dead() || !o.Animate() || !o.Entered(kScatterLunge))
        return;
    o.vx = 25.0f;
    o.OwnerSound(12);
    o.Make(kScatterStriker, o.AheadXOf(130.0f), o.y + 4.0f, o.direction, o.layer, 0.0f, 0.0f, kScatterStreak);
}

// ---- 861 ----

constexpr int16_t kLargeFalling = 0;
constexpr int16_t kLargeWalking = 1;
constexpr int16_t kWalkerCore = 2;
constexpr int16_t kWalkerRing = 3;
constexpr int16_t kWalkerFlare = 4;
constexpr int16_t kWalkerColumn = 5;
constexpr int16_t kWalkerSpent = 6;
constexpr int16_t kLeap = 7;
constexpr int16_t kHop = 8;
constexpr int16_t kSmallFalling = 9;
constexpr int16_t kSmallWalking = 10;

void StartWalker(NimbelObject& o) {
    o.hitCounter = 1;
    shared_objects::EnterChosenSequence(o);
    switch (o.sequenceIndex) {
        case kLargeFalling:
        case kSmallFalling:
            o.shadow = 1;
            o.vx = o.P(0);
            o.vy = o.P(1);
            o.objectValues[0] = 6.0f + 0.1f * DiceF(120);
            o.objectCounters[1] = static_cast<int16_t>(Dice(10));
            if (o.sequenceIndex == kSmallFalling) {
                o.objectValues[2] = DiceF(20) - 10.0f;
                o.shadowHeight = o.objectValues[2] - 6.0f;
            }
            break;
        case kWalkerCore:
            o.Make(kWalker, o.x, o.y, o.direction, NimbelObject::kFront, 0.0f, 0.0f, kWalkerRing);
            o.Make(kWalker, o.x, o.y, o.direction, NimbelObject::kFront, 0.0f, 0.0f, kWalkerFlare);
            break;
        case kWalkerFlare:
            o.rotationZ = DiceF(360);
            break;
        default:
            break;
    }
}

// The walker bursts: shaken, greyed, its spent self up and back, a burst left where it was; on the
// walk it is first put on its line.
void WalkerBurst(NimbelObject& o, bool ontoLine) {
    o.ShakeCamera(10.0f);
    o.filterMode = 1;
    o.SetSequence(kWalkerSpent);
    o.shadow = 0;
    o.Make(kWalker, o.x, o.y, o.direction, NimbelObject::kFront, 0.0f, 0.0f, kWalkerCore);
    o.OwnerSound(6);
    if (ontoLine)
        o.y = o.GetFloorHeight() + o.objectValues[2];
    o.vy = 12.0f;
    o.vx = -10.0f;
}

// A walker struck down pops up and spins away.
void StruckDown(NimbelObject& o) {
    o.SetSequence(kWalkerSpent);
    o.vx = 0.0f;
    o.vy = 7.5f;
}

bool Contact(const NimbelObject& o, float reachX) {
    const Character* opponent = o.target;
    return opponent != nullptr && AbsF(o.x - opponent->x) <= reachX && AbsF(o.y - opponent->y) <= 100.0f;
}

// Returns false when the frame ends.
bool WalkerStep(NimbelObject& o) {
    const Character* opponent = o.target;
    const float line = o.GetFloorHeight() + o.objectValues[2];
    switch (o.sequenceIndex) {
        case kLargeFalling:
            if (o.GetFloorHeight() >= o.y + o.vy) {
                o.vx = 0.0f;
                o.vy = 0.0f;
                o.NextSequence();
                o.y = o.GetFloorHeight();
                return false;
            }
            if (o.LeftArea())
                return false;
            o.vy -= 0.5f;
            o.DirectionalMove();
            return true;
        case kSmallFalling:
            if (o.life < 0) {
                StruckDown(o);
                return false;
            }
            if (o.y + o.vy <= line) {
                o.vx = 0.0f;
                o.vy = 0.0f;
                o.NextSequence();
                o.y = line;
                return false;
            }
            if (o.LeftArea())
                return false;
            o.vy -= 0.5f;
            o.DirectionalMove();
            return true;
        case kLargeWalking:
        case kSmallWalking: {
            const bool small = o.sequenceIndex == kSmallWalking;
            if (o.life < 0) {
                StruckDown(o);
                return false;
            }
            o.vx = small ? o.objectValues[0] : 2.0f;
            o.vy = 0.0f;
            if (line < o.y) {
                o.SetSequence(small ? kSmallFalling : kLargeFalling);
                return false;
            }
            if (small && opponent != nullptr) {
                const float ahead = static_cast<float>(o.direction) * (opponent->x - o.x);
                const bool inReach = ahead >= 0.0f && ahead <= 200.0f;
                if (o.objectCounters[1] == 1 && inReach && o.y >= opponent->y) {
                    o.SetSequence(kHop);
                    o.SpawnEffect(1, o.x, o.y, o.direction, 1);
                    o.PlaySE(1);
                    o.vx += 3.0f;
                    o.vy = 8.0f;
                    return false;
                }
                if (o.objectCounters[1] == 2 && inReach && o.y < opponent->y) {
                    o.SetSequence(kLeap);
                    o.vx = 4.0f;
                    o.vy = 15.0f;
                    return false;
                }
            }
            if (Contact(o, 50.0f) || o.y < line || o.life < 0) {
                WalkerBurst(o, true);
                return false;
            }
            if (o.LeftArea())
                return false;
            o.DirectionalMove();
            return true;
        }
        case kLeap:
            o.vy -= 0.5f;
            if (o.vy < 0.0f && o.y + o.vy <= line) {
                o.SetSequence(kSmallWalking);
                o.y = line;
                o.vy = 0.0f;
                return false;
            }
            if (Contact(o, 100.0f) || o.life < 0) {
                WalkerBurst(o, false);
                return false;
            }
            if (o.LeftArea())
                return false;
            o.DirectionalMove();
            return true;
        case kHop:
            o.vy -= 0.5f;
            if (o.y + o.vy <= line || Contact(o, 50.0f) || o.y < line || o.life < 0) {
                WalkerBurst(o, false);
                return false;
            }
            if (o.LeftArea())
                return false;
            o.DirectionalMove();
            return true;
        case kWalkerCore:
            o.BurstCoreStep(0.01f, 10);
            return true;
        case kWalkerRing:
            o.BurstRingStep(0.02f, 20);
            return true;
        case kWalkerFlare:
            o.BurstFlareStep(0.1f, 30);
            return true;
        case kWalkerColumn:
            o.BurstColumnStep(kWalkerCore);
            return true;
        case kWalkerSpent:
            o.rotationZ += 15.0f;
            if (shared_objects::Alpha(o) < 6) {
                o.Die();
                return false;
            }
            shared_objects::SetAlpha(o, shared_objects::Alpha(o) - 5);
            o.vy -= 0.5f;
            o.DirectionalMove();
            return true;
        default:
            return true;
    }
}

void UpdateWalker(NimbelObject& o) {
    if (o.Overrun())
        return;
    if (WalkerStep(o) && !o.Dead())
        o.Animate();
}

}  // namespace

void NimbelObject::StartSpellCardWalker() {
    if (action == kScatterStriker)
        StartScatter(*this);
    else
        StartWalker(*this);
}

void NimbelObject::UpdateSpellCardWalker() {
    if (action == kScatterStriker)
        UpdateScatter(*this);
    else
        UpdateWalker(*this);
}
