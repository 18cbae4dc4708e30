// Ferrow's B and C normals 400-416 and their objects 800 (bullets), 801 (bolts) and 802 (the close
// blast), with the sequences and frames their handlers time their steps by: the B volleys fire at
// three frames of sequence 0 or five of the held sequence 1, the C spreads throw at frame 4 or
// fan at frame 2 of sequence 1, the air forms land into a sequence 2 of their own.
#include <initializer_list>
#include <vector>

#include "tools/datakit/content/fighters/ferrow/ferrow_pattern.h"

using namespace stand_in_pattern;
using namespace stand_in_pattern::attacks;
using ferrow_pattern::kLoop;
using ferrow_pattern::kOnce;

namespace {

constexpr int16_t kLevelShot = 30;

constexpr ObjectHit kBulletHit{{-16, -16, 16, 16}, 80, 10, 3};
constexpr ObjectHit kBoltHit{{-24, -20, 24, 20}, 140, 14, 5};
constexpr ObjectHit kRingHit{{-40, -40, 40, 40}, 60, 10, 3};
constexpr ObjectHit kBlastHit{{20, -130, 130, 0}, 90, 12, 4};

// Frames of one pose, the move starter may cancel from frame `from` on.
PatternSequence Shot(Pose pose, int frames, int16_t duration, int from) {
    std::vector<PatternFrame> list;
    for (int i = 0; i < frames; ++i) {
        PatternFrame frame = PoseFrame(pose, duration);
        if (i >= from)
            frame.stateFlags |= kTakesAttackInput;
        list.push_back(frame);
    }
    return Run(std::move(list), kLevelShot);
}

// A flying object: one hitting frame held until its handler ends it.
PatternSequence Flying(const ObjectHit* hit) {
    PatternFrame frame = ObjectFrame(hit);
    frame.duration = 200;
    return Sequence({frame, frame}, 1);
}

// The burst ring: frame 0 growing and hitting for 40 frames at the most (the handler leaves it
// earlier once its hits are spent), frame 1 shrinking until it is gone.
PatternSequence Ring() {
    PatternFrame growing = ObjectFrame(&kRingHit);
    growing.duration = 40;
    PatternFrame shrinking = ObjectFrame(nullptr);
    shrinking.duration = 400;
    return Sequence({growing, shrinking}, 1);
}

}  // namespace

void AddFerrowShotActions(PatternManifest& manifest) {
    // 400..402: the volleys at 3, 6 and 9 of sequence 0 (held: 1, 4, 7, 10, 13 of sequence 1).
    for (int32_t id : {400, 401})
        manifest.actions.push_back({id, {Shot(kPoseGuard, 12, 2, 3), Shot(kPoseGuard, 16, 2, 2)}});
    manifest.actions.push_back({402, {Shot(kPoseCrouch, 12, 2, 3), Shot(kPoseCrouch, 16, 2, 2)}});
    // 404, 406: hovering until 12 (16 held), then falling; 2 the landing.
    manifest.actions.push_back(
        {404, {Shot(kPoseJump, 16, 2, 3), Shot(kPoseJump, 18, 2, 2), Shot(kPoseCrouch, 2, 4, 0)}});
    manifest.actions.push_back(
        {406, {Shot(kPoseJump, 16, 2, 4), Shot(kPoseJump, 18, 2, 2), Shot(kPoseCrouch, 2, 4, 0)}});
    // 410, 411: the held check at 3, the throw at 4; the fan at 2 of sequence 1.
    for (int32_t id : {410, 411})
        manifest.actions.push_back({id, {Shot(kPoseGuard, 8, 3, 4), Shot(kPoseGuard, 6, 3, 2)}});
    // 412: the blast at 3.
    manifest.actions.push_back({412, {Shot(kPoseCrouch, 8, 4, 4)}});
    // 414..416: as 410 in the air; 2 the landing.
    for (int32_t id : {414, 415, 416})
        manifest.actions.push_back(
            {id, {Shot(kPoseJump, 8, 3, 4), Shot(kPoseJump, 6, 3, 2), Shot(kPoseCrouch, 2, 4, 0)}});

    // 800: 0 the bullet, 1 the muzzle burst (running out into 2, where it ends), 2 a spark, 3 the
    // glow, 4 a clone's bullet.
    manifest.actions.push_back({800,
                                {Flying(&kBulletHit), ObjectSequence({3, 3, 3}, kOnce), ObjectSequence({4, 4}, kLoop),
                                 ObjectSequence({4, 4}, kLoop), Flying(&kBulletHit)}});
    // 801: 0 the bolt, 1 its ring, 2 a shock wave, 3 an afterimage, 4 a muzzle flash, 5 and 6
    // debris, 7 a fan bolt, 8 and 9 a clone's bolt and fan bolt, 10..12 the rings of those.
    const PatternSequence plain = ObjectSequence({4, 4}, kLoop);
    manifest.actions.push_back({801,
                                {Flying(&kBoltHit), Ring(), plain, plain, plain, plain, plain, Flying(&kBoltHit),
                                 Flying(&kBoltHit), Flying(&kBoltHit), Ring(), Ring(), Ring()}});
    // 802: 0 the blast rising, 1 held (15 frames), 2 fading into 3, where it ends; 4..6 a clone's.
    manifest.actions.push_back({802,
                                {ObjectSequence({3, 3}, kOnce, &kBlastHit), ObjectSequence({3, 3}, kLoop, &kBlastHit),
                                 ObjectSequence({3, 3, 3}, kOnce), ObjectSequence({2}, kOnce),
                                 ObjectSequence({3, 3}, kOnce, &kBlastHit), ObjectSequence({3, 3}, kLoop, &kBlastHit),
                                 ObjectSequence({3, 3, 3}, kOnce)}});
}
