// Quessa's basic actions, recoveries, dashes, high jumps, flight and guard escapes: the stand-in
// pattern's movement with her own recoveries and air back dash.
#include <algorithm>

#include "tools/datakit/content/fighters/quessa/quessa_pattern.h"

using namespace quessa_pattern;

namespace {

// Recoveries: 197 and 198 leave the floor at frame 5 and 4 of sequence 0, fly in sequence 1 and
// land into sequence 2, which turns toward the opponent at its frame 3; 199 gets up in place and
// turns at frame 12 of its one sequence.
void AddRecoveries(PatternManifest& manifest) {
    for (int32_t id = 197; id <= 198; ++id)
        manifest.actions.push_back(
            {id,
             {PoseRun(kPoseCrouch, 6, 3, kOnce), PoseRun(kPoseJump, 2, 4, kLoop), PoseRun(kPoseCrouch, 5, 3, kOnce)}});
    manifest.actions.push_back({199, {PoseRun(kPoseDown, 14, 2, kOnce)}});
}

// 203 leaves at frame 3 of its sequence 0.
void ReplaceAirBackDash(PatternManifest& manifest) {
    const auto it = std::find_if(manifest.actions.begin(), manifest.actions.end(),
                                 [](const PatternAction& action) { return action.id == 203; });
    *it = {203,
           {PoseRun(kPoseJump, 4, 2, kOnce), PoseRun(kPoseJump, 2, 5, kOnce),
            PoseRun(kPoseJump, 2, 6, kLoop, kStateAcceptsInput)}};
}

}  // namespace

void AddQuessaMovementActions(PatternManifest& manifest) {
    AddBasicActions(manifest);
    AddRecoveries(manifest);
    AddDashes(manifest);
    ReplaceAirBackDash(manifest);
    AddHighJumps(manifest);
    AddFlights(manifest);
}
