/*
 * Runs one frame of Gessamy's moves: Update does the per-frame upkeep first, then hands the frame
 * to a single handler chosen by the current action id. The choice comes from a table of id ranges,
 * which RunsOwnAction also reads, so both agree on which ids are hers. The upkeep stands ahead of
 * the hit-stop test and so runs on frozen frames too, while the handlers wait until the freeze is
 * over.
 */
#include "fighter/action_family_table.h"
#include "fighters/gessamy/gessamy.h"
#include "fighters/gessamy/gessamy_ids.h"
#include "fighters/gessamy/gessamy_object.h"

using namespace gessamy_ids;

namespace {

constexpr int16_t kSpinPivotX = 0;
constexpr int16_t kSpinPivotY = 100;
constexpr float kGuardFlashSpin = 10.0f;

using F = Gessamy::HandlerFamily;
// Both ends of a range belong to it, as {145, 145} covers a single id. Rows are grouped by family,
// not sorted by id: 408 and 418 stand before 400. An id left out, such as 504, counts as kCommon.
constexpr ActionFamilyRange<F> kDispatch[] = {
    {0, 10, F::kBasic},          {71, 78, F::kHurt},          {88, 89, F::kHurt},          {145, 145, F::kHurt},
    {197, 199, F::kBasic},       {200, 204, F::kMovement},    {208, 212, F::kMovement},    {214, 215, F::kMovement},
    {220, 220, F::kMovement},    {222, 226, F::kMovement},    {300, 309, F::kMeleeNormal}, {320, 322, F::kMeleeNormal},
    {330, 330, F::kMeleeNormal}, {408, 408, F::kMeleeNormal}, {418, 418, F::kMeleeNormal}, {400, 400, F::kShotNormal},
    {402, 402, F::kShotNormal},  {404, 404, F::kShotNormal},  {406, 406, F::kShotNormal},  {410, 412, F::kShotNormal},
    {414, 416, F::kShotNormal},  {500, 503, F::kSkill},       {505, 506, F::kSkill},       {510, 513, F::kSkill},
    {520, 521, F::kSkill},       {525, 528, F::kSkill},       {530, 531, F::kSkill},       {540, 542, F::kSkill},
    {545, 548, F::kSkill},       {550, 553, F::kSkill},       {560, 563, F::kSkill},       {565, 566, F::kSkill},
    {570, 573, F::kSkill},       {600, 608, F::kSpellCard},   {615, 615, F::kSpellCard},   {656, 658, F::kSpellCard},
    {695, 696, F::kSpellCard},   {710, 710, F::kStory},       {720, 721, F::kStory},       {730, 730, F::kStory},
    {740, 741, F::kStory},       {750, 750, F::kStory},       {770, 771, F::kStory},       {794, 795, F::kStory},
    {797, 798, F::kStory},
};

// 4. A pair of guard flashes turning apart, once per unbroken guard; the flashes clear the flag
// when the guard ends.
void ShowGuardFlashPair(Gessamy& f) {
    // This test also ensures that Row is asked only about the guard actions 150 to 158.
    if (f.action < 150 || f.action > 158 || f.guardEffectShown != 0)
        return;
    f.guardEffectShown = 1;
    const CharacterEx::GuardFlashPoints& points = GessamyObject::kGuardFlashPoints;
    const int row = points.Row(f.action);
    // Both flashes start at the same point; only the sign of the spin differs, 10 and then -10.
    for (const float spin : {kGuardFlashSpin, -kGuardFlashSpin})
        f.SpawnObject(kGuardFlash, f.AheadX(points.ahead[row]), f.y + points.above[row], f.direction, 1, spin);
}

}  // namespace

Gessamy::HandlerFamily Gessamy::FamilyOf(int16_t id) {
    return FamilyOfAction(kDispatch, id);
}

bool Gessamy::RunsOwnAction(int16_t id) const {
    return FamilyOf(id) != HandlerFamily::kCommon;
}

void Gessamy::Update() {
    // 1.
    downOffset[0] = kSpinPivotX;
    // Written anew each frame, so a pivot changed by an action lasts no longer than the next
    // Update.
    downOffset[1] = kSpinPivotY;
    // 2. Her marks go with a K.O. on either side.
    if (life < 1 || (target != nullptr && target->life < 1))
        markCount = 0;
    // 3.
    if (IsInHurtAction()) {
        // A hit can interrupt a move that had switched these off; forcing both on keeps her within
        // the stage and on the floor while hurt.
        clampToStage = 1;
        snapToFloor = 1;
    }
    // 4.
    ShowGuardFlashPair(*this);
    // 5. Hit-stop and the opponent's freeze stop everything below.
    if (hitStop != 0 || (target != nullptr && target->opponentFreeze != 0))
        return;
    // 6.
    switch (FamilyOf(action)) {
        case HandlerFamily::kBasic:
            UpdateBasicAction();
            return;
        case HandlerFamily::kMovement:
            UpdateMovementAction();
            return;
        case HandlerFamily::kHurt:
            UpdateHurtAction();
            return;
        case HandlerFamily::kMeleeNormal:
            UpdateMeleeNormal();
            return;
        case HandlerFamily::kSpellCard:
            UpdateSpellCard();
            return;
        case HandlerFamily::kStory:
            UpdateStoryAction();
            return;
        case HandlerFamily::kShotNormal:
            UpdateShotNormal();
            return;
        case HandlerFamily::kSkill:
            UpdateSkill();
            return;
        // Reached by ids without a row in kDispatch, for example the guard actions 150 to 158, or
        // 796, which scenario code 120 sets.
        case HandlerFamily::kCommon:
            UpdateFallback();
            return;
    }
}
