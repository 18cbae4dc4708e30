// Hollen's small pieces that no move of hers makes today (a spawner added later finds them ready):
//   802 a falling piece: 0 the piece, falling on a parabola and spinning until it touches the floor
//       or hits, then breaking into 1 a burst (hitting again every 6 frames while its first frame
//       shows), 2 eight fast and 3 eight slow fragments, 4 a ring;
//   803 a hit zone held in front of her while she runs 411 or 415: 0 and 1 the zone (10 hits, one
//       every 3 frames), 2 its fade; broken into 40 sparks when she is hurt;
//   804 a bouncing pellet: 0 the pellet (1 hit), 1 its fade;
//   809 a still, half-transparent picture.
// Cells: P0 the angle, P1 the speed, P2 the sequence (802, 809; 809's P1 is its scale).
// Fields: objectCounters[0] 803's frames lived, 804's fading frames; objectCounters[3] the burst's
// re-hit count; objectValues[0] a fragment's spin.
#include <algorithm>

#include "engine/util/math.h"
#include "engine/util/random.h"
#include "fighter/shared_object_conventions.h"
#include "fighters/hollen/hollen_ids.h"
#include "fighters/hollen/hollen_object.h"

namespace {

using shared_objects::DiceF;

// 802
constexpr int16_t kFallingPiece = 0;
constexpr int16_t kPieceBurst = 1;
constexpr int16_t kFastFragment = 2;
constexpr int16_t kSlowFragment = 3;
constexpr int16_t kPieceRing = 4;
constexpr int32_t kPieceBreakSound = 3;
// 803
constexpr int16_t kZoneFade = 2;
constexpr int16_t kZoneHits = 10;
constexpr int32_t kSpark = 201;
// 804
constexpr int16_t kPelletFade = 1;

bool OwnerInHurtAction(const Hollen* owner) {
    return owner != nullptr && owner->action >= 50 && owner->action <= 149;
}

}  // namespace

bool HollenObject::StartPieceObject() {
    switch (action) {
        case kShatterPiece:
            hitCounter = 1;
            shared_objects::EnterChosenSequence(*this);
            if (sequenceIndex == kFallingPiece) {
                vx = 6.0f;
                vy = 12.5f;
            } else if (sequenceIndex == kFastFragment || sequenceIndex == kSlowFragment) {
                // Five draws in this order: the spin, the scale, the picture's turn, the speed and
                // the angle (which replaces the one the piece passed).
                objectValues[0] = DiceF(10) - 5.0f;
                shared_objects::SetScale(*this, 1.0f + DiceF(200) * 0.01f);
                rotationZ = DiceF(360);
                P(1) = 15.0f + DiceF(15) * 0.1f;
                P(0) = DiceF(360);
            }
            return true;
        case kFrontZone:
            hitCounter = kZoneHits;
            pivotOffsetX = -40.0f;
            return true;
        case kPellet:
            hitCounter = 1;
            return true;
        case kStillPicture:
            shared_objects::SetScale(*this, P(1));
            shared_objects::SetAlpha(*this, 128);
            shared_objects::EnterChosenSequence(*this);
            rotationZ = P(0);
            return true;
        default:
            return false;
    }
}

bool HollenObject::UpdatePieceObject() {
    switch (action) {
        case kShatterPiece:
            UpdateFallingPiece();
            return true;
        case kFrontZone:
            UpdateHitZone();
            return true;
        case kPellet:
            UpdatePellet();
            return true;
        case kStillPicture:
            // A still picture by design: it keeps its first frame, hits nothing and stays until
            // the round's reset empties the pool (it is not one of the objects without behaviour,
            // which play out and end).
            return true;
        default:
            return false;
    }
}

// ---- 802 ----

void HollenObject::BreakFallingPiece() {
    Die();
    Hollen* owner = fighter;
    if (owner == nullptr)
        return;
    owner->PlayCharacterSE(kPieceBreakSound);
    const float atX = x;
    const float atY = y;
    owner->SpawnObject(kShatterPiece, atX, atY, direction, kFront, 0.0f, 0.0f, 1.0f);
    float angle = 0.0f;
    for (const float sequence : {2.0f, 3.0f})
        for (int i = 0; i < 8; ++i) {
            angle = static_cast<float>(RandomU32() % 360u);
            owner->SpawnObject(kShatterPiece, atX, atY, direction, kFront, angle, 0.0f, sequence);
        }
    owner->SpawnObject(kShatterPiece, atX, atY, direction, kFront, angle, 0.0f, 4.0f);
}

void HollenObject::RunFragment(float slowBy, float slowest, float scaleBy) {
    SetVelocityByAngle(P(0), P(1));
    P(1) = std::max(slowest, P(1) - slowBy);
    objectValues[0] *= 0.995f;
    rotationZ += objectValues[0];
    shared_objects::SetScale(*this, scaleX * scaleBy);
    if (!Fade(5, 5))
        return;
    // Darkening toward blue.
    const uint32_t red = (colour >> 16) & 0xFFu;
    const uint32_t green = (colour >> 8) & 0xFFu;
    if (red >= 10u)
        colour = (colour & 0xFF0000FFu) | (red - 10u) << 16 | (green >= 10u ? green - 10u : 0u) << 8;
    MoveAndStep();
}

void HollenObject::UpdateFallingPiece() {
    if (hitResult == 5) {
        Die();
        return;
    }
    switch (sequenceIndex) {
        case kFallingPiece:
            if (OwnerHurtEnds(0, 4, 5))
                return;
            rotationZ += 12.0f;
            vy -= 0.85f;
            if (x > 1380.0f || x < -100.0f) {
                Die();
                return;
            }
            if (hitResult != 0 || GetFloorHeight() >= y) {
                BreakFallingPiece();
                return;
            }
            MoveAndStep();
            return;
        case kPieceBurst:
            if (frameIndex == 0) {
                if (hitResult == 6) {
                    hitResult = 0;
                    ++hitCounter;
                }
                if (hitResult != 0 && ++objectCounters[3] > 5) {
                    objectCounters[3] = 0;
                    hitResult = 0;
                }
                shared_objects::SetScale(*this, 1.0f + static_cast<float>(sequenceElapsed % 2) * 0.1f);
                if (hitCounter == 0) {
                    // Straight to its second frame, without a frame change.
                    frameTimer = 0;
                    frameIndex = 1;
                }
            } else {
                shared_objects::MultiplyScale(*this, 0.85f);
                if (shared_objects::Alpha(*this) < 10) {
                    Die();
                    return;
                }
                if (sequenceElapsed > 10)
                    shared_objects::SetAlpha(*this, shared_objects::Alpha(*this) - 10);
            }
            MoveAndStep();
            return;
        case kFastFragment:
            RunFragment(0.75f, 0.25f, 1.005f);
            return;
        case kSlowFragment:
            RunFragment(0.25f, 0.5f, 0.97f);
            return;
        case kPieceRing:
            shared_objects::AddScale(*this, 0.5f);
            if (Fade(25, 25))
                MoveAndStep();
            return;
        default:
            Step();
            return;
    }
}

// ---- 803 ----

void HollenObject::UpdateHitZone() {
    if (sequenceIndex != kZoneFade) {
        if (objectCounters[0] % 3 == 0)
            hitResult = 0;
        const Hollen* owner = fighter;
        const int16_t ownerAction = OwnerAction();
        if (OwnerInHurtAction(owner)) {
            for (int i = 0; i < 40; ++i) {
                const float spread = DiceF(15);
                SpawnEffect(kSpark, x + static_cast<float>(direction) * 30.0f * static_cast<float>(i) + spread, y,
                            direction, kFront);
            }
            Die();
            return;
        }
        if (ownerAction == 411 && owner->sequenceIndex < 5) {
            x = owner->x + static_cast<float>(direction) * 44.0f;
            y = owner->y + 85.0f;
        } else if (ownerAction == 415 && owner->sequenceIndex < 5) {
            x = owner->x + static_cast<float>(direction) * 48.0f;
            y = owner->y + 104.0f;
        } else {
            SetSequence(kZoneFade);
        }
        ++objectCounters[0];
    }
    if (sequenceIndex == kZoneFade) {
        hitCounter = 0;
        scaleY *= 0.8f;
        scaleX += 0.1f;
        if (sequenceElapsed == 40) {
            Die();
            return;
        }
    }
    Step();
}

// ---- 804 ----

void HollenObject::UpdatePellet() {
    if (sequenceIndex == kPelletFade) {
        ++objectCounters[0];
        shared_objects::MultiplyScale(*this, 0.85f);
        if (!Fade(10, 10))
            return;
    } else {
        SetVelocityByAngle(P(0), P(1));
        shared_objects::Move(*this);
        shared_objects::SetScale(*this, 0.7f + DiceF(60) * 0.01f);
        if (hitResult == 6) {
            hitResult = 0;
            ++hitCounter;
        }
        if (hitResult != 0 || GetFloorHeight() >= y + vy) {
            NextSequence();
            shared_objects::SetScale(*this, 2.0f);
            return;
        }
    }
    if (WithinArea(-100.0f, 1380.0f, -100.0f, 1000.0f))
        Step();
}
