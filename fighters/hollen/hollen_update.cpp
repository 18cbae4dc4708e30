/*
 * Drives Hollen's frame in two halves. The first half moves her along her drift, wears the drift
 * and the two cooldowns down and shows the guard markers; the second, which a stop or freeze cuts
 * off, hands her current action to one family's handler. That family is looked up in a single
 * table of action ids, and the question whether an action is her own reads the same table, so the
 * two answers agree.
 */
#include <algorithm>

#include "engine/util/math.h"
#include "fighter/action_family_table.h"
#include "fighters/hollen/hollen.h"
#include "fighters/hollen/hollen_object.h"
#include "game/match_settings.h"

namespace {

constexpr int16_t kSpinPivotX = 0;
constexpr int16_t kSpinPivotY = 86;
constexpr int16_t kUnflinchingCard = 610;
// The limit is inclusive: a tally of exactly 2500 still zeroes armourFactor, 2501 no longer does.
constexpr int32_t kUnflinchingTally = 2500;
// An opponent cornered at a wall keeps the drift this far from the stage's edge.
constexpr float kLeftStop = 41.0f;
// Mirrors kLeftStop about x = 640: 640 - 599 = 41 and 640 + 599 = 1239, so the two must change
// together.
constexpr float kRightStop = 1239.0f;

// Story spell cards 0..7 in groups of four: the damage tally factor of the running card, and of
// its frames marked 1 and 2.
constexpr CharacterEx::StoryCardFactors kStoryCardFactors[] = {
    {2.0f, {3.5f, 5.0f}},
    {1.0f, {4.0f, 7.5f}},
};

using F = Hollen::HandlerFamily;
// Both ends of a range are included and no two ranges overlap, so their order does not decide a
// family: 409 is a melee normal, 410 a shot. A new action of hers needs a row here, or Update
// sends it to the fallback.
constexpr ActionFamilyRange<F> kDispatch[] = {
    {0, 10, F::kBasic},          {197, 199, F::kBasic},       {200, 204, F::kMovement},    {208, 212, F::kMovement},
    {214, 215, F::kMovement},    {217, 217, F::kMovement},    {220, 226, F::kMovement},    {300, 310, F::kMeleeNormal},
    {320, 322, F::kMeleeNormal}, {330, 330, F::kMeleeNormal}, {408, 409, F::kMeleeNormal}, {418, 418, F::kMeleeNormal},
    {400, 402, F::kShotNormal},  {404, 404, F::kShotNormal},  {406, 406, F::kShotNormal},  {410, 417, F::kShotNormal},
    {500, 501, F::kSkill},       {505, 506, F::kSkill},       {510, 513, F::kSkill},       {520, 521, F::kSkill},
    {525, 528, F::kSkill},       {530, 531, F::kSkill},       {540, 543, F::kSkill},       {545, 548, F::kSkill},
    {550, 553, F::kSkill},       {560, 563, F::kSkill},       {565, 566, F::kSkill},       {570, 571, F::kSkill},
    {600, 608, F::kSpellCard},   {610, 613, F::kSpellCard},   {651, 651, F::kSpellCard},   {658, 658, F::kSpellCard},
    {695, 696, F::kStory},       {707, 708, F::kStory},       {710, 711, F::kStory},       {720, 721, F::kStory},
    {770, 770, F::kStory},       {780, 780, F::kStory},       {788, 788, F::kStory},       {791, 791, F::kStory},
    {795, 795, F::kStory},       {797, 798, F::kStory},
};

// 6. The two guard markers (sequences 0 and 1), once per unbroken guard, at the guard's point.
void ShowGuardMarkers(Hollen& f) {
    if (f.action < kActionFirstGuard || f.action > 158 || f.guardEffectShown != 0)
        return;
    // Set before the spawns, so the later frames of the same guard leave at the test above.
    f.guardEffectShown = 1;
    const CharacterEx::GuardFlashPoints& points = CharacterEx::kGuardFlashPoints;
    const int row = points.Row(f.action);
    const float atX = f.AheadX(points.ahead[row]);
    const float atY = f.y + points.above[row];
    for (const float sequence : {0.0f, 1.0f})
        f.SpawnObject(HollenObject::kGuardMarker, atX, atY, f.direction, 1, 0.0f, 0.0f, sequence);
}

}  // namespace

Hollen::HandlerFamily Hollen::FamilyOf(int16_t id) {
    return FamilyOfAction(kDispatch, id);
}

bool Hollen::RunsOwnAction(int16_t id) const {
    return FamilyOf(id) != HandlerFamily::kCommon;
}

void Hollen::ApplyDrift() {
    const Character* opponent = Opponent();
    // Her own freeze holds the drift only while timeStopTimer is 0; the opponent's freeze, tested
    // next, holds it regardless of that timer.
    const bool heldStill = opponentFreeze != 0 && timeStopTimer == 0;
    if (hitStop != 0 || heldStill || (opponent != nullptr && opponent->opponentFreeze != 0) || driftSpeed == 0.0f)
        return;
    // 4.1 Up and down only off the floor; rising stops at the ceiling.
    if (GetFloorHeight() < y || floorExempt != 0) {
        const float v = SinDeg(driftAngle) * driftSpeed;
        if (v > 0.0f) {
            // Already above the ceiling she keeps her height; without this test the min would pull
            // her down to it at once.
            if (y <= kDriftCeiling)
                y = std::min(y + v, kDriftCeiling);
        } else {
            y += v;
        }
        // With floorExempt set, a downward drift may carry her below the floor.
        if (y < GetFloorHeight() && floorExempt == 0)
            y = GetFloorHeight();
    }
    // 4.2 The opponent's wall is asked before the move, hers after it.
    const int8_t opponentWall = opponent != nullptr ? opponent->GetWallSide() : int8_t{0};
    // driftDirection mirrors only the sideways part: angle 60, speed 10 and direction -1 give x -5
    // and y about +8.7.
    x += static_cast<float>(driftDirection) * CosDeg(driftAngle) * driftSpeed;
    const int8_t ownWall = GetWallSide();
    if (opponentWall == 1 && ownWall == 1)
        x = kLeftStop;
    else if (opponentWall == -1 && ownWall == -1)
        x = kRightStop;
}

// Hit-stop is not tested here, so the speed wears off during it although ApplyDrift moves nothing,
// and the push ends up shorter. Her own freeze keeps speed and cooldowns as they are.
void Hollen::DecayDriftAndCooldowns() {
    if (opponentFreeze != 0)
        return;
    // Stopping at exactly zero lets ApplyDrift's test for no drift succeed; a negative speed would
    // push her backwards.
    driftSpeed = std::max(0.0f, driftSpeed - kDriftDecay);
    if (cooldownA > 0)
        --cooldownA;
    if (cooldownB > 0)
        --cooldownB;
}

void Hollen::Update() {
    // 1.
    downOffset[0] = kSpinPivotX;
    downOffset[1] = kSpinPivotY;
    // 2.
    if (controlMode == kControlStoryComputer)
        RunStoryCardProfile(kStoryCardFactors, storyBreakTime, storyBreakLength);
    // 3. Spell card 610 keeps her from flinching until 2500 weighted damage came through.
    if (action == kUnflinchingCard && damageTally <= kUnflinchingTally)
        armourFactor = 0.0f;
    // 4., 5.
    ApplyDrift();
    // Comes after the move, so a fresh drift travels its first frame at full speed.
    DecayDriftAndCooldowns();
    // 6.
    ShowGuardMarkers(*this);
    // 7. Hit-stop and the opponent's freeze stop everything below; the steps above still run.
    if (hitStop != 0 || (Opponent() != nullptr && Opponent()->opponentFreeze != 0))
        return;
    // 8.
    switch (FamilyOf(action)) {
        case HandlerFamily::kBasic:
            UpdateBasicAction();
            return;
        case HandlerFamily::kMovement:
            UpdateMovementAction();
            return;
        case HandlerFamily::kMeleeNormal:
            UpdateMeleeNormal();
            return;
        case HandlerFamily::kShotNormal:
            UpdateShotNormal();
            return;
        case HandlerFamily::kSkill:
            UpdateSkill();
            return;
        case HandlerFamily::kSpellCard:
            UpdateSpellCard();
            return;
        case HandlerFamily::kStory:
            UpdateStoryAction();
            return;
        case HandlerFamily::kCommon:
            UpdateFallback();
            return;
    }
}
