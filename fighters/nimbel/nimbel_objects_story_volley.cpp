// The objects of Nimbel's story volleys and of the large striker:
// - 900, the volley striker of 710 and 711: 0 flying out, 1 turning, 2 and 3 a volley (3 fires),
//   4 the dive, 5 knocked away, 6 tether, 7 a pushed-back striker; at difficulty 0 and 1 it falls
//   away after its last volley, at 2 and 3 it dives at the opponent;
// - 901, its shots (0..6, seven looks) and their flashes (7..13);
// - 902, the pieces of the dive: 0 a thrown striker, 1 spent, 2 the burst, 3 and 4 its glows, 6
//   the trail;
// - 910, the large striker of 720 (9) with its ring strikers (0 spiralling out, 4 circling, 2
//   spinning up, 3 striking along the dash, 5 knocked away, 6 tether) and their streaks (7);
// - 970, the gathering sparks of the scatter: they close in on the point Nimbel gathers at.
// Also the steps every story object shares.
#include <algorithm>

#include "engine/util/math.h"
#include "fighter/difficulty_table.h"
#include "fighter/shared_object_conventions.h"
#include "fighters/nimbel/nimbel_ids.h"
#include "fighters/nimbel/nimbel_object.h"

using shared_objects::Alpha;
using shared_objects::DiceF;
using shared_objects::MultiplyScale;
using shared_objects::SetAlpha;
using shared_objects::SetScale;

namespace {

constexpr int16_t kShot = 901;
constexpr int16_t kDivePiece = 902;
constexpr float kAimHeight = 100.0f;

// ---- 900 ----

enum VolleySequence : int16_t {
    kOut = 0,
    kTurn = 1,
    kVolleying = 3,
    kVolleyDive = 4,
    kKnocked = 5,
    kVolleyTether = 6,
    kPushed = 7
};

struct VolleyValues {
    int16_t shots;
    int16_t repeats;
    int32_t length;
    bool dives;
};
constexpr VolleyValues kVolleyValues[4] = {{4, 0, 150, false}, {4, 1, 120, false}, {5, 2, 100, true}, {6, 2, 80, true}};

void FireShot(NimbelObject& o) {
    const Character* opponent = o.target;
    float aim = 0.0f;
    if (opponent != nullptr)
        aim = -Atan2Deg(opponent->y + kAimHeight - o.y, static_cast<float>(o.direction) * (opponent->x - o.x));
    o.objectValues[2] = std::clamp(aim, -90.0f, 90.0f);
    const float a = o.objectValues[2] + DiceF(20) - 10.0f;
    const float atX = o.AheadXOf(20.0f);
    o.Make(kShot, atX, o.y + 5.0f, o.direction, kFront, a, 15.0f, o.objectValues[1]);
    o.Make(kShot, atX, o.y + 5.0f, o.direction, kFront, a, 15.0f, static_cast<float>(7 + o.objectCounters[0] % 7));
    o.OwnerSound(0);
    ++o.objectCounters[3];
}

// The volley: shots every fourth tick, then another volley, the fall or the dive. True when the
// frame ends.
bool Volley(NimbelObject& o) {
    const VolleyValues& v = AtDifficulty(kVolleyValues);
    if (o.sequenceElapsed % 4 == 0 && o.objectCounters[3] < v.shots)
        FireShot(o);
    if (o.sequenceElapsed < v.length)
        return false;
    if (o.objectCounters[4] < v.repeats) {
        o.SetSequence(2);
        o.objectCounters[3] = 0;
        ++o.objectCounters[4];
        o.FaceOpponent();
        return true;
    }
    if (!v.dives) {
        o.SetSequence(kKnocked);
        return true;
    }
    o.FaceOpponent();
    o.SetSequence(kVolleyDive);
    o.SteerTowardOpponent(0.0f, 180.0f, kAimHeight);
    o.rotationZ = o.P(0);
    return true;
}

// The dive steers at the point 100 above the opponent and strikes there or on the floor. True
// when the frame ends.
bool Dive(NimbelObject& o) {
    o.SteerTowardOpponent(0.0f, 2.0f, kAimHeight);
    o.P(1) += 0.75f;
    o.SpeedsFrom(o.P(0), o.P(1));
    o.rotationZ = o.P(0);
    if (o.x > 1480.0f || o.x < -100.0f || o.y > 1000.0f) {
        o.Die();
        return true;
    }
    if (o.sequenceElapsed % 3 == 0)
        o.Make(kDivePiece, o.x, o.y, o.direction, kBehind, 0.0f, 0.0f, 6.0f);
    const Character* opponent = o.target;
    const bool near =
        opponent != nullptr && SquareF(opponent->x - o.x) + SquareF(opponent->y + kAimHeight - o.y) <= 5625.0f;
    if (o.GetFloorHeight() >= o.y || near) {
        o.ShakeCamera(5.0f);
        o.NextSequence();
        o.Make(kDivePiece, o.x, o.y, o.direction, kFront, 0.0f, 0.0f, 2.0f);
        o.OwnerSound(6);
        return true;
    }
    o.DirectionalMove();
    return false;
}

// A striker pushed back toward Nimbel: it re-arms every five ticks and dives once struck or after
// 90 ticks. True when the frame ends.
bool PushedBack(NimbelObject& o) {
    o.P(1) -= 5.0f;
    if (o.P(1) < -0.5f) {
        o.P(1) = -0.5f;
        o.hitCounter = 0;
    }
    o.SpeedsFrom(o.P(0), o.P(1));
    o.CheckGuardedCount(0);
    if (o.hitResult != 0 && ++o.objectCounters[1] >= 5) {
        o.objectCounters[1] = 0;
        o.hitResult = 0;
    }
    if (o.damageTally > 0) {
        o.SetSequence(kVolleyDive);
        return true;
    }
    if (o.objectCounters[0] >= 90) {
        o.SetSequence(kVolleyDive);
        o.layer = kBehind;
        o.FaceOwner();
        return true;
    }
    ++o.objectCounters[0];
    o.DirectionalMove();
    return false;
}

void UpdateVolleyStriker(NimbelObject& o) {
    const int16_t s = o.sequenceIndex;
    // 1.
    if (s <= kVolleyDive && (o.OwnerHurt() || o.life < 0)) {
        o.SetSequence(kKnocked);
        o.vx *= 0.25f;
        o.vy *= 0.25f;
        return;
    }
    switch (s) {
        case kOut:
            o.rotationZ += 20.0f;
            o.P(1) *= 0.97f;
            o.SpeedsFrom(o.P(0), o.P(1));
            if (o.P(1) <= 1.0f) {
                o.vx = 0.0f;
                o.vy = 0.0f;
                o.rotationZ = 0.0f;
                o.NextSequence();
                o.layer = kFront;
                return;
            }
            o.DirectionalMove();
            break;
        case kTurn:
            o.NextSequence();
            o.FaceOpponent();
            return;
        case kVolleying:
            if (Volley(o))
                return;
            break;
        case kVolleyDive:
            if (Dive(o))
                return;
            break;
        case kKnocked:
            o.KnockedAwayFall(20);
            break;
        case kVolleyTether:
            if (o.Tether(kKnocked))
                return;
            break;
        case kPushed:
            if (PushedBack(o))
                return;
            break;
        default:
            break;
    }
    if (o.Dead() || !o.Animate())
        return;
    if (o.Entered(kVolleying))
        o.objectValues[1] = DiceF(7);
}

// ---- 901 ----

constexpr int16_t kFirstFlash = 7;

void UpdateShot(NimbelObject& o) {
    if (o.Overrun())
        return;
    if (o.sequenceIndex < kFirstFlash) {
        if (o.frameIndex == 0) {
            if (o.hitResult != 0 || o.sequenceElapsed >= 20 || o.OwnerHurt()) {
                o.NextFrame();
                return;
            }
            if (o.LeftArea())
                return;
            o.SpeedsFrom(o.P(0), o.P(1));
            o.DirectionalMove();
        } else {
            MultiplyScale(o, 0.85f);
            if (!o.FadeAtMost(20))
                return;
        }
    } else {
        MultiplyScale(o, 0.9f);
        if (!o.FadeAtMost(10))
            return;
    }
    o.Animate();
}

// ---- 902 ----

enum DivePieceSequence : int16_t {
    kPieceThrown = 0,
    kPieceSpent = 1,
    kPieceBurst = 2,
    kPieceGlow = 3,
    kPieceFlash = 4,
    kPieceTrail = 6
};

// A thrown striker: it bursts on the floor or when struck, sticks to the opponent it hits. True
// when the frame ends.
bool Thrown(NimbelObject& o) {
    if (o.ShatterIfOwnerHurt(0, 1, 4)) {
        o.Die();
        return true;
    }
    if (o.GetFloorHeight() >= o.y + o.vy || o.life < 0) {
        o.ShakeCamera(5.0f);
        o.NextSequence();
        o.Make(kThrownBurst, o.x, o.y, o.direction, kFront, 0.0f, 0.0f, 2.0f);
        o.OwnerSound(6);
        o.y = o.GetFloorHeight();
        o.vy = -o.vy;
        o.vx *= 0.2f;
        return true;
    }
    if (o.hitResult == 1 || o.hitResult == 7) {
        if (o.target != nullptr) {
            o.objectValues[0] = o.target->x - o.x;
            o.objectValues[1] = o.target->y - o.y;
        }
        o.SetSequence(kPieceTrail);
        o.vx = 0.0f;
        o.vy = 0.0f;
        return true;
    }
    if (o.LeftArea())
        return true;
    o.vy -= 0.5f;
    o.DirectionalMove();
    return false;
}

void UpdateDivePiece(NimbelObject& o) {
    if (o.Overrun())
        return;
    switch (o.sequenceIndex) {
        case kPieceThrown:
            if (Thrown(o))
                return;
            break;
        case kPieceSpent:
            o.filterMode = 1;
            o.rotationZ += 15.0f;
            if (!o.FadeAtMost(5))
                return;
            o.vy -= 0.5f;
            o.DirectionalMove();
            break;
        case kPieceBurst:
            o.CheckGuardedCount(0);
            shared_objects::AddScale(o, -0.01f);
            if (Alpha(o) <= 10) {
                o.Die();
                return;
            }
            o.FadeGreenBlue(10, 0);
            break;
        // The two glows of the burst fade as the burst strikers' glows do.
        case kPieceGlow:
            o.BurstRingStep(0.02f, 20);
            if (o.Dead())
                return;
            break;
        case kPieceFlash:
            o.BurstFlareStep(0.1f, 30);
            if (o.Dead())
                return;
            break;
        case kPieceTrail:
            MultiplyScale(o, 0.98f);
            if (!o.FadeGreenBlue(8, 8))
                return;
            break;
        default:
            break;
    }
    o.Animate();
}

// ---- 910 ----

enum LargeSequence : int16_t {
    kSpiral = 0,
    kWaiting = 1,
    kSpinUp = 2,
    kStrike = 3,
    kCircle = 4,
    kLargeRingKnocked = 5,
    kLargeRingTether = 6,
    kLargeStreak = 7,
    kLargeForm = 9
};
enum DashState : int16_t { kFirstWait = 0, kAiming = 1, kDashing = 2, kResting = 3 };

constexpr float kRingStrikers[4] = {8, 12, 15, 18};
constexpr float kRingGrowth[4] = {15.0f, 17.5f, 20.0f, 22.5f};

struct DashValues {
    float speed;
    int16_t rest;
    int16_t aim;
};
constexpr DashValues kDashValues[4] = {{20, 210, 60}, {20, 180, 60}, {30, 150, 45}, {40, 120, 30}};

void StartLargeStriker(NimbelObject& o) {
    const float n = AtDifficulty(kRingStrikers);
    o.objectValues[0] = n;
    const int32_t count = TruncToInt(n);
    for (int32_t i = 0; i < count; ++i) {
        o.MakeChild(kLargeStriker, kBehind, 360.0f * static_cast<float>(i) / n, 0.0f, 0.0f);
        if (o.fighter != nullptr)
            ++o.fighter->storyObjectCount;
    }
}

NimbelObject* Large(NimbelObject& o) {
    return static_cast<NimbelObject*>(o.parentObject);
}

// A ring striker knocked away takes itself off his count of ring strikers. Each one added itself
// once at its making and is knocked away at most once, and his reset ends them with the count, so
// the count never goes below 0 by these rules; the floor at 0 only guards it (below 0 his computer
// player would call the ring beyond its limit).
void KnockAway(NimbelObject& o) {
    if (o.fighter != nullptr)
        o.fighter->storyObjectCount = static_cast<int16_t>(std::max(0, o.fighter->storyObjectCount - 1));
    o.SetSequence(kLargeRingKnocked);
}

void RingPosition(NimbelObject& o, const NimbelObject& large) {
    o.x = large.x + CosDeg(-o.P(0)) * o.P(1);
    o.y = large.y + SinDeg(-o.P(0)) * o.P(1);
    o.direction = large.direction;
}

// One frame of a ring striker around its large striker; true when the frame ends.
bool Ring(NimbelObject& o) {
    const int16_t s = o.sequenceIndex;
    // 1.
    if (s <= kCircle && (o.OwnerHurt() || o.life < 0)) {
        KnockAway(o);
        return true;
    }
    NimbelObject* large = Large(o);
    if (s == kStrike)
        o.CheckGuardedCount(0);
    // A circling striker turns before it looks for its large striker.
    if (s == kCircle)
        o.rotationZ = std::min(o.rotationZ + 20.0f, 360.0f);
    if (s <= kCircle && large == nullptr) {
        KnockAway(o);
        return true;
    }
    switch (s) {
        case kSpiral:
            RingPosition(o, *large);
            o.rotationZ += 20.0f;
            o.P(0) += o.objectValues[1];
            o.objectValues[1] = std::max(1.0f, o.objectValues[1] - 0.5f);
            o.P(1) += o.objectValues[0];
            o.objectValues[0] = std::max(0.0f, o.objectValues[0] - 1.0f);
            if (o.sequenceElapsed == 60) {
                o.rotationZ = 0.0f;
                o.SetSequence(kCircle);
                o.layer = kFront;
                return true;
            }
            return false;
        case kWaiting:
            RingPosition(o, *large);
            if (large->objectCounters[0] == kDashing) {
                o.NextSequence();
                return true;
            }
            o.P(0) += 1.0f;
            return false;
        case kSpinUp:
            RingPosition(o, *large);
            if (large->objectCounters[1] == 2) {
                o.NextSequence();
                o.rotationZ = large->P(0);
                o.hitCounter = 1;
                o.hitResult = 0;
                o.MakeChild(kLargeStriker, kFront, o.rotationZ, 0.0f, static_cast<float>(kLargeStreak));
                return true;
            }
            o.P(0) += 1.0f;
            o.rotationZ += 40.0f;
            return false;
        case kStrike:
            o.rotationZ = large->P(0);
            RingPosition(o, *large);
            if (large->objectCounters[0] == kResting) {
                o.NextSequence();
                return true;
            }
            return false;
        case kCircle:
            RingPosition(o, *large);
            if (large->objectCounters[0] == kAiming) {
                o.SetSequence(kSpinUp);
                return true;
            }
            o.P(0) += 1.0f;
            return false;
        default:
            return false;
    }
}

// The large striker waits, then aims, dashes and rests by turns; true when the frame ends.
bool Dash(NimbelObject& o) {
    if (o.OwnerHurt()) {
        o.Die();
        return true;
    }
    const DashValues& v = AtDifficulty(kDashValues);
    int16_t& state = o.objectCounters[0];
    int16_t& ticks = o.objectCounters[1];
    // One state a tick, except the dash: it runs in the tick the aim switches to it as well.
    if (state == kFirstWait) {
        if (++ticks >= 90) {
            state = kAiming;
            ticks = 30;
        }
    } else if (state == kAiming) {
        if (--ticks <= 0) {
            state = kDashing;
            o.FaceOpponent();
            o.SteerTowardOpponent(0.0f, 180.0f, kAimHeight);
            o.OwnerSound(7);
            o.P(1) = v.speed;
            ticks = 30;
        }
    }
    if (state == kDashing) {
        if (--ticks <= 0) {
            state = kResting;
            ticks = v.rest;
        }
        o.P(1) = std::max(0.0f, o.P(1) - (o.P(1) >= 10.0f ? 1.5f : 0.5f));
        o.SpeedsFrom(o.P(0), o.P(1));
    } else if (state == kResting) {
        if (--ticks <= 0) {
            state = kAiming;
            ticks = v.aim;
            o.vx = 0.0f;
            o.vy = 0.0f;
        }
    }
    o.DirectionalMove();
    return false;
}

// True when the frame ends (its ring striker gone or no longer striking: it animates out from the
// next frame on).
bool UpdateStreak(NimbelObject& o) {
    const auto* striker = static_cast<const NimbelObject*>(o.parentObject);
    if (striker == nullptr || striker->sequenceIndex != kStrike) {
        o.NextSequence();
        return true;
    }
    o.direction = striker->direction;
    o.rotationZ = striker->rotationZ;
    o.x = striker->x;
    o.y = striker->y;
    return false;
}

void UpdateLargeObject(NimbelObject& o) {
    const int16_t s = o.sequenceIndex;
    if (s == kLargeForm) {
        if (Dash(o))
            return;
    } else if (s == kLargeRingKnocked) {
        o.KnockedAwayFall(20);
    } else if (s == kLargeRingTether) {
        if (o.Tether(kLargeRingKnocked))
            return;
    } else if (s == kLargeStreak) {
        if (UpdateStreak(o))
            return;
    } else if (Ring(o)) {
        return;
    }
    if (o.Dead())
        return;
    // Entering the large striker's sequence by the animation ends what ran before it (a streak).
    if (o.Animate() && o.Entered(kLargeForm))
        o.Die();
}

// ---- 970 ----

void UpdateSpark(NimbelObject& o) {
    if (o.sequenceIndex <= 6)
        o.GatheringSparkStep();
    if (!o.Dead())
        o.Animate();
}

}  // namespace

void NimbelObject::FaceOpponent() {
    if (target != nullptr)
        direction = x < target->x ? 1 : -1;
}

bool NimbelObject::FadeGreenBlue(int32_t n, int32_t below) {
    if (Alpha(*this) < below) {
        Die();
        return false;
    }
    auto lowered = [this, n](int shift) {
        return static_cast<uint32_t>(static_cast<uint8_t>(static_cast<int32_t>((colour >> shift) & 0xFFu) - n))
               << shift;
    };
    colour = lowered(24) | (colour & 0x00FF0000u) | lowered(8) | lowered(0);
    return true;
}

void NimbelObject::StartGatheringSpark(bool followsOwnerFrame) {
    rotationZ = DiceF(360);
    objectValues[0] = DiceF(12) - 6.0f;
    SetScale(*this, 0.5f + 0.1f * DiceF(15));
    if (followsOwnerFrame) {
        if (fighter != nullptr) {
            objectValues[1] =
                fighter->x + static_cast<float>(direction) * static_cast<float>(fighter->FramePointX(kFrameSpawnPoint));
            objectValues[2] = fighter->y - static_cast<float>(fighter->FramePointY(kFrameSpawnPoint));
        }
    } else if (parentObject != nullptr) {
        objectValues[1] = parentObject->x;
        objectValues[2] = parentObject->y;
    }
}

void NimbelObject::GatheringSparkStep() {
    P(1) *= 0.95f;
    MultiplyScale(*this, 0.98f);
    rotationZ += objectValues[0];
    if (OwnerHurt())
        objectCounters[0] = 2;
    auto place = [this] {
        x = objectValues[1] + static_cast<float>(direction) * CosDeg(-P(0)) * P(1);
        y = objectValues[2] + SinDeg(-P(0)) * P(1);
    };
    int16_t& phase = objectCounters[0];
    if (phase == 0) {
        if (Alpha(*this) > 240) {
            SetAlpha(*this, 255);
            phase = 1;
        } else {
            SetAlpha(*this, Alpha(*this) + 15);
        }
        place();
    }
    if (phase == 1) {
        place();
        phase = 2;
    }
    if (phase == 2) {
        place();
        FadeAtMost(5);
    }
}

void NimbelObject::StartStoryVolleyObject() {
    shared_objects::EnterChosenSequence(*this);
    const int16_t s = sequenceIndex;
    switch (action) {
        case kVolleyStriker:
            skillIndex = 1;
            hitCounter = 1;
            if (s == kOut)
                SpeedsFrom(P(0), P(1));
            return;
        case kShot:
            hitCounter = 1;
            rotationZ = P(0);
            if (s < kFirstFlash) {
                Make(kShot, x, y, direction, kFront, 0.0f, 0.0f, static_cast<float>(s + kFirstFlash));
                scaleX = 3.0f;
                scaleY = 0.5f;
            }
            return;
        case kDivePiece:
            if (s == kPieceBurst) {
                Make(kDivePiece, x, y, direction, kFront, 0.0f, 0.0f, static_cast<float>(kPieceGlow));
                Make(kDivePiece, x, y, direction, kFront, 0.0f, 0.0f, static_cast<float>(kPieceFlash));
                hitCounter = 1;
            } else if (s == kPieceFlash) {
                rotationZ = DiceF(360);
            } else if (s == kPieceThrown) {
                SpeedsFrom(P(0), P(1));
                if (CardLevel(1) >= 2)
                    hitCounter = 1;
            }
            return;
        case kLargeStriker:
            if (s == kLargeForm)
                StartLargeStriker(*this);
            else if (s == kSpiral) {
                objectValues[1] = 15.0f;
                objectValues[0] = AtDifficulty(kRingGrowth);
            } else if (s == kLargeStreak)
                rotationZ = P(0);
            return;
        default:
            if (s <= 6)
                StartGatheringSpark(true);
            return;
    }
}

void NimbelObject::UpdateStoryVolleyObject() {
    switch (action) {
        case kVolleyStriker:
            UpdateVolleyStriker(*this);
            return;
        case kShot:
            UpdateShot(*this);
            return;
        case kDivePiece:
            UpdateDivePiece(*this);
            return;
        case kLargeStriker:
            UpdateLargeObject(*this);
            return;
        default:
            UpdateSpark(*this);
            return;
    }
}
