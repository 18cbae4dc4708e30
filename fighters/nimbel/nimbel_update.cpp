/*
 * Runs Nimbel's per-frame update: a fixed run of bookkeeping steps first, then one handler chosen
 * by the current action id. A table of id ranges maps each listed id to a handler family, and the
 * same lookup answers whether an id is his own or common. The bookkeeping comes before the
 * hit-stop and freeze check, so it goes on while the action itself stands still.
 */
#include "fighter/action_family_table.h"
#include "fighters/nimbel/nimbel.h"
#include "fighters/nimbel/nimbel_ids.h"
#include "game/match_settings.h"

namespace {

constexpr int16_t kSpinPivotX = 0;
constexpr int16_t kSpinPivotY = 100;
// Keeps orbitPhase below 360: from 359 the step gives 360, which is stored as 0.
constexpr int16_t kFullTurn = 360;

// Story spell cards 0..15 in groups of four: a quarter of the damage for 0..11 and half for
// 12..15, the tally doubled (tripled on frames marked 1, six times on frames marked 2); a card of
// 12..15 breaks without the pause.
constexpr CharacterEx::StoryCardFactors kStoryCardFactors[4] = {
    {2.0f, {3.0f, 6.0f}},
    {2.0f, {3.0f, 6.0f}},
    {2.0f, {3.0f, 6.0f}},
    {2.0f, {3.0f, 6.0f}, 0.5f, false},
};

using F = Nimbel::HandlerFamily;
// Both ends of a range are included, as in the single-id row 217..217. A new action needs a row
// here as well as a case in its family's handler, or Update never reaches that case.
constexpr ActionFamilyRange<F> kDispatch[] = {
    {0, 10, F::kBasic},
    {197, 199, F::kBasic},
    {200, 204, F::kMovement},
    {208, 212, F::kMovement},
    {214, 215, F::kMovement},
    {217, 217, F::kMovement},
    {220, 226, F::kMovement},
    {300, 309, F::kMeleeNormal},
    {320, 322, F::kMeleeNormal},
    {330, 330, F::kMeleeNormal},
    {400, 402, F::kShotNormal},
    {404, 406, F::kShotNormal},
    {408, 408, F::kShotNormal},
    {410, 412, F::kShotNormal},
    {414, 416, F::kShotNormal},
    {418, 419, F::kShotNormal},
    {500, 501, F::kSkill236And623},
    {505, 508, F::kSkill236And623},
    {510, 513, F::kSkill236And623},
    {520, 523, F::kSkill236And623},
    {525, 526, F::kSkill236And623},
    {530, 531, F::kSkill236And623},
    {540, 543, F::kSkill214And22},
    {545, 548, F::kSkill214And22},
    {550, 551, F::kSkill214And22},
    {560, 560, F::kSkill214And22},
    {565, 570, F::kSkill214And22},
    {600, 611, F::kSpellCard},
    {652, 652, F::kSpellCard},
    {657, 657, F::kSpellCard},
    {659, 660, F::kSpellCard},
    {695, 696, F::kSpellCard},
    {710, 711, F::kStory},
    {720, 720, F::kStory},
    {730, 731, F::kStory},
    {740, 740, F::kStory},
    {750, 752, F::kStory},
    {770, 771, F::kStory},
    {788, 788, F::kStory},
    {795, 795, F::kStory},
    {797, 798, F::kStory},
};

}  // namespace

Nimbel::HandlerFamily Nimbel::FamilyOf(int16_t id) {
    return FamilyOfAction(kDispatch, id);
}

// No row names kCommon, so that answer means the table has no match: 731 gives true, while 796,
// between the rows for 795 and 797, gives false.
bool Nimbel::RunsOwnAction(int16_t id) const {
    return FamilyOf(id) != HandlerFamily::kCommon;
}

void Nimbel::Update() {
    // 1.
    downOffset[0] = kSpinPivotX;
    downOffset[1] = kSpinPivotY;
    // 2. Story spell cards of the story opponent.
    if (controlMode == kControlStoryComputer)
        RunStoryCardProfile(kStoryCardFactors, storyOpeningTimer, storyOpeningLength);
    // 3.
    if (IsInHurtAction())
        releaseSignal = 0;
    // 4.
    if (++orbitPhase >= kFullTurn)
        orbitPhase = 0;
    // 5.
    if (life <= 0) {
        // Cleared ahead of the hit-stop return, so the counts drop to zero even while a final blow
        // still holds him frozen.
        orbitCount = 0;
        placedCount = 0;
    }
    // 6.
    ShowGuardEffectOnce(kGuardFlash, kNimbelGuardFlash);
    // 7. Hit-stop and the opponent's freeze stop everything below.
    if (hitStop != 0 || (target != nullptr && target->opponentFreeze != 0))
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
        case HandlerFamily::kSkill236And623:
            UpdateSkill236And623();
            return;
        case HandlerFamily::kSkill214And22:
            UpdateSkill214And22();
            return;
        case HandlerFamily::kSpellCard:
            UpdateSpellCard();
            return;
        // When the handler changes the action, as 730 does to 731, the new one is first dispatched
        // on a later Update, since the switch is not evaluated again.
        case HandlerFamily::kStory:
            UpdateStoryAction();
            return;
        // Ids without a row end here, in the same fallback that UpdateStoryAction uses for ids it
        // has no case for.
        case HandlerFamily::kCommon:
            UpdateFallback();
            return;
    }
}
