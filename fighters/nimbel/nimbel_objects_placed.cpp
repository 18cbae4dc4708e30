// The strikers of Nimbel's C normals and what becomes of them:
// - 805, thrown striker: 0 flight (its speed runs out by 2 a frame, held above the floor), 1 wait
//   (up to 60 frames; Nimbel's held C follow-through selects the beam), 2 and 4 animation only,
//   3 fire (8 bullets 3 frames apart fanning round the aim, or the beam for 90 frames), 5 home,
//   6 knocked away, 7 its tether, 8 placed in Nimbel's table, 9 animation only, 10 after its
//   trigger (home after 60 frames). Coming home by itself it takes the next free entry of the
//   table while at most L are placed (L from the levels of cards 103 and 111); while Nimbel holds
//   sequence 1 of his tether card (609, 659) a placed striker and its tether turn into 859 objects,
//   and the launch of 566 and 569 makes it an orbiting striker 834;
// - 806, bullet (0..6, frame 0 flying, frame 1 bursting) and sparkle (7 and above) of a 805;
// - 807, beam of a 805: frame 0 widening, frame 1 hitting (a new hit every 7 frames), frame 2
//   narrowing away;
// - 825, pursuing striker: a placed striker sent after the opponent by skill 560: 1 attack,
//   2 home, 3 knocked away, 5 its glow.
//
// W0 counts 805's shots and the re-arm delays of 807 and 825; W1 is 805's beam mode; F2 the aim.
#include <algorithm>

#include "engine/util/math.h"
#include "fighter/shared_object_conventions.h"
#include "fighters/nimbel/nimbel_ids.h"
#include "fighters/nimbel/nimbel_object.h"

using shared_objects::DiceF;

namespace {

constexpr int16_t kThrownBullet = 806;
constexpr int16_t kThrownBeam = 807;
constexpr int16_t kPursuingTether = 810;
constexpr int16_t kPursuingStriker = 825;
constexpr int16_t kCardTether = 859;
constexpr int16_t kLaunched = 7;
constexpr int16_t kLastBulletShape = 6;
constexpr int16_t kThrownShots = 8;
constexpr int kPlacingCard = 3;        // card 103
constexpr int kPlacingCardThird = 11;  // card 111
constexpr float kAimLimit = 80.0f;

// Thrown striker 805.
constexpr int16_t kThrownWait = 1;
constexpr int16_t kThrownFire = 3;
constexpr int16_t kThrownHome = 5;
constexpr int16_t kThrownKnockedAway = 6;
constexpr int16_t kThrownTether = 7;
constexpr int16_t kThrownPlaced = 8;
constexpr int16_t kThrownTriggered = 10;

// Pursuing striker 825.
constexpr int16_t kPursuit = 1;
constexpr int16_t kPursuitHome = 2;
constexpr int16_t kPursuitKnockedAway = 3;
constexpr int16_t kPursuitGlow = 5;

// Nimbel in sequence 1 of his tether card (609, 659).
bool NimbelHoldsTetherCard(const Nimbel* owner) {
    return owner != nullptr && (owner->action == 609 || owner->action == 659) && owner->sequenceIndex == 1;
}

bool NimbelInHeldC(int16_t action) {
    return (action >= 410 && action <= 412) || (action >= 414 && action <= 416);
}

// Strikers placed at most at once, less one.
int32_t PlacementLimit(const NimbelObject& o) {
    const int32_t level = std::max(o.CardLevel(kPlacingCard), o.CardLevel(kPlacingCardThird));
    return level >= 4 ? 3 : level >= 2 ? 2 : 1;
}

float LimitedAim(const NimbelObject& o) {
    return std::clamp(o.AimAtOpponentPoint(), -kAimLimit, kAimLimit);
}

void StartThrownStriker(NimbelObject& o) {
    if (o.P(2) >= 2.0f)
        shared_objects::EnterChosenSequence(o);
    if (o.sequenceIndex == 0) {
        o.vx = 40.0f;
        o.vy = 0.0f;
        o.MakeChild(kThrownStriker, NimbelObject::kFront, 0.0f, 0.0f, 7.0f);
    } else if (o.sequenceIndex == kThrownTether) {
        o.StartTether();
    }
}

void StartThrownBullet(NimbelObject& o) {
    o.hitCounter = 1;
    o.rotationZ = o.P(0);
    shared_objects::EnterChosenSequence(o);
    if (o.sequenceIndex > kLastBulletShape) {
        o.rotationX = DiceF(90) - 45.0f;
        o.rotationY = DiceF(90) - 45.0f;
    }
}

void StartBeam(NimbelObject& o) {
    o.scaleX = 4.0f;
    o.scaleY = 0.1f;
    o.rotationZ = o.P(0);
    shared_objects::EnterChosenSequence(o);
    o.objectCounters[0] = 0;
}

void StartPursuingStriker(NimbelObject& o) {
    shared_objects::EnterChosenSequence(o);
    if (o.sequenceIndex == kPursuitGlow) {
        o.StartGlow(2.5f);
        return;
    }
    o.skillIndex = kPlacingCard;
    const int32_t level = o.CardLevel(kPlacingCard);
    o.hitCounter = static_cast<int8_t>(4 + (level >= 2 ? 1 : 0) + (level >= 4 ? 1 : 0));
    o.Make(kPursuingTether, o.x, o.y, o.direction, NimbelObject::kFront, 0.0f, 0.0f, 4.0f, 0.0f, true);
}

}  // namespace

void NimbelObject::StartPlacedObject() {
    switch (action) {
        case kThrownStriker:
            StartThrownStriker(*this);
            return;
        case kThrownBullet:
            StartThrownBullet(*this);
            return;
        case kThrownBeam:
            StartBeam(*this);
            return;
        default:
            StartPursuingStriker(*this);
            return;
    }
}

// ---- 805 ----

void NimbelObject::UpdateThrownStriker() {
    Nimbel* const owner = fighter;
    if (OwnerHurt() && sequenceIndex <= kThrownHome)
        SetSequence(kThrownKnockedAway);
    if (sequenceIndex != kThrownKnockedAway && sequenceIndex != kThrownTether &&
        (life < -600 || (owner != nullptr && owner->life <= 0)))
        SetSequence(kThrownKnockedAway);
    switch (sequenceIndex) {
        case 0:
            SpeedsFrom(P(0), P(1));
            P(1) -= 2.0f;
            if (P(1) < 0.0f) {
                P(1) = 0.0f;
                NextSequence();
                return;
            }
            DirectionalMove();
            y = std::max(y, GetFloorHeight());
            break;
        case kThrownWait:
            if (sequenceElapsed >= 60) {
                NextSequence();
                return;
            }
            if (NimbelInHeldC(OwnerAction()) && OwnerSequence() == 1) {
                objectCounters[1] = 1;
                NextSequence();
                return;
            }
            break;
        case kThrownFire:
            if (objectCounters[1] == 1) {
                if (sequenceElapsed == 0) {
                    OwnerSound(1);
                    ++objectCounters[0];
                    objectValues[2] = LimitedAim(*this);
                    Make(kThrownBeam, AheadXOf(20.0f), y + 5.0f, direction, kFront, objectValues[2], 0.0f, 0.0f, 0.0f,
                         true);
                }
                if (sequenceElapsed >= 90)
                    NextSequence();
            } else {
                if (sequenceElapsed % 3 == 0 && objectCounters[0] < kThrownShots && x > -40.0f && x < 1320.0f) {
                    OwnerSound(0);
                    ++objectCounters[0];
                    objectValues[2] = LimitedAim(*this);
                    const float a = objectValues[2] + 18.0f - 4.0f * static_cast<float>(objectCounters[0]);
                    Make(kThrownBullet, AheadXOf(20.0f), y + 5.0f, direction, kFront, a, 12.5f, 0.0f);
                    Make(kThrownBullet, AheadXOf(20.0f), y + 5.0f, direction, kFront, a, 12.5f, 7.0f);
                }
                if (sequenceElapsed >= 30)
                    NextSequence();
            }
            break;
        case kThrownHome:
            FlyHome();
            if (Dead())
                return;
            break;
        case kThrownKnockedAway:
            KnockedAwayFall(10);
            if (Dead())
                return;
            break;
        case kThrownTether:
            // The tether card thickens the tether of a placed striker into one that hits.
            if (NimbelHoldsTetherCard(owner) && parent != nullptr &&
                ((parent->action == kThrownStriker && parent->sequenceIndex == kThrownPlaced) ||
                 parent->action == kCardTether)) {
                scaleY = 5.0f;
                JoinTetherCard(kTetherCardTether);
                return;
            }
            if (Tether(kThrownKnockedAway))
                return;
            break;
        case kThrownPlaced: {
            const int16_t entry = placedIndex;
            const bool ownEntry = owner != nullptr && entry >= 0 && entry < Nimbel::kPlacedEntries;
            // 1.
            if (owner == nullptr || owner->life <= 0 || (target != nullptr && target->life <= 0)) {
                if (owner != nullptr)
                    owner->LeavePlacedEntry();
                if (ownEntry)
                    owner->placedTrigger[entry] = 0;
                SetSequence(kThrownKnockedAway);
                return;
            }
            // 2.
            if (ownEntry && owner->placedTrigger[entry] != 0) {
                NextSequence();
                owner->placedTrigger[entry] = 0;
                return;
            }
            // 3.
            if (ownEntry) {
                owner->placedX[entry] = x;
                owner->placedY[entry] = y;
            }
            // 4. Skill 560 sends it after the opponent.
            if (owner->action == 560 && owner->sequenceIndex == 1) {
                owner->LeavePlacedEntry();
                SetAction(kPursuingStriker);
                SetSequence(kPursuit);
                return;
            }
            // 5. The tether card sets it spinning.
            if (NimbelHoldsTetherCard(owner)) {
                owner->LeavePlacedEntry();
                JoinTetherCard(kTetherCardStriker);
                return;
            }
            // 6. The launch of 566 and 569 takes it along, turned to the opponent.
            if ((owner->action == 566 || owner->action == 569) && owner->releaseSignal == 1) {
                owner->LeavePlacedEntry();
                SetAction(kFormationStriker);
                SetSequence(kLaunched);
                if (target != nullptr && target->x != x)
                    direction = target->x < x ? -1 : 1;
                return;
            }
            break;
        }
        case kThrownTriggered:
            if (sequenceElapsed >= 60) {
                SetSequence(kThrownHome);
                return;
            }
            break;
        default:
            break;
    }
    if (!Animate() || !Entered(kThrownHome) || owner == nullptr)
        return;
    // Home by itself: placed while the table has room under the limit.
    if (owner->placedCount <= PlacementLimit(*this)) {
        placedIndex = owner->TakePlacedEntry();
        if (placedIndex >= 0) {
            owner->placedX[placedIndex] = x;
            owner->placedY[placedIndex] = y;
            SetSequence(kThrownPlaced);
        }
    }
}

// ---- 806 ----

void NimbelObject::UpdateThrownBullet() {
    if (Overrun())
        return;
    if (sequenceIndex > kLastBulletShape) {
        SetHueColor(PInt(3) + 4 * sequenceElapsed);
        shared_objects::AddScale(*this, 0.02f);
        if (FadeAtMost(10))
            Animate();
        return;
    }
    if (frameIndex == 0) {
        SetHueColor(4 * sequenceElapsed);
        if (ShatterIfOwnerHurt(0, 0, 4)) {
            Die();
            return;
        }
        if (hitResult != 0 || sequenceElapsed > 60) {
            NextFrame();
            Make(kThrownBullet, x, y, direction, kFront, 0.0f, 0.0f, static_cast<float>(sequenceIndex + 7),
                 4.0f * static_cast<float>(sequenceElapsed));
            return;
        }
        if (LeftArea())
            return;
        SpeedsFrom(P(0), P(1));
        DirectionalMove();
    } else if (frameIndex == 1) {
        scaleX *= 0.85f;
        scaleY = scaleX;
        if (!FadeAtMost(20))
            return;
    }
    Animate();
}

// ---- 807 ----

void NimbelObject::UpdateBeam() {
    constexpr int32_t kBreakEffect = 201;
    constexpr int kBreakPieces = 12;
    constexpr float kPieceStep = 130.0f;
    if (Overrun())
        return;
    if (OwnerHurt() && frameIndex <= 1) {
        const float d = static_cast<float>(direction);
        for (int i = 0; i < kBreakPieces; ++i) {
            const float along = kPieceStep * static_cast<float>(i);
            SpawnEffect(kBreakEffect, x + along * CosDeg(rotationZ) * d, y - along * SinDeg(rotationZ), direction, 1);
        }
        Die();
        return;
    }
    if (frameIndex <= 1 && (parent == nullptr || parent->sequenceIndex == kThrownKnockedAway)) {
        SetFrame(2);
        return;
    }
    switch (frameIndex) {
        case 0:
            if (sequenceElapsed >= 20) {
                scaleY += 0.15f;
                if (scaleY >= 2.0f) {
                    hitCounter = 4;
                    scaleY = 2.0f;
                    NextFrame();
                }
            }
            break;
        case 1:
            CheckGuardedCount(0);
            RearmEvery(7);
            break;
        case 2:
            hitCounter = 0;
            scaleY *= 0.9f;
            if (frameTimer >= 60) {
                Die();
                return;
            }
            break;
        default:
            break;
    }
    Animate();
}

// ---- 825 ----

void NimbelObject::UpdatePursuingStriker() {
    skillIndex = kPlacingCard;
    if (sequenceIndex == kPursuitGlow) {
        UpdateGlow(kPursuit, 3.0f, 2.5f);
        if (!Dead())
            Animate();
        return;
    }
    if (sequenceIndex <= kPursuitHome && (ShatterIfOwnerHurt(0, 1, 3) || life <= -750))
        SetSequence(kPursuitKnockedAway);
    switch (sequenceIndex) {
        case kPursuit:
            objectValues[2] = AimAtOpponentPoint();
            SpeedsFrom(objectValues[2], 2.0f);
            if (sequenceElapsed == 0)
                MakeChild(kPursuingStriker, kFront, 0.0f, 0.0f, static_cast<float>(kPursuitGlow));
            if (sequenceElapsed % 15 == 0)
                OwnerSound(4);
            CheckGuardedCount(0);
            if (damageTally > 0) {
                SetSequence(kPursuitKnockedAway);
                return;
            }
            RearmEvery(4);
            if (sequenceElapsed >= 5 * (CardLevel(kPlacingCard) + 18) || hitCounter <= 0) {
                NextSequence();
                HeadHome();
                return;
            }
            DirectionalMove();
            break;
        case kPursuitHome:
            FlyHome();
            if (Dead())
                return;
            break;
        case kPursuitKnockedAway:
            KnockedAwayFall(20);
            if (Dead())
                return;
            break;
        default:
            break;
    }
    if (Animate() && Entered(kPursuitHome))
        HeadHome();
}
