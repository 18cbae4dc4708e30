// Gessamy's basic actions, relocations, dashes, high jumps, flight and guard escapes: the stand-in
// pattern's basic actions, dashes, high jumps and flight, her relocations long enough for their
// slide (frames 9 and 10) and turn (frame 23), and air dashes that turn late.
#include <algorithm>

#include "tools/datakit/content/fighters/gessamy/gessamy_pattern.h"

using namespace stand_in_pattern;

namespace {

// 197, 198, 199: one sequence of 26 frames; she is out of sight from frame 2 to frame 21.
void AddRelocations(PatternManifest& manifest) {
    for (int32_t id : {197, 198, 199}) {
        std::vector<PatternFrame> frames;
        for (int i = 0; i < 26; ++i)
            frames.push_back(i >= 2 && i < 22 ? GoneFrame(kPoseStand, 2) : PoseFrame(kPoseCrouch, 2));
        PutAction(manifest, {id, {Sequence(std::move(frames), 0, kMovementLevel)}});
    }
}

// 202, 226 launch at frame 3 of sequence 0 and turn at frame 3 of sequence 2; 203 launches at frame
// 1 and turns at frame 9 of sequence 0; 225 launches at frame 2 and falls when it runs out.
void AddOwnAirDashes(PatternManifest& manifest) {
    PutAction(manifest, {202,
                         {PoseRun(kPoseJump, 4, 2, kOnce), PoseRun(kPoseJump, 2, 5, kOnce),
                          PoseRun(kPoseJump, 6, 3, kLoop, kStateAcceptsInput)}});
    PutAction(
        manifest,
        {226, {PoseRun(kPoseJump, 4, 2, kOnce), PoseRun(kPoseJump, 2, 5, kOnce), PoseRun(kPoseJump, 6, 3, kOnce)}});
    PutAction(manifest, {203,
                         {PoseRun(kPoseJump, 12, 2, kOnce), PoseRun(kPoseJump, 2, 5, kOnce),
                          PoseRun(kPoseJump, 2, 6, kLoop, kStateAcceptsInput)}});
    PutAction(manifest, {225, {PoseRun(kPoseJump, 10, 2, kOnce), PoseRun(kPoseJump, 2, 5, kOnce)}});
}

// 201: the shared hop back (0..3), then the way through the wall behind her: 4 turning into it, 5
// gone until her carrier lands, 6 coming out.
void AddBackDashThroughTheWall(PatternManifest& manifest) {
    for (PatternAction& action : manifest.actions) {
        if (action.id != 201)
            continue;
        action.sequences.resize(4, PoseRun(kPoseCrouch, 2, 3, kOnce));
        action.sequences.push_back(PoseRun(kPoseCrouch, 3, 3, kOnce));
        PatternSequence gone = PoseRun(kPoseStand, 2, 4, kLoop);
        for (PatternFrame& frame : gone.frames)
            frame = GoneFrame(kPoseStand, 4);
        action.sequences.push_back(gone);
        action.sequences.push_back(PoseRun(kPoseCrouch, 3, 4, kOnce));
    }
}

}  // namespace

void AddGessamyMovementActions(PatternManifest& manifest) {
    AddBasicActions(manifest);
    AddDashes(manifest);
    AddHighJumps(manifest);
    AddFlights(manifest);
    // Her flight is steered only.
    std::erase_if(manifest.actions, [](const PatternAction& a) { return a.id == 217; });
    AddRelocations(manifest);
    AddOwnAirDashes(manifest);
    AddBackDashThroughTheWall(manifest);
}
