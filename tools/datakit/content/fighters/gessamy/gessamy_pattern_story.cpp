// Gessamy's story actions and their objects, with the sequences and frames the handlers time their
// steps by. 710 rises in 1 and 2, hovers in 3 (looping while the rings are cast), falls in 4 and
// lands in 5; 720 and 721 open the gap at 1 and flash at 5 of sequence 0, glide or rush in 1 (a long
// frame 0, then the frames the carrier lifts her in), spin down in 2 and land in 3; 730 showers in
// 1 (looping) and lands in 3; 740 fires from 5 and 741 starts its volleys at 6 of sequence 0, both
// handing over to standing as 1 begins; 750 hangs in 1 and casts in 2 (both looping); 770 declares
// at 4; 771 fades out (looping); 794 opens its gap at 4 and flashes at 6, its sequence 1 ending the
// scene's wait; 795, 797 and 798 drop or walk in (looping) and land. The objects: 899 the gap 0 (its
// close 3, sparks 4, the rising flash 5), 900 the spiral arms 0 and 1 (hitting), 910 the pillar
// (carriers 9..11, rocks 12 and chips 13 hitting), 920 the shower's sources and beams (1 hitting),
// 930 the circles (beam 2 hitting), 940 the rays (2 and the shots 3 hitting), and the masks 992
// (the gap) and 993 (her body in the gap).
#include "tools/datakit/content/fighters/gessamy/gessamy_pattern.h"

using namespace stand_in_pattern;
using namespace stand_in_pattern::attacks;

namespace {

constexpr int16_t kLevelStory = 60;

constexpr ObjectHit kSpiralHit{{-16, -16, 16, 16}, 120, 10, 3};
constexpr ObjectHit kCarrierHit{{-40, -40, 40, 120}, 300, 20, 6};
constexpr ObjectHit kRockHit{{-14, -14, 14, 14}, 120, 10, 3};
constexpr ObjectHit kStoryBeamHit{{-60, -12, 60, 12}, 150, 12, 4};
constexpr ObjectHit kRayHit{{0, -10, 400, 10}, 100, 10, 3};
constexpr ObjectHit kStoryShotHit{{-10, -10, 10, 10}, 100, 10, 3};

PatternSequence Story(Pose pose, std::initializer_list<int16_t> durations, bool loop = kOnce) {
    return loop ? Loop(Frames(pose, durations), kLevelStory) : Run(Frames(pose, durations), kLevelStory);
}

void AddActions(PatternManifest& manifest) {
    PutAction(manifest,
              {710,
               {Story(kPoseStand, {3, 3, 3}), Story(kPoseJump, {4, 4}), Story(kPoseJump, {4, 4}),
                Story(kPoseGuard, {6, 6}, kLoop), Story(kPoseJump, {4, 4}, kLoop), Story(kPoseCrouch, {4, 8})}});
    for (int32_t id : {720, 721}) {
        const PatternSequence glide = id == 720 ? Story(kPoseWalk, {100, 200}) : Story(kPoseWalk, {14, 30, 100});
        PutAction(manifest, {id,
                             {Story(kPoseCrouch, {3, 3, 3, 3, 3, 6}), glide, Story(kPoseJump, {3, 3}, kLoop),
                              Story(kPoseCrouch, {4, 8})}});
    }
    PutAction(manifest, {730,
                         {Story(kPoseGuard, {3, 3}), Story(kPoseGuard, {5, 5}, kLoop), Story(kPoseGuard, {4, 4}),
                          Story(kPoseJump, {4, 4})}});
    PutAction(manifest, {740, {Story(kPoseGuard, {3, 3, 3, 3, 3, 40, 6}), Story(kPoseStand, {4})}});
    PutAction(manifest, {741, {Story(kPoseGuard, {3, 3, 3, 3, 3, 3, 20, 6}), Story(kPoseStand, {4})}});
    PutAction(manifest,
              {750, {Story(kPoseGuard, {2}), Story(kPoseGuard, {10, 10}, kLoop), Story(kPoseGuard, {10, 10}, kLoop)}});
    PutAction(manifest, {770, {Story(kPoseGuard, {3, 3, 3, 3, 10, 10, 10})}});
    PutAction(manifest, {771, {Story(kPoseGuard, {4, 4}, kLoop)}});
    PutAction(manifest, {794, {Story(kPoseStand, {3, 3, 3, 3, 6, 6, 20}), Story(kPoseStand, {10, 10})}});
    PutAction(manifest, {795, {Story(kPoseJump, {4, 4}, kLoop), Story(kPoseCrouch, {4, 8})}});
    for (int32_t id : {797, 798})
        PutAction(manifest, {id, {Story(kPoseStand, {4, 4}), Story(kPoseWalk, {6, 6}, kLoop)}});
}

void AddObjects(PatternManifest& manifest) {
    PutAction(manifest, {899, {Held(), Held(), Held(), ObjectSequence({3, 3}, kOnce), Held(), Held()}});
    PutAction(manifest, {900, {Held(&kSpiralHit), Held(&kSpiralHit), Held(), ObjectSequence({3, 3}, kOnce), Held()}});
    PatternAction pillar{910, {}};
    for (int s = 0; s < 14; ++s) {
        const bool hits = s >= 9;
        const bool once = s == 3 || s == 8;
        const ObjectHit* hit = s >= 12 ? &kRockHit : &kCarrierHit;
        pillar.sequences.push_back(once ? ObjectSequence({3, 3}, kOnce) : Held(hits ? hit : nullptr));
    }
    PutAction(manifest, pillar);
    PutAction(manifest, {920, {Held(), Held(&kStoryBeamHit), Held()}});
    PutAction(manifest, {930, {Held(), Held(), Held(&kStoryBeamHit), Held(), Held(), Held()}});
    PutAction(manifest, {940, {Held(), Held(), Held(&kRayHit), Held(&kStoryShotHit), Held(), Held()}});
    for (int32_t mask : {992, 993})
        PutAction(manifest, {mask, {ObjectSequence({1}, kOnce)}});
}

}  // namespace

void AddGessamyStoryActions(PatternManifest& manifest) {
    AddActions(manifest);
    AddObjects(manifest);
}
