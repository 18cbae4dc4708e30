// The objects of Morwick's 236 skills:
//   820 the beam fan of 540..543: 3 the emitter that moves out ahead of her and then, while she
//       holds the move, opens pairs of beams (1, or the strong 5 from card 102's level 4) on a fan
//       from 5 to 180 degrees; each beam carries a glow (0, 4) that sends out rings (2); a beam or
//       glow whose parent is gone closes at once;
//   821 the stones of 545..548 (1, or 9 from card 106's level 3): one from above, one from below,
//       rising with her and swinging to her front (2, 3 and 10, 11) as her hold ends, breaking
//       there into debris (4..6), the one from above with sparks (8) and a hit box (7, or 12);
//   822 the body of 550, 551: 0 and 4 the strike, 8 its flash, 12 and 13 the multi-hit part that
//       travels on for its life (the fourth parameter), re-armed every six frames of contact;
//       1, 2, 5, 6 travelling and 9..11 hovering parts.
//
// Fields: objectCounters[0] the emitter's and the timed parts' stage (step), objectCounters[1] the
// frames of contact (step2); objectValues[0], [1] the offset from the owner or parent (the stones:
// the height and its rise, then the radius), [2] the emitter's next angle, a beam's opening or a
// stone's swing, [3] a beam's strength.
#include <algorithm>

#include "engine/util/math.h"
#include "fighter/shared_object_conventions.h"
#include "fighters/morwick/morwick_ids.h"
#include "fighters/morwick/morwick_object.h"

using namespace morwick_ids;
using shared_objects::Dice;
using shared_objects::DiceF;

namespace {

// The owner's move that holds the fan: 540..544 in its sequences up to 3.
bool OwnerHoldsFan(const MorwickObject& o) {
    return o.OwnerInRange(540, 544);
}

}  // namespace

bool MorwickObject::StartObject236() {
    switch (action) {
        case kBeamFan:
            skillIndex = kFanCard;
            shared_objects::EnterChosenSequence(*this);
            switch (sequenceIndex) {
                case 3:
                    if (ownerFighter != nullptr) {
                        objectValues[0] = x - ownerFighter->x;
                        objectValues[1] = y - ownerFighter->y;
                    }
                    objectValues[2] = 5.0f;
                    break;
                case 1:
                case 5:
                    objectValues[3] = sequenceIndex == 1 ? 1.0f : 2.0f;
                    scaleX = 32.0f;
                    shared_objects::SpawnChild(*this, kBeamFan, x, y, direction, static_cast<int8_t>(layer), 0.0f, 0.0f,
                                               sequenceIndex == 1 ? 0.0f : 4.0f);
                    rotationZ = P(0);
                    scaleY = 0.0f;
                    if (parentObject != nullptr) {
                        hitCounter = 1;
                        objectValues[0] = x - parentObject->x;
                        objectValues[1] = y - parentObject->y;
                    }
                    break;
                case 2:
                    scaleY = 0.0f;
                    rotationZ = P(0);
                    if (parentObject != nullptr) {
                        hitCounter = 1;
                        objectValues[0] = x - parentObject->x;
                        objectValues[1] = y - parentObject->y;
                    }
                    break;
                default:
                    break;
            }
            return true;
        case kRisingStones:
            skillIndex = kStonesCard;
            shared_objects::EnterChosenSequence(*this);
            if (sequenceIndex == 1 || sequenceIndex == 9) {
                objectValues[1] = 15.0f;
                hitCounter = 1;
                shared_objects::SetAlpha(*this, 0);
                objectValues[0] = P(3);
            } else if (sequenceIndex >= 4 && sequenceIndex <= 6) {
                shared_objects::SetScale(*this, DiceF(20) * 0.01f + 0.75f);
                SetVelocityByAngle(P(0), P(1));
                objectValues[1] = DiceF(20) - 10.0f;
            } else if (sequenceIndex == 7 || sequenceIndex == 12) {
                hitCounter = 1;
            } else if (sequenceIndex == 8) {
                rotationZ = P(0);
            }
            return true;
        case kBurstBody:
            skillIndex = kBurstCard;
            shared_objects::EnterChosenSequence(*this);
            switch (sequenceIndex) {
                case 0:
                case 1:
                case 4:
                case 5:
                case 9:
                case 10:
                case 11:
                    hitCounter = 1;
                    break;
                case 12:
                case 13:
                    hitCounter = 3;
                    break;
                default:
                    break;
            }
            return true;
        default:
            return false;
    }
}

bool MorwickObject::UpdateObject236() {
    switch (action) {
        case kBeamFan:
            UpdateBeamFan();
            return true;
        case kRisingStones:
            UpdateRisingStone();
            return true;
        case kBurstBody:
            UpdateBurstBody();
            return true;
        default:
            return false;
    }
}

bool MorwickObject::CloseColour() {
    if (ByteAt(colour, 8) >= 15)
        shared_objects::DarkenColour(*this, 0, 15, 15);
    // Its green below 15 (also in the frame that took it there), it turns red and fades.
    if (ByteAt(colour, 8) >= 15)
        return true;
    colour &= 0xFFFF0000u;
    return Fade(20, false);
}

// The emitter's frame; true when it ends without the step: when it stops moving out and when it
// finds her out of the move or past its hold.
bool MorwickObject::UpdateFanEmitter() {
    int16_t& stage = objectCounters[0];
    if (stage == 2) {
        Fade(10, false);
        return false;
    }
    if (!OwnerHoldsFan(*this)) {
        // She left the move: the check of her hurt bursts the emitter's sparks.
        ShatterIfOwnerHurt(0, 3, 5);
        stage = 2;
        return true;
    }
    if (ownerFighter->sequenceIndex > 3) {
        stage = 2;
        return true;
    }
    if (stage == 0) {
        SetVelocityByAngle(P(0), P(1));
        P(1) -= 3.0f;
        if (P(1) < 0.0f) {
            P(1) = 0.0f;
            stage = 1;
            return true;
        }
        objectValues[0] += vx * static_cast<float>(direction);
        objectValues[1] += vy;
    }
    x = ownerFighter->x + objectValues[0];
    y = ownerFighter->y + objectValues[1];
    if (stage != 1 || sequenceElapsed % 2 != 0 || objectValues[2] >= 180.0f)
        return false;
    // A pair of beams opposite each other on the fan.
    const int8_t level = OwnerSkillLevel(kFanCard);
    const float kind = level >= 4 ? 5.0f : 1.0f;
    const float a = objectValues[2];
    const float b = a + 180.0f;
    const float dir = static_cast<float>(direction);
    shared_objects::SpawnChild(*this, kBeamFan, x + dir * CosDeg(a) * 20.0f, y + SinDeg(a) * 60.0f, direction,
                               a > 90.0f ? 1 : shared_objects::kLayerBehind, -P(3) * SinDeg(a), 0.0f, kind);
    shared_objects::SpawnChild(*this, kBeamFan, x + dir * CosDeg(b) * 20.0f, y + SinDeg(b) * 60.0f, direction,
                               a > -90.0f && a < 90.0f ? 1 : shared_objects::kLayerBehind, -P(3) * SinDeg(b), 0.0f,
                               kind);
    objectValues[2] += level >= 1 ? 12.0f : 18.0f;
    ownerFighter->PlayCharacterSE(13);
    return false;
}

void MorwickObject::UpdateFanBeam() {
    if (parentObject == nullptr && frameIndex < 2) {
        SetFrame(2);
        hitCounter = 0;
    }
    if (parentObject != nullptr) {
        x = parentObject->x + objectValues[0];
        y = parentObject->y + objectValues[1];
    }
    switch (frameIndex) {
        case 0:
            objectValues[2] += 0.1f;
            scaleY = objectValues[2] * objectValues[3];
            if (objectValues[2] >= 1.0f) {
                // Open: it hits.
                objectValues[2] = 1.0f;
                scaleY = objectValues[3];
                NextFrame();
                hitCounter = 1;
            }
            return;
        case 1:
            CheckGuardedCount(0);
            return;
        default:
            if (!CloseColour())
                return;
            scaleY *= 0.95f;
            if (scaleY <= 0.01f)
                shared_objects::End(*this);
            return;
    }
}

void MorwickObject::UpdateBeamFan() {
    switch (sequenceIndex) {
        case 3:
            if (UpdateFanEmitter())
                return;
            break;
        case 1:
        case 5: {
            const int16_t frameBefore = frameIndex;
            UpdateFanBeam();
            // Just opened: it steps from the next update on.
            if (frameBefore == 0 && frameIndex == 1)
                return;
            break;
        }
        case 0:
        case 4: {
            const auto* beam = static_cast<const CharacterObjectExBase*>(parentObject);
            if (beam == nullptr) {
                shared_objects::MultiplyScale(*this, 0.9f);
                if (scaleX <= 0.1f) {
                    shared_objects::End(*this);
                    return;
                }
                break;
            }
            x = beam->x;
            y = beam->y;
            if (beam->frameIndex < 2) {
                if (sequenceElapsed % 20 == 0)
                    shared_objects::SpawnChild(*this, kBeamFan, x, y, direction, static_cast<int8_t>(layer), rotationZ,
                                               0.0f, 2.0f);
            } else {
                shared_objects::MultiplyScale(*this, 0.98f);
                if (scaleX <= 0.5f && !Fade(15, false, Tint::kToRed))
                    return;
            }
            break;
        }
        case 2:
            if (parentObject != nullptr) {
                x = parentObject->x + objectValues[0];
                y = parentObject->y + objectValues[1];
            }
            shared_objects::SetScale(*this, scaleX + 0.1f);
            if (!CloseColour())
                return;
            break;
        default:
            break;
    }
    if (!shared_objects::Ended(*this))
        Step();
}

void MorwickObject::BreakStone() {
    ScatterDebris(kRisingStones, 4, 4.0f);
    ScatterDebris(kRisingStones, 5, 5.0f);
    ScatterDebris(kRisingStones, 6, 6.0f);
    shared_objects::End(*this);
}

void MorwickObject::UpdateRisingStone() {
    Morwick* owner = Owner();
    switch (sequenceIndex) {
        case 1:
        case 9: {
            if (owner == nullptr || !OwnerInRange(545, 549)) {
                ShatterIfOwnerHurt(0, 2, 5);
                BreakStone();
                return;
            }
            // 255 once it is 236 or more, else 20 more.
            FadeIn(20);
            const float home = owner->y + 100.0f;
            if (owner->sequenceIndex < 2) {
                // It rises (or sinks) with her, slowing to 2 a frame.
                x = owner->x;
                objectValues[0] += objectValues[1];
                objectValues[1] = std::max(2.0f, objectValues[1] * 0.85f);
                y = home + (objectValues[0] + 100.0f) * P(1);
            } else if (owner->sequenceIndex == 2) {
                // Her hold ended: it swings down (from above) or up to her front.
                objectValues[0] = owner->x;
                objectValues[1] = std::abs(y - home);
                shared_objects::SetAlpha(*this, 255);
                const bool fromAbove = P(1) == 1.0f;
                const bool strong = sequenceIndex == 9;
                SetSequence(fromAbove ? (strong ? 10 : 2) : (strong ? 11 : 3));
                objectValues[2] = fromAbove ? -90.0f : 90.0f;
                return;
            }
            Step();
            return;
        }
        case 2:
        case 3:
        case 10:
        case 11: {
            if (owner == nullptr || ShatterIfOwnerHurt(0, 2, 5)) {
                BreakStone();
                return;
            }
            const float home = owner->y + 100.0f;
            x = owner->x + static_cast<float>(direction) * CosDeg(-objectValues[2]) * objectValues[1];
            y = home + SinDeg(-objectValues[2]) * objectValues[1];
            if (std::abs(home - y) <= 50.0f) {
                if (P(1) == 1.0f) {
                    ShakeCamera(10.0f);
                    owner->PlayCharacterSE(15);
                }
                BreakStone();
                if (P(1) == 1.0f) {
                    // The sparks and the blast where it swung to, at her middle.
                    y = home;
                    ScatterDebris(kRisingStones, 8, 8.0f);
                    CreateAt(kRisingStones, x, home, 0.0f, 0.0f, OwnerSkillLevel(kStonesCard) > 2 ? 12.0f : 7.0f);
                }
                return;
            }
            CheckGuardedCount(0);
            objectValues[2] *= 0.75f;
            Step();
            return;
        }
        case 4:
        case 5:
        case 6:
            if (UpdateDebris(0.25f, true, 10))
                Step();
            return;
        case 7:
        case 12:
            shared_objects::AddScale(*this, 0.4f);
            if (Fade(10, false))
                Step();
            return;
        case 8:
            SetVelocityByAngle(P(0), P(1));
            if (!Fade(15, false))
                return;
            scaleY *= 0.9f;
            scaleX += 0.1f;
            MoveAndStep();
            return;
        default:
            Step();
            return;
    }
}

void MorwickObject::BurstSpark() {
    if (Dice(100) > 20)
        return;
    const float angle = DiceF(360);
    const float speed = DiceF(3) + 6.0f;
    CreateOn(angle >= 0.0f && angle <= 180.0f ? 1 : shared_objects::kLayerBehind, kAuraSpark, x, GetFloorHeight(),
             angle, speed, 3.0f);
}

void MorwickObject::UpdateBurstBody() {
    int16_t& stage = objectCounters[0];
    const auto fadeAway = [this] {
        P(1) *= 0.92f;
        shared_objects::MultiplyScale(*this, 0.97f);
        return Fade(15, false);
    };
    // A timed part in its life: true when its owner was hurt and it ended; its life or hits run
    // out, it fades from that very frame on.
    const auto endsInItsLife = [this, &stage] {
        if (ShatterIfOwnerHurt(0, 2, 5)) {
            shared_objects::End(*this);
            return true;
        }
        if (sequenceElapsed >= shared_objects::ParamInt(*this, 3) || hitCounter <= 0) {
            hitCounter = 0;
            stage = 1;
        }
        return false;
    };
    switch (sequenceIndex) {
        case 0:
        case 4:
            if (frameIndex <= 8) {
                CheckGuardedCount(0);
                CheckClashCount(0);
                if (ShatterIfOwnerHurt(0, 2, 5)) {
                    SetFrame(9);
                    hitCounter = 0;
                    return;
                }
            }
            break;
        case 1:
        case 2:
        case 5:
        case 6:
            CheckGuardedCount(0);
            CheckClashCount(2);
            P(1) = std::max(1.0f, P(1) - 0.25f);
            SetVelocityByAngle(P(0), P(1));
            if (ShatterIfOwnerHurt(0, 2, 5)) {
                SetSequence(3);
                hitCounter = 0;
                return;
            }
            if ((sequenceIndex == 2 || sequenceIndex == 6) && sequenceElapsed >= shared_objects::ParamInt(*this, 3)) {
                NextSequence();
                return;
            }
            break;
        case 9:
        case 10:
        case 11:
            if (stage == 0) {
                CheckGuardedCount(0);
                CheckClashCount(2);
                if (endsInItsLife())
                    return;
                BurstSpark();
            }
            if (stage == 1 && !fadeAway())
                return;
            SetVelocityByAngle(P(0), P(1));
            break;
        case 12:
        case 13:
            if (stage == 0) {
                CheckGuardedCount(10);
                if (endsInItsLife())
                    return;
                CheckClashCount(3);
                // Its tenth guarded hit, its third held clash or a lost clash ends it.
                if (hitResult == kHitGrazed || hitResult == kHitClashHeld || hitResult == kHitClashLost) {
                    hitCounter = 0;
                    stage = 1;
                }
                RearmAfterContact(6);
                BurstSpark();
            }
            if (stage == 1 && !fadeAway())
                return;
            SetVelocityByAngle(P(0), P(1));
            break;
        default:
            break;
    }
    if (!MoveAndStep())
        return;
    const bool justBegun = shared_objects::SequenceJustBegun(*this);
    const int16_t s = sequenceIndex;
    if (justBegun && (s == 1 || s == 4 || s == 5 || s == 8 || s == 9))
        shared_objects::End(*this);
}
