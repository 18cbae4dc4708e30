/*
 * Runs one frame of Ombrel. The pivot, the guard flash and the summon timer are served first, even
 * while hit-stop or the opponent's freeze holds her; after that the frame goes to a single handler
 * chosen by action id. One table of id ranges decides both that choice and the answer of
 * RunsOwnAction, so a changed row alters the two together.
 */
#include "fighter/action_family_table.h"
#include "fighters/ombrel/ombrel.h"
#include "fighters/ombrel/ombrel_ids.h"

namespace {

constexpr int16_t kSpinPivotX = 0;
constexpr int16_t kSpinPivotY = 90;

using F = Ombrel::HandlerFamily;
// Both ends of a range belong to it, so a lone id is written twice. The melee ids 408 and 418 lie
// among the shot ids, which is why 400..416 cannot be one row.
constexpr ActionFamilyRange<F> kDispatch[] = {
    {0, 10, F::kBasic},          {197, 199, F::kBasic},       {200, 204, F::kMovement},    {208, 212, F::kMovement},
    {214, 215, F::kMovement},    {220, 220, F::kMovement},    {222, 226, F::kMovement},    {300, 309, F::kMeleeNormal},
    {320, 321, F::kMeleeNormal}, {330, 330, F::kMeleeNormal}, {408, 408, F::kMeleeNormal}, {418, 418, F::kMeleeNormal},
    {400, 400, F::kShotNormal},  {402, 402, F::kShotNormal},  {404, 404, F::kShotNormal},  {406, 406, F::kShotNormal},
    {410, 412, F::kShotNormal},  {414, 416, F::kShotNormal},  {500, 503, F::kSkill},       {505, 508, F::kSkill},
    {510, 513, F::kSkill},       {520, 523, F::kSkill},       {525, 526, F::kSkill},       {530, 531, F::kSkill},
    {540, 543, F::kSkill},       {545, 546, F::kSkill},       {550, 551, F::kSkill},       {560, 561, F::kSkill},
    {565, 566, F::kSkill},       {570, 571, F::kSkill},       {600, 609, F::kSpellCard},   {619, 619, F::kSpellCard},
    {651, 651, F::kSpellCard},   {656, 657, F::kSpellCard},   {695, 696, F::kSpellCard},   {707, 710, F::kStory},
    {720, 720, F::kStory},       {725, 726, F::kStory},       {730, 731, F::kStory},       {770, 770, F::kStory},
    {795, 795, F::kStory},       {797, 798, F::kStory},
};

// 3. The summons work while the timer runs; it runs down every frame, and a hurt Ombrel stops them.
void CountDownSummonTime(Ombrel& f) {
    // The test keeps the timer from dropping below 0: 1 becomes 0 and then stays there.
    if (f.summonTimer >= 1)
        --f.summonTimer;
    if (f.IsInHurtAction())
        f.summonTimer = 0;
}

}  // namespace

Ombrel::HandlerFamily Ombrel::FamilyOf(int16_t id) {
    return FamilyOfAction(kDispatch, id);
}

// Id 212 ends the row 208..212 and counts as her own; 213 is in no row and does not.
bool Ombrel::RunsOwnAction(int16_t id) const {
    return FamilyOf(id) != HandlerFamily::kCommon;
}

void Ombrel::Update() {
    // 1.
    downOffset[0] = kSpinPivotX;
    downOffset[1] = kSpinPivotY;
    // 2.
    ShowGuardEffectOnce(kGuardFlash);
    // 3.
    CountDownSummonTime(*this);
    // 4. Hit-stop and the opponent's freeze stop everything below.
    if (hitStop != 0 || (target != nullptr && target->opponentFreeze != 0))
        return;
    // 5.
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
        // No row names kCommon, so what arrives here is an id outside the table.
        case HandlerFamily::kCommon:
            UpdateFallback();
            return;
    }
}
