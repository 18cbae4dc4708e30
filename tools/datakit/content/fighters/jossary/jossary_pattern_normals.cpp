// Jossary's A normals: each action has the sequences and frames its handler times its steps by
// (the frame numbers below are the handler's), the attack boxes and values of its active frames,
// and the levels the move starter compares. The held lunges have their plain form in sequence 0
// and the second lunge in sequence 1; the diving kick lands into its sequence 2.
#include "tools/datakit/content/fighters/jossary/jossary_pattern.h"

using namespace jossary_pattern;
using namespace stand_in_pattern::attacks;

namespace {

constexpr Hit kJab{{10, -110, 110, -60}, 300, 900, 12, 6, 0, 300, kMid};
constexpr Hit kPoke{{20, -110, 150, -60}, 500, 850, 16, 8, 1, 400, kMid | kMayCounter};
constexpr Hit kLunge{{20, -110, 180, -50}, 650, 800, 18, 9, 1, 500, kMid | kMayCounter};
constexpr Hit kStamp{{20, -90, 240, 0}, 800, 800, 20, 10, 2, 600, kMid | kMayCounter};
constexpr Hit kLowJab{{10, -40, 120, 0}, 280, 900, 12, 5, 0, 250, kLowHit | kLightReel};
constexpr Hit kSweep{{0, -40, 150, 0}, 450, 850, 16, 8, 1, 450, kLowHit};
constexpr Hit kDashStrike{{0, -110, 150, -40}, 600, 850, 16, 8, 1, 500, kMid | kMayCounter};
constexpr Hit kAirJab{{10, -80, 110, 40}, 300, 900, 12, 6, 0, 300, kOverhead};
constexpr Hit kAirKick{{0, -80, 130, 40}, 450, 850, 16, 8, 1, 400, kOverhead};
constexpr Hit kAirUp{{-10, -170, 80, 0}, 400, 850, 16, 8, 1, 400, kOverhead};
constexpr Hit kDive{{0, -60, 110, 40}, 550, 850, 16, 8, 1, 400, kOverhead};

void AddGroundA(PatternManifest& manifest) {
    // 300, 330: the strike at 1.
    for (int32_t id : {300, 330})
        Put(manifest, id, {Timed(kPoseWalk, 6, 3, 1, 2, &kJab, kLevelLight)});
    // 320: the strike at 2.
    Put(manifest, 320, {Timed(kPoseWalk, 6, 3, 2, 2, &kJab, kLevelLight)});
    // 301, 322: the step at 1, the strike at 3.
    for (int32_t id : {301, 322})
        Put(manifest, id, {Timed(kPoseWalk, 7, 3, 3, 2, &kPoke, kLevelHeavy)});
    // 321: the strike at 2.
    Put(manifest, 321, {Timed(kPoseWalk, 7, 3, 2, 2, &kPoke, kLevelHeavy)});
    // 323: the stamp at 4.
    Put(manifest, 323, {Timed(kPoseStand, 8, 3, 4, 2, &kStamp, kLevelHeavy)});
    // 324: the sweep at 3.
    Put(manifest, 324, {Timed(kPoseCrouch, 7, 3, 3, 2, &kSweep, kLevelHeavy)});
    // 302: the decision and plain lunge at 5; held: the second lunge at 1.
    Put(manifest, 302,
        {Timed(kPoseStand, 9, 3, 5, 3, &kLunge, kLevelHeavy), Timed(kPoseWalk, 6, 3, 1, 3, &kLunge, kLevelHeavy)});
    // 303: the strike at 1.
    Put(manifest, 303, {Timed(kPoseCrouch, 6, 3, 1, 2, &kLowJab, kLevelLight)});
    // 304: the decision and sweep at 3; held: the second sweep at 1.
    Put(manifest, 304,
        {Timed(kPoseCrouch, 8, 3, 3, 2, &kSweep, kLevelHeavy), Timed(kPoseCrouch, 6, 3, 1, 2, &kSweep, kLevelHeavy)});
    // 305: the dash attack at 2.
    Put(manifest, 305, {Timed(kPoseWalk, 8, 3, 2, 3, &kDashStrike, kLevelHeavy)});
}

void AddAirA(PatternManifest& manifest) {
    // 306: the strike at 2.
    Put(manifest, 306, {Timed(kPoseJump, 6, 3, 2, 2, &kAirJab, kLevelLight)});
    // 307: the kick at 5, gravity again at 8; sequence 1 ends it in a fall.
    Put(manifest, 307,
        {Timed(kPoseJump, 11, 3, 5, 4, &kAirKick, kLevelHeavy), Timed(kPoseJump, 2, 3, 0, 0, nullptr, kLevelHeavy)});
    // 308: the riding piece at 1, the kick at 4, the second kick at 7.
    Put(manifest, 308, {Timed(kPoseJump, 10, 3, 4, 5, &kAirKick, kLevelHeavy)});
    // 309: the hop up at 3, the strike, lighter from 7, the second strike at 8, falling at 10.
    Put(manifest, 309, {Timed(kPoseJump, 12, 3, 3, 7, &kAirUp, kLevelHeavy)});
    // 310: the dive from 7, falling in 1 until it lands into 2.
    Put(manifest, 310,
        {Timed(kPoseJump, 9, 3, 7, 2, &kDive, kLevelHeavy), Timed(kPoseJump, 2, 3, 0, 2, &kDive, kLevelHeavy, true),
         Timed(kPoseCrouch, 4, 3, 0, 0, nullptr, kLevelHeavy)});
}

}  // namespace

void AddJossaryNormalActions(PatternManifest& manifest) {
    AddGroundA(manifest);
    AddAirA(manifest);
}
