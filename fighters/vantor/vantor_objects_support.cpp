// The objects that go with Vantor's own states rather than an attack: the follower 951 that stays
// with him while he is knocked about, the guard-contact effect 998 of each guard (the framework's
// guard flash), and the scenario object 999 that carries him horizontally through a scripted fall.
#include <algorithm>
#include <initializer_list>

#include "fighter/shared_object_behaviours.h"
#include "fighter/shared_object_conventions.h"
#include "fighters/vantor/vantor_object.h"
#include "fighters/vantor/vantor_object_steps.h"

using shared_objects::Alpha;
using shared_objects::SetAlpha;

namespace {

constexpr int16_t kGuardEffect = 998;

bool RunsAt(const Vantor& owner, int16_t action, int16_t sequence) {
    return owner.action == action && owner.sequenceIndex == sequence;
}

// ---- 951 ----

enum FollowerSequence : int16_t {
    kFollowerSpinning = 0,  // at the owner's height while he flies
    kFollowerSitting = 1,   // on the floor under him; holds at kFollowerSitFrame
    kFollowerRising = 2,
    kFollowerLeaving = 3,   // spins at his height again
};
constexpr int16_t kFollowerSitFrame = 4;

bool FollowerEnds(const VantorObject& o, const Vantor& owner) {
    const int16_t a = owner.action;
    // Back on his feet, or into a move of his own: nothing to stay with.
    if (a <= 49 || (a >= 200 && a <= 700))
        return true;
    if (RunsAt(owner, 780, 9))
        return true;
    // A fresh knock-about starts over, and brings its own follower.
    const bool freshHurt = (a >= 70 && a <= 88) || a == 145 || a == 149 || a == 180 || a == 181 ||
                           (a >= 100 && a <= 111);
    if (freshHurt && owner.sequenceIndex == 0 && owner.frameIndex == 0)
        return true;
    if (o.sequenceIndex == kFollowerLeaving) {
        if (owner.sequenceIndex == 2 && OwnerIn(owner, {197, 198, 199, 796}))
            return true;
        if (RunsAt(owner, 780, 9) || (RunsAt(owner, 788, 7) && owner.frameIndex > 6))
            return true;
    }
    return false;
}

void UpdateFollower(VantorObject& o, Vantor& owner) {
    const bool atOwnerHeight = o.sequenceIndex == kFollowerSpinning || o.sequenceIndex == kFollowerLeaving;
    // 1.
    SetAlpha(o, Alpha(owner));
    o.x = owner.x;
    o.y = atOwnerHeight ? owner.y : owner.GetFloorHeight();
    // 2.
    owner.followerObjectActive = 1;
    // 3.
    if (FollowerEnds(o, owner)) {
        owner.followerObjectActive = 0;
        o.Die();
        return;
    }
    // 4. He has hit the floor: the follower comes down beside him.
    if (o.sequenceIndex == kFollowerSpinning &&
        ((owner.sequenceIndex == 3 && OwnerIn(owner, {96, 97})) || RunsAt(owner, 780, 4))) {
        o.NextSequence();
        o.rotationZ = 0.0f;
        return;
    }
    // 5. He gets up: the follower rises with him.
    if (o.sequenceIndex == kFollowerSitting &&
        ((OwnerIn(owner, {197, 198, 199, 771, 796}) && owner.sequenceIndex == 0 && owner.frameIndex == 3) ||
         RunsAt(owner, 780, 8) || RunsAt(owner, 788, 7))) {
        o.NextSequence();
        return;
    }
    // 6.
    if (atOwnerHeight)
        o.rotationZ -= 35.0f;
    // 7.
    if (o.sequenceIndex == kFollowerSitting && o.frameIndex == kFollowerSitFrame)
        return;
    // 8. Played through: gone all the same, so the flag must not outlive it (a flag left set
    // would keep every later follower of the round away).
    if (!o.StepDieAtEnd())
        owner.followerObjectActive = 0;
}

// ---- 999 ----

void UpdateScenarioObject(VantorObject& o, Vantor& owner) {
    const int16_t s = o.sequenceIndex;
    // 1. It carries the fighter along while it flies.
    if (s >= 0 && s <= 3) {
        owner.x = o.x;
        if (o.x > 1480.0f || o.x < -200.0f) {
            o.Die();
            return;
        }
        if (s >= 1)
            o.vy -= o.ay;
    }
    // 2. Falling; the landing tells the script.
    if (s == 4) {
        o.vy -= 0.35f;
        const float floor = o.GetFloorHeight();
        if (o.y + o.vy <= floor) {
            owner.scenarioObjectLanded = 1;
            o.y = floor;
            o.vx = 0.0f;
            o.vy = 0.0f;
            o.ay = 0.0f;
            o.SetSequence(5);
            return;
        }
    }
    // 3. Waits for the script's release.
    if (s == 6 && owner.storySignal == 1) {
        o.NextSequence();
        o.direction = 1;
        return;
    }
    // 4.
    if (s == 8)
        o.vy -= o.ay;
    // 5.
    o.Move();
    if (!o.StepDieAtEnd())
        return;
    if (o.FirstFrameOf(1) || o.FirstFrameOf(8)) {
        o.vx = 15.0f;
        o.vy = 15.0f;
        o.ay = 0.2f;
    }
}

}  // namespace

void VantorObject::UpdateSupportObject() {
    Vantor* owner = fighter;
    if (owner == nullptr) {
        Die();
        return;
    }
    switch (action) {
        case Vantor::kFollower:
            UpdateFollower(*this, *owner);
            return;
        case kGuardEffect:
            shared_objects::UpdateGuardFlash(*this, 5.0f);
            return;
        case 999:
            UpdateScenarioObject(*this, *owner);
            return;
        default:
            UpdateCommonAction();
            return;
    }
}
