/*
 * Runs one frame of the fighter's move state machine. Upkeep comes first: the pivot, the story
 * card profile, the guard effect, the air-skill lock and the hit window. Then, unless a freeze
 * holds the frame, one handler gets it. A single table of action ids picks that handler and also
 * tells RunsOwnAction which ids count as his own, so a new action has to be entered there to reach
 * its handler.
 */
#include <cstddef>

#include "battle/battle_manager_base.h"
#include "fighter/action_family_table.h"
#include "fighters/vantor/vantor.h"
#include "game/music_front.h"

namespace {

// The hit window's reward music, started at the 7th counted hit of a deciding round.
constexpr const char* kHitWindowMusic = "data/bgm/st99.ogg";
constexpr int16_t kHitWindowHitsToFinish = 7;
// Actions 0 to this id let the hit window's finisher start; during a higher one it has to wait.
constexpr int16_t kLastBasicAction = 10;

constexpr int16_t kGuardEffectObject = 998;

// Story spell cards 0..15 in groups of four: the damage tally factor of the running card, and
// of its frames marked 1 and 2.
constexpr CharacterEx::StoryCardFactors kStoryCardFactors[4] = {
    {2.0f, {3.0f, 8.0f}},
    {1.0f, {6.0f, 6.0f}},
    {1.0f, {3.0f, 12.0f}},
    {1.0f, {3.0f, 6.0f}},
};

using F = Vantor::HandlerFamily;
// Both ends of a range are included, so a single id is written twice. Ids in the gaps, such as 701
// to 703 and 796, have no family of their own here and count as kCommon.
constexpr ActionFamilyRange<F> kDispatch[] = {
    {0, 10, F::kBasic},           {71, 78, F::kHurt},           {88, 89, F::kHurt},
    {145, 145, F::kHurt},         {149, 149, F::kHurt},         {197, 199, F::kBasic},
    {200, 204, F::kMovement},     {208, 212, F::kMovement},     {214, 215, F::kMovement},
    {217, 217, F::kMovement},     {220, 226, F::kMovement},     {300, 310, F::kMeleeNormal},
    {320, 322, F::kMeleeNormal},  {330, 330, F::kMeleeNormal},  {400, 402, F::kShotNormal},
    {404, 404, F::kShotNormal},   {406, 406, F::kShotNormal},   {408, 408, F::kShotNormal},
    {410, 410, F::kShotNormal},   {412, 412, F::kShotNormal},   {414, 414, F::kShotNormal},
    {416, 416, F::kShotNormal},   {418, 418, F::kShotNormal},   {500, 503, F::kFanSkill},
    {505, 508, F::kFanSkill},     {510, 513, F::kFanSkill},     {520, 523, F::kSpreadSkill},
    {525, 528, F::kSpreadSkill},  {530, 531, F::kSpreadSkill},  {540, 541, F::kTeleportSkill},
    {545, 546, F::kTeleportSkill}, {550, 551, F::kTeleportSkill}, {560, 560, F::kTeleportSkill},
    {561, 561, F::kRisingSkill},  {565, 566, F::kRisingSkill},  {570, 573, F::kRisingSkill},
    {600, 602, F::kSpellCard},    {604, 610, F::kSpellCard},    {612, 612, F::kSpellCard},
    {614, 614, F::kSpellCard},    {616, 616, F::kSpellCard},    {619, 619, F::kWindowOrAirSpellCard},
    {650, 651, F::kWindowOrAirSpellCard}, {657, 658, F::kWindowOrAirSpellCard}, {669, 669, F::kWindowOrAirSpellCard},
    {695, 696, F::kStoryAction},  {710, 711, F::kStoryAction},  {720, 720, F::kStoryAction},
    {730, 730, F::kStoryAction},  {740, 740, F::kStoryAction},  {770, 770, F::kStoryAction},
    {780, 780, F::kStoryAction},  {788, 788, F::kStoryAction},  {795, 795, F::kStoryAction},
    {797, 798, F::kStoryAction},
};

}  // namespace

Vantor::HandlerFamily Vantor::FamilyOf(int16_t id) {
    return FamilyOfAction(kDispatch, id);
}

bool Vantor::RunsOwnAction(int16_t id) const {
    // The table lists both ids under kStoryAction, so the lookup below would claim them;
    // CodesSystemCardAction has to answer first.
    if (id == 695 || id == 696)
        return CodesSystemCardAction(id);
    return FamilyOf(id) != HandlerFamily::kCommon;
}

// The order matters: steps 1 to 5 also run during hit-stop, while the handlers in step 7 do not.
void Vantor::Update() {
    // 1.
    pivotX = 0;
    pivotY = 85;

    // 2. Story spell cards of the story opponent.
    if (controlMode == 2)
        RunStoryCardProfile(kStoryCardFactors, storyBreakTime, storyBreakLength);

    // 3. One guard-contact effect per unbroken run of guard actions.
    ShowGuardEffectOnce(kGuardEffectObject);

    // 4. The air skills may start again once the fighter is down on the floor for good.
    if (airSkillUsed != 0 && GetFloorHeight() >= y && TestFrameFlags(0x4) == 0 && !(action >= 545 && action <= 549))
        airSkillUsed = 0;

    // 5. The hit window of spell card 619.
    if (hitWindowTimer > 0) {
        const Character* opponent = Opponent();
        // A missing opponent counts as alive, so it does not close the window.
        const bool opponentAlive = opponent == nullptr || opponent->life > 0;
        if (life <= 0 || !opponentAlive)
            hitWindowTimer = 0;
        // hitWindowCounted makes a hit result that stands for several frames count once; nothing
        // in this method clears it again.
        if (hitWindowCounted == 0 && (hitResult == kHitLanded || hitResult == kHitThroughArmour)) {
            // Tested before the increment: with 6 hits already counted, this one is the 7th. The
            // music also needs a won round on both sides and both fighters alive.
            if (hitWindowCount == kHitWindowHitsToFinish - 1 && roundWins != 0 && opponent != nullptr &&
                opponent->roundWins != 0 && life > 0 && opponentAlive)
                PlayBgm(kHitWindowMusic);
            ++hitWindowCount;
            hitWindowCounted = 1;
        }
        // The 7th hit can land in the middle of an attack, so the count is kept until he is back
        // in actions 0 to 10. If the timer runs out first, this block is no longer entered and the
        // finisher does not start.
        if (hitWindowCount >= kHitWindowHitsToFinish && action >= 0 && action <= kLastBasicAction) {
            SetAction(kHitWindowFinisher);
            // Leaves before the dispatch, so the finisher's handler does not run in this frame.
            return;
        }
        // Counts down ahead of the freeze check, so hit-stop uses up window time too. A timer
        // zeroed above goes to -1 here, which still reads as closed.
        --hitWindowTimer;
    }

    // 6. Hit-stop and the opponent's freeze stop everything below.
    if (hitStop != 0 || (Opponent() != nullptr && Opponent()->opponentFreeze != 0))
        return;

    // 7.
    switch (FamilyOf(action)) {
        case HandlerFamily::kBasic:
            UpdateBasicAction();
            return;
        case HandlerFamily::kHurt:
            UpdateHurtAction();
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
        case HandlerFamily::kFanSkill:
            UpdateFanSkill();
            return;
        case HandlerFamily::kSpreadSkill:
            UpdateSpreadSkill();
            return;
        case HandlerFamily::kTeleportSkill:
            UpdateTeleportSkill();
            return;
        case HandlerFamily::kRisingSkill:
            UpdateRisingSkill();
            return;
        case HandlerFamily::kSpellCard:
            UpdateSpellCard();
            return;
        case HandlerFamily::kWindowOrAirSpellCard:
            UpdateWindowOrAirSpellCard();
            return;
        // Actions 695 and 696 come here by the table, whatever RunsOwnAction answers for them.
        case HandlerFamily::kStoryAction:
            UpdateStoryAction();
            return;
        case HandlerFamily::kCommon:
            UpdateFallback();
            return;
    }
}
