// Morwick's story actions and their objects, with the sequences and frames the handlers time their
// steps by: 700 the story idle; 710 taunts in 1 (its disc at the start); 720 crouches in 0, leaps in
// 1 (looping), hangs in 2, plunges in 3 (looping) and stands in 4 while the ground quakes; 730 calls
// the stones in 1 (looping) and 731 raises its turret at 8, holding in 1 and 2; 740 erupts at 10
// and 741 sends its spiral in 1, resting in 2; 750 holds in 0, 1 and 2 (looping; the handlers move
// on); 770 declares at 7; 771 declares at the start of 1 and fades there; 780 drops in 0 (looping),
// lands in 1, rises in 2; 781 stamps at 11; 782 at 9 and holds in 1; 788 is one held frame; 795,
// 797 and 798 drop in 0, land in 1, bounce in 2 and 3 (looping), land in 4.
// Objects: 900 the disc (0), bullets (1), flashes (2), puffs (3); 920 the pillars 0..3 (2 held),
// shots 4, bursts 5..7, the turret 8 (its frames 0 and 1 held until it moves on), the boulder 9 and
// its shadow 10; 930 the falling shot 0 and its burst 1..3; 940 the commander and its attacks 0..18
// (the cross beams 7 open in frame 0, hit in 1, close in 2); the slabs 960, 961, 962, one sequence
// per ground column, each a held slab; the slab mask 989.
#include "tools/datakit/content/fighters/morwick/morwick_pattern.h"

using namespace stand_in_pattern;
using namespace stand_in_pattern::attacks;

namespace {

constexpr int16_t kLevelStory = 60;
constexpr int16_t kLong = 240;

constexpr Hit kQuakeLeapHit{{-60, -40, 60, 40}, 300, 850, 14, 6, 1, 400, kMid};
constexpr ObjectHit kDiscHit{{-40, -20, 40, 20}, 200, 12, 4};
constexpr ObjectHit kBulletHit{{-12, -12, 12, 12}, 120, 10, 3};
constexpr ObjectHit kFieldPillarHit{{-40, -10, 40, 260}, 250, 14, 5};
constexpr ObjectHit kShotHit{{-14, -14, 14, 14}, 130, 10, 3};
constexpr ObjectHit kFallingBoulderHit{{-50, -50, 50, 50}, 300, 16, 5};
constexpr ObjectHit kCommanderBeamHit{{-20, -20, 20, 20}, 100, 10, 3};
constexpr ObjectHit kSlabHit{{-80, -20, 80, 10}, 250, 14, 5};

PatternSequence Story(Pose pose, std::initializer_list<int16_t> durations, bool loop = kOnce) {
    return loop ? Loop(Frames(pose, durations), kLevelStory) : Run(Frames(pose, durations), kLevelStory);
}

PatternSequence HeldObject(const ObjectHit* hit = nullptr) {
    PatternFrame frame = ObjectFrame(hit);
    frame.duration = kLong;
    return Sequence({frame}, 1);
}

// A beam: opening (frame 0, held until its handler moves it on), hitting (1), closing (2).
PatternSequence Beam(const ObjectHit* hit) {
    PatternFrame opening = ObjectFrame(nullptr);
    opening.duration = kLong;
    PatternFrame open = ObjectFrame(hit);
    open.duration = kLong;
    PatternFrame closing = ObjectFrame(nullptr);
    closing.duration = kLong;
    return Sequence({opening, open, closing}, 0);
}

void AddActions(PatternManifest& manifest) {
    PutAction(manifest, {700, {Story(kPoseStand, {8, 8}, kLoop)}});
    PutAction(manifest, {710, {Story(kPoseStand, {3, 3, 4}), Story(kPoseGuard, {6, 6}, kLoop), Story(kPoseStand, {6, 8})}});
    PutAction(manifest, {720,
                         {Story(kPoseCrouch, {3, 3, 4}), Story(kPoseJump, {4, 4}, kLoop), Story(kPoseJump, {3, 3}),
                          Loop({Active(kPoseJump, 3, kQuakeLeapHit), Active(kPoseJump, 3, kQuakeLeapHit)}, kLevelStory),
                          Story(kPoseCrouch, {8, 8, 8, 8, 8, 8, 8, 8, 8, 8})}});
    PutAction(manifest, {730, {Story(kPoseGuard, {3, 3, 4}), Story(kPoseGuard, {6, 6}, kLoop), Story(kPoseStand, {6, 8})}});
    PutAction(manifest, {731,
                         {Story(kPoseGuard, {3, 3, 3, 3, 3, 3, 3, 3, 4, 4}), Story(kPoseGuard, {6, 6}, kLoop),
                          Story(kPoseGuard, {6, 6}, kLoop), Story(kPoseStand, {6, 8})}});
    PutAction(manifest, {740, {Story(kPoseGuard, {3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 6, 8, 10, 10})}});
    PutAction(manifest, {741, {Story(kPoseGuard, {3, 3, 4}), Story(kPoseGuard, {6, 6}, kLoop),
                               Story(kPoseGuard, {6, 6}, kLoop), Story(kPoseStand, {6, 8})}});
    PutAction(manifest, {750, {Story(kPoseGuard, {8, 8}, kLoop), Story(kPoseGuard, {8, 8}, kLoop),
                               Story(kPoseGuard, {8, 8}, kLoop)}});
    PutAction(manifest, {770, {Story(kPoseGuard, {3, 3, 3, 3, 3, 3, 3, 6, 8, 10})}});
    PutAction(manifest, {771, {Story(kPoseGuard, {3, 3, 4}), Story(kPoseGuard, {8, 8}, kLoop)}});
    PutAction(manifest, {780, {Story(kPoseJump, {3, 3, 3, 3, 3, 3}, kLoop), Story(kPoseCrouch, {4, 6}),
                               Story(kPoseJump, {4, 4}, kLoop), Story(kPoseStand, {6})}});
    PutAction(manifest, {781, {Story(kPoseGuard, {3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 6, 8, 10})}});
    PutAction(manifest, {782, {Story(kPoseGuard, {3, 3, 3, 3, 3, 3, 3, 3, 3, 6, 8}), Story(kPoseGuard, {6, 6}, kLoop),
                               Story(kPoseStand, {6, 8})}});
    PutAction(manifest, {788, {Story(kPoseStand, {kLong})}});
    for (int32_t id : {795, 797, 798})
        PutAction(manifest, {id,
                             {Story(kPoseJump, {4, 4}, kLoop), Story(kPoseCrouch, {4, 6}), Story(kPoseJump, {4, 4}),
                              Story(kPoseJump, {4, 4}, kLoop), Story(kPoseCrouch, {4, 8})}});
}

void AddObjects(PatternManifest& manifest) {
    PutAction(manifest, {900, {Flying(&kDiscHit), Flying(&kBulletHit), Flying(), Flying()}});
    PatternAction field{920, {}};
    for (int s = 0; s <= 10; ++s) {
        if (s == 8) {
            // The turret: frames 0 and 1 held until its handler moves it on, then closing.
            PatternFrame frame = ObjectFrame(nullptr);
            frame.duration = kLong;
            PatternFrame closing = ObjectFrame(nullptr);
            closing.duration = 30;
            field.sequences.push_back(Sequence({frame, frame, closing}, 0));
            continue;
        }
        const ObjectHit* hit = s <= 1 ? &kFieldPillarHit : s == 4 ? &kShotHit : s == 9 ? &kFallingBoulderHit : nullptr;
        field.sequences.push_back(s == 2 ? HeldObject(&kFieldPillarHit) : Flying(hit));
    }
    PutAction(manifest, field);
    PutAction(manifest, {930, {Flying(&kShotHit), Flying(), Flying(), Flying()}});
    PatternAction commander{940, {}};
    for (int s = 0; s <= 18; ++s) {
        if (s == 7) {
            commander.sequences.push_back(Beam(&kCommanderBeamHit));
            continue;
        }
        const ObjectHit* hit = s == 2 || s == 8 ? &kShotHit : s == 9 || s == 10 ? &kCommanderBeamHit : nullptr;
        commander.sequences.push_back(Flying(hit));
    }
    PutAction(manifest, commander);
    for (int32_t id : {960, 961, 962}) {
        PatternAction slabs{id, {}};
        for (int c = 0; c < 8; ++c)
            slabs.sequences.push_back(id == 962 ? HeldObject() : HeldObject(&kSlabHit));
        PutAction(manifest, slabs);
    }
    PutAction(manifest, {989, {HeldObject()}});
}

}  // namespace

void AddMorwickStoryActions(PatternManifest& manifest) {
    AddActions(manifest);
    AddObjects(manifest);
}
