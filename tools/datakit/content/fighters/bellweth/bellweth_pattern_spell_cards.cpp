// Bellweth's spell cards 600-607, 611 and her system-card actions 695, 696: the sequences and frames
// their handlers time their steps by, the boxes of the cards that strike or seize with her body
// (the rush 600, the blows 601 and 604), and the spell-card level.
#include <vector>

#include "tools/datakit/content/fighters/bellweth/bellweth_pattern.h"

using namespace bellweth_pattern;
using namespace stand_in_pattern::attacks;

namespace {

constexpr int16_t kLevelSpell = 60;
constexpr Hit kCardRush{{0, -130, 160, 0}, 300, 900, 14, 6, 1, 300, kMid};
// The seizing blows catch (any contact holds the opponent): no damage of their own.
constexpr Hit kSeize{{0, -130, 170, 0}, 1, 1000, 30, 2, 1, 0, kMid};
constexpr Hit kStep{{20, -110, 180, -40}, 400, 900, 14, 6, 1, 300, kMid};

PatternSequence TimedCard(Pose pose, int lead, int16_t hold, int tail = 2) {
    return Run(Concat(Concat(Ticks(pose, lead, 2), {After(pose, hold)}), Ticks(pose, tail, 6)), kLevelSpell);
}

PatternSequence Held(Pose pose, const Hit* hit = nullptr) {
    std::vector<PatternFrame> frames =
        hit != nullptr ? std::vector<PatternFrame>{Active(pose, 3, *hit), Active(pose, 3, *hit)} : Ticks(pose, 2, 4);
    return Loop(std::move(frames), kLevelSpell);
}

// The seizing blows: the reach from `from` for `frames` frames.
PatternSequence Seize(int from, int frames, int tail) {
    std::vector<PatternFrame> seq = Ticks(kPoseStand, from, 2);
    for (int i = 0; i < frames; ++i)
        seq.push_back(Active(kPoseWalk, 2, kSeize));
    for (const PatternFrame& frame : Ticks(kPoseStand, tail, 4))
        seq.push_back(frame);
    return Run(std::move(seq), kLevelSpell);
}

}  // namespace

void AddBellwethSpellCardActions(PatternManifest& manifest) {
    // 600, 603: the declaration at 2, the start at 10 (600 charges off at 11); the rush or sweep
    // (1) until it moves on, the skid (2), the hop back (3, until the landing), the recovery (4).
    for (int32_t id : {600, 603})
        manifest.actions.push_back({id,
                                    {TimedCard(kPoseStand, 11, 4, 0), Held(kPoseWalk, id == 600 ? &kCardRush : nullptr),
                                     Run(Ticks(kPoseWalk, 3, 3), kLevelSpell),
                                     Loop(Ticks(kPoseJump, 4, 2), kLevelSpell), TimedCard(kPoseCrouch, 1, 8)}});
    // 601: the declaration at 2, the reach from 4 to 7; seized, the blow at 14 of sequence 1.
    manifest.actions.push_back({601, {Seize(4, 4, 2), TimedCard(kPoseGuard, 14, 10)}});
    // 602, 605: the declaration at 2, the orbs from 4.
    for (int32_t id : {602, 605})
        manifest.actions.push_back({id, {TimedCard(kPoseStand, 4, 34)}});
    // 604: the declaration at 2, the reach from 5; seized, the spirits from the start of sequence 2,
    // which lasts until the lives are exchanged; the recovery (3).
    manifest.actions.push_back(
        {604, {Seize(5, 4, 2), TimedCard(kPoseGuard, 4, 4, 0), Held(kPoseGuard), TimedCard(kPoseStand, 1, 8)}});
    // 606: the declaration at 7, the stone at 10.
    manifest.actions.push_back({606, {TimedCard(kPoseGuard, 10, 20)}});
    // 607: the declaration as sequence 1 begins, the first pillar at 3 of sequence 2.
    manifest.actions.push_back(
        {607, {TimedCard(kPoseStand, 2, 4, 0), TimedCard(kPoseGuard, 2, 8, 0), TimedCard(kPoseStand, 3, 20)}});
    // 611: the declaration at 5, the column at 10; it ends as sequence 1 begins.
    manifest.actions.push_back({611, {TimedCard(kPoseGuard, 10, 20), TimedCard(kPoseStand, 1, 4)}});
    // 695: the burst at 5; 696: the step in at 3, the strike at 4, braked at 7.
    manifest.actions.push_back({695, {TimedCard(kPoseGuard, 5, 20)}});
    manifest.actions.push_back(
        {696,
         {Run(Concat(Ticks(kPoseStand, 4, 2), {Active(kPoseWalk, 3, kStep), Active(kPoseWalk, 3, kStep),
                                               After(kPoseStand, 4), After(kPoseStand, 6)}),
              kLevelSpell)}});
}
