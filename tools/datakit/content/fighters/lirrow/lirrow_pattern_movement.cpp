// Lirrow's basic actions, wake-ups, dashes, high jumps, flight and guard escapes: the stand-in
// pattern's movement with her own wake-ups, back dashes and forward air guard escape.
#include "tools/datakit/content/fighters/lirrow/lirrow_pattern.h"

using namespace lirrow_pattern;

namespace {

// Wake-ups: 197 and 198 leave the floor at frame 4 of sequence 0, stay in the air in sequence 1
// and land into sequence 2, which turns toward the opponent at its frame 1 (197) or 3 (198); 199
// turns at frame 9 of its single sequence.
void AddWakeUps(PatternManifest& manifest) {
    for (int32_t id = 197; id <= 198; ++id)
        PutAction(manifest, {id,
                             {PoseRun(kPoseCrouch, 6, 3, kOnce), PoseRun(kPoseJump, 2, 4, kLoop),
                              PoseRun(kPoseCrouch, 6, 3, kOnce)}});
    PutAction(manifest, {199, {PoseRun(kPoseDown, 12, 3, kOnce)}});
}

// Back dashes 201, 224: the slide at frame 2 of sequence 0, the hop from sequence 1, falling
// through 2, the landing 3.
void AddBackDashes(PatternManifest& manifest) {
    for (int32_t id : {201, 224})
        PutAction(manifest, {id,
                             {PoseRun(kPoseCrouch, 4, 2, kOnce), PoseRun(kPoseJump, 2, 3, kOnce),
                              PoseRun(kPoseJump, 2, 4, kLoop), PoseRun(kPoseCrouch, 2, 4, kOnce)}});
}

// 226 leaves at frame 2 of sequence 0 as the air dash 202 does, then falls when it runs out.
void AddForwardAirEscape(PatternManifest& manifest) {
    PutAction(
        manifest,
        {226, {PoseRun(kPoseJump, 4, 2, kOnce), PoseRun(kPoseJump, 2, 5, kOnce), PoseRun(kPoseJump, 2, 6, kOnce)}});
}

}  // namespace

void AddLirrowMovementActions(PatternManifest& manifest) {
    AddBasicActions(manifest);
    AddDashes(manifest);
    AddHighJumps(manifest);
    AddFlights(manifest);
    AddWakeUps(manifest);
    AddBackDashes(manifest);
    AddForwardAirEscape(manifest);
}
