// Kitterby's normals of button A: 300-310, 320-322 and 330-332, each with the sequences and frames
// its handler times its events by, the attack frames that hit, and the levels the move starter
// compares (light 10, heavy 20: a heavy normal does not cancel into a light one).
//   300, 320, 330  one sequence, the hits at 2..3.
//   301            the wind-up to frame 5 (frame 4 decides), then the wider swing of sequence 1.
//   302            the hop (1 rising, 2 falling, 3 landing), 4 the pause, the higher hop (5..7).
//   303, 304       posture 2's strikes at frame 5, the point of their splash ahead at the hand.
//   305 .. 310     the dash strike, the air spin (hits 4..10), the air rush (sequence 0 of 19
//                  frames, 1 the landing, 2 the landing that runs into the dash), the whirl drop
//                  (0 the hover, 1 the drop, 2 the fall, 3 the landing), the rising kick, the drop.
//   321, 322       the chain's leap (hits 4..10 of sequence 1) and its air finish.
//   331, 332       the sweep (frame 6) and posture 2's leap (1 in the air, 2 the landing, 3 the run
//                  into the dash).
#include "tools/datakit/content/fighters/kitterby/kitterby_pattern.h"

using namespace stand_in_pattern;
using namespace stand_in_pattern::attacks;

namespace {

constexpr int16_t kLight = 10;
constexpr int16_t kHeavy = 20;

constexpr Hit kTap{{10, -120, 130, -60}, 300, 900, 12, 6, 0, 300, kMid};
constexpr Hit kSwing{{20, -130, 190, -40}, 550, 850, 16, 8, 1, 450, kMid | kMayCounter};
constexpr Hit kLowKick{{10, -50, 150, 0}, 400, 850, 14, 7, 1, 350, kLowHit};
constexpr Hit kAirKick{{0, -90, 140, 40}, 350, 900, 12, 6, 0, 300, kOverhead};
constexpr Hit kRush{{0, -140, 170, -20}, 500, 850, 16, 8, 1, 450, kMid | kMayCounter};

PatternSequence Still(Pose pose, int frames, int16_t duration, int16_t level, bool loop = false) {
    return Timed(pose, frames, duration, 0, 0, nullptr, level, loop);
}

// The hand point of posture 2's strikes: 70 ahead, 60 up.
PatternSequence WithHandPoint(PatternSequence sequence) {
    for (PatternFrame& frame : sequence.frames)
        frame = WithSpawnPoint(frame, 70, 60);
    return sequence;
}

void AddGroundA(PatternManifest& manifest) {
    for (int32_t id : {300, 320, 330})
        manifest.actions.push_back({id, {Timed(kPoseStand, 5, 3, 2, 2, &kTap, kLight)}});
    manifest.actions.push_back(
        {301, {Timed(kPoseStand, 8, 3, 4, 2, &kSwing, kHeavy), Timed(kPoseWalk, 5, 3, 1, 2, &kSwing, kHeavy)}});
    manifest.actions.push_back({302,
                                {Still(kPoseCrouch, 5, 3, kHeavy), Timed(kPoseJump, 3, 3, 0, 2, &kAirKick, kHeavy),
                                 Still(kPoseJump, 2, 4, kHeavy, true), Still(kPoseCrouch, 2, 4, kHeavy),
                                 Still(kPoseCrouch, 2, 3, kHeavy), Timed(kPoseJump, 3, 3, 0, 2, &kAirKick, kHeavy),
                                 Still(kPoseJump, 2, 4, kHeavy, true), Still(kPoseCrouch, 2, 4, kHeavy)}});
    manifest.actions.push_back({303, {WithHandPoint(Timed(kPoseCrouch, 9, 3, 5, 2, &kLowKick, kLight))}});
    manifest.actions.push_back({304, {WithHandPoint(Timed(kPoseCrouch, 10, 3, 5, 3, &kSwing, kHeavy))}});
    manifest.actions.push_back({305, {Timed(kPoseWalk, 8, 3, 2, 3, &kRush, kHeavy)}});
    manifest.actions.push_back({310, {Still(kPoseJump, 9, 3, kHeavy), Timed(kPoseJump, 2, 4, 0, 2, &kAirKick, kHeavy, true),
                                      Still(kPoseCrouch, 3, 4, kHeavy)}});
    manifest.actions.push_back(
        {321, {Still(kPoseCrouch, 2, 3, kHeavy), Timed(kPoseJump, 12, 2, 4, 7, &kAirKick, kHeavy),
               Still(kPoseJump, 2, 4, kHeavy, true)}});
    manifest.actions.push_back({331, {WithHandPoint(Timed(kPoseCrouch, 14, 3, 6, 5, &kLowKick, kHeavy))}});
    manifest.actions.push_back({332,
                                {Timed(kPoseWalk, 7, 3, 5, 2, &kRush, kHeavy), Timed(kPoseJump, 2, 4, 0, 2, &kRush, kHeavy, true),
                                 Still(kPoseCrouch, 3, 4, kHeavy), Still(kPoseWalk, 1, 2, kHeavy)}});
}

void AddAirA(PatternManifest& manifest) {
    manifest.actions.push_back({306, {Timed(kPoseJump, 13, 2, 4, 7, &kAirKick, kLight)}});
    manifest.actions.push_back({307,
                                {Timed(kPoseJump, 20, 2, 5, 12, &kRush, kHeavy), Still(kPoseCrouch, 3, 4, kHeavy),
                                 Still(kPoseCrouch, 3, 3, kHeavy)}});
    manifest.actions.push_back({308,
                                {Still(kPoseJump, 15, 2, kHeavy), Timed(kPoseJump, 8, 2, 5, 2, &kAirKick, kHeavy),
                                 Still(kPoseJump, 2, 4, kHeavy, true), Still(kPoseCrouch, 3, 4, kHeavy)}});
    manifest.actions.push_back({309,
                                {Timed(kPoseJump, 20, 2, 6, 4, &kAirKick, kHeavy), Still(kPoseCrouch, 3, 4, kHeavy)}});
    manifest.actions.push_back({322,
                                {Timed(kPoseJump, 6, 2, 4, 2, &kRush, kHeavy), Timed(kPoseJump, 2, 4, 0, 2, &kRush, kHeavy, true),
                                 Still(kPoseCrouch, 2, 3, kHeavy), Still(kPoseCrouch, 2, 3, kHeavy),
                                 Still(kPoseCrouch, 2, 3, kHeavy), Still(kPoseStand, 2, 3, kHeavy)}});
}

}  // namespace

void AddKitterbyNormalActions(PatternManifest& manifest) {
    AddGroundA(manifest);
    AddAirA(manifest);
}
