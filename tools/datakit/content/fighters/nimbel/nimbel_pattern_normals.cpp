// Nimbel's normal attacks: the A normals 300-309, 320-322 and 330 and the B and C normals
// 400-419. Each action has the sequences and frames its handler times its steps by (the frame
// numbers below are the handler's), the attack boxes of the moves that hit with his own body, and
// the levels the move starter compares; the frames from the launch or the strike on may be
// cancelled. Most of his normals hit through the strikers they send (nimbel_pattern_objects.cpp).
#include <initializer_list>
#include <vector>

#include "tools/datakit/content/fighters/nimbel/nimbel_pattern.h"

using namespace nimbel_pattern;
using namespace stand_in_pattern::attacks;

namespace {

constexpr Hit kTap{{10, -110, 110, -60}, 300, 900, 12, 6, 0, 300, kMid};
constexpr Hit kPoke{{20, -110, 150, -60}, 450, 850, 16, 8, 1, 400, kMid | kMayCounter};
constexpr Hit kLowTap{{10, -40, 120, 0}, 280, 900, 12, 5, 0, 250, kLowHit | kLightReel};
constexpr Hit kDashStrike{{0, -110, 150, -40}, 550, 850, 16, 8, 1, 500, kMid | kMayCounter};
constexpr Hit kLunge{{20, -120, 170, -40}, 650, 800, 18, 9, 1, 500, kMid | kMayCounter};
constexpr Hit kAirTap{{10, -80, 110, 40}, 300, 900, 12, 6, 0, 300, kOverhead};
constexpr Hit kAirSpin{{-40, -120, 80, 40}, 150, 950, 10, 4, 0, 200, kOverhead};

// A sequence: frames of the pose with these durations, then (from frame `from`) `hits` frames of
// the hit, then the rest; cancellable from the first hit on.
PatternSequence Strike(Pose pose, std::initializer_list<int16_t> lead, int hits, const Hit& hit,
                       std::initializer_list<int16_t> recovery, int16_t level, bool loop = false) {
    std::vector<PatternFrame> frames = Frames(pose, lead);
    for (int i = 0; i < hits; ++i)
        frames.push_back(Active(pose, 3, hit));
    for (int16_t d : recovery)
        frames.push_back(After(pose, d));
    return loop ? Loop(std::move(frames), level) : Run(std::move(frames), level);
}

// A sequence of these durations; cancellable from frame `from` on (none when from is past the end).
PatternSequence Timed(Pose pose, std::initializer_list<int16_t> durations, size_t from, int16_t level,
                      bool loop = false) {
    std::vector<PatternFrame> frames = Frames(pose, durations);
    for (size_t i = from; i < frames.size(); ++i)
        frames[i].stateFlags |= kTakesAttackInput;
    return loop ? Loop(std::move(frames), level) : Run(std::move(frames), level);
}

constexpr size_t kNever = 99;

void AddGroundA(PatternManifest& manifest) {
    // 300, 330: the strike at 2.
    for (int32_t id : {300, 330})
        manifest.actions.push_back({id, {Strike(kPoseStand, {2, 2}, 2, kTap, {4, 6}, kLevelLight)}});
    // 301: the dart at 2.
    manifest.actions.push_back({301, {Timed(kPoseStand, {2, 2, 3, 4, 6, 6}, 2, kLevelHeavy)}});
    // 302: the decision at 3 of sequence 0; held: the strikers at 1 of sequence 1.
    manifest.actions.push_back(
        {302,
         {Timed(kPoseStand, {2, 2, 2, 3, 6, 6}, 3, kLevelHeavy), Timed(kPoseGuard, {3, 3, 4, 6, 6}, 1, kLevelHeavy)}});
    // 303: the low strike at 2, the step at 2, the sound at 3.
    manifest.actions.push_back({303, {Strike(kPoseCrouch, {2, 2}, 2, kLowTap, {5}, kLevelLight)}});
    // 304: the fan from frames 4..6 (18 ticks: five strikers).
    manifest.actions.push_back({304, {Timed(kPoseCrouch, {2, 2, 2, 2, 6, 6, 6, 6}, 4, kLevelHeavy)}});
    // 305: the strike at 2, braking from 4.
    manifest.actions.push_back({305, {Strike(kPoseWalk, {2, 2}, 3, kDashStrike, {4, 6}, kLevelHeavy)}});
    // 320: the strike at 2; 321: the step and strike at 3.
    manifest.actions.push_back({320, {Strike(kPoseStand, {2, 2}, 2, kPoke, {3, 4, 6}, kLevelLight)}});
    manifest.actions.push_back({321, {Strike(kPoseStand, {2, 2, 2}, 2, kPoke, {3, 6}, kLevelLight)}});
    // 322: the decision at 7, the strike at 9; held: the rush at 11, the strike at 12.
    manifest.actions.push_back(
        {322,
         {Strike(kPoseStand, {2, 2, 2, 2, 2, 2, 2, 3, 2}, 2, kLunge, {4, 6}, kLevelHeavy),
          Strike(kPoseGuard, {2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2}, 2, kLunge, {6}, kLevelHeavy)}});
}

void AddAirA(PatternManifest& manifest) {
    // 306: the strike and sound at 4.
    manifest.actions.push_back({306, {Strike(kPoseJump, {2, 2, 2, 2}, 2, kAirTap, {8}, kLevelLight)}});
    // 307: the striker at 3, gravity from 11; the landing in sequence 1.
    manifest.actions.push_back({307,
                                {Timed(kPoseJump, {2, 2, 2, 3, 3, 3, 3, 3, 3, 3, 3, 4, 40}, 3, kLevelHeavy),
                                 Timed(kPoseCrouch, {3, 5}, 0, kLevelHeavy)}});
    // 308: the ring at 4, the hop at 5, the sound at 7; the spin of sequence 1 hits on every frame.
    manifest.actions.push_back({308,
                                {Timed(kPoseJump, {3, 3, 3, 3, 3, 3, 3, 3, 3}, 4, kLevelHeavy),
                                 Strike(kPoseJump, {}, 5, kAirSpin, {}, kLevelHeavy)}});
    // 309: the ring at 3; the spin of sequence 1 (its sound at 1); the gravity at 4 of sequence 2;
    // the fall (3) and the landing (4).
    manifest.actions.push_back(
        {309,
         {Timed(kPoseJump, {3, 3, 3, 3, 3}, 3, kLevelHeavy), Strike(kPoseJump, {}, 4, kAirSpin, {}, kLevelHeavy),
          Timed(kPoseJump, {3, 3, 3, 3, 3, 3}, 0, kLevelHeavy), Timed(kPoseJump, {30, 30}, 0, kLevelHeavy),
          Timed(kPoseCrouch, {3, 5}, 0, kLevelHeavy)}});
}

void AddShotNormals(PatternManifest& manifest) {
    // 400, 401: the wind-up, the launch as sequence 1 begins, the striker's flight (2, cut at 20
    // or 30 ticks), the recovery (3) and the end as 4 begins.
    for (int32_t id : {400, 401})
        manifest.actions.push_back(
            {id,
             {Timed(kPoseStand, {3, 3, 3}, kNever, kLevelShot), Timed(kPoseGuard, {3, 3}, 0, kLevelShot),
              Timed(kPoseGuard, {20, 20}, 0, kLevelShot), Timed(kPoseStand, {6, 14}, 0, kLevelShot),
              Timed(kPoseStand, {4}, 0, kLevelShot)}});
    // 402: the launch at 4.
    manifest.actions.push_back({402, {Timed(kPoseCrouch, {3, 3, 3, 3, 3, 4, 4, 6}, 4, kLevelShot)}});
    // 404-406: as 400 in the air, falling in 3 (and 7), the end as 4 begins, landing into 8.
    for (int32_t id : {404, 405, 406})
        manifest.actions.push_back(
            {id,
             {Timed(kPoseJump, {3, 3}, kNever, kLevelShot), Timed(kPoseJump, {3, 3}, 0, kLevelShot),
              Timed(kPoseJump, {20, 20}, 0, kLevelShot), Timed(kPoseJump, {20, 20}, 0, kLevelShot),
              Timed(kPoseJump, {4}, 0, kLevelShot), Timed(kPoseJump, {4}, 0, kLevelShot),
              Timed(kPoseJump, {4}, 0, kLevelShot), Timed(kPoseJump, {20, 20}, 0, kLevelShot),
              Timed(kPoseCrouch, {3, 5}, 0, kLevelShot)}});
    // 410, 411, 419: the throw at 3; held: the follow-through (sequence 1), in which the thrown
    // striker turns to its beam.
    for (int32_t id : {410, 411, 419})
        manifest.actions.push_back(
            {id,
             {Timed(kPoseStand, {3, 3, 3, 3, 4, 4}, 3, kLevelShot), Timed(kPoseGuard, {12, 12, 12}, 0, kLevelShot)}});
    // 412: the throw at 9, the dart at 10; held: the follow-through.
    manifest.actions.push_back({412,
                                {Timed(kPoseCrouch, {2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 3, 4, 4}, 9, kLevelShot),
                                 Timed(kPoseGuard, {12, 12, 12}, 0, kLevelShot)}});
    // 414-416: the throw at 6 (416: 5), the hold at 11 (416: 8); held: the follow-through that
    // falls from its frame 12; the landing in sequence 2.
    for (int32_t id : {414, 415, 416})
        manifest.actions.push_back({id,
                                    {Timed(kPoseJump, {2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 4}, 5, kLevelShot),
                                     Timed(kPoseGuard, {3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 20, 20}, 0, kLevelShot),
                                     Timed(kPoseCrouch, {3, 5}, 0, kLevelShot)}});
    // 408: the dart at 4, braking from 6; 418: the circling strikers at 2..5.
    manifest.actions.push_back({408, {Timed(kPoseWalk, {3, 3, 3, 3, 3, 3, 3, 4, 6}, 4, kLevelShot)}});
    manifest.actions.push_back({418, {Timed(kPoseWalk, {3, 3, 3, 3, 3, 3, 6, 8}, 2, kLevelShot)}});
}

}  // namespace

void AddNimbelNormalActions(PatternManifest& manifest) {
    AddGroundA(manifest);
    AddAirA(manifest);
    AddShotNormals(manifest);
}
