/*
 * Runs one frame of the fighter: pivot, guard flash and timers first, then the handler for the
 * current action. The handler is found by looking the action id up in a table of id ranges, and
 * the same lookup tells callers whether an id is handled by her own code. Hit-stop or a freeze
 * ends the frame before the handler, so the action holds still while the timers go on.
 */
#include "fighter/action_family_table.h"
#include "fighters/pirrel/pirrel.h"

namespace {

constexpr int16_t kSpinPivotX = 0;
constexpr int16_t kSpinPivotY = 101;
constexpr int16_t kGuardFlash = 998;
constexpr float kHasteSpeedFactor = 2.0f;

using F = Pirrel::HandlerFamily;
// Both ends of a range belong to it, as {217, 217} shows. The rows are not sorted by id (408
// stands before 400), so a lookup must not rely on order. A new story action needs a row here as
// well as its case in UpdateStoryAction.
constexpr ActionFamilyRange<F> kDispatch[] = {
    {0, 10, F::kBasic},          {197, 199, F::kBasic},       {200, 204, F::kMovement},    {208, 212, F::kMovement},
    {214, 215, F::kMovement},    {217, 217, F::kMovement},    {220, 226, F::kMovement},    {300, 310, F::kMeleeNormal},
    {320, 322, F::kMeleeNormal}, {330, 330, F::kMeleeNormal}, {408, 409, F::kMeleeNormal}, {418, 418, F::kMeleeNormal},
    {400, 402, F::kShotNormal},  {404, 404, F::kShotNormal},  {406, 406, F::kShotNormal},  {410, 412, F::kShotNormal},
    {414, 416, F::kShotNormal},  {500, 500, F::kSkill},       {502, 502, F::kSkill},       {505, 508, F::kSkill},
    {510, 511, F::kSkill},       {520, 523, F::kSkill},       {525, 533, F::kSkill},       {540, 540, F::kSkill},
    {545, 546, F::kSkill},       {550, 554, F::kSkill},       {560, 563, F::kSkill},       {565, 565, F::kSkill},
    {567, 567, F::kSkill},       {570, 571, F::kSkill},       {573, 573, F::kSkill},       {600, 606, F::kSpellCard},
    {607, 608, F::kSpellCard},   {611, 612, F::kSpellCard},   {657, 658, F::kSpellCard},   {661, 662, F::kSpellCard},
    {695, 696, F::kSpellCard},   {710, 710, F::kStory},       {720, 721, F::kStory},       {730, 730, F::kStory},
    {740, 740, F::kStory},       {770, 770, F::kStory},       {791, 791, F::kStory},       {795, 795, F::kStory},
    {797, 798, F::kStory},
};

// 3, 4. The haste doubles her speed and the haste and the storm's link stop the card gauge; both
// run down in every frame, hit-stop and the opponent's freeze included, and the link ends with
// either fighter's life.
void RunOwnTimers(Pirrel& f) {
    // The factors are set before the count drops, so a count of 1 still gives a full hasted frame
    // and n gives n frames.
    if (f.hasteFrames > 0) {
        f.cardGainFactor = 0.0f;
        f.moveSpeedFactor = kHasteSpeedFactor;
        --f.hasteFrames;
    }
    if (f.linkFrames > 0) {
        f.cardGainFactor = 0.0f;
        --f.linkFrames;
        // Tested after the gauge factor is zeroed, so the frame that cuts the link still gains
        // nothing.
        if (f.life <= 0 || (f.target != nullptr && f.target->life <= 0))
            f.linkFrames = 0;
    }
}

}  // namespace

Pirrel::HandlerFamily Pirrel::FamilyOf(int16_t id) {
    return FamilyOfAction(kDispatch, id);
}

bool Pirrel::RunsOwnAction(int16_t id) const {
    return FamilyOf(id) != HandlerFamily::kCommon;
}

// The freeze is read from the target's counter, not her own; with no target only hitStop can hold
// her.
void Pirrel::Update() {
    // 1.
    downOffset[0] = kSpinPivotX;
    downOffset[1] = kSpinPivotY;
    // 2.
    ShowGuardEffectOnce(kGuardFlash);
    // 3, 4.
    RunOwnTimers(*this);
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
        // Ids with no row, such as 796 from scenario code 120, end here.
        case HandlerFamily::kCommon:
            UpdateFallback();
            return;
    }
}
