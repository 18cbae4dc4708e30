// Vantor's fan skills 500-513 and their orbs 810, 811 and 812 with the trail texture 990.
//
// A fan skill winds up (sequence 0), charges in a loop its handler leaves (1), fires on frame 2
// of sequence 2 on the ground or frame 1 in the air, holds in a loop its handler leaves (3) and
// recovers (4); the air forms fall in their recovery and land in sequence 5. Skills are level 40
// and cancel only into higher levels (the spell cards); from the fire frame on they take attack
// input.
//
// The orbs: every sequence an orb's handler leaves by itself (growing, slowing, homing, fading)
// loops; the flying ones hit.
#include "tools/datakit/content/fighters/vantor/vantor_pattern.h"

using namespace vantor_pattern;

namespace {

using stand_in_pattern::attacks::kTakesAttackInput;

PatternFrame BodyFrame(bool air, int16_t duration, uint32_t stateFlags = 0) {
    return PoseFrame(air ? kPoseJump : kPoseStand, duration, stateFlags);
}

PatternAction FanSkill(int32_t id, bool air) {
    const int fireFrame = air ? 1 : 2;
    std::vector<PatternFrame> fire;
    for (int i = 0; i < 4; ++i)
        fire.push_back(BodyFrame(air, 3, i >= fireFrame ? kTakesAttackInput : 0));
    PatternAction action{id, {}};
    action.sequences.push_back(Skill({BodyFrame(air, 4), BodyFrame(air, 4)}, false));
    action.sequences.push_back(Skill({BodyFrame(air, 4)}, true));
    action.sequences.push_back(Skill(std::move(fire), false));
    action.sequences.push_back(Skill({BodyFrame(air, 4, kTakesAttackInput)}, true));
    if (air) {
        // Long enough to fall from a jump's height; the landing follows.
        action.sequences.push_back(
            Skill({BodyFrame(true, 10, kTakesAttackInput), BodyFrame(true, 10, kTakesAttackInput),
                   BodyFrame(true, 10, kTakesAttackInput)},
                  false));
        action.sequences.push_back(Skill({BodyFrame(false, 4), BodyFrame(false, 4)}, false));
    } else {
        action.sequences.push_back(Skill({BodyFrame(false, 5, kTakesAttackInput), BodyFrame(false, 5)}, false));
    }
    return action;
}

// The attack of an orb's hitting sequences, from a box on its centre (kOrbBox).
constexpr ObjectHit kHomingOrbHit{kOrbBox, 300, 14, 6};
constexpr ObjectHit kTrailOrbHit{kOrbBox, 150, 10, 4};
constexpr ObjectHit kSplitOrbHit{kOrbBox, 250, 12, 5};

}  // namespace

PatternSequence vantor_pattern::Skill(std::vector<PatternFrame> frames, bool loop) {
    return Sequence(std::move(frames), loop ? 1 : 0, kLevelSkill, kLevelSkill + 1);
}

void AddVantorFanActions(PatternManifest& manifest) {
    for (int32_t first : {500, 505, 510}) {
        manifest.actions.push_back(FanSkill(first, false));
        manifest.actions.push_back(FanSkill(first + 1, false));
        manifest.actions.push_back(FanSkill(first + 2, true));
        manifest.actions.push_back(FanSkill(first + 3, true));
    }
    // 810: growing, slowing, homing, burst, fading copy.
    manifest.actions.push_back(HittingObject(810, {&kHomingOrbHit, &kHomingOrbHit, &kHomingOrbHit, nullptr, nullptr}));
    // 811: flight, the riding layer, the end burst, two kinds of spark, the trail particle.
    manifest.actions.push_back(HittingObject(811, {&kTrailOrbHit, nullptr, nullptr, nullptr, nullptr, nullptr}));
    // 812: growing, slowing, a split piece, burst, fading copy.
    manifest.actions.push_back(HittingObject(812, {&kSplitOrbHit, &kSplitOrbHit, &kSplitOrbHit, nullptr, nullptr}));
    // The ribbon texture of 811's trail.
    manifest.actions.push_back(PlainAction(990, 1, kPoseObject, 0, 1));
}
