// Lirrow's normal attacks: the strikes 300-309, 320-322 and 330, the knife volleys 400-406, the
// throws 410-416 and the dash attacks 408 and 418. Each action has the sequences and frames its
// handler times its steps by (the frame numbers below are the handler's), the attack boxes of its
// strikes and the levels the move starter compares. The frames from the first active one on take
// attack input (state flag 0x20), so a connected strike can be cancelled.
#include "tools/datakit/content/fighters/lirrow/lirrow_pattern.h"

using namespace lirrow_pattern;

namespace {

using stand_in_pattern::attacks::kTakesAttackInput;
// Attack flags: which guard suits the attack, and whether a guard in the air holds it.
// Her blade strikes are attacks of kind 3: a parrying frame (state 0x20000) catches them.
constexpr uint32_t kBlade = 0x8000;
constexpr uint32_t kMid = 0x2 | 0x4 | 0x8 | kBlade;
constexpr uint32_t kLow = 0x4 | 0x8 | kBlade;
constexpr uint32_t kOverhead = 0x2 | 0x8 | kBlade;

struct Strike {
    PatternBox box;  // x forward, y down from the feet
    int16_t damage;
    int16_t hitStun;
    int16_t hitStop;
    uint32_t flags;
};

constexpr Strike kJab{{10, -84, 90, -52}, 300, 12, 6, kMid};
constexpr Strike kLunge{{20, -84, 120, -44}, 500, 16, 8, kMid};
constexpr Strike kLowCut{{10, -40, 100, 0}, 350, 14, 6, kLow};
constexpr Strike kRise{{0, -140, 80, -30}, 600, 18, 8, kMid};
constexpr Strike kHop{{0, -80, 90, -10}, 550, 16, 8, kOverhead};
constexpr Strike kAir{{10, -80, 100, -30}, 400, 14, 6, kOverhead};
constexpr Strike kAirDown{{-30, -30, 70, 20}, 500, 16, 8, kOverhead};
constexpr Strike kAirUp{{-10, -140, 70, -60}, 450, 16, 8, kOverhead};
constexpr Strike kDashCut{{10, -84, 120, -30}, 300, 12, 5, kMid};

// A frame of the strike's attack; it takes attack input.
PatternFrame Active(Pose pose, int16_t duration, const Strike& strike) {
    PatternFrame frame = PoseFrame(pose, duration, kTakesAttackInput);
    GiveHit(frame, strike.box, strike.damage, strike.hitStun, strike.hitStop, strike.flags);
    return frame;
}

PatternFrame After(Pose pose, int16_t duration) {
    return PoseFrame(pose, duration, kTakesAttackInput);
}

std::vector<PatternFrame> Join(std::vector<PatternFrame> first, std::initializer_list<PatternFrame> more) {
    first.insert(first.end(), more);
    return first;
}

// One sequence: `lead` wind-up frames, the active frame at index lead, then `tail` frames.
PatternSequence Strike1(Pose pose, int lead, const Strike& strike, int tail, int16_t level, int16_t duration = 3) {
    std::vector<PatternFrame> frames(static_cast<size_t>(lead), PoseFrame(pose, duration));
    frames.push_back(Active(kPoseWalk, duration, strike));
    for (int i = 0; i < tail; ++i)
        frames.push_back(After(pose, duration));
    return Run(std::move(frames), level);
}

void AddStrikes(PatternManifest& manifest) {
    // 300, 330 swing at frame 3; 301, 321 lunge at 3 and cut at 4; 320 at 2; 322 at 3 and 4; 303
    // at 4; 305 at 3.
    manifest.actions.push_back({300, {Strike1(kPoseStand, 3, kJab, 3, kLevelLight)}});
    manifest.actions.push_back({330, {Strike1(kPoseStand, 3, kJab, 3, kLevelLight)}});
    manifest.actions.push_back({301, {Strike1(kPoseStand, 4, kLunge, 4, kLevelHeavy)}});
    manifest.actions.push_back({321, {Strike1(kPoseStand, 4, kLunge, 4, kLevelHeavy)}});
    manifest.actions.push_back({320, {Strike1(kPoseStand, 2, kJab, 3, kLevelLight)}});
    manifest.actions.push_back({322, {Strike1(kPoseStand, 3, kLunge, 4, kLevelHeavy)}});
    manifest.actions.push_back({303, {Strike1(kPoseCrouch, 4, kLowCut, 3, kLevelLight)}});
    manifest.actions.push_back({305, {Strike1(kPoseWalk, 3, kLunge, 5, kLevelHeavy)}});
    // 302: the take-off, the hop (held until the landing), the landing, and 3, which ends it.
    manifest.actions.push_back({302,
                                {Run(Frames(kPoseStand, {3, 3}), kLevelHeavy),
                                 Loop({Active(kPoseJump, 4, kHop), After(kPoseJump, 4)}, kLevelHeavy),
                                 Run(Frames(kPoseCrouch, {4, 4}, kTakesAttackInput), kLevelHeavy),
                                 Run(Frames(kPoseStand, {2}), kLevelHeavy)}});
    // 304: tapped 0 -> jump 1 -> fall 2 -> landing 3 -> 4 ends it; held from frame 4 of 0 into the
    // wind-up 4 -> jump 5 -> fall 6 -> landing 7.
    PatternSequence jump =
        Run(Join(Frames(kPoseJump, {3}), {Active(kPoseJump, 3, kRise), Active(kPoseJump, 3, kRise), After(kPoseJump, 3),
                                          Active(kPoseJump, 3, kRise), After(kPoseJump, 4)}),
            kLevelHeavy);
    PatternSequence fall = Loop(Frames(kPoseJump, {5, 5}, kTakesAttackInput), kLevelHeavy);
    PatternSequence landing = Run(Frames(kPoseCrouch, {4, 4}, kTakesAttackInput), kLevelHeavy);
    manifest.actions.push_back({304,
                                {Run(Frames(kPoseCrouch, {2, 2, 2, 2, 3, 3}), kLevelHeavy), jump, fall, landing,
                                 Run(Frames(kPoseCrouch, {3, 3}), kLevelHeavy), jump, fall, landing}});
    // Air strikes: 306 at frame 5; 307 dives from frame 2 and recovers in 1; 308 at frames 6..9;
    // 309 rises at 2 and cuts at 5, 6. Reaching sequence 1 by itself ends 308 and 309.
    manifest.actions.push_back({306, {Strike1(kPoseJump, 5, kAir, 3, kLevelLight)}});
    manifest.actions.push_back(
        {307,
         {Run(Join(Frames(kPoseJump, {3, 3}), {Active(kPoseJump, 4, kAirDown), After(kPoseJump, 4),
                                               Active(kPoseJump, 4, kAirDown), Active(kPoseJump, 30, kAirDown)}),
              kLevelHeavy),
          Run(Frames(kPoseCrouch, {4, 4}, kTakesAttackInput), kLevelHeavy)}});
    manifest.actions.push_back(
        {308, {Strike1(kPoseJump, 6, kAirDown, 4, kLevelHeavy), Run(Frames(kPoseJump, {3}), kLevelHeavy)}});
    manifest.actions.push_back(
        {309, {Strike1(kPoseJump, 5, kAirUp, 3, kLevelHeavy), Run(Frames(kPoseJump, {3}), kLevelHeavy)}});
}

// A volley or throw: `fire` frames before the fire frame, a long fire frame while the knives fly
// out, then the recovery; the held extension and the air landing follow as sequences.
PatternSequence ThrowRun(Pose pose, int fire, int16_t fireLength, int tail) {
    std::vector<PatternFrame> frames(static_cast<size_t>(fire), PoseFrame(pose, 3));
    frames.push_back(After(pose, fireLength));
    for (int i = 0; i < tail; ++i)
        frames.push_back(After(pose, 4));
    return Run(std::move(frames), kLevelShot);
}

void AddThrows(PatternManifest& manifest) {
    const PatternSequence landing = Run(Frames(kPoseCrouch, {4, 4}, kTakesAttackInput), kLevelShot);
    // B: fire frames 6 / held 3 (ground), 5 / held 2 (air); hold frame 4. Five volleys take 13
    // frames, seven 19.
    for (int32_t id : {400, 401})
        manifest.actions.push_back({id, {ThrowRun(kPoseStand, 6, 16, 2), ThrowRun(kPoseStand, 3, 22, 2)}});
    manifest.actions.push_back({402, {ThrowRun(kPoseCrouch, 5, 16, 2), Run(Frames(kPoseCrouch, {2}), kLevelShot)}});
    for (int32_t id : {404, 406})
        manifest.actions.push_back({id, {ThrowRun(kPoseJump, 5, 16, 2), ThrowRun(kPoseJump, 2, 22, 2), landing}});
    // C: streams fire at frame 4 (410) and 5 (414) and throw for 14 frames; fans fire at 7 / held
    // 7 (411), 5 (412), 5 / held 2 (415), 6 / held 2 (416).
    manifest.actions.push_back({410, {ThrowRun(kPoseStand, 4, 16, 2), Run(Frames(kPoseStand, {2}), kLevelShot)}});
    manifest.actions.push_back(
        {414, {ThrowRun(kPoseJump, 5, 16, 3), Run(Frames(kPoseJump, {4}), kLevelShot), landing}});
    manifest.actions.push_back({411, {ThrowRun(kPoseStand, 7, 8, 2), ThrowRun(kPoseStand, 7, 8, 2)}});
    manifest.actions.push_back({412, {ThrowRun(kPoseCrouch, 5, 8, 2), Run(Frames(kPoseCrouch, {2}), kLevelShot)}});
    manifest.actions.push_back({415, {ThrowRun(kPoseJump, 5, 8, 2), ThrowRun(kPoseJump, 2, 4, 3), landing}});
    manifest.actions.push_back({416, {ThrowRun(kPoseJump, 6, 8, 2), ThrowRun(kPoseJump, 2, 8, 2), landing}});
    // Dash attacks: 408 cuts at frames 3, 4, 5 (re-armed at 4 and 5); 418 lunges at 4.
    manifest.actions.push_back(
        {408,
         {Run(Join(Frames(kPoseWalk, {3, 3, 3}), {Active(kPoseWalk, 3, kDashCut), Active(kPoseWalk, 3, kDashCut),
                                                  Active(kPoseWalk, 3, kDashCut), After(kPoseStand, 6)}),
              kLevelHeavy)}});
    manifest.actions.push_back({418, {Strike1(kPoseWalk, 4, kLunge, 4, kLevelHeavy)}});
}

// The order a strike gives the orbiting knives of skill 510 on its first active frame: launch the
// newest one (1 slow, 2 fast, 3 fastest with a glow) at the angle.
struct OrbitOrder {
    int32_t action;
    int16_t command;
    int16_t angle;
};
constexpr OrbitOrder kOrbitOrders[] = {
    {300, 1, 0}, {320, 1, 0},  {330, 1, 0},  {303, 1, 15},  {306, 1, 20}, {301, 2, 0}, {321, 2, 0}, {302, 2, -20},
    {305, 2, 0}, {307, 2, 40}, {308, 2, 40}, {309, 2, -40}, {408, 2, 0},  {418, 2, 0}, {322, 3, 0}, {304, 3, -45},
};

void AddOrbitOrders(PatternManifest& manifest) {
    for (const OrbitOrder& order : kOrbitOrders) {
        for (PatternAction& action : manifest.actions) {
            if (action.id != order.action)
                continue;
            PatternFrame* first = nullptr;
            for (PatternSequence& sequence : action.sequences)
                for (PatternFrame& frame : sequence.frames)
                    if (first == nullptr && !frame.attackBoxes.empty())
                        first = &frame;
            if (first != nullptr) {
                first->shortParams[0] = order.command;
                first->shortParams[1] = order.angle;
            }
        }
    }
}

}  // namespace

void AddLirrowNormalActions(PatternManifest& manifest) {
    AddStrikes(manifest);
    AddThrows(manifest);
    AddOrbitOrders(manifest);
}
