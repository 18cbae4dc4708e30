// Dorrick's spell cards 600-607, 610-613, the air cards 651 and 661, and the system-card actions
// 695 and 696. Frame numbers below are the handlers': 600 declares at 3, places its marker at 4
// and sphere at 5 and throws the sphere at 8; 601, 611, 651 and 661 declare at 3 and emit from 4
// through the loop of sequence 1; 602 declares as it starts and flies (hitting) in 1; 603 declares
// and gathers at 8, blasts in 1 and holds in 2; 604 declares at 2 and runs its ring through 1 and
// 2; 605 declares at 4 and pulses in 1; 606 declares at 4 and raises the barrier at 1; 607
// declares at 4 and releases its orbs at 9; 610 declares at 2 and lays its field at 1; 612
// declares at 4 and raises its pillars at 9; 613 shows its glow at 4 (on its frame point),
// declares at 8 and places its hub at 1; the air cards fall from frame 2 of sequence 2 and land
// in 3. 695 bursts at 7; 696 strikes from 3 to 4. Cards are level 100: nothing cancels them.
#include "tools/datakit/content/fighters/dorrick/dorrick_pattern.h"

using namespace dorrick_pattern;
using namespace stand_in_pattern::attacks;

namespace {

constexpr int16_t kLevelSpellCard = 100;
constexpr int16_t kLevelCard = 60;

constexpr Hit kFlight{{-60, -200, 60, 0}, 250, 950, 12, 4, 1, 300, kMid};
constexpr Hit kCardBurst{{-70, -130, 70, 10}, 600, 800, 18, 8, 2, 600, kMid};
constexpr Hit kGuardStrike{{10, -110, 120, -30}, 500, 800, 18, 8, 1, 600, kMid};

PatternSequence Card(std::vector<PatternFrame> frames, bool loop = false, int16_t level = kLevelSpellCard) {
    return Sequence(std::move(frames), loop ? 1 : 0, level, static_cast<int16_t>(level + 1));
}

// `count` frames of the pose, each `duration` long.
PatternSequence Poses(Pose pose, int count, int16_t duration, bool loop = false) {
    return Card(std::vector<PatternFrame>(static_cast<size_t>(count), PoseFrame(pose, duration)), loop);
}

PatternSequence HeldCard(Pose pose) {
    return Poses(pose, 2, 4, true);
}

}  // namespace

void AddDorrickSpellCardActions(PatternManifest& manifest) {
    Put(manifest, 600, {Poses(kPoseStand, 16, 4)});
    Put(manifest, 601, {Poses(kPoseStand, 6, 3), HeldCard(kPoseStand), Poses(kPoseStand, 2, 6)});
    PatternSequence flight = Card({Active(kPoseJump, 4, kFlight), Active(kPoseJump, 4, kFlight)}, true);
    Put(manifest, 602, {Poses(kPoseStand, 5, 3), flight, Poses(kPoseCrouch, 2, 6)});
    Put(manifest, 603, {Poses(kPoseStand, 10, 3), HeldCard(kPoseGuard), HeldCard(kPoseStand), Poses(kPoseStand, 2, 6)});
    Put(manifest, 604, {Poses(kPoseStand, 4, 3), HeldCard(kPoseGuard), HeldCard(kPoseStand), Poses(kPoseStand, 2, 6)});
    Put(manifest, 605, {Poses(kPoseStand, 6, 3), HeldCard(kPoseGuard), Poses(kPoseStand, 2, 6)});
    Put(manifest, 606, {Poses(kPoseStand, 6, 3), HeldCard(kPoseGuard), Poses(kPoseStand, 2, 6)});
    Put(manifest, 607, {Poses(kPoseStand, 12, 3)});
    Put(manifest, 610, {Poses(kPoseCrouch, 4, 3), HeldCard(kPoseCrouch), Poses(kPoseStand, 2, 6)});
    Put(manifest, 611, {Poses(kPoseStand, 6, 3), HeldCard(kPoseStand), Poses(kPoseStand, 2, 6)});
    Put(manifest, 612, {Poses(kPoseStand, 11, 3), HeldCard(kPoseGuard), Poses(kPoseStand, 2, 6)});
    PatternSequence glow = Poses(kPoseStand, 10, 3);
    for (PatternFrame& frame : glow.frames)
        frame = WithSpawnPoint(frame, 30, 150);
    PatternSequence hub = HeldCard(kPoseGuard);
    PatternSequence after = Poses(kPoseStand, 5, 4);
    for (PatternSequence* sequence : {&hub, &after})
        for (PatternFrame& frame : sequence->frames)
            frame = WithSpawnPoint(frame, 30, 150);
    Put(manifest, 613, {glow, hub, after});
    for (int32_t id : {651, 661})
        Put(manifest, id,
            {Poses(kPoseJump, 6, 3), HeldCard(kPoseJump), Poses(kPoseJump, 4, 6), Poses(kPoseCrouch, 2, 6)});
    // The system cards.
    std::vector<PatternFrame> burst(10, PoseFrame(kPoseStand, 3));
    burst[7] = Active(kPoseStand, 4, kCardBurst);
    Put(manifest, 695, {Card(burst, false, kLevelCard)});
    std::vector<PatternFrame> strike(7, PoseFrame(kPoseGuard, 3));
    strike[3] = Active(kPoseStand, 3, kGuardStrike);
    strike[4] = Active(kPoseStand, 3, kGuardStrike);
    Put(manifest, 696, {Card(strike, false, kLevelCard)});
}
