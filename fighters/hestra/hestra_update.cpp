/*
 * Runs one frame of the fighter: sets the body pivot, counts down two timers, then hands the
 * running action to one handler chosen by its id. A table of id ranges makes that choice, and the
 * same table answers whether an id is her own, so the two cannot disagree. The timers come before
 * the hit-stop test and the handler after it, so a freeze holds the action but not the countdowns.
 */
#include "fighter/action_family_table.h"
#include "fighters/hestra/hestra.h"

namespace {

constexpr int16_t kBodyPivotX = 0;
constexpr int16_t kBodyPivotY = 90;

using F = Hestra::HandlerFamily;
// Both ends of a range belong to it, so a lone id such as 220 is written twice. The ranges do not
// overlap, so their order decides nothing (530 stands before 525). No row names kCommon: it is
// left for ids in the gaps, such as 213.
constexpr ActionFamilyRange<F> kDispatch[] = {
    {0, 10, F::kBasic},
    {197, 199, F::kBasic},
    {200, 204, F::kMovement},
    {208, 212, F::kMovement},
    {214, 215, F::kMovement},
    {220, 220, F::kMovement},
    {222, 226, F::kMovement},
    {300, 309, F::kMeleeNormal},
    {311, 311, F::kMeleeNormal},
    {320, 323, F::kMeleeNormal},
    {330, 330, F::kMeleeNormal},
    {400, 402, F::kShotNormal},
    {404, 404, F::kShotNormal},
    {406, 406, F::kShotNormal},
    {408, 408, F::kShotNormal},
    {410, 412, F::kShotNormal},
    {414, 416, F::kShotNormal},
    {418, 418, F::kShotNormal},
    {500, 500, F::kShotSkill},
    {505, 506, F::kShotSkill},
    {510, 511, F::kShotSkill},
    {520, 521, F::kRisingSkill},
    {530, 531, F::kRisingSkill},
    {525, 526, F::kGrabSkill},
    {529, 529, F::kGrabSkill},
    {540, 541, F::kDashSkill},
    {545, 546, F::kDashSkill},
    {550, 551, F::kDashSkill},
    {560, 561, F::kCompanionSkill},
    {565, 566, F::kCompanionSkill},
    {570, 573, F::kCompanionSkill},
    {600, 608, F::kSpellCard},
    {612, 612, F::kSpellCard},
    {695, 696, F::kStory},
    {710, 710, F::kStory},
    {720, 720, F::kStory},
    {730, 731, F::kStory},
    {740, 740, F::kStory},
    {770, 770, F::kStory},
    {795, 795, F::kStory},
    {797, 798, F::kStory},
};

// Wider than the kSpellCard rows: 695 and 696 go to the story handler but count here too, so they
// also end the lasting effect.
bool IsSpellCardAction(int16_t id) {
    return id >= 600 && id <= 699;
}

// 3. The lasting spell-card effect: no card gauge while its mode is set; it ends with either
// fighter's life, and while another spell card is declared (602 and 605 keep it past their
// sequence 0).
void RunSpellTimer(Hestra& f) {
    if (f.spellTimer <= 0) {
        // The mode is cleared one call after the timer runs out. With the timer at 1, this call
        // still zeroes the gauge factor and counts down to 0; the next call lands here.
        f.spellTimerMode = 0;
        return;
    }
    if (f.spellTimerMode > 0)
        f.cardGainFactor = 0.0f;
    --f.spellTimer;
    if (f.life < 1 || (f.target != nullptr && f.target->life < 1))
        f.spellTimer = 0;
    if (IsSpellCardAction(f.action)) {
        // 602 in sequence 0 ends the effect; 602 in sequence 1 lets it run on.
        const bool keeps = (f.action == 602 || f.action == 605) && f.sequenceIndex != 0;
        if (!keeps)
            f.spellTimer = 0;
    }
}

}  // namespace

Hestra::HandlerFamily Hestra::FamilyOf(int16_t id) {
    return FamilyOfAction(kDispatch, id);
}

// Follows the table: a new row there makes its ids her own here and in Update's dispatch at once.
bool Hestra::RunsOwnAction(int16_t id) const {
    return FamilyOf(id) != HandlerFamily::kCommon;
}

void Hestra::Update() {
    // 1.
    downOffset[0] = kBodyPivotX;
    downOffset[1] = kBodyPivotY;
    // 2.
    if (companionChaseTimer >= 1)
        --companionChaseTimer;
    // 3.
    RunSpellTimer(*this);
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
        case HandlerFamily::kShotSkill:
            UpdateShotSkill();
            return;
        case HandlerFamily::kRisingSkill:
            UpdateRisingSkill();
            return;
        case HandlerFamily::kGrabSkill:
            UpdateGrabSkill();
            return;
        case HandlerFamily::kDashSkill:
            UpdateDashSkill();
            return;
        case HandlerFamily::kCompanionSkill:
            UpdateCompanionSkill();
            return;
        case HandlerFamily::kSpellCard:
            UpdateSpellCard();
            return;
        case HandlerFamily::kStory:
            UpdateStoryAction();
            return;
        // An id outside the table, such as 213, ends here.
        case HandlerFamily::kCommon:
            UpdateFallback();
            return;
    }
}
