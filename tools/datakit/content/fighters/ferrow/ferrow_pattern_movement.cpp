// Ferrow's basic actions, wake-ups, dashes, high jumps, flights and guard escapes: the stand-in
// pattern's shapes with her own timing where her handlers need it: the hops 197 and 198 landing
// into a sequence 3 in which she turns at frame 2, the get-up 199 turning at frame 11, the dash 200
// running on into a sequence 2 in which she fades out, the back dashes leaving at frame 2 and the
// air escape 226 at frame 3 of their sequence 0.
#include "tools/datakit/content/fighters/ferrow/ferrow_pattern.h"

using namespace stand_in_pattern;
using ferrow_pattern::kLoop;
using ferrow_pattern::kOnce;

namespace {

void AddWakeUps(PatternManifest& manifest) {
    for (int32_t id : {197, 198})
        PutAction(manifest, {id,
                             {PoseRun(kPoseCrouch, 4, 2, kOnce), PoseRun(kPoseJump, 2, 4, kOnce),
                              PoseRun(kPoseJump, 2, 4, kLoop), PoseRun(kPoseCrouch, 4, 3, kOnce)}});
    PutAction(manifest, {199, {PoseRun(kPoseCrouch, 14, 2, kOnce)}});
}

void AddOwnDashes(PatternManifest& manifest) {
    // 200: the start-up, a short run at full sight (sequence 1), then the run in which she fades out
    // (2, looping until the dash stops).
    PatternSequence run = PoseRun(kPoseWalk, 2, 4, kOnce, kStateAcceptsInput);
    run.cancelLevel = kMovementLevel + 1;
    PatternSequence fadingRun = PoseRun(kPoseWalk, 2, 4, kLoop, kStateAcceptsInput);
    fadingRun.cancelLevel = kMovementLevel + 1;
    PutAction(manifest, {200, {PoseRun(kPoseWalk, 4, 2, kOnce), run, fadingRun}});
    for (int32_t id : {201, 224})
        PutAction(manifest, {id,
                             {PoseRun(kPoseCrouch, 4, 2, kOnce), PoseRun(kPoseJump, 2, 3, kOnce),
                              PoseRun(kPoseJump, 2, 4, kLoop), PoseRun(kPoseCrouch, 2, 4, kOnce)}});
    PutAction(manifest, {226,
                         {PoseRun(kPoseJump, 4, 2, kOnce), PoseRun(kPoseJump, 2, 5, kOnce),
                          PoseRun(kPoseJump, 2, 6, kLoop, kStateAcceptsInput)}});
}

}  // namespace

void AddFerrowMovementActions(PatternManifest& manifest) {
    AddBasicActions(manifest);
    // 11 falls as 9 does.
    manifest.actions.push_back({11, {PoseRun(kPoseJump, 2, 6, kLoop, kStateFree, 0)}});
    AddDashes(manifest);
    AddHighJumps(manifest);
    AddFlights(manifest);
    AddWakeUps(manifest);
    AddOwnDashes(manifest);
}
