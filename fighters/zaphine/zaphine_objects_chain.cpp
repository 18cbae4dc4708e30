// The chain 816 of Zaphine's claw (card 105): it grows link by link from her hand toward the
// opponent for as long as the move's growing phase lasts, each link turning at most L degrees from
// the one before. 0 the base in her hand; 1 and 2 the links of the plain chain (525, 527), which
// live 90 frames; 3 a joint; 4 and 7 end pieces; 5 and 6 the links of the grabbing chain (526,
// 528), which catch the opponent, then pull her along the chain and launch her from its tip.
// W0 is the grabbing link's state (0 growing, 2 pulling, 3 retracting), F0 its count of frames
// in that state, F2 the angle of the next link.
#include <cstdint>

#include "engine/util/math.h"
#include "fighter/shared_object_conventions.h"
#include "fighters/zaphine/zaphine_object.h"

namespace {

constexpr float kLinkLength = 28.0f;
constexpr int16_t kPlainLinkLife = 90;
constexpr int16_t kLastLink = 20;

enum ChainState : int16_t { kGrowing = 0, kPulling = 2, kRetracting = 3 };
enum ChainPiece : int16_t { kJoint = 3, kEndPiece = 4, kGrabbingEndPiece = 7 };

bool OwnerInClaw(const ZaphineObject& o) {
    return o.fighter != nullptr && o.fighter->action >= 525 && o.fighter->action <= 529;
}

bool OwnerThrowsClaw(const ZaphineObject& o) {
    return o.OwnerRuns({526, 528});
}

int16_t OwnerSequence(const ZaphineObject& o) {
    return o.fighter != nullptr ? o.fighter->sequenceIndex : int16_t{-1};
}

}  // namespace

float ZaphineObject::AimAngle() {
    if (target == nullptr)
        return P(0);
    return -Atan2Deg(target->y + 100.0f - y, static_cast<float>(direction) * (target->x - x));
}

void ZaphineObject::Link(float maxTurn) {
    const float from = P(0);
    objectValues[2] = from;
    const float a = AimAngle();
    int32_t d = static_cast<int32_t>(a - from) % 360;
    if (d > 180)
        d -= 360;
    if (d < -180)
        d += 360;
    if (static_cast<float>(d < 0 ? -d : d) <= maxTurn)
        objectValues[2] = a;
    else
        objectValues[2] = d < 0 ? from - maxTurn : from + maxTurn;
}

float ZaphineObject::TipX() {
    return x + static_cast<float>(direction) * CosDeg(-P(0)) * kLinkLength;
}

float ZaphineObject::TipY() {
    return y + SinDeg(-P(0)) * kLinkLength;
}

void ZaphineObject::UpdateChain() {
    if (hitResult == kHitLost) {
        End();
        return;
    }
    switch (sequenceIndex) {
        case 0:
            UpdateChainBase(OwnerInClaw(*this) && fighter->sequenceIndex < 3);
            return;
        case 1:
        case 2:
            UpdatePlainLink();
            return;
        case 5:
        case 6:
            UpdateGrabbingLink();
            return;
        default:
            UpdateChainPiece();
            return;
    }
}

void ZaphineObject::UpdateChainBase(bool follows) {
    if (follows) {
        FollowOwner(20, 100);
    } else {
        ScaleBy(0.9f);
        if (!AlphaFade(30))
            return;
    }
    Step();
}

void ZaphineObject::UpdatePlainLink() {
    if (Shatter(0, 0, 2))
        return;
    if (sequenceElapsed == 1 && OwnerInClaw(*this) && (fighter->sequenceIndex == 1 || fighter->sequenceIndex == 2)) {
        const int8_t level = fighter->skillLevels[5];
        Link(level >= 4 ? 30.0f : level >= 3 ? 25.0f : 20.0f);
        const float next = sequenceIndex == 1 ? 2.0f : 1.0f;
        Spawn(816, TipX(), TipY(), direction, 1, {objectValues[2], 0.0f, next, P(3) + 1.0f});
        Spawn(816, TipX(), TipY(), direction, 1, {objectValues[2], 0.0f, kJoint, P(3) + 1.0f});
        NextFrame();
    }
    if (sequenceElapsed >= kPlainLinkLife) {
        Spawn(816, TipX(), TipY(), direction, 1, {0.0f, 0.0f, kEndPiece, 0.0f});
        if (fighter != nullptr)
            fighter->PlayCharacterSE(kOwnSoundChainEnd);
        End();
        return;
    }
    Step();
}

// Joints and end pieces shrink and, from their fourth frame on, fade (an end piece stops hitting).
void ZaphineObject::UpdateChainPiece() {
    ScaleBy(0.9f);
    if (sequenceElapsed >= 4) {
        if (sequenceIndex != kJoint)
            hitCounter = 0;
        if (!AlphaFade(30))
            return;
    }
    Step();
}

void ZaphineObject::EndGrabbingLink(bool sound) {
    Spawn(816, TipX(), TipY(), direction, 1, {0.0f, 0.0f, kGrabbingEndPiece, 0.0f});
    if (sound && fighter != nullptr)
        fighter->PlayCharacterSE(kOwnSoundChainEnd);
    End();
}

void ZaphineObject::UpdateGrabbingLink() {
    if (Shatter(0, 0, 2))
        return;
    switch (objectCounters[0]) {
        case kGrowing: {
            if (hitResult == 1) {
                fighter->actionCounters[0] = 1;
                objectCounters[0] = kPulling;
                return;
            }
            if (!OwnerThrowsClaw(*this)) {
                EndGrabbingLink(true);
                return;
            }
            const int16_t owner = OwnerSequence(*this);
            if (owner == 3) {
                objectCounters[0] = kRetracting;
                return;
            }
            if (owner == 5) {
                objectCounters[0] = kPulling;
                return;
            }
            if (frameIndex == 0 && sequenceElapsed == 1 && (owner == 1 || owner == 2)) {
                Link(1.0f + 1.5f * static_cast<float>(fighter->skillLevels[5]));
                if ((P(3) >= kLastLink || hitCounter == 0) && owner == 2) {
                    fighter->NextSequence();
                    objectCounters[0] = kRetracting;
                    return;
                }
                const float next = sequenceIndex == 5 ? 6.0f : 5.0f;
                const auto armed = static_cast<float>(hitCounter);
                Spawn(816, TipX(), TipY(), direction, 1, {objectValues[2], 0.0f, next, P(3) + 1.0f, armed});
                Spawn(816, TipX(), TipY(), direction, 1, {objectValues[2], 0.0f, kJoint, P(3) + 1.0f, armed});
                NextFrame();
                return;
            }
            Step();
            return;
        }
        case kPulling:
            if (!OwnerThrowsClaw(*this)) {
                EndGrabbingLink(false);
                return;
            }
            if (OwnerSequence(*this) != 5) {
                Step();
                return;
            }
            // The links act in turn from her hand out: each carries her to itself; the tip (still
            // at its frame 0) launches her along its angle.
            if (objectValues[0] >= P(3)) {
                fighter->x = x;
                fighter->y = y - 100.0f;
                if (frameIndex == 0) {
                    fighter->vx = CosDeg(-P(0)) * 15.0f;
                    fighter->vy = SinDeg(-P(0)) * 15.0f;
                    fighter->ay = 0.5f;
                    fighter->NextSequence();
                }
                EndGrabbingLink(false);
                return;
            }
            objectValues[0] += 1.0f;
            Step();
            return;
        default:
            if (!OwnerThrowsClaw(*this) || objectValues[0] >= P(3)) {
                EndGrabbingLink(true);
                return;
            }
            objectValues[0] += 1.0f;
            Step();
            return;
    }
}
