/*
 * Runs one frame of the character: the work that must happen every frame comes first, then the
 * current action goes to one handler. A table of id ranges turns the action into a family, and the
 * same lookup answers whether she runs an action herself. The power-up mode lives in two shared
 * fields, powerUpTimer and forcedCounterHits, and ends as soon as either reaches zero. Its step
 * comes before the hit-stop test, so its timer keeps counting down while her action is frozen.
 */
#include "fighter/action_family_table.h"
#include "fighters/jossary/jossary.h"
#include "game/match_settings.h"

namespace {

constexpr int16_t kSpinPivotX = 0;
constexpr int16_t kSpinPivotY = 106;
constexpr int16_t kGuardFlash = 998;
constexpr float kPulseAmplitude = 64.0f;
// Skill card 109 (the power-up skills 530, 531): its level strengthens the first level.
constexpr int kPowerUpCard = 9;
constexpr float kLevelBonus = 0.1f;
constexpr float kStrongDamage = 2.0f;

// Story cards 0..3 and 4..7: a quarter of the damage, tallied double (weak frames 4 and 7.5) or
// plain (3 and 6), with the 300-frame pause at the break.
constexpr CharacterEx::StoryCardFactors kStoryCardFactors[] = {
    {2.0f, {4.0f, 7.5f}},
    {1.0f, {3.0f, 6.0f}},
};

using F = Jossary::HandlerFamily;
// Both ends of a range belong to it, as the single-id rows such as 330 show. Update reaches a
// handler only through this table, so a new case in a handler's switch also needs its id covered
// here.
constexpr ActionFamilyRange<F> kDispatch[] = {
    {0, 10, F::kBasic},          {197, 199, F::kBasic},       {200, 204, F::kMovement},   {208, 212, F::kMovement},
    {214, 215, F::kMovement},    {217, 217, F::kMovement},    {220, 226, F::kMovement},   {300, 310, F::kMeleeNormal},
    {320, 324, F::kMeleeNormal}, {330, 330, F::kMeleeNormal}, {400, 402, F::kShotNormal}, {404, 406, F::kShotNormal},
    {408, 412, F::kShotNormal},  {414, 416, F::kShotNormal},  {418, 418, F::kShotNormal}, {500, 501, F::kSkill},
    {505, 506, F::kSkill},       {510, 513, F::kSkill},       {520, 521, F::kSkill},      {525, 526, F::kSkill},
    {530, 531, F::kSkill},       {540, 541, F::kSkill},       {545, 546, F::kSkill},      {550, 551, F::kSkill},
    {560, 561, F::kSkill},       {565, 566, F::kSkill},       {570, 573, F::kSkill},      {599, 599, F::kSkill},
    {600, 609, F::kSpellCard},   {611, 611, F::kSpellCard},   {695, 696, F::kStory},      {707, 708, F::kStory},    {710, 712, F::kStory},
    {720, 721, F::kStory},       {770, 770, F::kStory},    {788, 788, F::kStory},
    {795, 795, F::kStory},       {797, 798, F::kStory},
};

}  // namespace

Jossary::HandlerFamily Jossary::FamilyOf(int16_t id) {
    return FamilyOfAction(kDispatch, id);
}

bool Jossary::RunsOwnAction(int16_t id) const {
    return FamilyOf(id) != HandlerFamily::kCommon;
}

// 4. The power-up mode.
void Jossary::RunPowerUp() {
    // Read before the countdown, so the frame that takes the timer from 1 to 0 still pulses,
    // though its bonus is already gone.
    const bool running = powerUpTimer > 0;
    if (running) {
        // 4.1.
        --powerUpTimer;
        // A hitResult other than 0 or 1 ends the mode only at level value 1; a count of 2 or more
        // outlasts it and stops with the timer or her life.
        if (life <= 0 || powerUpTimer == 0)
            forcedCounterHits = 0;
        else if (hitResult != 0 && hitResult != 1 && forcedCounterHits == 1)
            forcedCounterHits = 0;
        // 4.2.
        if (forcedCounterHits == 1) {
            const int level = skillLevels[kPowerUpCard];
            // Skill level 1 adds nothing; level 4 gives 1 + 3 * 0.1, so damage times 1.3.
            if (level >= 2)
                damageFactor *= 1.0f + static_cast<float>(level - 1) * kLevelBonus;
        } else if (forcedCounterHits >= 2) {
            // The stronger state doubles damage whatever the skill level, but her attacks' card
            // gain is multiplied away to nothing.
            cardGainFactor = 0.0f;
            damageFactor *= kStrongDamage;
        }
        // 4.3.
        if (forcedCounterHits <= 0)
            powerUpTimer = 0;
    }
    // 4.4. The pulse between blue and white while the mode ran this frame; the plain look after.
    PulseOwnTint(running, kPulseAmplitude);
}

void Jossary::Update() {
    // 1.
    downOffset[0] = kSpinPivotX;
    downOffset[1] = kSpinPivotY;
    // 2.
    if (controlMode == kControlStoryComputer)
        RunStoryCardProfile(kStoryCardFactors, storyOpeningTimer, storyOpeningLength);
    // 3.
    ShowGuardEffectOnce(kGuardFlash);
    // 4.
    RunPowerUp();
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
        // UpdateStoryAction tries its own cases first, then UpdateStoryMove, and falls back if
        // neither knows the id.
        case HandlerFamily::kStory:
            UpdateStoryAction();
            return;
        case HandlerFamily::kCommon:
            UpdateFallback();
            return;
    }
}
