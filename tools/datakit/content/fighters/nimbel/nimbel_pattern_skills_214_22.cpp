// Nimbel's 214 and 22 skills 540-570 and their strikers 820-822, 827, 830, 831 and 834, with the
// sequences and frames their handlers time their steps by (the frame numbers below are the
// handler's), and the picture 991 of the thrown projectiles' trails. The sequences a handler leaves
// by itself after so many frames hold (loop) until it does; a move's last sequence runs it out.
#include <initializer_list>
#include <vector>

#include "tools/datakit/content/fighters/nimbel/nimbel_pattern.h"

using namespace nimbel_pattern;

namespace {

constexpr ObjectHit kDiveHit{{-30, -30, 30, 60}, 220, 14, 5};
constexpr ObjectHit kChargeHit{{-40, -30, 40, 60}, 200, 14, 5};
constexpr ObjectHit kShockwaveHit{{-30, -20, 30, 110}, 120, 12, 4};
constexpr ObjectHit kProjectileHit{{-16, -16, 16, 40}, 150, 12, 4};
constexpr ObjectHit kChainHit{{-30, -30, 30, 60}, 180, 12, 5};
constexpr ObjectHit kOrbitHit{{-30, -30, 30, 60}, 150, 12, 4};
// The beams reach along their facing from the root; low enough to meet a standing opponent.
constexpr ObjectHit kBeamHit{{0, -30, 640, 60}, 60, 10, 3};

void Add(PatternManifest& manifest, std::initializer_list<int32_t> ids, std::vector<PatternSequence> sequences) {
    for (int32_t id : ids)
        manifest.actions.push_back({id, sequences});
}

void AddSkills214And22(PatternManifest& manifest) {
    // 540, 541: the strikers at 3; 2 held up to 20 frames; as 4 begins he stands.
    Add(manifest, {540, 541},
        {Skill(kPoseGuard, {2, 2, 2, 3, 4}, kNever), Skill(kPoseGuard, {4, 4}, kNever),
         Skill(kPoseGuard, {4, 4}, kNever, kLoop), Skill(kPoseGuard, {4, 6}, 0), Skill(kPoseStand, {2}, 0)});
    // 542, 543: the same in the air; falling in 3 (and 7) into the fall as 4 begins, landing into 8.
    Add(manifest, {542, 543},
        {Skill(kPoseJump, {2, 2, 2, 3, 4}, kNever), Skill(kPoseJump, {4, 4}, kNever),
         Skill(kPoseJump, {4, 4}, kNever, kLoop), Skill(kPoseJump, {6, 6}, 0), Skill(kPoseJump, {2}, 0),
         Skill(kPoseJump, {4, 4}, 0), Skill(kPoseJump, {4, 4}, 0), Skill(kPoseJump, {6, 6}, 0),
         Skill(kPoseCrouch, {3, 6}, 0)});
    // 545: the scatter in 1 and 2 (2 held), as 4 begins he stands.
    Add(manifest, {545},
        {Skill(kPoseGuard, {3, 3, 3}, kNever), Skill(kPoseGuard, {7, 7, 7}, kNever),
         Skill(kPoseGuard, {4, 4}, kNever, kLoop), Skill(kPoseGuard, {4, 6}, 0), Skill(kPoseStand, {2}, 0)});
    // 546: walking forward through 1 (held) while they scatter.
    Add(manifest, {546},
        {Skill(kPoseGuard, {3, 3, 3}, kNever), Skill(kPoseWalk, {4, 4}, kNever, kLoop), Skill(kPoseGuard, {4, 6}, 0)});
    // 547, 548: drifting down through 1 and 2 (2 held), falling in 3, the landing 4.
    Add(manifest, {547, 548},
        {Skill(kPoseJump, {3, 3, 3}, kNever), Skill(kPoseJump, {7, 7, 7}, kNever),
         Skill(kPoseJump, {4, 4}, kNever, kLoop), Skill(kPoseJump, {6, 6}, 0), Skill(kPoseCrouch, {3, 6}, 0)});
    // 550, 551: the fan at 3; the strikers throw while he is in 1.
    Add(manifest, {550, 551},
        {Skill(kPoseGuard, {2, 2, 2, 3, 6, 6}, kNever), Skill(kPoseGuard, {6, 6}, kNever),
         Skill(kPoseGuard, {6, 8}, 0)});
    // 560: 1 and 2 held 10 frames each; the placed strikers leave as 1 runs.
    Add(manifest, {560},
        {Skill(kPoseGuard, {3, 3, 3}, kNever), Skill(kPoseGuard, {4, 4}, kNever, kLoop),
         Skill(kPoseGuard, {4, 4}, kNever, kLoop), Skill(kPoseGuard, {4, 6}, 0)});
    // 565, 566: paid at 6; 1 and 2 held; the beams fire until 3.
    Add(manifest, {565, 566},
        {Skill(kPoseGuard, {2, 2, 2, 2, 2, 2, 4, 4}, kNever), Skill(kPoseGuard, {4, 4}, kNever, kLoop),
         Skill(kPoseGuard, {4, 4}, kNever, kLoop), Skill(kPoseGuard, {4, 6}, 0)});
    // 567, 569: the signal at 2 and 3, paid at 6; 1 and 2 held; 3 falls (gravity from its frame
    // 2) into the fall as 4 begins, or lands into 4.
    Add(manifest, {567, 569},
        {Skill(kPoseJump, {2, 2, 2, 2, 2, 2, 4, 4}, kNever), Skill(kPoseJump, {4, 4}, kNever, kLoop),
         Skill(kPoseJump, {4, 4}, kNever, kLoop), Skill(kPoseJump, {3, 3, 6}, 0), Skill(kPoseCrouch, {3, 6}, 0)});
    // 568: the orbiting striker at frame 8 (only sequence 0 has one); as 4 begins he stands.
    Add(manifest, {568},
        {Skill(kPoseGuard, {2, 2, 2, 2, 2, 2, 2, 2, 4, 4}, kNever), Skill(kPoseGuard, {4, 4}, 0),
         Skill(kPoseGuard, {4}, 0), Skill(kPoseGuard, {4}, 0), Skill(kPoseStand, {2}, 0)});
    // 570: the shot as 1 begins; 2 held 18 frames; as 4 begins he stands.
    Add(manifest, {570},
        {Skill(kPoseGuard, {3, 3, 3}, kNever), Skill(kPoseGuard, {4, 4}, kNever),
         Skill(kPoseGuard, {4, 4}, kNever, kLoop), Skill(kPoseGuard, {4, 6}, 0), Skill(kPoseStand, {2}, 0)});
}

void AddSkill214And22Objects(PatternManifest& manifest) {
    // 820: 0 rise, 1 wait, 2 spin, 3 dive, 4 home, 5 knocked away, 6 tether, 7 drill.
    Add(manifest, {820},
        {HeldShape(), HeldShape(), HeldShape(), HeldShape(&kDiveHit), HeldShape(), HeldShape(), HeldShape(),
         HeldShape(&kDiveHit)});
    // 821: 0 appearing (it charges as 1 begins), 1 charge, 2 fade, 3 knocked away, 4 shockwave, 5 puff.
    Add(manifest, {821},
        {ObjectShape({4, 4, 4, 4}, nullptr, kOnce), HeldShape(&kChargeHit), HeldShape(), HeldShape(),
         HeldShape(&kShockwaveHit), HeldShape()});
    // 822: 0 rise, 1 and 2 ready, 3 after the throw, 4 home, 5 knocked away, 6 projectile (frame 0
    // flying, 1 stuck), 7 tether.
    PatternSequence projectile = ObjectShape({300, 300}, &kProjectileHit, kOnce);
    projectile.frames[1].attackBoxes.clear();
    Add(manifest, {822},
        {HeldShape(), ObjectShape({4, 4}, nullptr, kOnce), HeldShape(), HeldShape(), HeldShape(), HeldShape(),
         projectile, HeldShape()});
    // 827: 0 and 3 the chaining striker, 1 and 4 its trail, 2 a burst.
    Add(manifest, {827}, {HeldShape(&kChainHit), HeldShape(), HeldShape(), HeldShape(&kChainHit), HeldShape()});
    // 830: 0 orbit, 1 falling away.
    Add(manifest, {830}, {HeldShape(&kOrbitHit), HeldShape()});
    // 831: 0 homing, 1 firing, 2 after (home as 3 begins), 3 home, 4 knocked away, 5 root, 6 beam;
    // 834 the same and 7 turned, 8 firing in place.
    std::vector<PatternSequence> beamStriker = {HeldShape(), HeldShape(), ObjectShape({4, 4}, nullptr, kOnce),
                                                HeldShape(), HeldShape(), HeldShape(), HeldShape(&kBeamHit)};
    Add(manifest, {831}, beamStriker);
    beamStriker.push_back(HeldShape());
    beamStriker.push_back(HeldShape());
    Add(manifest, {834}, beamStriker);
    // 991: the picture of a projectile's trail.
    Add(manifest, {991}, {ObjectShape({1}, nullptr, kOnce)});
}

}  // namespace

void AddNimbelSkill214And22Actions(PatternManifest& manifest) {
    AddSkills214And22(manifest);
    AddSkill214And22Objects(manifest);
}
