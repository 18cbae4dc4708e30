// Vantor's rising skills beside 560: the rising strike 561, the dash-in 565 / 566 with its stance,
// rising strike, extra strike and recovery, and the leaping double strike 570-573. Sequences the
// handlers leave on a landing, a re-press or a count loop.
#include <vector>

#include "tools/datakit/content/fighters/vantor/vantor_pattern.h"

using namespace vantor_pattern;

namespace {

constexpr int16_t kLevelSkill = 40;

struct Hit {
    int16_t damage;
    int16_t hitStun;
    int16_t hitStop;
};

constexpr Hit kRisingStrikeHit{550, 20, 8};
constexpr Hit kDashRiseHit{450, 18, 8};
constexpr Hit kExtraStrikeHit{300, 16, 6};

// A body frame; `hit` gives it a melee attack box in front of and above the body.
PatternFrame Body(Pose pose, int16_t duration, const Hit* hit = nullptr) {
    PatternFrame frame = PoseFrame(pose, duration);
    if (hit == nullptr)
        return frame;
    frame.attackBoxes = {{{0, -110, 60, -10}, {}}};
    frame.attack.damage = hit->damage;
    frame.attack.proration = 900;
    frame.attack.chipDamage = static_cast<int16_t>(hit->damage / 10);
    frame.attack.hitStun = hit->hitStun;
    frame.attack.armourBreak = 100;
    frame.attack.targetHitStop = hit->hitStop;
    frame.attack.targetGuardStop = hit->hitStop;
    frame.attack.cardGainOnHit = static_cast<int16_t>(hit->damage / 25);
    frame.attack.cardGainOnGuard = static_cast<int16_t>(hit->damage / 50);
    frame.hitLevel = 1;
    return frame;
}

PatternSequence Skill(std::vector<PatternFrame> frames, bool loop = false) {
    return Sequence(std::move(frames), loop ? 1 : 0, kLevelSkill, kLevelSkill + 1);
}

// 561: the start-up (the effect at frame 3), the rise 1, the top 2 (falls until the landing), the
// landing 3.
PatternAction RisingStrike() {
    return {561,
            {Skill({Body(kPoseCrouch, 2), Body(kPoseCrouch, 2), Body(kPoseCrouch, 2),
                    Body(kPoseStand, 3, &kRisingStrikeHit)}),
             Skill({Body(kPoseJump, 4, &kRisingStrikeHit), Body(kPoseJump, 4, &kRisingStrikeHit)}),
             Skill({Body(kPoseJump, 6)}, true), Skill({Body(kPoseCrouch, 4), Body(kPoseCrouch, 4)})}};
}

// 565, 566: 0 the dash-in (launch at frame 2, its last frame outlasts the hop), 1 the stance, 2 and
// 3 the rise out of it, 4 the rising strike (frame 4 may turn into the extra strike), 5 the fall,
// 6 the landing, 7 the extra strike (runs into 8, which sends it back to the fall), 8 the recovery
// (frame 2 outlasts every level's limit).
PatternAction DashIn(int32_t id) {
    std::vector<PatternFrame> rise;
    for (int i = 0; i < 6; ++i)
        rise.push_back(Body(kPoseJump, 2, &kDashRiseHit));
    return {id,
            {Skill({Body(kPoseCrouch, 2), Body(kPoseCrouch, 2), Body(kPoseJump, 2), Body(kPoseJump, 40)}),
             Skill({Body(kPoseGuard, 4), Body(kPoseGuard, 4)}, true), Skill({Body(kPoseCrouch, 2)}),
             Skill({Body(kPoseStand, 2)}), Skill(std::move(rise)), Skill({Body(kPoseJump, 4)}, true),
             Skill({Body(kPoseCrouch, 4), Body(kPoseCrouch, 4)}),
             Skill({Body(kPoseJump, 2), Body(kPoseJump, 3, &kExtraStrikeHit), Body(kPoseJump, 4, &kExtraStrikeHit)}),
             Skill({Body(kPoseCrouch, 3), Body(kPoseCrouch, 3), Body(kPoseCrouch, 12), Body(kPoseCrouch, 3)})}};
}

// 570-573: 0 the take-off, 1 the leap (18 frames: near the top as it ends), 2 the strike hanging
// in the air (its held field hits), 3 and 4 the fall, 5 the landing.
PatternAction Leap(int32_t id) {
    return {id,
            {Skill({Body(kPoseCrouch, 3), Body(kPoseCrouch, 3)}),
             Skill({Body(kPoseJump, 6), Body(kPoseJump, 6), Body(kPoseJump, 6)}),
             Skill({Body(kPoseStand, 4), Body(kPoseStand, 4)}, true), Skill({Body(kPoseJump, 4)}),
             Skill({Body(kPoseJump, 4)}, true), Skill({Body(kPoseCrouch, 4), Body(kPoseCrouch, 4)})}};
}

}  // namespace

void AddVantorRisingActions(PatternManifest& manifest) {
    manifest.actions.push_back(RisingStrike());
    for (int32_t id : {565, 566})
        manifest.actions.push_back(DashIn(id));
    for (int32_t id = 570; id <= 573; ++id)
        manifest.actions.push_back(Leap(id));
}
