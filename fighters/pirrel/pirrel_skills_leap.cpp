// Pirrel's leap of card 109 (move slot 1): 530..533 leap forward and throw a projectile back and
// down (object 817) as the airborne part begins. Sequences: 0 take-off, 1 rising, 2 and 3
// airborne, 4 landing.
#include <algorithm>

#include "fighter/shared_object_conventions.h"
#include "fighters/pirrel/pirrel.h"
#include "fighters/pirrel/pirrel_ids.h"

namespace {

constexpr int16_t kBackShot = 817;
constexpr int8_t kCardLeap = 9;
constexpr float kSlowestLeap = 3.0f;

struct Leap {
    int16_t action;
    int16_t takeOffFrame;
    float vx;
    float vy;
    float shotAngle;
    bool steep;  // the steep leaps lose a quarter of their rise as the airborne part begins
};

constexpr Leap kLeaps[] = {
    {530, 5, 25.0f, 8.0f, 15.0f, false},
    {531, 5, 40.0f, 13.0f, 45.0f, true},
    {532, 6, 25.0f, 8.0f, 15.0f, false},
    {533, 6, 40.0f, 13.0f, 45.0f, true},
};

void UpdateLeap(Pirrel& f, const Leap& leap) {
    // 1.
    if (f.sequenceIndex == 4)
        f.CheckGroundLost();
    f.skillIndex = kCardLeap;
    // 2. The leap always carries forward.
    if (f.sequenceIndex == 2 || f.sequenceIndex == 3) {
        f.vx = std::max(kSlowestLeap, f.vx - 3.0f);
        f.vy -= f.ay;
        if (f.HasLanded()) {
            f.SetSequence(4);
            f.LandSnap();
            return;
        }
    }
    // 3.
    if (f.StepAnimationInto(kActionStand))
        return;
    // 4.
    if (f.SequenceBegins(2)) {
        f.ay = 0.5f;
        if (leap.steep)
            f.vy *= 0.75f;
    }
    // 5. The card's level 2 cuts the take-off by a frame.
    if (f.FrameBegins(0, 3) && f.SkillLevel(kCardLeap) >= 2) {
        f.NextFrame();
        return;
    }
    // 6.
    if (f.FrameBegins(0, leap.takeOffFrame)) {
        f.vx = leap.vx;
        f.vy = leap.vy;
        f.SpawnEffect(kLaunchDust, f.x, f.y, f.direction, shared_objects::kLayerBehind);
    }
    // 7.
    if (f.FrameBegins(2, 5)) {
        f.SpawnObject(kBackShot, f.AheadX(-130.0f), f.y + 50.0f, static_cast<int8_t>(-f.direction), 1, leap.shotAngle,
                      30.0f, 0.0f);
        f.SpendSkill();
        f.PlayCharacterSE(19);
    }
}

}  // namespace

void Pirrel::UpdateSkillLeap() {
    for (const Leap& leap : kLeaps) {
        if (leap.action == action) {
            UpdateLeap(*this, leap);
            return;
        }
    }
    UpdateFallback();
}
