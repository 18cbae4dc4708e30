// Drummel's basic actions, get-ups, dashes, high jumps, flights and guard escapes: the stand-in
// pattern's basic actions, dashes, high jumps and flights (the homing flight 216 as 217), his
// get-up slides (the slide of sequence 1 stops as sequence 2 begins), the get-up in place with its
// turn at frame 3, and air dashes that launch as their sequence 1 begins (202) or at frame 4 (203)
// and turn at frame 2 of their gliding sequence 2.
#include "tools/datakit/content/fighters/drummel/drummel_pattern.h"

using namespace stand_in_pattern;
using namespace drummel_pattern;

namespace {

void AddGetUps(PatternManifest& manifest) {
    for (int32_t id : {197, 198})
        PutAction(manifest, {id,
                             {PoseRun(kPoseDown, 3, 3, kOnce), PoseRun(kPoseCrouch, 3, 4, kOnce),
                              PoseRun(kPoseCrouch, 2, 4, kOnce)}});
    PutAction(manifest, {199, {PoseRun(kPoseCrouch, 6, 3, kOnce)}});
}

}  // namespace

void AddDrummelMovementActions(PatternManifest& manifest) {
    AddBasicActions(manifest);
    AddDashes(manifest);
    AddHighJumps(manifest);
    AddFlights(manifest);
    for (const PatternAction& action : manifest.actions)
        if (action.id == 217) {
            PatternAction second = action;
            second.id = 216;
            manifest.actions.push_back(second);
            break;
        }
    AddGetUps(manifest);
    PutAction(manifest, {202,
                         {PoseRun(kPoseJump, 3, 2, kOnce), PoseRun(kPoseJump, 2, 5, kOnce),
                          PoseRun(kPoseJump, 3, 6, kLoop, kStateAcceptsInput)}});
    PutAction(manifest, {203,
                         {PoseRun(kPoseJump, 5, 2, kOnce), PoseRun(kPoseJump, 2, 5, kOnce),
                          PoseRun(kPoseJump, 3, 6, kLoop, kStateAcceptsInput)}});
}
