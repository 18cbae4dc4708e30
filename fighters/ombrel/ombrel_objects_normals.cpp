// The objects of Ombrel's normal attacks.
// 800, the B bullets: 0..3 a growing bullet (the volley's number), 4..7 its sparks, 8..11 the glow
// that rides with a bullet, 12..15 a slowing bullet of the spread, 16..19 the volley's sixth, a
// fading puff. 801, the C shots: 0 the muzzle puff, 1 the rising shot, 2 a falling spark, 3 the
// large homing orb, 4 its spark, 5 the heavy shot. 848, the strike visuals of the A attacks, one
// sequence per attack, 10 the streak of the dash A and 11 its sparks.
#include <algorithm>
#include <initializer_list>

#include "battle/battle_manager_base.h"
#include "engine/util/math.h"
#include "fighter/shared_object_conventions.h"
#include "fighters/ombrel/ombrel_ids.h"
#include "fighters/ombrel/ombrel_object.h"

using shared_objects::AddScale;
using shared_objects::End;
using shared_objects::Ended;
using shared_objects::MultiplyScale;
using shared_objects::SetScale;

namespace {

constexpr int16_t kBulletLife = 120;
constexpr int16_t kSlowBulletLife = 60;
constexpr int16_t kOrbLife = 150;

bool OwnerRuns(const OmbrelObject& o, std::initializer_list<int16_t> actions) {
    if (o.ownerFighter == nullptr)
        return false;
    return std::find(actions.begin(), actions.end(), o.ownerFighter->action) != actions.end();
}

// 848: where the visual stands beside her, and the attacks that keep it.
struct StrikeRow {
    int16_t sequence;
    int32_t dx;
    int32_t dy;
    std::initializer_list<int16_t> attacks;
};
const StrikeRow kStrikeRows[] = {
    {1, 0, 0, {300, 330}}, {2, 0, 0, {303}},     {3, 30, 120, {301, 320}}, {4, 20, 100, {302, 408, 696}},
    {5, 0, 0, {304}},      {6, 0, 0, {306}},     {7, 0, 0, {307, 418}},    {8, 0, 0, {308}},
    {12, 30, 120, {321}},
};

void Trail(OmbrelObject& o) {
    if (o.sequenceElapsed == 0)
        o.AttachTrail(kTrailTexture, 20.0f, 10, 1, 2);
}

}  // namespace

void OmbrelObject::UpdateBullet() {
    // Wiped out in a clash by a stronger bullet.
    if (hitResult == kHitClashOverrun) {
        End(*this);
        return;
    }
    const int16_t s = sequenceIndex;
    if (s <= 3) {
        if (BulletEnds(4, kBulletLife, 4))
            return;
        if (scaleX < 1.0f)
            SetScale(*this, std::min(1.0f, scaleX + 0.02f));
        else
            AddScale(*this, 0.01f);
        P(1) += 0.2f;
        FlyTurned();
    } else if (s <= 7) {
        UpdateSpark();
    } else if (s <= 11) {
        UpdateGlow();
        if (Ended(*this))
            return;
    } else if (s <= 15) {
        if (Shatter(0, 0, 4))
            return;
        if (hitResult != 0 || sequenceElapsed >= kSlowBulletLife) {
            Burst(3, static_cast<int16_t>(s - 8));
            return;
        }
        P(1) *= 0.92f;
        Fly();
        rotationZ = P(0);
    } else {
        MultiplyScale(*this, 0.98f);
        if (!FadeFrom(10, 15))
            return;
    }
    Finish();
}

void OmbrelObject::UpdateShot() {
    switch (sequenceIndex) {
        case 0:
            AddScale(*this, -0.03f);
            if (!FadeFrom(15, 0))
                return;
            break;
        case 1: {
            if (Shatter(0, 0, 4))
                return;
            Trail(*this);
            SetScale(*this, 0.8f + 0.1f * SinDeg(6.0f * static_cast<float>(sequenceElapsed)));
            vx += 0.3f;
            const bool below = target != nullptr && y <= target->y + 100.0f;
            vy = below ? std::min(6.0f, vy + 0.2f) : std::max(-6.0f, vy - 0.2f);
            CheckGuardedCount(5);
            if (hitResult != 0) {
                End(*this);
                return;
            }
            break;
        }
        case 2:
            if (!FadeFrom(13, 0))
                return;
            Fly();
            vy += objectValues[0];
            objectValues[0] += 0.2f;
            break;
        case 3:
            UpdateLargeOrb();
            if (Ended(*this))
                return;
            break;
        case 4:
            if (!FadeFrom(10, 0))
                return;
            MultiplyScale(*this, 0.97f);
            vy += 0.5f;
            break;
        case 5:
            if (Shatter(0, 0, 4))
                return;
            Trail(*this);
            SetScale(*this, 0.8f + 0.1f * SinDeg(6.0f * static_cast<float>(sequenceElapsed)));
            CheckGuardedCount(5);
            if (hitResult != 0) {
                End(*this);
                return;
            }
            P(1) *= 0.98f;
            Fly();
            objectValues[0] += 0.1f;
            vy += objectValues[0];
            break;
        default:
            break;
    }
    Finish();
}

// 801, sequence 3: it slows to a stop (S0 0), homes in on the opponent (S0 1) and dissolves (S0 2)
// once its hits are spent, after 150 frames, or when she fires the next one.
void OmbrelObject::UpdateLargeOrb() {
    if (Shatter(0, 3, 5))
        return;
    int16_t& phase = objectCounters[0];
    if (phase < 2) {
        SetScale(*this, 0.9f + 0.1f * SinDeg(10.0f * static_cast<float>(sequenceElapsed)));
        const bool nextOne = ownerFighter != nullptr && OwnerRuns(*this, {411, 415}) &&
                             ownerFighter->sequenceIndex == 0 && ownerFighter->frameIndex == 0;
        if (hitCounter == 0 || sequenceElapsed >= kOrbLife || nextOne)
            phase = 2;
    }
    CheckGuardedCount(0);
    RearmAfter(4);
    if (sequenceElapsed % 5 == 0) {
        const float atX = NearX(35);
        const float atY = NearY(35);
        shared_objects::Spawn(*this, 801, atX, atY, direction, shared_objects::kLayerBehind, 0.0f, 0.0f, 4.0f);
    }
    // Her rules list the orb's states case by case, so it runs one state a frame: slowing to
    // rest, it first steers in the next frame. Only the "while below 2" test above runs on
    // into the fading state of the same frame, since it comes first in her rules.
    if (phase == 0) {
        P(1) -= 0.5f;
        if (P(1) <= 0.0f) {
            P(1) = 0.0f;
            phase = 1;
        }
    } else if (phase == 1) {
        SteerTowardOpponent(0.0f, 10.0f, 100.0f);
        P(1) = std::min(3.0f, P(1) + 0.05f);
    } else {
        hitCounter = 0;
        vx = 0.0f;
        vy = 0.0f;
        MultiplyScale(*this, 0.9f);
        if (!FadeFrom(15, 0))
            return;
    }
    Fly();
}

void OmbrelObject::UpdateStrike() {
    const int16_t s = sequenceIndex;
    if (s == 10) {
        UpdateStreak();
    } else if (s == 11) {
        vy += 0.35f;
        MultiplyScale(*this, 0.98f);
        if (!FadeFrom(12, 0))
            return;
        y += vy;
    } else {
        const StrikeRow* row = nullptr;
        for (const StrikeRow& r : kStrikeRows)
            if (r.sequence == s)
                row = &r;
        if (row != nullptr)
            FollowOwner(row->dx, row->dy);
        if (row == nullptr || !OwnerRuns(*this, row->attacks) || ownerFighter->frameIndex == 0) {
            End(*this);
            return;
        }
    }
    if (Ended(*this))
        return;
    // It freezes with her hit-stop.
    if (ownerFighter != nullptr && ownerFighter->hitStop != 0)
        return;
    if (!shared_objects::StepEndOnWrap(*this))
        return;
    if (sequenceIndex == 12 && shared_objects::SequenceJustBegun(*this)) {
        End(*this);
        return;
    }
    // A visual of an attack shows its frames once.
    if (sequenceIndex < 10 && frameIndex == 0 && frameTimer == 0)
        End(*this);
}

// 848, sequence 10: the streak runs behind her while the dash A lasts, throwing sparks, then
// shrinks away.
void OmbrelObject::UpdateStreak() {
    int16_t& phase = objectCounters[0];
    if (phase == 0) {
        if (sequenceElapsed % 2 == 0) {
            const float atX = NearX(30);
            const float atY = NearY(30);
            shared_objects::Spawn(*this, 848, atX, atY, direction, 1, 0.0f, 0.0f, 11.0f);
        }
        // The streak keeps her facing.
        if (ownerFighter != nullptr)
            direction = ownerFighter->direction;
        vx = std::max(0.0f, vx - 2.0f);
        vy = std::min(0.0f, vy + 0.2f);
        objectValues[0] += static_cast<float>(direction) * vx;
        objectValues[1] += vy;
        if (ownerFighter != nullptr) {
            x = ownerFighter->x + objectValues[0];
            y = ownerFighter->y + objectValues[1];
        }
        if (!OwnerRuns(*this, {305}))
            phase = 1;
    }
    // It shrinks from the frame she leaves the dash A.
    if (phase == 0)
        return;
    MultiplyScale(*this, 0.9f);
    ++phase;
    if (phase > 15)
        End(*this);
}
