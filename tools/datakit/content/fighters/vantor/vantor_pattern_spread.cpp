// Vantor's second-slot skills and their objects: the spread 520-523 (815), the trap 525-528 (816)
// and the ground object 530, 531 (817).
//
// The spread winds up (sequence 0), gathers for one game frame (1, left by its handler), throws
// (2), fires on the frame after its sequence 3 began and recovers (4); the air forms fall in 4 and
// land in 5. The trap casts (0, fired when frame 7 begins), holds (1) and glows (2) in loops its
// handler leaves, and recovers (3); the air forms fall in 3 and land in 4. The ground object winds
// up (0), places the trap as its held sequence 1 begins and recovers (2); 531 does it crouching.
// Skills are level 40 and cancel only into higher levels; from the fire on they take attack input.
//
// The objects: every sequence loops, since the handlers end or leave them; the field of 815, the
// blades of 816 and the explosion's body of 817 hit.
#include "tools/datakit/content/fighters/vantor/vantor_pattern.h"

using namespace vantor_pattern;

namespace {

using stand_in_pattern::attacks::kTakesAttackInput;

PatternSequence SkillSequence(Pose pose, int frames, int16_t duration, bool loop, uint32_t stateFlags = 0) {
    return Sequence(std::vector<PatternFrame>(static_cast<size_t>(frames), PoseFrame(pose, duration, stateFlags)),
                    loop ? 1 : 0, kLevelSkill, kLevelSkill + 1);
}

// The recovery: on the ground one sequence; in the air a fall long enough from a jump's height,
// then the landing.
void AddRecovery(PatternAction& action, bool air) {
    if (air) {
        action.sequences.push_back(SkillSequence(kPoseJump, 3, 10, false, kTakesAttackInput));
        action.sequences.push_back(SkillSequence(kPoseStand, 2, 4, false));
    } else {
        action.sequences.push_back(SkillSequence(kPoseStand, 2, 5, false, kTakesAttackInput));
    }
}

PatternAction SpreadSkill(int32_t id, bool air) {
    const Pose pose = air ? kPoseJump : kPoseStand;
    PatternAction action{id, {}};
    action.sequences.push_back(SkillSequence(pose, 2, 4, false));
    action.sequences.push_back(SkillSequence(pose, 1, 4, true));
    action.sequences.push_back(SkillSequence(pose, 2, 3, false));
    action.sequences.push_back(SkillSequence(pose, 3, 4, false, kTakesAttackInput));
    AddRecovery(action, air);
    return action;
}

PatternAction TrapSkill(int32_t id, bool air) {
    const Pose pose = air ? kPoseJump : kPoseStand;
    PatternAction action{id, {}};
    action.sequences.push_back(SkillSequence(pose, 8, 2, false));
    action.sequences.push_back(SkillSequence(pose, 1, 4, true, kTakesAttackInput));
    action.sequences.push_back(SkillSequence(pose, 1, 4, true, kTakesAttackInput));
    AddRecovery(action, air);
    return action;
}

PatternAction GroundObjectSkill(int32_t id, bool crouching) {
    const Pose pose = crouching ? kPoseCrouch : kPoseStand;
    PatternAction action{id, {}};
    action.sequences.push_back(SkillSequence(pose, 2, 4, false));
    action.sequences.push_back(SkillSequence(pose, 1, 4, true));
    action.sequences.push_back(SkillSequence(pose, 2, 5, false, kTakesAttackInput));
    return action;
}

// The attack of an object's hitting sequence and its box around the object's centre.

constexpr ObjectHit kSpreadFieldHit{{-40, -60, 40, 20}, 120, 10, 4};
// The blades are long: they strike from where they backed off to, across the opponent.
constexpr ObjectHit kHorizontalBladeHit{{-30, -100, 250, 60}, 280, 16, 8};
constexpr ObjectHit kVerticalBladeHit{{-40, -150, 40, 150}, 280, 16, 8};
constexpr ObjectHit kBlastHit{{-70, -90, 70, 50}, 200, 14, 6};

}  // namespace

void AddVantorSpreadActions(PatternManifest& manifest) {
    for (int32_t first : {520, 525}) {
        const bool spread = first == 520;
        for (int32_t form = 0; form < 4; ++form)
            manifest.actions.push_back(spread ? SpreadSkill(first + form, form >= 2)
                                              : TrapSkill(first + form, form >= 2));
    }
    manifest.actions.push_back(GroundObjectSkill(530, false));
    manifest.actions.push_back(GroundObjectSkill(531, true));
    // 815: piece into the flash, pulse, piece into the pulse, the field, the flash.
    manifest.actions.push_back(HittingObject(815, {nullptr, nullptr, nullptr, &kSpreadFieldHit, nullptr}));
    // 816: horizontal blade, -, its flash, its afterimage, vertical blade, -, its flash, its
    // afterimage, the glow.
    manifest.actions.push_back(HittingObject(816, {&kHorizontalBladeHit, nullptr, nullptr, nullptr, &kVerticalBladeHit,
                                                 nullptr, nullptr, nullptr, nullptr}));
    // 817: trap, ring, sparkle, bolt, body, -, core, core, shrapnel, sliding trap.
    manifest.actions.push_back(HittingObject(
        817, {nullptr, nullptr, nullptr, nullptr, &kBlastHit, nullptr, nullptr, nullptr, nullptr, nullptr}));
}
