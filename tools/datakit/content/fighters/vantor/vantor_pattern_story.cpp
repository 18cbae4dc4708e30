// Vantor's system-card actions 695 and 696 and his story actions 710-798.
//
// 695 bursts on its frame 6 (the effects, then the one hit) and recovers; 696 lunges from its
// frame 3 and strikes on frame 4. Both are level 30, so a card starts them from standing, walking
// or a guard.
//
// The story moves hold their waits in looping sequences their handlers leave: 710's wait (1) and
// recovery (3) around the fan it fires when frame 2 of sequence 2 begins; 711's hover (3) and its
// fall after the pair (5) before the landing (6); 720's drift (1), slowing (2) and fall (4) before
// the landing (5); 730's dash (2) and volley (4); 740's spray (1, 2) and pause (4); 780's fall
// (0), bounce (3) and the pose it holds for the scenario (7); 788's poses held for the scenario
// (3, 6, 7); the landings' fall (0). Sequence 10 of 780 hands back to the stand at once, and 788's
// stomp (9) is its last sequence. Frames that fire or spray have the shot point at the hand, and
// the recoveries of the story spell cards are marked weak (frame value B 1) or very weak (2).
#include "tools/datakit/content/fighters/vantor/vantor_pattern.h"

using namespace vantor_pattern;

namespace {

constexpr int16_t kLevelCard = 30;
constexpr int16_t kLevelStory = 60;

// The hand, 40 forward and 110 up.
constexpr int32_t kHandForward = 40;
constexpr int32_t kHandUp = 110;

enum Weak : int16_t { kFirm = 0, kWeak = 1, kVeryWeak = 2 };

struct ActionShape {
    Pose pose;
    int frames;
    int16_t duration;
    bool loop;
    bool hand = false;
    Weak weak = kFirm;
};

PatternAction StoryAction(int32_t id, int16_t level, std::initializer_list<ActionShape> shapes) {
    PatternAction action{id, {}};
    for (const ActionShape& shape : shapes) {
        PatternFrame frame = PoseFrame(shape.pose, shape.duration);
        if (shape.hand) {
            frame.params[4] = kHandForward;
            frame.params[5] = -kHandUp;
        }
        frame.shortParams[2] = shape.weak;
        action.sequences.push_back(
            Sequence(std::vector<PatternFrame>(static_cast<size_t>(shape.frames), frame), shape.loop ? 1 : 0, level,
                     level));
    }
    return action;
}

// The hit of a system card's active frame.
void MakeActive(PatternFrame& frame, PatternBox box, int16_t damage) {
    frame.attackBoxes = {{box, {}}};
    frame.attack.damage = damage;
    frame.attack.proration = 800;
    frame.attack.chipDamage = static_cast<int16_t>(damage / 10);
    frame.attack.hitStun = 18;
    frame.attack.armourBreak = 100;
    frame.attack.comboLimitGain = 20;
    frame.attack.attackerHitStop = 8;
    frame.attack.targetHitStop = 8;
    frame.attack.attackerGuardStop = 6;
    frame.attack.targetGuardStop = 6;
    frame.attack.cardGainOnHit = static_cast<int16_t>(damage / 20);
    frame.pushSpeedX = 600;
    frame.hitSound = 1;
    frame.hitLevel = 2;
    frame.attackFlags = 0x2 | 0x4 | 0x8;  // guarded high or low, and in the air
}

PatternAction CardBurst() {
    PatternAction action = StoryAction(695, kLevelCard, {{kPoseStand, 8, 3, false}, {kPoseStand, 2, 5, false}});
    MakeActive(action.sequences[0].frames[6], {-70, -130, 70, 10}, 600);
    return action;
}

PatternAction GuardCounter() {
    PatternAction action = StoryAction(696, kLevelCard, {{kPoseGuard, 6, 3, false}, {kPoseStand, 2, 5, false}});
    MakeActive(action.sequences[0].frames[4], {10, -90, 110, -30}, 500);
    return action;
}

}  // namespace

void AddVantorStoryActions(PatternManifest& manifest) {
    manifest.actions.push_back(CardBurst());
    manifest.actions.push_back(GuardCounter());
    // 710: wind-up, wait, the fan, recovery, stand.
    manifest.actions.push_back(StoryAction(710, kLevelStory,
                                           {{kPoseStand, 3, 4, false},
                                            {kPoseStand, 1, 4, true},
                                            {kPoseStand, 4, 4, false, true},
                                            {kPoseStand, 1, 4, true, false, kWeak},
                                            {kPoseStand, 2, 4, false}}));
    // 711: crouch, rise, rise, hover, drop, the pair and the fall, landing.
    manifest.actions.push_back(StoryAction(711, kLevelStory,
                                           {{kPoseCrouch, 2, 4, false},
                                            {kPoseJump, 2, 5, false},
                                            {kPoseJump, 2, 5, false},
                                            {kPoseJump, 1, 4, true},
                                            {kPoseJump, 2, 3, false},
                                            {kPoseJump, 1, 4, true, true},
                                            {kPoseCrouch, 2, 5, false, false, kVeryWeak}}));
    // 720: wind-up, drift, slowing, fall, fall, landing.
    manifest.actions.push_back(StoryAction(720, kLevelStory,
                                           {{kPoseStand, 3, 4, false},
                                            {kPoseJump, 1, 4, true, true},
                                            {kPoseJump, 1, 4, true},
                                            {kPoseJump, 2, 4, false},
                                            {kPoseJump, 1, 4, true},
                                            {kPoseCrouch, 2, 5, false, false, kVeryWeak}}));
    // 730: wind-up, speeding up, dash, braking, volley, the turn into the next dash.
    manifest.actions.push_back(StoryAction(730, kLevelStory,
                                           {{kPoseStand, 3, 4, false},
                                            {kPoseWalk, 2, 3, false},
                                            {kPoseWalk, 1, 4, true},
                                            {kPoseWalk, 2, 3, false},
                                            {kPoseStand, 1, 4, true, false, kWeak},
                                            {kPoseStand, 2, 3, false}}));
    // 740: wind-up, the strikes' spray, the barrage's spray, gathering (the orbs in the hand are
    // thrown as its frame 8 begins), pause, the turn.
    manifest.actions.push_back(StoryAction(740, kLevelStory,
                                           {{kPoseStand, 3, 4, false},
                                            {kPoseJump, 1, 4, true, true},
                                            {kPoseJump, 1, 4, true, true},
                                            {kPoseJump, 9, 1, false, true},
                                            {kPoseJump, 1, 4, true, false, kWeak},
                                            {kPoseJump, 2, 3, false}}));
    // 770: the declaration on frame 7, then a pose.
    manifest.actions.push_back(StoryAction(770, kLevelStory, {{kPoseStand, 9, 3, false}, {kPoseStand, 2, 6, false}}));
    // 780: fall, impact, bounce, fall, four poses (the fourth held), two more, the hand-back.
    manifest.actions.push_back(StoryAction(780, kLevelStory,
                                           {{kPoseJump, 1, 4, true},
                                            {kPoseDown, 2, 4, false},
                                            {kPoseHurt, 2, 4, false},
                                            {kPoseHurt, 1, 4, true},
                                            {kPoseDown, 2, 5, false},
                                            {kPoseDown, 2, 5, false},
                                            {kPoseDown, 2, 5, false},
                                            {kPoseDown, 1, 6, true},
                                            {kPoseCrouch, 2, 5, false},
                                            {kPoseStand, 2, 5, false},
                                            {kPoseStand, 1, 4, false}}));
    // 788: the scenario's poses; 3, 6 and 7 are held, 5 hands back, 9 is the stomp.
    manifest.actions.push_back(StoryAction(788, kLevelStory,
                                           {{kPoseStand, 2, 4, false},
                                            {kPoseStand, 2, 4, false},
                                            {kPoseCrouch, 2, 4, false},
                                            {kPoseCrouch, 1, 4, true},
                                            {kPoseStand, 2, 4, false},
                                            {kPoseStand, 1, 4, false},
                                            {kPoseStand, 1, 4, true},
                                            {kPoseJump, 1, 4, true},
                                            {kPoseCrouch, 2, 4, false},
                                            {kPoseCrouch, 10, 6, false}}));
    // The landings: the fall, then the landing pose.
    for (int32_t id : {795, 797, 798})
        manifest.actions.push_back(StoryAction(id, kLevelStory, {{kPoseJump, 1, 4, true}, {kPoseCrouch, 2, 6, false}}));
}
