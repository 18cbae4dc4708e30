// Hestra's spell cards 600-608 and 612 and their objects 850-858, 862 (856's slash lines, its
// sequence 2, and their clip mask 991 drawn in "slash.bmp"). Frame numbers below are the handlers':
// 600 declares at 5 and dashes from 7 (striking 7 to 10); 601 and 604 declare at 2, ride their
// effect from 3 and strike from 4 to 12, the ring of beams at 12; 602 and 605 declare at the start
// of 1 (602 leaves it after 40 frames, 605 plays it out) and burst at the start of 3; 603 declares
// at 5, dashes from 7 (a connecting dash leads through 1 into the barrage 2, the rise 3, the fall 4
// and the landing 5); 606 declares at 5 and slashes through 7 to 10; 607 declares at 3 and rushes
// from 6; 608 catches from frame 2 of its stance 0 (declaring at 5), answers in 1 (striking 8 to
// 11), holds in 2, falls in 3 and lands in 4; 612 declares at 3, loops 1 five times (striking 0 to
// 2) and dashes in 2 from 4.
#include "tools/datakit/content/fighters/hestra/hestra_pattern.h"

using namespace hestra_pattern;

namespace {

constexpr int16_t kLevelSpell = 60;

constexpr Strike kDash{{-10, -110, 130, -10}, 900, 24, 10, kMid};
constexpr Strike kRingStrike{{-60, -140, 120, 0}, 260, 14, 4, kMid};
constexpr Strike kRise{{-40, -160, 60, 0}, 800, 24, 10, kMid};
constexpr Strike kAnswer{{0, -120, 140, -20}, 700, 30, 10, kMid};
constexpr Strike kCharge{{0, -110, 110, -10}, 300, 14, 4, kMid};

constexpr ObjectHit kVolleyHit{{-40, -40, 40, 40}, 220, 12, 3};
constexpr ObjectHit kSlashHit{{-80, -120, 80, 20}, 1600, 30, 10};
constexpr ObjectHit kRushBoxHit{{-60, -140, 90, 40}, 240, 12, 3};

// A card's sequence: one pose, the strike (when given) from `hitFrom` to `hitTo`.
PatternSequence Card(Pose pose, std::initializer_list<int16_t> durations, const Strike* strike = nullptr,
                     int hitFrom = -1, int hitTo = -1, bool loop = false) {
    return Moves(pose, durations, kLevelSpell, loop, strike, hitFrom, hitTo);
}

PatternSequence WithState(PatternSequence sequence, uint32_t flags, size_t from) {
    for (size_t i = from; i < sequence.frames.size(); ++i)
        sequence.frames[i].stateFlags |= flags;
    return sequence;
}

void AddCards(PatternManifest& manifest) {
    manifest.actions.push_back({600, {Card(kPoseWalk, {3, 3, 3, 3, 3, 4, 4, 3, 3, 4, 4, 6, 6}, &kDash, 7, 10)}});
    for (int32_t id : {601, 604})
        manifest.actions.push_back(
            {id, {Card(kPoseGuard, {3, 3, 4, 3, 3, 3, 3, 3, 3, 3, 3, 4, 4, 6, 6}, &kRingStrike, 4, 12)}});
    for (int32_t id : {602, 605})
        manifest.actions.push_back({id,
                                    {Card(kPoseStand, {3, 3, 3, 3}), Card(kPoseGuard, {10, 10, 10, 10, 10}),
                                     Card(kPoseGuard, {4, 4}), Card(kPoseStand, {4, 4, 4, 6})}});
    manifest.actions.push_back(
        {603,
         {Card(kPoseWalk, {3, 3, 3, 3, 3, 4, 4, 3, 3, 4, 4, 6, 6}, &kDash, 7, 9), Card(kPoseStand, {3, 3, 3}),
          Card(kPoseGuard, {5}, nullptr, -1, -1, true), Card(kPoseJump, {3, 3, 3, 3}, &kRise, 1, 3),
          Card(kPoseJump, {4}, &kRise, 0, 0, true), Card(kPoseCrouch, {4, 4, 4})}});
    manifest.actions.push_back({606, {Card(kPoseWalk, {3, 3, 3, 3, 3, 4, 4, 3, 3, 3, 3, 6, 6, 6})}});
    manifest.actions.push_back({607, {Card(kPoseWalk, {3, 3, 3, 4, 3, 3, 3, 3, 3, 3, 3, 6, 6, 6})}});
    manifest.actions.push_back(
        {608,
         {WithPoint(WithState(Card(kPoseGuard, {3, 3, 3, 3, 3, 3, 3, 3, 3, 3}), kCatchesEveryAttack, 2), 5, 30, 100),
          Card(kPoseWalk, {2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 4, 4, 4}, &kAnswer, 8, 11),
          Card(kPoseGuard, {10}, nullptr, -1, -1, true), Card(kPoseJump, {4}, nullptr, -1, -1, true),
          Card(kPoseCrouch, {6, 6, 6, 6, 6})}});
    manifest.actions.push_back({612,
                                {WithPoint(Card(kPoseStand, {3, 3, 3, 3, 3}), 3, 20, 100),
                                 Card(kPoseWalk, {2, 2, 2, 2, 2, 3}, &kCharge, 0, 2, true),
                                 Card(kPoseWalk, {3, 3, 3, 3, 3, 3, 3, 3, 4, 6}, &kDash, 4, 7)}});
}

void AddCardObjects(PatternManifest& manifest) {
    manifest.actions.push_back({850, {Played({3, 3, 3, 3}), Played({3})}});
    const PatternSequence body = Sequence({Frame(4), Frame(4)}, 1);
    manifest.actions.push_back({851, {body}});
    manifest.actions.push_back({854, {body}});
    manifest.actions.push_back({852, {Held(), Held()}});
    manifest.actions.push_back({853, {Played({3, 3, 3}), Held(), Played({3, 3, 3, 3}, &kVolleyHit), Held()}});
    manifest.actions.push_back({855, {Held(), Held(), Held()}});
    manifest.actions.push_back(
        {856, {Sequence({Frame(3), Frame(kLong)}, 1), Held(), SlashLine(), Played({3}), Held(&kSlashHit), Held()}});
    manifest.actions.push_back(
        {857, {Held(&kRushBoxHit), Held(&kRushBoxHit), Played({4, 4, 4}, &kRushBoxHit), Held(), Held()}});
    manifest.actions.push_back(
        {858, {Held(), Played({4, 4, 4}), Held(), Held(), Held(), Held(), Held(), Held(), Held(), Held(), Held()}});
    manifest.actions.push_back({862, {Held(), Held(), Held()}});
    manifest.actions.push_back({991, {SlashClipMask()}});
}

}  // namespace

void AddHestraSpellCardActions(PatternManifest& manifest) {
    AddCards(manifest);
    AddCardObjects(manifest);
}
