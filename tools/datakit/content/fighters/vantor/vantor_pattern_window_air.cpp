// The hit window 619 with its finisher 669, and the air spell cards 650, 651, 657 and 658.
//
// The fighter's own frames do not hit: the orbs, beams and balls the cards spawn do. A looping
// sequence is one the handler leaves itself (after its count, or on a landing); the sequences
// the air cards fall through end by themselves, so a card started high up reaches its landing
// sequence in the air.
#include "tools/datakit/content/fighters/vantor/vantor_pattern.h"

using namespace vantor_pattern;

namespace {

// Any move up to a spell card's level starts one; nothing cancels a running card.
constexpr int16_t kCancelSpellCard = 110;

PatternSequence CardFrames(Pose pose, int frames, int16_t duration, bool loop = false) {
    return Sequence(std::vector<PatternFrame>(static_cast<size_t>(frames), PoseFrame(pose, duration)), loop ? 1 : 0,
                    kLevelSpellCard, kCancelSpellCard);
}

}  // namespace

void AddVantorWindowAirActions(PatternManifest& manifest) {
    // 619: the declaration at frame 3, the orbs at frame 5; 1 holds the pose 20 frames.
    manifest.actions.push_back(
        {619, {CardFrames(kPoseStand, 7, 3), CardFrames(kPoseStand, 1, 4, kLoop), CardFrames(kPoseStand, 2, 4)}});
    // 669: the declaration at frame 2; the bursts in 1 (240 frames); the drop in 2 and 3 until the
    // landing; the landing 4.
    manifest.actions.push_back(
        {669,
         {CardFrames(kPoseStand, 4, 3), CardFrames(kPoseStand, 2, 6, kLoop), CardFrames(kPoseJump, 1, 4),
          CardFrames(kPoseJump, 1, 4, kLoop), CardFrames(kPoseCrouch, 2, 4)}});
    // 650, 651: the declaration at frame 2, the barrage hanging in 1, the drop in 2 and 3 (48
    // frames: about 290 at the gravity of 0.25), the landing 4.
    for (int32_t id : {650, 651})
        manifest.actions.push_back(
            {id,
             {CardFrames(kPoseJump, 4, 3), CardFrames(kPoseJump, 1, 5, kLoop), CardFrames(kPoseJump, 2, 4),
              CardFrames(kPoseJump, 2, 20), CardFrames(kPoseCrouch, 2, 4)}});
    // 657: the declaration at frame 5, the spiral in 1, the drop in 2 and 3, the landing 4.
    manifest.actions.push_back(
        {657,
         {CardFrames(kPoseJump, 6, 3), CardFrames(kPoseJump, 1, 5, kLoop), CardFrames(kPoseJump, 2, 4),
          CardFrames(kPoseJump, 2, 20), CardFrames(kPoseCrouch, 2, 4)}});
    // 658: the declaration at frame 4, the hop at 5, the volleys from 10; 1 hangs 20 frames, 2 the
    // rest of the drop (40 frames: the hop comes back about 350 below where it started), 3 the
    // landing.
    manifest.actions.push_back({658,
                                {CardFrames(kPoseJump, 11, 3), CardFrames(kPoseJump, 1, 5, kLoop),
                                 CardFrames(kPoseJump, 4, 10), CardFrames(kPoseCrouch, 2, 4)}});
}
