// The objects of Zaphine's story actions.
// 900, the chains of the aimed lances 710: as the lance chains 857, without a limit on their links,
// each link living 45 frames.
// 901, the pieces of the marked dive 720 and the rush 721: 0 a flash, 1 and 3 debris, 2 and 9
// followers of her fall and of her rush, 4 ground waves with their trails 5, 6 the mark over the
// opponent, 7 shots with their trails 8, 10 the rush's sparks.
// 902, the shots of the vanishing barrages 730 and 731: 0 accelerating shots, 1 shots that fade in
// before they can hit, 5 straight shots, 4 the burst of a shot, 2 and 3 the flash and sparks of
// her return.
// 903, the hovering barrage 741: 0 the gathering pieces above her that release a shot 1 (trailing
// sparks 2), 3 scattered shots fading in 4, 5 pieces drawn in toward her, 6 the release's flash,
// 7 the light above her.
// 999, the prop of a scenario: scenery that holds its place for the rest of the battle.
// Most of them end or stop hitting once her life is spent, so a beaten story opponent leaves
// nothing behind that hurts.
// W0 is the "let go" flag of the objects that follow her; F0 a growth rate.
#include <algorithm>
#include <cstdint>

#include "engine/util/math.h"
#include "fighter/shared_object_conventions.h"
#include "fighters/zaphine/zaphine_object.h"

using shared_objects::Alpha;
using shared_objects::DiceF;
using shared_objects::SequenceJustBegun;
using shared_objects::SetAlpha;
using shared_objects::SetScale;

namespace {

constexpr int16_t kStoryLinkLife = 45;
constexpr uint8_t kOpaque = 255;

bool OwnerDown(const ZaphineObject& o) {
    return o.fighter == nullptr || o.fighter->life <= 0;
}

// The band outside which the dive's pieces end: wider above than the stage's.
bool LeftDiveBand(const ZaphineObject& o) {
    return o.x > 1380.0f || o.x < -100.0f || o.y > 1360.0f || o.y < -100.0f;
}

bool LeftShotBand(const ZaphineObject& o) {
    return o.x > 1380.0f || o.x < -100.0f || o.y < -200.0f || o.y > 960.0f;
}

bool OwnerIn(const ZaphineObject& o, int16_t action, int16_t sequence) {
    return o.OwnerRuns({action}) && o.fighter->sequenceIndex == sequence;
}

}  // namespace

bool ZaphineObject::StartStoryObject() {
    switch (action) {
        case 900:
            hitCounter = 1;
            rotationZ = P(0);
            EnterChosenSequence();
            return true;
        case 901:
            EnterChosenSequence();
            if (StartDebris(sequenceIndex))
                return true;
            switch (sequenceIndex) {
                case 2:
                case 8:
                case 9:
                    rotationZ = P(0);
                    break;
                case 4:
                    hitCounter = 1;
                    break;
                case 5:
                    StartDebris(kDebrisTrail);
                    break;
                case 6:
                    SetScale(*this, 3.0f);
                    SetAlpha(*this, 0);
                    rotationX = 85.0f;
                    break;
                case 7:
                    hitCounter = 1;
                    Fly();
                    break;
                case 10:
                    rotationZ = DiceF(360);
                    rotationY = DiceF(20) + 50.0f;
                    if (DiceF(100) < 50.0f)
                        rotationX = 180.0f;
                    SetScale(*this, DiceF(40) * 0.01f + 0.8f);
                    break;
                default:
                    break;
            }
            return true;
        case 902:
            EnterChosenSequence();
            switch (sequenceIndex) {
                case 0:
                case 5:
                    hitCounter = 1;
                    rotationZ = P(0);
                    Fly();
                    break;
                case 1:
                    SetAlpha(*this, 0);
                    hitCounter = 0;
                    rotationZ = P(0);
                    Fly();
                    break;
                case 2:
                    StartFlash();
                    break;
                case 3:
                    SetScale(*this, DiceF(10) * 0.1f + 0.5f);
                    break;
                default:
                    break;
            }
            return true;
        case 903:
            EnterChosenSequence();
            switch (sequenceIndex) {
                case 0:
                    rotationZ = P(0);
                    break;
                case 1:
                    hitCounter = 1;
                    break;
                case 2:
                    SetScale(*this, DiceF(10) * 0.1f + 0.5f);
                    break;
                case 3:
                    hitCounter = 1;
                    rotationZ = P(0);
                    Fly();
                    break;
                case 5:
                    SetScale(*this, DiceF(15) * 0.1f + 0.25f);
                    break;
                case 6:
                    StartFlash();
                    break;
                case 7:
                    objectValues[0] = 1.0f;
                    SetAlpha(*this, 0);
                    break;
                default:
                    break;
            }
            return true;
        default:
            return false;
    }
}

// A flash that opens from nothing to four times its size, turned at random.
void ZaphineObject::StartFlash() {
    objectValues[0] = 1.0f;
    rotationZ = DiceF(360);
    rotationX = DiceF(140) - 70.0f;
    rotationY = DiceF(140) - 70.0f;
}

bool ZaphineObject::UpdateFlash() {
    SetScale(*this, (1.0f - objectValues[0]) * 4.0f);
    objectValues[0] *= 0.95f;
    return sequenceElapsed < 15 || AlphaFade(5);
}

// The straight shots of 902 and 903 fly along P0, turned that way, and end off the stage's band.
bool ZaphineObject::FlyStraight() {
    Fly();
    rotationZ = P(0);
    if (!LeftShotBand(*this))
        return true;
    End();
    return false;
}

bool ZaphineObject::ShrinkAway() {
    ScaleBy(0.95f);
    return AlphaFade(10);
}

// ---- 900 ----

void ZaphineObject::UpdateStoryLanceChain() {
    if (hitResult == kHitLost) {
        End();
        return;
    }
    switch (sequenceIndex) {
        case 0:
            // A base of the story action 711 (which she has no code for yet) rides 200 above her.
            if (OwnerRuns({711}) && fighter->sequenceIndex < 3) {
                FollowOwner(0, 200);
                Step();
                return;
            }
            UpdateChainBase(OwnerRuns({710}) && fighter->sequenceIndex < 2);
            return;
        case 1:
        case 2:
            UpdateLanceLink((OwnerRuns({710}) && fighter->sequenceIndex <= 1) ||
                                (OwnerRuns({711}) && fighter->sequenceIndex <= 2),
                            kStoryLinkLife);
            return;
        default:
            UpdateChainPiece();
            return;
    }
}

// ---- 901 ----

void ZaphineObject::UpdateDivePiece() {
    if (LeftDiveBand(*this)) {
        End();
        return;
    }
    if (hitResult == kHitLost) {
        End();
        return;
    }
    switch (sequenceIndex) {
        case 0:
        case 1:
        case 3:
        case 5:
            if (!UpdateDebris(sequenceIndex))
                return;
            break;
        case 10:
            if (!UpdateDebris(3))
                return;
            break;
        case 2:
        case 9: {
            const bool follows = sequenceIndex == 2 ? OwnerIn(*this, 720, 3) : OwnerIn(*this, 721, 4);
            if (!follows) {
                End();
                return;
            }
            x = fighter->x + static_cast<float>(direction) * fighter->vx;
            y = fighter->y + fighter->vy;
            break;
        }
        case 4: {
            // A ground wave hits again five frames after a contact; it ends once off the floor's
            // band, but still moves, lays its trail and takes its animation step in that frame.
            Rearm();
            if (hitResult != 0 && ++objectCounters[0] >= 5) {
                objectCounters[0] = 0;
                hitCounter = 1;
                hitResult = 0;
            }
            const float floor = GetFloorHeight();
            if (y > floor + 10.0f || y < floor - 10.0f)
                End();
            Fly();
            P(1) = std::max(P(1), 0.5f);
            Move();
            Spawn(901, x + DiceF(40) - 20.0f, y, direction, 1, {0.0f, 0.0f, 5.0f});
            break;
        }
        case 6:
            rotationZ += 3.0f;
            if (!OwnerRuns({720}) || fighter->sequenceIndex >= 4)
                objectCounters[0] = 1;
            if (objectCounters[0] == 0) {
                const int32_t alpha = Alpha(*this);
                SetAlpha(*this, alpha >= 250 ? kOpaque : alpha + 5);
                Grow(0.05f);
                x = fighter->x;
            } else if (!Fade(15, true)) {
                return;
            }
            break;
        case 7:
            CheckGuardedCount(10);
            if (sequenceElapsed % 5 == 0)
                Spawn(901, x, y, direction, 1, {rotationZ, 0.0f, 8.0f});
            if (hitResult != 0) {
                End();
                return;
            }
            Move();
            break;
        case 8:
            if (!Fade(15, true))
                return;
            break;
        default:
            break;
    }
    if (Step() && SequenceJustBegun(*this) && sequenceIndex == 6)
        End();
}

// ---- 902 ----

void ZaphineObject::BurstShot() {
    Spawn(902, x, y, direction, 1, {0.0f, 0.0f, 4.0f});
    End();
}

void ZaphineObject::UpdateBarrageShot() {
    if (hitResult == kHitLost) {
        End();
        return;
    }
    switch (sequenceIndex) {
        case 0:
            if (OwnerDown(*this) || sequenceElapsed >= 120) {
                BurstShot();
                return;
            }
            if (sequenceElapsed == 0 && frameIndex == 0 && frameTimer == 0)
                AttachTrail(kTrailTexture, 20.0f, 10, 1, 2);
            Rearm();
            P(1) += 0.25f;
            Fly();
            break;
        case 1:
            if (OwnerDown(*this) || sequenceElapsed >= 60) {
                BurstShot();
                return;
            }
            if (objectCounters[0] == 0) {
                const int32_t alpha = Alpha(*this);
                if (alpha <= 245) {
                    SetAlpha(*this, alpha + 10);
                } else {
                    SetAlpha(*this, kOpaque);
                    hitCounter = 1;
                    objectCounters[0] = 1;
                    AttachTrail(kTrailTexture, 20.0f, 10, 1, 2);
                }
            }
            Rearm();
            break;
        case 2:
            if (!UpdateFlash())
                return;
            break;
        case 3:
            Fly();
            P(1) *= 0.95f;
            if (sequenceElapsed >= 15) {
                ScaleBy(0.99f);
                if (!AlphaFade(5))
                    return;
            }
            break;
        case 4:
            if (!ShrinkAway())
                return;
            break;
        case 5:
            CheckGuardedCount(10);
            if (OwnerDown(*this) || sequenceElapsed >= 240 || hitCounter <= 0) {
                BurstShot();
                return;
            }
            if (!FlyStraight())
                return;
            break;
        default:
            break;
    }
    Move();
    Step();
}

// ---- 903 ----

void ZaphineObject::UpdateHoverPiece() {
    if (hitResult == kHitLost) {
        End();
        return;
    }
    switch (sequenceIndex) {
        case 0:
            if (objectCounters[0] == 0) {
                scaleX = std::min(scaleX + 0.3f, 10.0f);
                scaleY = (1.0f - objectValues[0]) * 0.8f + 0.2f;
                objectValues[0] *= 0.95f;
                if (OwnerDown(*this))
                    objectCounters[0] = 1;
                if (fighter != nullptr && fighter->actionCounters[0] == 2) {
                    objectCounters[0] = 1;
                    Spawn(903, x, y, direction, 1, {P(0), 40.0f, 1.0f});
                }
                if (fighter != nullptr) {
                    x = fighter->x;
                    y = fighter->y + 230.0f;
                }
            }
            if (objectCounters[0] == 1 && !Fade(5))
                return;
            break;
        case 1:
            if (sequenceElapsed == 0 && frameIndex == 0 && frameTimer == 0)
                AttachTrail(kTrailTexture, 60.0f, 10, 1, 2);
            if (OwnerDown(*this)) {
                hitCounter = 0;
                if (!Fade(25))
                    return;
            } else if (sequenceElapsed % 2 == 0) {
                const float a = DiceF(360);
                Spawn(903, x, y, direction, 1, {a, DiceF(11) + 4.0f, 2.0f});
            }
            Fly();
            if (LeftShotBand(*this)) {
                End();
                return;
            }
            break;
        case 2:
            Fly();
            P(1) *= 0.95f;
            ScaleBy(0.99f);
            if (!Fade(15))
                return;
            break;
        case 3:
            CheckGuardedCount(2);
            if (OwnerDown(*this) || sequenceElapsed >= 240 || hitCounter <= 0)
                SetSequence(4);
            if (!FlyStraight())
                return;
            break;
        case 4:
            if (!ShrinkAway())
                return;
            break;
        case 5:
            // Let go, it shrinks and fades from the frame it finds her move over.
            if (objectCounters[0] == 0 && fighter != nullptr) {
                const auto dir = static_cast<float>(direction);
                x = fighter->x + dir * CosDeg(-P(0)) * P(1);
                y = fighter->y + 230.0f + SinDeg(-P(0)) * P(1);
                P(1) *= 0.9f;
                ScaleBy(0.99f);
                if (!OwnerRuns({741}))
                    objectCounters[0] = 1;
                if (sequenceElapsed >= 20 && !Fade(5))
                    return;
            } else if (fighter == nullptr) {
                objectCounters[0] = 1;
            }
            if (objectCounters[0] == 1) {
                ScaleBy(0.99f);
                if (!Fade(5))
                    return;
            }
            break;
        case 6:
            if (!UpdateFlash())
                return;
            break;
        case 7:
            SetScale(*this, 1.0f - objectValues[0]);
            objectValues[0] *= 0.95f;
            if (fighter == nullptr || fighter->actionCounters[0] != 1 || !OwnerRuns({741}))
                objectCounters[0] = 1;
            if (objectCounters[0] == 0) {
                const int32_t alpha = Alpha(*this);
                SetAlpha(*this, alpha > 235 ? kOpaque : alpha + 20);
                x = fighter->x;
                y = fighter->y + 230.0f;
            } else if (!AlphaFade(5)) {
                return;
            }
            break;
        default:
            break;
    }
    Move();
    Step();
}

// ---- 999 ----

void ZaphineObject::UpdateScenery() {
    hitCounter = 0;
    StepAnimation();
}
