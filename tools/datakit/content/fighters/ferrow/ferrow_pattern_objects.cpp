// Ferrow's objects of her movement and A normals: the clone 847 (its pictures are hers, copied
// frame by frame), the decoys and shells 848 (0..2 a pose left behind, 3 a shell thrown up, 4 a
// decoy, 5 and 6 debris falling into 7, 9 and 10 a decoy carried on), the slash trail 849 (a pair
// of sequences per normal: the slash, then its fading), the trail picture 991 and the guard
// ornament 998.
#include "tools/datakit/content/fighters/ferrow/ferrow_pattern.h"

using namespace stand_in_pattern;
using ferrow_pattern::kLoop;
using ferrow_pattern::kOnce;

namespace {

// A pose left behind: the fighter's stand-in poses, one frame each, so that the handler can show
// the one it was left in.
PatternSequence Poses() {
    std::vector<PatternFrame> frames;
    for (Pose pose : {kPoseStand, kPoseWalk, kPoseCrouch, kPoseJump, kPoseStand, kPoseWalk, kPoseWalk, kPoseStand})
        frames.push_back(PoseFrame(pose, 60));
    return Sequence(std::move(frames), 1);
}

}  // namespace

void AddFerrowObjectActions(PatternManifest& manifest) {
    manifest.actions.push_back({847, {PoseRun(kPoseStand, 1, 60, kLoop, 0, 0)}});
    manifest.actions.push_back(
        {848,
         {Poses(), Poses(), Poses(), ObjectSequence({4, 4}, kLoop), PoseRun(kPoseWalk, 1, 60, kLoop, 0, 0),
          ObjectSequence({4, 4}, kLoop), ObjectSequence({4, 4}, kLoop), ObjectSequence({4, 4}, kLoop),
          ObjectSequence({4}, kLoop), PoseRun(kPoseWalk, 1, 60, kLoop, 0, 0), PoseRun(kPoseWalk, 1, 60, kLoop, 0, 0)}});
    // 849: held while the normal runs, the fading sequence after its slash.
    manifest.actions.push_back({849,
                                {ObjectSequence({4}, kOnce), ObjectSequence({3, 3}, kOnce),
                                 ObjectSequence({4, 4}, kLoop), ObjectSequence({3, 3}, kOnce),
                                 ObjectSequence({4, 4}, kLoop), ObjectSequence({3, 3}, kOnce),
                                 ObjectSequence({4, 4}, kLoop), ObjectSequence({4, 4}, kLoop)}});
    // 991: the trails' picture (the clone aura's streaks take its second frame).
    manifest.actions.push_back({991, {ObjectSequence({4, 4}, kLoop)}});
    manifest.actions.push_back({998, {ObjectSequence({4, 4}, kLoop)}});
}
