// Gorbul's basic actions, the bounce of his hard landings, dashes, high jumps, flights and guard
// escapes: the stand-in pattern's basic actions, dashes, high jumps and flights with his posed
// flight 214; the back steps land into their sequence 4; the air dashes launch as sequence 1 begins
// (202, 226) or at frame 1 (203, 225) and turn at the frames his handlers name; the bounce 96 rises
// in sequence 1 until it lands; his hurt slides and air hurts fly in their last sequence until they
// land.
#include "tools/datakit/content/fighters/gorbul/gorbul_pattern.h"

using namespace stand_in_pattern;

void AddGorbulMovementActions(PatternManifest& manifest) {
    AddBasicActions(manifest);
    AddDashes(manifest);
    AddHighJumps(manifest);
    AddFlights(manifest);
    PutAction(manifest, PosedFlight());
    for (int32_t id : {201, 224})
        PutAction(manifest,
                  {id,
                   {PoseRun(kPoseCrouch, 2, 2, kOnce), PoseRun(kPoseJump, 2, 3, kOnce), PoseRun(kPoseJump, 2, 3, kOnce),
                    PoseRun(kPoseJump, 2, 4, kLoop), PoseRun(kPoseCrouch, 2, 4, kOnce)}});
    for (int32_t id : {202, 226})
        PutAction(manifest, {id,
                             {PoseRun(kPoseJump, 2, 3, kOnce), PoseRun(kPoseJump, 2, 5, kOnce),
                              PoseRun(kPoseJump, 8, 3, kLoop, kStateAcceptsInput)}});
    PutAction(manifest, {203,
                         {PoseRun(kPoseJump, 3, 3, kOnce), PoseRun(kPoseJump, 4, 3, kOnce),
                          PoseRun(kPoseJump, 2, 6, kLoop, kStateAcceptsInput)}});
    PutAction(
        manifest,
        {225, {PoseRun(kPoseJump, 10, 2, kOnce), PoseRun(kPoseJump, 2, 4, kOnce), PoseRun(kPoseJump, 2, 5, kOnce)}});
    // His own hurt actions fly until they land: their last sequence loops.
    for (int32_t id = 50; id <= 67; ++id)
        PutAction(manifest, {id, {PoseRun(kPoseHurt, 2, 3, kOnce, 0, 0), PoseRun(kPoseHurt, 2, 4, kLoop, 0, 0)}});
    for (int32_t id : {70, 71, 72, 73, 74, 75, 76, 77, 78, 79, 88})
        PutAction(manifest, {id,
                             {PoseRun(kPoseHurt, 2, 3, kOnce, 0, 0), PoseRun(kPoseHurt, 2, 4, kOnce, 0, 0),
                              PoseRun(kPoseHurt, 2, 4, kLoop, 0, 0)}});
    PutAction(manifest, {96, {PoseRun(kPoseDown, 2, 3, kOnce, 0, 0), PoseRun(kPoseDown, 2, 4, kLoop, 0, 0)}});
}
