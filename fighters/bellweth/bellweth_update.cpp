/*
 * Runs one frame of Bellweth and decides which of her handlers gets it. Update first does the
 * upkeep that even a frozen frame needs, then looks up the running action in a table of id ranges
 * and calls one family's handler. RunsOwnAction reads the same table, so a changed row alters both
 * the dispatch and that answer.
 */
#include "fighter/action_family_table.h"
#include "fighters/bellweth/bellweth.h"

namespace {

constexpr int16_t kSpinPivotX = 0;
constexpr int16_t kSpinPivotY = 106;

using F = Bellweth::HandlerFamily;
// A single id is a range with equal ends, as {217, 217}. The rows are not sorted by id, but no two
// overlap, so each id has at most one family: 409 is a melee normal, 410 a shot normal. No row
// names kCommon.
constexpr ActionFamilyRange<F> kDispatch[] = {
    {0, 10, F::kBasic},          {197, 199, F::kBasic},       {200, 204, F::kMovement},    {208, 212, F::kMovement},
    {214, 215, F::kMovement},    {217, 217, F::kMovement},    {220, 226, F::kMovement},    {300, 310, F::kMeleeNormal},
    {320, 322, F::kMeleeNormal}, {330, 330, F::kMeleeNormal}, {408, 409, F::kMeleeNormal}, {418, 418, F::kMeleeNormal},
    {400, 402, F::kShotNormal},  {404, 406, F::kShotNormal},  {410, 412, F::kShotNormal},  {414, 416, F::kShotNormal},
    {500, 501, F::kSkill},       {505, 508, F::kSkill},       {510, 511, F::kSkill},       {520, 521, F::kSkill},
    {525, 526, F::kSkill},       {530, 531, F::kSkill},       {540, 543, F::kSkill},       {545, 546, F::kSkill},
    {550, 551, F::kSkill},       {560, 562, F::kSkill},       {565, 567, F::kSkill},       {570, 571, F::kSkill},
    {600, 607, F::kSpellCard},   {611, 611, F::kSpellCard},   {695, 696, F::kSpellCard},   {710, 711, F::kStory},
    {720, 720, F::kStory},       {730, 730, F::kStory},       {732, 732, F::kStory},       {770, 770, F::kStory},
    {795, 795, F::kStory},       {797, 798, F::kStory},
};

}  // namespace

Bellweth::HandlerFamily Bellweth::FamilyOf(int16_t id) {
    return FamilyOfAction(kDispatch, id);
}

bool Bellweth::RunsOwnAction(int16_t id) const {
    return FamilyOf(id) != HandlerFamily::kCommon;
}

// The pivot and the signal come before the freeze check, so hit-stop does not hold them up: a
// signal of 3 is 0 after three calls, frozen or not.
void Bellweth::Update() {
    // 1.
    downOffset[0] = kSpinPivotX;
    downOffset[1] = kSpinPivotY;
    // 2. The signal to her objects runs down.
    if (objectSignal > 0)
        --objectSignal;
    else
        objectSignal = 0;
    // 3. Hit-stop and the opponent's freeze stop everything below.
    if (hitStop != 0 || (target != nullptr && target->opponentFreeze != 0))
        return;
    // 4.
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
