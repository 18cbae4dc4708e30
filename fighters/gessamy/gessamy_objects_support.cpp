// The objects that go with Gessamy's own states rather than an attack: the carrier 849 of her back
// dash against a wall, the sparkle emitter 980 every fighter's pool serves, and the follower 999
// that stays with her while she is knocked about.
//
// 849: the carrier drifting away where she vanished (0), and the one that brings her back in from
// beyond the other wall (1): where it touches the floor she comes out facing its way.
//
// 999: spinning at her (0) while she flies, sitting by her (1, 2) once she lies on the floor and
// leaving (3) as she gets up; it ends with any move of her own, and with a fresh knock-about,
// which brings its own.
#include <initializer_list>

#include "fighter/movement_actions.h"
#include "fighter/shared_object_conventions.h"
#include "fighters/gessamy/gessamy_object.h"

using shared_objects::Alpha;
using shared_objects::End;
using shared_objects::SetAlpha;

namespace {

constexpr int16_t kBackDashOut = 6;

bool OwnerInOneOf(const Gessamy& f, std::initializer_list<int16_t> actions) {
    for (const int16_t a : actions)
        if (f.action == a)
            return true;
    return false;
}

}  // namespace

// ---- 849 ----

void GessamyObject::StartCarrier() {
    shared_objects::EnterChosenSequence(*this);
    if (sequenceIndex == 0) {
        vx = -6.0f;
        vy = 4.0f;
    } else if (sequenceIndex == 1) {
        vx = 6.0f;
    }
}

void GessamyObject::UpdateCarrier() {
    if (sequenceIndex == 0) {
        vy -= 0.1f;
        if (sequenceElapsed > 59 && !shared_objects::FadeOut(*this, 10))
            return;
    } else if (sequenceIndex == 1) {
        if (fighter == nullptr || fighter->action != movement_action::kBackDash) {
            End(*this);
            return;
        }
        vy -= 0.1f;
        if (y + vy <= GetFloorHeight()) {
            End(*this);
            fighter->SetSequence(kBackDashOut);
            fighter->direction = direction;
            return;
        }
    }
    shared_objects::Move(*this);
    Step();
}

// ---- 980 ----

void GessamyObject::StartEmitter() {
    InitSpiralEmitter();
}

void GessamyObject::UpdateEmitter() {
    UpdateSpiralEmitter();
    if (!shared_objects::Ended(*this))
        Step();
}

// ---- 999 ----

void GessamyObject::StartFollower() {
    screenSpace = 0;
    pivotOffsetX = 60.0f;
    pivotOffsetY = 135.0f;
}

// Every way the follower ends lets her bring out a new one.
void GessamyObject::EndFollower() {
    if (fighter != nullptr)
        fighter->followerAlive = 0;
    End(*this);
}

void GessamyObject::UpdateFollower() {
    if (fighter == nullptr) {
        End(*this);
        return;
    }
    Gessamy& f = *fighter;
    // 1.
    SetAlpha(*this, Alpha(f));
    // 2.
    if (f.action < 50 || (f.action >= 200 && f.action <= 700)) {
        EndFollower();
        return;
    }
    // 3.
    if (sequenceIndex == 0)
        y = f.y;
    if (sequenceIndex <= 2)
        x = f.x;
    // 4.
    f.followerAlive = 1;
    // 5.
    const bool freshHurt = (f.action >= 70 && f.action <= 88) || (f.action >= 100 && f.action <= 111) ||
                           f.action == 145 || f.action == 180 || f.action == 181;
    if (freshHurt && f.sequenceIndex == 0 && f.frameIndex == 0) {
        EndFollower();
        return;
    }
    // 6.
    if (sequenceIndex == 0 && OwnerInOneOf(f, {96, 97}) && f.sequenceIndex == 3) {
        NextSequence();
        rotationZ = 0.0f;
        return;
    }
    // 7.
    if ((sequenceIndex == 1 || sequenceIndex == 2) && OwnerInOneOf(f, {197, 198, 199, 771, 796}) &&
        f.sequenceIndex == 0 && f.frameIndex == 1) {
        SetSequence(3);
        return;
    }
    // 8.
    if (sequenceIndex == 0)
        rotationZ -= 35.0f;
    // 9.
    if (!Step())
        f.followerAlive = 0;
}
