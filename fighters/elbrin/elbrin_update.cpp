/*
 * Runs one frame of the fighter: Update first does the work due on every frame, then hands the
 * current action to one handler family. The early part writes the pivot, runs the story card
 * profile for a story computer opponent, counts down the card spell and calls the guard effect.
 * Hit-stop or the opponent's freeze ends the frame after that, so the timer keeps running while
 * the move itself stands still. The family comes from a table of action id ranges, which has to
 * agree with the ids each handler can run.
 */
#include "fighter/action_family_table.h"
#include "fighters/elbrin/elbrin.h"
#include "fighters/elbrin/elbrin_ids.h"
#include "fighters/elbrin/elbrin_object.h"
#include "game/match_settings.h"

using namespace elbrin_ids;

namespace {

constexpr int16_t kSpinPivotX = 0;
constexpr int16_t kSpinPivotY = 100;
constexpr int16_t kLingeringCard = 610;
constexpr int16_t kLingeringAirCard = 660;
constexpr int16_t kFirstSpellCard = 600;
constexpr int16_t kLastSpellCard = 689;

using F = Elbrin::HandlerFamily;
// Both ends of a range belong to it, so a single id is written twice, as in {330, 330}. The rows
// are grouped by family and not sorted by id (418 stands before 400); no two overlap, so an id has
// at most one family. No row names kCommon.
constexpr ActionFamilyRange<F> kDispatch[] = {
    {0, 11, F::kBasic},          {197, 199, F::kBasic},       {200, 204, F::kMovement},   {208, 212, F::kMovement},
    {214, 215, F::kMovement},    {217, 217, F::kMovement},    {220, 226, F::kMovement},   {300, 310, F::kMeleeNormal},
    {320, 322, F::kMeleeNormal}, {330, 330, F::kMeleeNormal}, {418, 418, F::kMeleeNormal}, {400, 402, F::kShotNormal},
    {404, 406, F::kShotNormal},  {408, 412, F::kShotNormal},  {414, 416, F::kShotNormal},  {500, 503, F::kSkill},
    {505, 506, F::kSkill},       {510, 510, F::kSkill},       {512, 512, F::kSkill},      {520, 521, F::kSkill},
    {525, 528, F::kSkill},       {530, 533, F::kSkill},       {540, 542, F::kSkill},      {545, 548, F::kSkill},
    {550, 551, F::kSkill},       {560, 563, F::kSkill},       {565, 568, F::kSkill},      {570, 573, F::kSkill},
    {599, 599, F::kSkill},           {600, 608, F::kSpellCard},   {610, 610, F::kSpellCard},   {613, 613, F::kSpellCard},  {650, 650, F::kSpellCard},
    {652, 652, F::kSpellCard},   {654, 655, F::kSpellCard},   {660, 660, F::kSpellCard},  {663, 663, F::kSpellCard},
    {695, 696, F::kSpellCard},   {707, 708, F::kStory},       {710, 712, F::kStory},      {715, 715, F::kStory},
    {720, 721, F::kStory},       {725, 725, F::kStory},       {730, 733, F::kStory},      {770, 770, F::kStory},
    {780, 780, F::kStory},       {788, 788, F::kStory},       {791, 791, F::kStory},      {795, 795, F::kStory},
    {797, 798, F::kStory},
};

// 2. A story opponent's story card: ids 0..3 take a quarter of the damage and tally it twice (3.5
// and 5 times on the frames marked weak), ids 4..7 once (6 times when marked); a full tally breaks
// the card into a 300-frame pause, at whose end the next card starts without the gauge notice.
constexpr CharacterEx::StoryCardFactors kStoryCardFactors[] = {
    {2.0f, {3.5f, 5.0f}},
    {1.0f, {6.0f, 6.0f}},
};

}  // namespace

Elbrin::HandlerFamily Elbrin::FamilyOf(int16_t id) {
    return FamilyOfAction(kDispatch, id);
}

// Holds cardGainFactor at 0 while cardSpellTimer runs. The factor is written after the decrement,
// so a timer of 3 gives three frames at 0, the last one included.
void Elbrin::CountDownCardSpell() {
    if (cardSpellTimer <= 0)
        return;
    --cardSpellTimer;
    cardGainFactor = 0.0f;
    const bool lingeringCard = action == kLingeringCard || action == kLingeringAirCard;
    // The range stops at 689, so the actions 695 and 696 leave the timer running although they
    // dispatch as spell cards.
    const bool otherSpellCard = action >= kFirstSpellCard && action <= kLastSpellCard && !lingeringCard;
    // True on the opening frame of 610 or 660; later frames of the same card let the timer run on.
    const bool cardStartsAgain = lingeringCard && sequenceIndex == 0 && frameIndex == 0;
    const bool knockedOut = life <= 0 || (target != nullptr && target->life <= 0);
    // Ending early still leaves this frame's factor at 0; the next call returns at once.
    if (otherSpellCard || cardStartsAgain || knockedOut)
        cardSpellTimer = 0;
}

void Elbrin::Update() {
    // 1.
    downOffset[0] = kSpinPivotX;
    downOffset[1] = kSpinPivotY;
    // 2.
    if (controlMode == kControlStoryComputer)
        RunStoryCardProfile(kStoryCardFactors, storyOpeningTimer, storyOpeningLength, NextCardNotice::kNone);
    // 3.
    CountDownCardSpell();
    // 4.
    ShowGuardEffectOnce(kGuardEffect);
    // 5. Hit-stop and the opponent's freeze stop everything below; the steps above still run.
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
        // Reached by ids that belong to no family above, such as 609, which falls between two
        // spell card rows.
        case HandlerFamily::kCommon:
            UpdateFallback();
            return;
    }
}
