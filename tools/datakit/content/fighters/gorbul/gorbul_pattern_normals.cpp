// Gorbul's normals: the A blows 300-310, 320-322 and 330, the B fans 400-406, the C streams,
// mines and ring 410-416 and the dash attacks 408, 409 and 418. Each action has the sequences and
// frames its handler times its steps by, the attack boxes and values of its active frames, and the
// levels the move starter compares. The chargeable 302 and 304 and the fans and streams have their
// held versions in sequence 1 (the fans and streams keep the frame they fire from long enough for
// every volley and shot); the air fans and streams land into their sequence 2; the ring hops in 1,
// fires as 2 begins, falls in 3 and lands into 5; the dash C leaps in 1 and lands into 2.
#include "tools/datakit/content/fighters/gorbul/gorbul_pattern.h"

using namespace stand_in_pattern;
using namespace stand_in_pattern::attacks;

namespace {

constexpr int16_t kLevelLight = 10;
constexpr int16_t kLevelHeavy = 20;
constexpr int16_t kLevelShot = 30;

constexpr Hit kJab{{10, -130, 130, -60}, 350, 900, 12, 6, 0, 300, kMid};
constexpr Hit kBlow{{20, -140, 180, -60}, 550, 850, 16, 8, 1, 450, kMid | kMayCounter};
constexpr Hit kLowBlow{{10, -50, 150, 0}, 320, 900, 12, 5, 0, 250, kLowHit | kLightReel};
constexpr Hit kSweep{{0, -50, 180, 0}, 500, 850, 16, 8, 1, 450, kLowHit};
constexpr Hit kCharge{{0, -150, 190, -40}, 650, 850, 16, 8, 1, 550, kMid | kMayCounter};
// The air blows reach below his feet.
constexpr Hit kAirBlow{{10, -90, 130, 40}, 350, 900, 12, 6, 0, 300, kOverhead};
constexpr Hit kAirStamp{{-40, -40, 90, 70}, 250, 950, 10, 5, 0, 300, kOverhead};
constexpr Hit kAirUp{{-20, -200, 100, 10}, 300, 950, 10, 5, 0, 200, kOverhead};

// Lead frames of `pose`, n hitting frames of 3 from frame `lead.size()`, then the recovery.
std::vector<PatternFrame> StrikeFrames(Pose pose, std::initializer_list<int16_t> lead, int hits, const Hit& hit,
                                       std::initializer_list<int16_t> recovery) {
    std::vector<PatternFrame> frames = Frames(pose, lead);
    for (int i = 0; i < hits; ++i)
        frames.push_back(Active(kPoseWalk, 3, hit));
    for (int16_t d : recovery)
        frames.push_back(After(pose, d));
    return frames;
}

PatternSequence Strike(Pose pose, std::initializer_list<int16_t> lead, int hits, const Hit& hit,
                       std::initializer_list<int16_t> recovery, int16_t level) {
    return Run(StrikeFrames(pose, lead, hits, hit, recovery), level);
}

PatternSequence Falling(int16_t level) {
    return Loop(Frames(kPoseJump, {4, 4}), level);
}

// A shot's frames: `lead` frames of 2, then the firing frame of `firing` frames, then `after`.
PatternSequence Firing(Pose pose, int lead, int16_t firing, std::initializer_list<int16_t> after, int16_t level) {
    std::vector<PatternFrame> frames;
    for (int i = 0; i < lead; ++i)
        frames.push_back(PoseFrame(pose, 2));
    frames.push_back(PoseFrame(pose, firing));
    for (int16_t d : after)
        frames.push_back(After(pose, d));
    return Run(frames, level);
}

void AddGroundA(PatternManifest& manifest) {
    // 300, 330: the flash at 2, the sound at 3.
    for (int32_t id : {300, 330})
        manifest.actions.push_back({id, {Strike(kPoseStand, {2, 2, 2}, 2, kJab, {4, 6}, kLevelLight)}});
    // 301, 320: the step at 2, the voice at 3, braking from 5.
    for (int32_t id : {301, 320})
        manifest.actions.push_back({id, {Strike(kPoseWalk, {2, 2, 2}, 2, kBlow, {3, 6}, kLevelHeavy)}});
    // 321, 322: the chain's blows.
    manifest.actions.push_back({321, {Strike(kPoseWalk, {2, 2, 2}, 2, kCharge, {4, 6}, kLevelHeavy)}});
    manifest.actions.push_back({322, {Strike(kPoseWalk, {2, 2, 2, 2}, 2, kCharge, {4, 6}, kLevelHeavy)}});
    // 302: the hold at 4, else the blow; held: the blow at 1.
    manifest.actions.push_back({302,
                                {Strike(kPoseStand, {2, 2, 2, 2}, 2, kBlow, {4, 6}, kLevelHeavy),
                                 Strike(kPoseWalk, {2}, 2, kBlow, {4, 6}, kLevelHeavy)}});
    // 303: the flash and the sound at 1.
    manifest.actions.push_back({303, {Strike(kPoseCrouch, {2}, 2, kLowBlow, {4, 4}, kLevelLight)}});
    // 304: the flash and the hold at 3, else the step; held: the step at 1.
    manifest.actions.push_back({304,
                                {Strike(kPoseCrouch, {2, 2, 2}, 2, kSweep, {4, 6}, kLevelHeavy),
                                 Strike(kPoseCrouch, {2}, 2, kSweep, {4, 6}, kLevelHeavy)}});
    // 305: the trail at 1, the sound at 2.
    manifest.actions.push_back({305, {Strike(kPoseWalk, {2, 2}, 2, kCharge, {4, 6}, kLevelHeavy)}});
    // 408: the flash at 4, braking from 6.
    manifest.actions.push_back({408, {Strike(kPoseWalk, {2, 2, 2, 2}, 2, kCharge, {4, 6}, kLevelHeavy)}});
    manifest.actions.push_back({409, {Strike(kPoseJump, {2, 2}, 2, kAirBlow, {4, 6}, kLevelHeavy)}});
    // 418: the leap at 3 with the flash at 4; the flight of 1 until the landing 2.
    manifest.actions.push_back(
        {418,
         {Strike(kPoseWalk, {2, 2, 2, 2}, 2, kCharge, {3}, kLevelHeavy),
          Loop(StrikeFrames(kPoseJump, {}, 2, kCharge, {}), kLevelHeavy), Landing(kLevelHeavy)}});
}

void AddAirA(PatternManifest& manifest) {
    // 306: the flash at 2.
    manifest.actions.push_back({306, {Strike(kPoseJump, {2, 2}, 2, kAirBlow, {4, 6}, kLevelLight)}});
    // 307: the lunge at 1, the flash at 2, the voice at 3, the fall from 8.
    manifest.actions.push_back({307, {Strike(kPoseJump, {2, 2}, 4, kAirBlow, {3, 3, 3, 4}, kLevelHeavy)}});
    // 308: the flash at 4, the sound at 5, hitting again at 6, 7 and 8.
    manifest.actions.push_back({308, {Strike(kPoseJump, {2, 2, 2, 2}, 5, kAirStamp, {6}, kLevelHeavy)}});
    // 309: the rise at 2.
    manifest.actions.push_back({309, {Strike(kPoseJump, {2, 2}, 3, kAirUp, {3, 3, 3, 6}, kLevelHeavy)}});
    // 310: the hover, the drive of 1 (over 30 frames), the fall of 2.
    manifest.actions.push_back(
        {310,
         {Run(Frames(kPoseJump, {3, 3}), kLevelHeavy), Loop(StrikeFrames(kPoseJump, {}, 2, kCharge, {}), kLevelHeavy),
          Falling(kLevelHeavy)}});
}

void AddShots(PatternManifest& manifest) {
    // 400, 401: the hold at 5, the aim at 6 and three volleys; held: the aim at 2 and four.
    for (int32_t id : {400, 401})
        manifest.actions.push_back(
            {id, {Firing(kPoseStand, 6, 34, {6}, kLevelShot), Firing(kPoseStand, 2, 44, {6}, kLevelShot)}});
    // 404, 406: the same in the air, hanging until frame 14 (held 12); the landing 2.
    for (int32_t id : {404, 406})
        manifest.actions.push_back(
            {id,
             {Firing(kPoseJump, 6, 34, {2, 2, 2, 2, 2, 2, 2, 4, 4}, kLevelShot),
              Firing(kPoseJump, 2, 44, {2, 2, 2, 2, 2, 2, 2, 2, 2, 4, 4}, kLevelShot), Landing(kLevelShot)}});
    // 402: the slide at 2, the bursts from 3 every third frame.
    manifest.actions.push_back({402, {Firing(kPoseCrouch, 3, 16, {3, 3, 3, 6}, kLevelShot)}});
    // 410: the hold at 5, firing from 7; held: from 3.
    manifest.actions.push_back(
        {410, {Firing(kPoseStand, 7, 32, {6}, kLevelShot), Firing(kPoseStand, 3, 30, {6}, kLevelShot)}});
    // 414, 416: the same in the air, falling from 15 (held 13); the landing 2.
    for (int32_t id : {414, 416})
        manifest.actions.push_back(
            {id,
             {Firing(kPoseJump, 7, 32, {2, 2, 2, 2, 2, 2, 2, 4, 4}, kLevelShot),
              Firing(kPoseJump, 3, 36, {2, 2, 2, 2, 2, 2, 2, 2, 2, 4, 4}, kLevelShot), Landing(kLevelShot)}});
    // 411: the mine at 6.
    manifest.actions.push_back({411, {Firing(kPoseStand, 6, 6, {6}, kLevelShot)}});
    // 415: the mine at 6, falling from 15, the fall of 1, the landing 2.
    manifest.actions.push_back(
        {415,
         {Firing(kPoseJump, 6, 4, {2, 2, 2, 2, 2, 2, 2, 2, 4}, kLevelShot), Falling(kLevelShot), Landing(kLevelShot)}});
    // 412: crouching 0, the hop 1, the ring as 2 begins (hanging), the fall of 3 and 4, the landing 5.
    manifest.actions.push_back(
        {412,
         {Run(Frames(kPoseCrouch, {2, 2, 2}), kLevelShot), Run(Frames(kPoseJump, {3, 3}), kLevelShot),
          Run(Frames(kPoseJump, {6, 6, 6}), kLevelShot), Falling(kLevelShot), Falling(kLevelShot),
          Landing(kLevelShot)}});
}

}  // namespace

void AddGorbulNormalActions(PatternManifest& manifest) {
    AddGroundA(manifest);
    AddAirA(manifest);
    AddShots(manifest);
}
