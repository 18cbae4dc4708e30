// The objects of Gorbul's spell cards that strike from below and across: the cloud 854 (604) that
// drifts after the opponent along the ground, throwing up bolts and sweeping sparks; and the lances
// 857 (607, 657) that grow into long beams spraying orbs, with the aura that rides on him while he
// holds the card.
//
// Fields: 854 objectCounters[0] the cloud's state (0 opening, 1 open, 2 closing), objectCounters[1]
// its frames, objectValues[0] its opening; a bolt's objectValues[1] its swing; a spark's
// objectValues[1] its spin. 857 objectCounters[0] the beam's and the aura's state, objectValues[0]
// the aura's opening.
#include <algorithm>

#include "engine/util/math.h"
#include "fighters/gorbul/gorbul_ids.h"
#include "fighters/gorbul/gorbul_object.h"

using namespace gorbul_ids;

namespace {

// 854's sequences.
constexpr int16_t kBolt = 1;
constexpr int16_t kSweepSpark = 3;
constexpr int16_t kCloudLook = 4;
constexpr int16_t kCloudFragment = 5;
constexpr int16_t kCloudFrames = 210;

// 857's.
constexpr int16_t kLanceGlow = 816;
constexpr int16_t kBeam = 12;
constexpr int16_t kBeamFlash = 13;
constexpr int16_t kAura = 14;
constexpr int16_t kBeamBloom = 15;

}  // namespace

// ---- 854 ----

void GorbulObject::StartCloud() {
    shared_objects::EnterChosenSequence(*this);
    switch (sequenceIndex) {
        case kBolt: {
            const float width = Roll(10) + 10.0f;
            const auto points = shared_objects::Dice(10) + 5;
            AttachTrail(990, width, points, 1, 2);
            vy = P(1);
            hitCounter = 1;
            sequenceElapsed = TruncToInt(Roll(360));
            shared_objects::SetScale(*this, Roll(100) * 0.01f + 1.0f);
            objectValues[1] = Roll(5) + 3.0f;
            return;
        }
        case kRisingSpark:
            StartSpark();
            return;
        case kSweepSpark:
            rotationZ = Roll(360);
            objectValues[1] = shared_objects::Dice(100) <= 49 ? 1.0f : -1.0f;
            return;
        case kCloudLook:
            shared_objects::SetScale(*this, 0.0f);
            objectValues[0] = 1.0f;
            return;
        case kCloudFragment:
            StartFragmentSpunTwice();
            StartFragmentSpunTwice();
            return;
        default:
            return;
    }
}

void GorbulObject::UpdateCloud() {
    if (Struck())
        return;
    switch (sequenceIndex) {
        case kBolt:
            if (y > 1000.0f) {
                Die();
                return;
            }
            if (hitCounter > 0) {
                vy += 0.05f;
                const float swing = objectValues[1] * SinDeg(3.0f * static_cast<float>(sequenceElapsed));
                vx = static_cast<float>(direction) * (5.0f * CosDeg(-P(0)) + swing);
            }
            CheckGuardedCount(10);
            break;
        case kRisingSpark:
            RunSpark(true);
            break;
        case kSweepSpark:
            AlongAngle();
            P(1) = std::max(P(1) - 0.5f, 0.5f);
            vy *= 0.2f;
            rotationZ += objectValues[1];
            shared_objects::AddScale(*this, 0.02f);
            if (shared_objects::Alpha(*this) <= 5)
                Die();
            else
                FadeOut(5);
            break;
        case kCloudLook:
            if (RunCloud())
                return;
            break;
        default:
            break;
    }
    if (!shared_objects::Ended(*this))
        TailM();
}

// The cloud opens, works for 210 frames spraying bolts and sweeping sparks every fourth frame from
// its 20th, and closes; it drifts toward the opponent at up to 2 a frame all the while. True when
// the frame ends without the move and the step.
bool GorbulObject::RunCloud() {
    int16_t& state = objectCounters[0];
    OpenOrClose();
    const Character* opponent = target;
    if (state != 2) {
        ++objectCounters[1];
        if (objectCounters[1] >= kCloudFrames || fighter->IsInHurtAction()) {
            state = 2;
            return true;
        }
        // A fighter down closes the cloud, but the frame goes on: its spray still comes this frame.
        if (fighter->life <= 0 || (opponent != nullptr && opponent->life <= 0))
            state = 2;
        const int32_t t = sequenceElapsed;
        if (t % 4 == 0 && t >= 20) {
            const float angle = -60.0f - Roll(60);
            const float speed = Roll(120) * 0.1f + 10.0f;
            const float dx = Roll(200);
            Create(action, x + 100.0f - dx, y, 1, angle, speed, kBolt);
            const int32_t a = shared_objects::Dice(6) + 5 * t;
            Create(action, x, y, a >= 0 && a <= 180 ? 1 : kLayerBehind, static_cast<float>(a), 25.0f, kSweepSpark);
        }
    }
    if (opponent != nullptr) {
        const auto facing = static_cast<float>(direction);
        if (opponent->x < x)
            vx -= 0.1f * facing;
        else if (opponent->x > x)
            vx += 0.1f * facing;
        vx = std::clamp(vx, -2.0f, 2.0f);
    }
    return false;
}

// ---- 857 ----

void GorbulObject::StartFallingLance() {
    hitCounter = 1;
    rotationZ = P(0);
    shared_objects::EnterChosenSequence(*this);
    const int16_t s = sequenceIndex;
    if (In(s, 0, 3)) {
        shared_objects::SetScale(*this, Roll(4) * 0.1f + 0.8f);
        CreateChild(kLanceGlow, x, y, kLayerBehind, 0.0f, 0.0f, static_cast<float>(s + kGlows));
    } else if (In(s, 4, 7)) {
        StartFragmentSpunTwice();
    } else if (s == kBeam) {
        AlongAngle();
        for (int i = 0; i < 6; ++i) {
            const float angle = P(0) + Roll(20) - 10.0f;
            const float speed = Roll(20) + 10.0f;
            Create(action, x, y, kLayerBehind, angle, speed, 0.0f);
        }
        Create(action, x, y, kLayerBehind, 0.0f, 0.0f, kBeamFlash);
        Create(action, x, y, 1, 0.0f, 0.5f, kBeamBloom);
    } else if (s == kAura) {
        shared_objects::SetScale(*this, 0.1f);
        freezeExempt = 1;
        objectValues[0] = 1.0f;
        pivotOffsetY = 200.0f;
    }
}

void GorbulObject::UpdateFallingLance() {
    if (Struck())
        return;
    const int16_t s = sequenceIndex;
    if (In(s, 0, 3)) {
        if (fighter->life <= 0) {
            Die();
            return;
        }
        if (hitResult != 0 || sequenceElapsed >= 180) {
            Burst(3, static_cast<int16_t>(s + 4));
            return;
        }
        P(1) = std::max(P(1) - 0.02f, 2.0f);
        AlongAngle();
        rotationZ = P(0);
    } else if (In(s, 4, 7)) {
        RunFragment();
    } else if (In(s, kGlows, 11)) {
        RunGlow();
    } else if (s == kBeam) {
        RunLanceBeam();
    } else if (s == kBeamFlash) {
        shared_objects::MultiplyScale(*this, 0.98f);
        if (scaleX <= 0.55f)
            FadeOut(10);
    } else if (s == kAura) {
        RunLanceAura();
    } else if (s == kBeamBloom) {
        shared_objects::AddScale(*this, P(1));
        P(1) = std::max(P(1) * 0.85f, 0.05f);
        if (sequenceElapsed >= 10)
            FadeOut(10);
    }
    if (!shared_objects::Ended(*this))
        TailB();
}

// The beam grows to ten times its length in 18 frames with a hit box along it; a lost clash takes
// its hit away, and the owner's knock-out closes it.
void GorbulObject::RunLanceBeam() {
    int16_t& state = objectCounters[0];
    if (state == 0) {
        if (fighter->life <= 0) {
            hitCounter = 0;
            state = 1;
        }
        scaleX = std::min(scaleX + 0.5f, 10.0f);
        scaleY = scaleX;
        CheckGuardedCount(0);
        CheckClashCount(3);
        SetExtraHitBox(0, TruncToInt(5.0f * scaleY), TruncToInt(100.0f * scaleX), TruncToInt(-5.0f * scaleY),
                       static_cast<int16_t>(TruncToInt(rotationZ)), 0, 0);
    }
    if (state == 1) {
        scaleX *= 0.98f;
        scaleY *= 0.85f;
        FadeOut(10);
    }
}

// The aura opens on him while he holds the card's first two sequences, then narrows and fades.
void GorbulObject::RunLanceAura() {
    int16_t& state = objectCounters[0];
    const Gorbul& owner = *fighter;
    const bool holding = (owner.action == 607 || owner.action == 657) && owner.sequenceIndex <= 1;
    if (holding && state != 2) {
        if (state == 0) {
            scaleY = std::min(scaleY + 0.1f, 1.0f);
            if (scaleY >= 1.0f && sequenceElapsed >= 20)
                state = 1;
        } else {
            scaleX = 0.1f + 0.9f * (1.0f - objectValues[0]);
            objectValues[0] *= 0.9f;
        }
        FollowOwner(-20, 0);
        return;
    }
    state = 2;
    scaleX *= 0.9f;
    FadeOut(10);
}
