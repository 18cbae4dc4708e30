// The orbs of Gorbul's ring spell cards: the curling orbs 850 (600) that burst after 90 frames, the
// rushing orbs 853 (603) that curl for 90 frames and then rush out, the edge launchers 856 (606)
// that fire three aimed orbs from the edge of the view, and the spiralling orbs 858 (608) that
// close in on a centre. The orbs of 850, 853 and 856 follow the orb kit: 0..3 the orbs, 4..7 their
// fragments, 8..11 their glows.
//
// Fields: 850, 853 objectValues[0] the turn a frame (the orb's curl, straightening); 858
// objectValues[0], [1] the centre, objectCounters[0] the state (0 fading in, 1 hitting),
// objectCounters[1] the re-arm count, objectCounters[4] the steps round.
#include <algorithm>

#include "engine/util/math.h"
#include "fighters/gorbul/gorbul_ids.h"
#include "fighters/gorbul/gorbul_object.h"

using namespace gorbul_ids;

namespace {

constexpr int16_t kLauncherFlight = 12;

constexpr int32_t kCurlFrames = 90;
constexpr float kCurlTurn = 2.0f;
constexpr float kCurlDecay = 0.99f;

// 858's sequences.
constexpr int16_t kSpiralling = 1;
constexpr int16_t kSpiralFading = 2;
constexpr int16_t kSpiralParticle = 3;
constexpr float kSpiralStop = 100.0f;

}  // namespace

// ---- the frame ends and fade the spell cards' objects share ----

void GorbulObject::TailM() {
    Move();
    Step();
}

void GorbulObject::TailB() {
    if (x > 1880.0f || x < -600.0f || y > 1060.0f || y < -100.0f) {
        Die();
        return;
    }
    Move();
    Step();
}

bool GorbulObject::FadeInTo255(int32_t k) {
    const int32_t alpha = shared_objects::Alpha(*this) + k;
    shared_objects::SetAlpha(*this, std::min(alpha, 255));
    return alpha >= 255;
}

// ---- 850, 853 ----

void GorbulObject::StartCurlingOrb() {
    hitCounter = 1;
    shared_objects::EnterChosenSequence(*this);
    const int16_t s = sequenceIndex;
    if (In(s, 0, 3)) {
        CreateChild(action, x, y, 1, 0.0f, 0.0f, static_cast<float>(s + kGlows));
        P(0) += 30.0f;
        objectValues[0] = kCurlTurn;
    } else if (In(s, kFragments, 7)) {
        StartFragmentSpunTwice();
    }
    rotationZ = P(0);
}

void GorbulObject::Curl() {
    P(0) += objectValues[0];
    objectValues[0] *= kCurlDecay;
    P(1) *= kCurlDecay;
}

// 850 bursts after its 90 frames of curling; 853 rushes out then, speeding up, until its hit is spent
// (it bursts) or it leaves box A. True when the orb ended.
bool GorbulObject::RunCurlingOrb() {
    const int16_t fragments = static_cast<int16_t>(sequenceIndex + kFragments);
    if (sequenceElapsed < kCurlFrames) {
        Curl();
    } else if (action == kCurlingOrb) {
        Burst(3, fragments);
        return true;
    } else {
        P(1) += 0.3f;
        if (hitCounter <= 0) {
            Burst(3, fragments);
            return true;
        }
        if (x > 1380.0f || x < -100.0f || y > 1060.0f || y < -100.0f) {
            Die();
            return true;
        }
    }
    AlongAngle();
    rotationZ = P(0);
    return false;
}

void GorbulObject::UpdateCurlingOrb() {
    if (Struck())
        return;
    const int16_t s = sequenceIndex;
    if (In(s, 0, 3)) {
        if (RunCurlingOrb())
            return;
    } else if (In(s, kFragments, 7)) {
        RunFragment();
    } else if (In(s, kGlows, 11)) {
        RunGlow();
    }
    if (!shared_objects::Ended(*this))
        TailM();
}

// ---- 856 ----

void GorbulObject::UpdateLauncherOrb() {
    if (Struck())
        return;
    const Gorbul& owner = *fighter;
    const int16_t s = sequenceIndex;
    if (In(s, 0, 3)) {
        if (owner.life <= 0 || hitResult != 0 || sequenceElapsed >= 180) {
            Burst(3, static_cast<int16_t>(s + kFragments));
            return;
        }
        P(1) += 0.2f;
        AlongAngle();
        rotationZ = P(0);
    } else if (In(s, kFragments, 7)) {
        RunFragment();
    } else if (In(s, kGlows, 11)) {
        RunGlow();
    } else if (s == kLauncherFlight) {
        if (owner.life <= 0) {
            Die();
            return;
        }
        if (RunEdgeLauncher()) {
            FireOrbsAtOpponent();
            return;
        }
    } else if (s == kLauncherParticle) {
        RunLauncherParticle();
    }
    if (!shared_objects::Ended(*this))
        TailA();
}

// ---- 858 ----

void GorbulObject::StartSpiralOrb() {
    shared_objects::EnterChosenSequence(*this);
    if (sequenceIndex == kSpiralling) {
        objectValues[0] = x;
        objectValues[1] = y;
        hitCounter = 1;
        x = objectValues[0] + static_cast<float>(direction) * CosDeg(P(0)) * P(1);
        y = objectValues[1] + SinDeg(P(0)) * P(1);
    } else if (sequenceIndex == kSpiralParticle) {
        vy = 5.0f;
        rotationZ = Roll(360);
        shared_objects::SetScale(*this, Roll(4) * 0.1f + 0.8f);
    }
}

// True when the orb left its spiral (the frame ends there).
bool GorbulObject::RunSpiral() {
    // His rules list the orb's states case by case, so it runs one state a frame: made opaque,
    // it first guards, sheds particles and re-arms in the next frame.
    int16_t& state = objectCounters[0];
    if (state == 0) {
        if (shared_objects::Alpha(*this) > 250) {
            shared_objects::SetAlpha(*this, 255);
            hitCounter = 1;
            state = 1;
        } else {
            shared_objects::SetAlpha(*this, shared_objects::Alpha(*this) + 5);
        }
    } else {
        CheckGuardedCount(0);
        if (sequenceElapsed % 3 == 0) {
            const float dy = Roll(50);
            const float dx = Roll(50);
            Create(action, x + dx - 25.0f, y + dy - 25.0f, kLayerBehind, 0.0f, 0.0f, kSpiralParticle);
        }
        if (hitResult != 0 && ++objectCounters[1] >= 10) {
            objectCounters[1] = 0;
            hitResult = 0;
            hitCounter = 1;
        }
    }
    P(1) -= 2.0f;
    const Character* opponent = target;
    if (fighter->life <= 0 || (opponent != nullptr && opponent->life <= 0)) {
        NextSequence();
        return true;
    }
    ++objectCounters[4];
    const float turn = 6.0f * static_cast<float>(objectCounters[4]) + P(0);
    x = objectValues[0] + static_cast<float>(direction) * CosDeg(turn) * P(1);
    y = objectValues[1] + SinDeg(turn) * P(1);
    if (P(1) <= kSpiralStop) {
        NextSequence();
        return true;
    }
    return false;
}

void GorbulObject::UpdateSpiralOrb() {
    switch (sequenceIndex) {
        case kSpiralling:
            if (RunSpiral())
                return;
            break;
        case kSpiralFading:
        case kSpiralParticle:
            if (!FadeOut(13))
                return;
            shared_objects::MultiplyScale(*this, 0.94f);
            if (sequenceIndex == kSpiralParticle)
                vy += 0.1f;
            break;
        default:
            break;
    }
    TailM();
}
