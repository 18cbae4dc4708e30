// Quessa's normal attacks: the A attacks 300-309, 320-322 and 330, the B and C attacks 400-418,
// their orbit variants 420-432, and the dash skill 500 with its follow-up 504. Each action has the
// sequences and frames its handler times its steps by, the attack boxes of its active frames and
// the levels the move starter compares.
//
// Levels: light normals 10, heavy ones 20, B and C attacks 30, the dash skill 40; every sequence
// cancels only into a higher level. Sequences the handler leaves by itself (a hold, a hop, a dash)
// loop.
#include "tools/datakit/content/fighters/quessa/quessa_pattern.h"

using namespace quessa_pattern;
using namespace stand_in_pattern::attacks;

namespace {

constexpr int16_t kLevelLight = 10;
constexpr int16_t kLevelHeavy = 20;
constexpr int16_t kLevelShot = 30;

constexpr Hit kJab{{10, -84, 90, -52}, 300, 900, 12, 6, 0, 300, kMid};
constexpr Hit kLunge{{20, -84, 130, -44}, 550, 850, 16, 8, 1, 500, kMid | kMayCounter};
constexpr Hit kHopKick{{0, -80, 90, -20}, 650, 800, 18, 8, 1, 500, kOverhead};
constexpr Hit kLowJab{{10, -40, 100, -10}, 150, 950, 10, 4, 0, 100, kLowHit | kLightReel};
constexpr Hit kSweep{{20, -40, 130, 0}, 700, 800, 18, 9, 1, 600, kLowHit | kMayCounter};
constexpr Hit kDashSwing{{10, -84, 120, -40}, 700, 800, 18, 8, 1, 600, kMid | kMayCounter};
constexpr Hit kAirJab{{10, -80, 100, -40}, 350, 900, 14, 6, 0, 300, kOverhead};
constexpr Hit kAirThrow{{10, -90, 80, -40}, 400, 900, 14, 6, 0, 300, kOverhead};
constexpr Hit kAirRise{{-10, -130, 60, -60}, 500, 850, 16, 8, 1, 500, kOverhead};
constexpr Hit kChainFinish{{20, -90, 130, -30}, 800, 800, 20, 10, 2, 900, kMid | kMayCounter};
constexpr Hit kDashStrike{{0, -90, 100, -10}, 900, 800, 20, 10, 2, 800, kMid | kMayCounter};

// The recovery of a move: two cancellable frames.
PatternSequence Recovery(Pose pose, int16_t level, int16_t last = 6) {
    return Run({After(pose, 4), After(pose, last)}, level);
}

// A swing that bats a bomb lying within 100 of its point (70 ahead, 40 up) away, harder by kind
// (1 to 3).
PatternFrame Bat(PatternFrame frame, int16_t kind) {
    frame.shortParams[1] = kind;  // the frame's second mark
    return WithSpawnPoint(frame, 70, 40);
}

// A held sequence: the handler leaves it when the button is let go or its time is up.
PatternSequence Held(int16_t level) {
    return Loop(Frames(kHold, {3, 3}), level);
}

// ---- A attacks ----

void AddAAttacks(PatternManifest& manifest) {
    // 300, 320, 330: swing at frame 3, the sound at frame 2 (320) or 4.
    for (int32_t id : {300, 320, 330})
        manifest.actions.push_back({id,
                                    {Run(Join(Frames(kStand, {2, 2, 2}),
                                              {Bat(Active(kPoseWalk, 3, kJab), 1), After(kStand, 4), After(kStand, 6)}),
                                         kLevelLight)}});
    // 301: the lunge at frames 3 and 4, slowing from frame 5.
    manifest.actions.push_back(
        {301,
         {Run(Join(Frames(kStand, {3, 3, 2}), {Bat(Active(kPoseWalk, 3, kLunge), 2), Active(kPoseWalk, 3, kLunge),
                                               After(kStand, 4), After(kStand, 8)}),
              kLevelHeavy)}});
    // 302: 0 wind-up, 1 the hold, 2 the short hop and 3 the long one (until landing), 4 the short
    // landing (running on into 5, which stands), 5 the long landing.
    manifest.actions.push_back({302,
                                {Run(Frames(kStand, {3, 3}), kLevelHeavy), Held(kLevelHeavy),
                                 Loop({Active(kAir, 3, kHopKick), Active(kAir, 3, kHopKick)}, kLevelHeavy),
                                 Loop({Active(kAir, 3, kHopKick), Active(kAir, 3, kHopKick)}, kLevelHeavy),
                                 Recovery(kCrouch, kLevelHeavy), Recovery(kCrouch, kLevelHeavy, 8)}});
    // 303: four quick jabs, the sound at frame 3.
    {
        std::vector<PatternFrame> frames = Frames(kCrouch, {2, 2, 2});
        for (int i = 0; i < 4; ++i)
            frames.push_back(Active(kCrouch, 2, kLowJab));
        frames.push_back(After(kCrouch, 3));
        frames.push_back(After(kCrouch, 6));
        manifest.actions.push_back({303, {Run(std::move(frames), kLevelLight)}});
    }
    // 304: frame 4 thrusts or, held, goes into the sweep of sequence 1 (frames 1 and 4).
    manifest.actions.push_back(
        {304,
         {Run(Join(Frames(kCrouch, {3, 3, 3, 3}), {Active(kCrouch, 3, kLowJab), After(kCrouch, 6)}), kLevelHeavy),
          Run(Join(Frames(kHold, {3}), {Bat(Active(kCrouch, 3, kSweep), 3), Active(kCrouch, 3, kSweep),
                                        After(kCrouch, 3), After(kCrouch, 4), After(kCrouch, 6)}),
              kLevelHeavy)}});
    // 305: the dash A, its sound at frame 4, slowing from frame 5.
    manifest.actions.push_back(
        {305,
         {Run(Join(Frames(kPoseWalk, {2, 2, 2, 2}),
                   {Active(kPoseWalk, 3, kDashSwing), Active(kPoseWalk, 3, kDashSwing), After(kStand, 8)}),
              kLevelHeavy)}});
    // 306: the sound at frame 1, the swing through sequence 1 (held up to 12 frames).
    manifest.actions.push_back(
        {306,
         {Run({After(kAir, 2), Active(kAir, 3, kAirJab), Active(kAir, 3, kAirJab)}, kLevelLight),
          Loop({After(kAir, 3), After(kAir, 3)}, kLevelLight), Run({After(kAir, 4), After(kAir, 4)}, kLevelLight)}});
    // 307, 308: frame 3 decides the charge (sequence 1), frame 5 throws; the charge throws at its
    // frame 3. The animation running into sequence 1 by itself ends the move.
    for (int32_t id : {307, 308})
        manifest.actions.push_back(
            {id,
             {Run(Join(Frames(kAir, {2, 2, 2, 2, 2}), {Active(kAir, 3, kAirThrow), After(kAir, 6)}), kLevelHeavy),
              Run({PoseFrame(kHold, 6), PoseFrame(kHold, 2), PoseFrame(kHold, 2), Active(kAir, 3, kAirThrow),
                   After(kAir, 6)},
                  kLevelHeavy)}});
    // 309: rises at frame 3, hits again from frame 4.
    manifest.actions.push_back(
        {309,
         {Run(Join(Frames(kAir, {2, 2, 2}), {Active(kAir, 3, kAirRise), Active(kAir, 3, kAirRise), After(kAir, 8)}),
              kLevelHeavy)}});
    // 321: steps in at frame 3; 322: lunges at frame 4 with the hand glow, the sound at frame 5.
    manifest.actions.push_back({321,
                                {Run(Join(Frames(kCrouch, {2, 2, 2}),
                                          {Active(kCrouch, 3, kSweep), Active(kCrouch, 3, kSweep), After(kCrouch, 8)}),
                                     kLevelHeavy)}});
    manifest.actions.push_back({322,
                                {Run(Join(Frames(kStand, {2, 2, 2, 2}),
                                          {Active(kPoseWalk, 3, kChainFinish), Active(kPoseWalk, 3, kChainFinish),
                                           Active(kPoseWalk, 3, kChainFinish), After(kStand, 8)}),
                                     kLevelHeavy)}});
}

// ---- B and C attacks ----

// The casts: 0 wind-up, 1 the hold (a short pause for the moves that do not hold), 2 the cast (its frame 2, or 1,
// fires), then the sequences after it, each {durations, loops}; air casts end with their landing sequence.
struct CastPhase {
    std::initializer_list<int16_t> durations;
    bool loop;
};

PatternAction Cast(int32_t id, Pose pose, size_t fireFrame, std::initializer_list<CastPhase> after, bool air,
                   bool holds = true) {
    PatternAction action{
        id, {Run(Frames(pose, {3, 3}), kLevelShot), holds ? Held(kLevelShot) : Run(Frames(kHold, {3, 3}), kLevelShot)}};
    std::vector<PatternFrame> cast =
        fireFrame == 2 ? ShotFrames(pose, {2, 2, 24}, 2, 80, 100) : ShotFrames(pose, {2, 4, 6}, 1, 80, 100);
    action.sequences.push_back(Run(std::move(cast), kLevelShot));
    for (const CastPhase& a : after) {
        std::vector<PatternFrame> frames;
        for (const int16_t d : a.durations)
            frames.push_back(After(pose, d));
        action.sequences.push_back(a.loop ? Loop(std::move(frames), kLevelShot) : Run(std::move(frames), kLevelShot));
    }
    if (air)
        action.sequences.push_back(Run(Frames(kCrouch, {3, 4}), kLevelShot));
    return action;
}

void AddBAndCAttacks(PatternManifest& manifest) {
    // B bursts: the shots leave every three frames from frame 2 of sequence 2.
    for (int32_t id : {400, 401, 420})
        manifest.actions.push_back(Cast(id, kStand, 2, {{{4, 6}, false}}, false));
    for (int32_t id : {404, 406, 422})
        manifest.actions.push_back(Cast(id, kAir, 2, {}, true));
    // 402: the rapid fire held through sequence 3; 421 commands the orbit once.
    manifest.actions.push_back(Cast(402, kCrouch, 2, {{{3, 3}, true}, {{4, 6}, false}}, false, false));
    manifest.actions.push_back(Cast(421, kCrouch, 2, {{{3, 3}, false}, {{4, 6}, false}}, false, false));
    // 410, 430: the orb; 3 waits, 4 recovers.
    for (int32_t id : {410, 430})
        manifest.actions.push_back(Cast(id, kStand, 2, {{{3, 3}, true}, {{4, 6}, false}}, false));
    // 414, 432: the air orb; 4 takes gravity at its frame 5; 5 is the landing.
    for (int32_t id : {414, 432})
        manifest.actions.push_back(Cast(id, kAir, 2, {{{3, 3}, true}, {{4, 4, 4, 4, 4, 8}, false}}, true));
    // 411, 415: the beam; it runs while sequences 2 to 4 do.
    manifest.actions.push_back(Cast(411, kStand, 2, {{{4, 4}, false}, {{4, 4}, true}, {{4, 6}, false}}, false));
    manifest.actions.push_back(
        Cast(415, kAir, 2, {{{4, 4}, false}, {{4, 4}, true}, {{4, 4, 4, 4, 4, 8}, false}}, true));
    // 412, 431: the flask at frame 1 of sequence 2; 431 waits in 3.
    manifest.actions.push_back(Cast(412, kStand, 1, {{{4, 6}, false}}, false));
    manifest.actions.push_back(Cast(431, kCrouch, 1, {{{3, 3}, true}, {{4, 6}, false}}, false, false));
    // 416: throws at frame 5 and falls until the landing of sequence 1.
    manifest.actions.push_back(
        {416,
         {Run(Join(Frames(kAir, {2, 2, 2, 2, 2}), {WithSpawnPoint(After(kAir, 3), 30, 30), After(kAir, 60)}),
              kLevelShot),
          Run(Frames(kCrouch, {3, 4}), kLevelShot)}});
    // 408: the dash B strikes from frame 6 with its hand glow; 418: the dash C from frame 4.
    manifest.actions.push_back(
        {408,
         {Run(Join(Frames(kPoseWalk, {2, 2, 2, 2, 2, 2}), {Active(kPoseWalk, 4, kDashStrike), After(kStand, 6)}),
              kLevelShot),
          Recovery(kStand, kLevelShot)}});
    manifest.actions.push_back(
        {418,
         {Run(Join(Frames(kPoseWalk, {2, 2, 2, 2}),
                   {Active(kPoseWalk, 3, kDashStrike), Active(kPoseWalk, 3, kDashStrike), After(kStand, 8)}),
              kLevelShot)}});
}

// ---- 500, 504: the dash skill ----

void AddDashSkill(PatternManifest& manifest) {
    // 500: 0 wind-up (frame 8 skips on at level 2), 1 the dash (held up to 20 frames), 2 to 4 the
    // bounce back after a hit (4 until the landing), 5 the landing.
    std::vector<PatternFrame> windUp = Frames(kCrouch, {2, 2, 2, 2, 2, 2, 2, 2, 2, 2});
    manifest.actions.push_back(
        {500,
         {Run(std::move(windUp), kLevelSkill),
          Loop({Active(kPoseWalk, 3, kDashStrike), Active(kPoseWalk, 3, kDashStrike)}, kLevelSkill),
          Run(Frames(kAir, {4, 4}), kLevelSkill), Run(Frames(kAir, {4, 4}), kLevelSkill),
          Loop(Frames(kAir, {4, 4}), kLevelSkill), Recovery(kCrouch, kLevelSkill)}});
    // 504: the follow-up's strike, its rise, the fall until the landing, the landing.
    manifest.actions.push_back({504,
                                {Run({Active(kAir, 3, kDashStrike), Active(kAir, 3, kDashStrike)}, kLevelSkill),
                                 Run(Frames(kAir, {4, 4}), kLevelSkill), Loop(Frames(kAir, {4, 4}), kLevelSkill),
                                 Recovery(kCrouch, kLevelSkill)}});
}

}  // namespace

void AddQuessaNormalActions(PatternManifest& manifest) {
    AddAAttacks(manifest);
    AddBAndCAttacks(manifest);
    AddDashSkill(manifest);
}
