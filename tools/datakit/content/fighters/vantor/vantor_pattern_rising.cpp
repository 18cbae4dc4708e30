// Vantor's rising skills beside 560: the rising strike 561, the dash-in 565 / 566 with its stance,
// rising strike, extra strike and recovery, and the leaping double strike 570-573. Sequences the
// handlers leave on a landing, a re-press or a count loop.
#include <vector>

#include "tools/datakit/content/fighters/vantor/vantor_pattern.h"

using namespace vantor_pattern;

namespace {

constexpr BodyHit kRisingStrikeHit{550, 20, 8};
constexpr BodyHit kDashRiseHit{450, 18, 8};
constexpr BodyHit kExtraStrikeHit{300, 16, 6};

// A body frame; `hit` gives it a melee attack box in front of and above the body.
PatternFrame RisingBody(Pose pose, int16_t duration, const BodyHit* hit = nullptr) {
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

// 561: the start-up (the effect at frame 3), the rise 1, the top 2 (falls until the landing), the
// landing 3.
PatternAction RisingStrike() {
    return {561,
            {Skill({RisingBody(kPoseCrouch, 2), RisingBody(kPoseCrouch, 2), RisingBody(kPoseCrouch, 2),
                    RisingBody(kPoseStand, 3, &kRisingStrikeHit)}),
             Skill({RisingBody(kPoseJump, 4, &kRisingStrikeHit), RisingBody(kPoseJump, 4, &kRisingStrikeHit)}),
             Skill({RisingBody(kPoseJump, 6)}, true), Skill({RisingBody(kPoseCrouch, 4), RisingBody(kPoseCrouch, 4)})}};
}

// 565, 566: 0 the dash-in (launch at frame 2, its last frame outlasts the hop), 1 the stance, 2 and
// 3 the rise out of it, 4 the rising strike (frame 4 may turn into the extra strike), 5 the fall,
// 6 the landing, 7 the extra strike (runs into 8, which sends it back to the fall), 8 the recovery
// (frame 2 outlasts every level's limit).
PatternAction DashIn(int32_t id) {
    std::vector<PatternFrame> rise;
    for (int i = 0; i < 6; ++i)
        rise.push_back(RisingBody(kPoseJump, 2, &kDashRiseHit));
    return {id,
            {Skill({RisingBody(kPoseCrouch, 2), RisingBody(kPoseCrouch, 2), RisingBody(kPoseJump, 2),
                    RisingBody(kPoseJump, 40)}),
             Skill({RisingBody(kPoseGuard, 4), RisingBody(kPoseGuard, 4)}, true), Skill({RisingBody(kPoseCrouch, 2)}),
             Skill({RisingBody(kPoseStand, 2)}), Skill(std::move(rise)), Skill({RisingBody(kPoseJump, 4)}, true),
             Skill({RisingBody(kPoseCrouch, 4), RisingBody(kPoseCrouch, 4)}),
             Skill({RisingBody(kPoseJump, 2), RisingBody(kPoseJump, 3, &kExtraStrikeHit),
                    RisingBody(kPoseJump, 4, &kExtraStrikeHit)}),
             Skill({RisingBody(kPoseCrouch, 3), RisingBody(kPoseCrouch, 3), RisingBody(kPoseCrouch, 12),
                    RisingBody(kPoseCrouch, 3)})}};
}

// 570-573: 0 the take-off, 1 the leap (18 frames: near the top as it ends), 2 the strike hanging
// in the air (its held field hits), 3 and 4 the fall, 5 the landing.
PatternAction Leap(int32_t id) {
    return {id,
            {Skill({RisingBody(kPoseCrouch, 3), RisingBody(kPoseCrouch, 3)}),
             Skill({RisingBody(kPoseJump, 6), RisingBody(kPoseJump, 6), RisingBody(kPoseJump, 6)}),
             Skill({RisingBody(kPoseStand, 4), RisingBody(kPoseStand, 4)}, true), Skill({RisingBody(kPoseJump, 4)}),
             Skill({RisingBody(kPoseJump, 4)}, true), Skill({RisingBody(kPoseCrouch, 4), RisingBody(kPoseCrouch, 4)})}};
}

}  // namespace

void AddVantorRisingActions(PatternManifest& manifest) {
    manifest.actions.push_back(RisingStrike());
    for (int32_t id : {565, 566})
        manifest.actions.push_back(DashIn(id));
    for (int32_t id = 570; id <= 573; ++id)
        manifest.actions.push_back(Leap(id));
}
