// Gorbul's story actions and their objects, with the sequences and frames the handlers time their
// steps by. Gathering sequences carry the gather point (frame parameters 4, 5) above his hands.
// 707 the dash (the burst at frame 3 of 0, running in 1, braking in 2); 708 the back hop (0, in the
// air in 1, landing in 2); 709 the stagger (falling 0, sliding 1, thrown 2 and 3, up in 4); 710 the
// leap slam (gathering 0, 1; crouch 2; up 3; the falls 4, 7, 9 hitting, their landings 5, 8, 10; the
// pause 6); 720 the dive (0..2; the leap 3; under 4; the run 5..7; the rush 8, hitting, its pause in
// frame 9; the hops 9); 730 the tail sweep (gathering 0, 1; 2; the charge 3 hitting, one turn of 40 frames; the
// fall 4, landing 5, bounce 6, landing 7, rest 8); 731 the stomp burst (gathering 0, 1; 2; rising 3,
// falling 4 hitting, landing 5, rest 6); 740 the cannonade (gathering 0, 1; 2; firing 3; 4; rest 5;
// falling 6); the leaps 750, 752, 754 (gathering 0; rising 1, 2; the landing 3 hitting); the rains
// 751, 753, 755 (gathering 0, 1; 2; raining 3; 4); the time-out 756 (gathering 0; waiting 1; 2; the
// knock-out 3); 770 and 771 the entrances (one long sequence each); 780 the drop-in (falling 0,
// landing 1); 790 the scene pose (rising 1, sinking 2, landed 3); 795 the drop (0, landed 1); 796
// the leap to x 800 (flying 1..3, landed 4); 797 and 798 the drops (0, falling 1, landed 2).
// Objects: 900 and 981 (0, 1 shock rings; 2, 3 pieces and 4, 5 rocks hitting; 981's run through),
// 910 the eruptions (1 into 2; 2 the rock burst hitting, into 3; 3 debris; 4 a rock hitting; 5 the
// mark),
// 920 the shots (0 hitting, its burst 1 into 2), 930 the orbs (0 bouncer, 3 trail and 4 homing orb
// hitting; 1 spent into 2; 2 the puff into 3; 5 the aura into 6; 6 the charge), 940-943 (0 ring, 1
// ring hitting, 2, 3 pieces and 4, 5 meteors or rocks hitting), 944 the flash, 949 the ticker, 970
// the motes, 993 the homing orb's trail and 995 the clip mask.
#include "tools/datakit/content/fighters/gorbul/gorbul_pattern.h"

using namespace stand_in_pattern;
using namespace stand_in_pattern::attacks;

namespace {

constexpr int16_t kLevelStory = 60;

constexpr Hit kSlam{{-160, -200, 160, 20}, 900, 800, 24, 12, 2, 700, kOverhead};
constexpr Hit kStoryCharge{{-80, -220, 120, 0}, 400, 850, 18, 8, 2, 900, kMid};
constexpr ObjectHit kPieceHit{{-20, -20, 20, 20}, 120, 10, 4};
constexpr ObjectHit kRockHit{{-35, -35, 35, 35}, 200, 14, 5};
constexpr ObjectHit kRingHit{{-150, -40, 150, 40}, 150, 12, 4};
constexpr ObjectHit kShotHit{{-16, -16, 16, 16}, 150, 10, 4};
constexpr ObjectHit kStoryOrbHit{{-24, -24, 24, 24}, 180, 12, 4};
constexpr ObjectHit kMeteorHit{{-45, -45, 45, 45}, 300, 16, 6};

PatternSequence Plain(Pose pose, std::initializer_list<int16_t> durations) {
    return Run(Frames(pose, durations), kLevelStory);
}

PatternSequence Looping(Pose pose, std::initializer_list<int16_t> durations) {
    return Loop(Frames(pose, durations), kLevelStory);
}

// A gathering sequence: the gather point above his raised hands.
PatternSequence Gathering(Pose pose, std::initializer_list<int16_t> durations, bool loop) {
    std::vector<PatternFrame> frames;
    for (int16_t duration : durations)
        frames.push_back(WithSpawnPoint(PoseFrame(pose, duration), 30, 180));
    return loop ? Loop(frames, kLevelStory) : Run(frames, kLevelStory);
}

PatternSequence Hitting(Pose pose, int frames, int16_t duration, const Hit& hit, bool loop) {
    return Timed(pose, frames, duration, 0, frames, &hit, kLevelStory, loop);
}

PatternSequence Flying(const ObjectHit* hit = nullptr) {
    return ObjectSequence({3, 3}, kLoop, hit);
}

PatternSequence RunsThrough(const ObjectHit* hit = nullptr) {
    return ObjectSequence({3, 3, 3, 3}, kOnce, hit);
}

void AddMoves(PatternManifest& manifest) {
    manifest.actions.push_back(
        {707, {Plain(kPoseCrouch, {2, 2, 2, 3}), Looping(kPoseWalk, {4, 4}), Plain(kPoseWalk, {4, 4, 6})}});
    manifest.actions.push_back(
        {708, {Plain(kPoseCrouch, {2, 3}), Looping(kPoseJump, {4, 4}), Plain(kPoseCrouch, {4, 6})}});
    manifest.actions.push_back({709,
                                {Looping(kPoseHurt, {4, 4}), Looping(kPoseHurt, {4, 4}), Looping(kPoseJump, {4, 4}),
                                 Looping(kPoseJump, {4, 4}), Plain(kPoseCrouch, {6, 8})}});
    manifest.actions.push_back({770, {Plain(kPoseGuard, {20, 30, 30, 40})}});
    manifest.actions.push_back({771, {Plain(kPoseGuard, {40, 40, 50, 60})}});
    manifest.actions.push_back({780, {Looping(kPoseJump, {4, 4}), Plain(kPoseCrouch, {6, 8, 8})}});
    manifest.actions.push_back({790,
                                {Plain(kPoseStand, {8}), Looping(kPoseJump, {6, 6}), Looping(kPoseJump, {6, 6}),
                                 Plain(kPoseCrouch, {6, 10})}});
    manifest.actions.push_back({795, {Looping(kPoseJump, {4, 4}), Plain(kPoseCrouch, {8, 12})}});
    manifest.actions.push_back({796,
                                {Plain(kPoseGuard, {6}), Plain(kPoseJump, {4}), Plain(kPoseJump, {4}),
                                 Looping(kPoseJump, {4, 4}), Plain(kPoseCrouch, {6, 10})}});
    for (int32_t id : {797, 798})
        manifest.actions.push_back(
            {id, {Plain(kPoseJump, {2}), Looping(kPoseJump, {4, 4}), Plain(kPoseCrouch, {6, 8, 10})}});
    // 139: lying on the scenario's prop (code 8), carried while it lies and flies, then up again.
    manifest.actions.push_back({139, {Plain(kPoseDown, {40, 40, 40})}});
}

void AddAttacks(PatternManifest& manifest) {
    manifest.actions.push_back(
        {710,
         {Gathering(kPoseGuard, {10, 10}, kOnce), Gathering(kPoseGuard, {6, 6}, kLoop), Plain(kPoseCrouch, {4, 4}),
          Looping(kPoseJump, {4, 4}), Hitting(kPoseJump, 2, 4, kSlam, kLoop), Plain(kPoseCrouch, {6, 8}),
          Looping(kPoseStand, {8, 8}), Hitting(kPoseJump, 2, 4, kSlam, kLoop), Plain(kPoseCrouch, {6, 8}),
          Hitting(kPoseJump, 2, 4, kSlam, kLoop), Plain(kPoseCrouch, {6, 8})}});
    std::vector<PatternFrame> rush;
    for (int frame = 0; frame < 9; ++frame)
        rush.push_back(frame >= 2 && frame <= 6 ? Active(kPoseWalk, 3, kStoryCharge) : PoseFrame(kPoseWalk, 3));
    rush.push_back(PoseFrame(kPoseStand, 240));
    manifest.actions.push_back(
        {720,
         {Plain(kPoseCrouch, {6, 6}), Plain(kPoseGuard, {6, 6}), Plain(kPoseCrouch, {4, 4}), Looping(kPoseJump, {4, 4}),
          Looping(kPoseJump, {4, 4}), Plain(kPoseWalk, {5, 5, 5, 5}), Looping(kPoseWalk, {4, 4}),
          Plain(kPoseWalk, {5, 5, 5, 5}), Run(rush, kLevelStory), Looping(kPoseJump, {4, 4})}});
    manifest.actions.push_back(
        {730,
         {Gathering(kPoseGuard, {10, 10}, kOnce), Gathering(kPoseGuard, {6, 6}, kLoop), Plain(kPoseCrouch, {4, 4}),
          Hitting(kPoseWalk, 5, 8, kStoryCharge, kLoop), Looping(kPoseHurt, {4, 4}), Plain(kPoseDown, {6, 6}),
          Looping(kPoseHurt, {4, 4}), Plain(kPoseDown, {6, 8}), Looping(kPoseStand, {8, 8})}});
    manifest.actions.push_back(
        {731,
         {Gathering(kPoseGuard, {10, 10}, kOnce), Gathering(kPoseGuard, {6, 6}, kLoop), Plain(kPoseCrouch, {4, 4}),
          Looping(kPoseJump, {4, 4}), Hitting(kPoseJump, 2, 4, kSlam, kLoop), Plain(kPoseCrouch, {6, 8}),
          Looping(kPoseStand, {8, 8})}});
    manifest.actions.push_back({740,
                                {Gathering(kPoseGuard, {10, 10}, kOnce), Gathering(kPoseGuard, {6, 6}, kLoop),
                                 Plain(kPoseCrouch, {4, 4}), Gathering(kPoseGuard, {8, 8}, kLoop),
                                 Plain(kPoseStand, {6}), Looping(kPoseStand, {8, 8}), Looping(kPoseJump, {4, 4})}});
    for (int32_t id : {750, 752, 754})
        manifest.actions.push_back(
            {id,
             {Gathering(kPoseCrouch, {10, 10}, kOnce), Gathering(kPoseJump, {4, 4}, kLoop),
              Gathering(kPoseJump, {4, 4}, kLoop),
              Run({Active(kPoseCrouch, 4, kSlam), PoseFrame(kPoseCrouch, 12), PoseFrame(kPoseStand, 8)},
                  kLevelStory)}});
    for (int32_t id : {751, 753, 755})
        manifest.actions.push_back(
            {id,
             {Gathering(kPoseGuard, {10, 10}, kOnce), Gathering(kPoseGuard, {6, 6}, kLoop), Plain(kPoseGuard, {6}),
              Gathering(kPoseGuard, {6, 6}, kLoop), Plain(kPoseStand, {8, 8})}});
    manifest.actions.push_back({756,
                                {Gathering(kPoseGuard, {15, 15}, kOnce), Gathering(kPoseGuard, {8, 8}, kLoop),
                                 Plain(kPoseGuard, {6}), Plain(kPoseGuard, {20, 20, 20, 20, 20, 20})}});
}

// Six sequences: two rings, two kinds of pieces and two of rocks or meteors.
PatternAction RingsPiecesRocks(int32_t id, const ObjectHit* ringHit, bool piecesRunThrough) {
    PatternAction action{id, {Flying(), Flying(ringHit)}};
    for (int s = 2; s < 6; ++s)
        action.sequences.push_back(piecesRunThrough ? RunsThrough(s < 4 ? &kPieceHit : &kRockHit)
                                                    : Flying(s < 4 ? &kPieceHit : &kRockHit));
    return action;
}

void AddObjects(PatternManifest& manifest) {
    manifest.actions.push_back(RingsPiecesRocks(900, nullptr, false));
    PatternAction debris = RingsPiecesRocks(981, nullptr, true);
    debris.sequences[0] = RunsThrough();
    debris.sequences[1] = RunsThrough();
    manifest.actions.push_back(debris);
    manifest.actions.push_back(
        {910, {Flying(), RunsThrough(), RunsThrough(&kRockHit), Flying(), Flying(&kRockHit), Flying()}});
    manifest.actions.push_back({920, {Flying(&kShotHit), RunsThrough(), RunsThrough()}});
    manifest.actions.push_back({930,
                                {Flying(&kStoryOrbHit), RunsThrough(), RunsThrough(), Flying(&kShotHit),
                                 Flying(&kStoryOrbHit), RunsThrough(), Flying()}});
    for (int32_t id : {940, 941, 942, 943}) {
        PatternAction meteors = RingsPiecesRocks(id, &kRingHit, false);
        meteors.sequences[4] = Flying(&kMeteorHit);
        meteors.sequences[5] = Flying(&kMeteorHit);
        manifest.actions.push_back(meteors);
    }
    manifest.actions.push_back({944, {Flying()}});
    manifest.actions.push_back({949, {Flying()}});
    manifest.actions.push_back({970, {Flying(), Flying(), RunsThrough()}});
    manifest.actions.push_back({993, {Flying()}});
    manifest.actions.push_back({995, {Flying()}});
}

}  // namespace

void AddGorbulStoryActions(PatternManifest& manifest) {
    AddMoves(manifest);
    AddAttacks(manifest);
    AddObjects(manifest);
}
