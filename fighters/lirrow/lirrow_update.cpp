/*
 * Runs one frame of Lirrow: first her four timed effects, then one handler family chosen by the
 * action id. Slow time, time stop and hold each end when they find a rival's timer running, so the
 * order of the calls decides which survives: hold beats time stop, and both beat slow time. They
 * also share the opponent's grey filter, where the effect that runs later in the frame has the
 * last word.
 */
#include "fighter/action_family_table.h"
#include "fighters/lirrow/lirrow.h"
#include "fighters/lirrow/lirrow_ids.h"

namespace {

constexpr int16_t kBodyPivotX = 0;
constexpr int16_t kBodyPivotY = 94;
constexpr int16_t kGuardEffectObject = 998;
constexpr int16_t kSlowTimeCard = 601;
constexpr int16_t kSlowTimeCardLastSequence = 4;  // 601 keeps its slow time from this sequence on
constexpr int16_t kImmunityFrames = 2;
constexpr int16_t kFreezeFrames = 2;
constexpr int16_t kHeldHitStop = 2;
constexpr float kComboProrationFactor = 0.25f;

using F = Lirrow::HandlerFamily;
// Both ends belong to a range, so a single id is written twice, as {404, 404}. No range names
// kCommon, whose case in Update calls UpdateFallback.
constexpr ActionFamilyRange<F> kDispatch[] = {
    {0, 10, F::kBasic},          {197, 199, F::kBasic},       {200, 204, F::kMovement},    {208, 212, F::kMovement},
    {214, 215, F::kMovement},    {220, 226, F::kMovement},    {300, 309, F::kMeleeNormal}, {320, 322, F::kMeleeNormal},
    {330, 330, F::kMeleeNormal}, {400, 402, F::kShotNormal},  {404, 404, F::kShotNormal},  {406, 406, F::kShotNormal},
    {408, 408, F::kShotNormal},  {410, 412, F::kShotNormal},  {414, 416, F::kShotNormal},  {418, 418, F::kShotNormal},
    {500, 503, F::kSpiralSkill}, {505, 506, F::kSpiralSkill}, {510, 511, F::kSpiralSkill}, {520, 521, F::kUpwardSkill},
    {525, 526, F::kUpwardSkill}, {530, 531, F::kUpwardSkill}, {540, 543, F::kFanSkill},    {545, 548, F::kFanSkill},
    {550, 553, F::kFanSkill},    {560, 563, F::kBlinkSkill},  {565, 568, F::kBlinkSkill},  {570, 571, F::kBlinkSkill},
    {600, 612, F::kSpellCard},   {653, 653, F::kSpellCard},   {656, 656, F::kSpellCard},   {695, 696, F::kStory},
    {710, 711, F::kStory},       {720, 722, F::kStory},       {730, 730, F::kStory},       {740, 740, F::kStory},
    {770, 770, F::kStory},       {795, 795, F::kStory},       {797, 798, F::kStory},
};

// Wider than the table's kSpellCard ranges: 620 counts here, while 695 and 696 run as story
// actions and do not.
bool IsSpellCardAction(int16_t id) {
    return id >= 600 && id <= 689;
}

// Either fighter has no life left.
bool SomeoneDown(const Lirrow& f) {
    return f.life <= 0 || (f.target != nullptr && f.target->life <= 0);
}

void SetOpponentFilter(Lirrow& f, int32_t mode) {
    if (f.target != nullptr)
        f.target->filterMode = mode;
}

// 3. Slow time: the opponent stands still on every frame on which the timer is even.
void RunSlowTime(Lirrow& f) {
    if (f.slowTimeTimer <= 0)
        return;
    f.cardGainFactor = 0.0f;
    // Takes off grey left by an earlier effect. If her own time stop or hold is running, it sets
    // the grey again later in this frame.
    if (f.target != nullptr && f.target->filterMode == kFilterGrey && f.timeStopTimer == 0)
        f.target->filterMode = kFilterNone;
    // A timer found running in 601 at sequence 3, or in another action of 600..689, is cleared; in
    // 601 from sequence 4 on it survives.
    const bool cardEnds =
        IsSpellCardAction(f.action) && !(f.action == kSlowTimeCard && f.sequenceIndex >= kSlowTimeCardLastSequence);
    if (f.ownTimeStopTimer > 0 || f.opponentHoldTimer > 0 || SomeoneDown(f) || f.IsInHurtAction() || cardEnds)
        f.slowTimeTimer = 0;
    // Tested before the countdown: a timer of 4 freezes the opponent at 4 and 2 and not at 3 and
    // 1. A timer cleared just above is 0, thus even, and still requests one freeze.
    if (f.slowTimeTimer % 2 == 0)
        f.opponentFreezeRequest = 1;
    if (f.slowTimeTimer > 0)
        --f.slowTimeTimer;
}

// 4. Time stop: full spirit, untouchable, the opponent frozen and grey.
void RunTimeStop(Lirrow& f) {
    if (f.ownTimeStopTimer <= 0)
        return;
    f.spirit = f.maxSpirit;
    f.cardGainFactor = 0.0f;
    f.strikeInvulnerable = kImmunityFrames;
    f.projectileInvulnerable = kImmunityFrames;
    f.opponentFreezeRequest = kFreezeFrames;
    SetOpponentFilter(f, kFilterGrey);
    --f.ownTimeStopTimer;
    // A card that starts a time stop must set the timer after its own first frame, or this test
    // ends it at once.
    const bool newDeclaration = IsSpellCardAction(f.action) && f.sequenceIndex == 0 && f.frameIndex == 0;
    if (f.slowTimeTimer > 0 || f.opponentHoldTimer > 0 || newDeclaration || SomeoneDown(f))
        f.ownTimeStopTimer = 0;
    // Reached by the countdown and by an early end alike. A running hold puts the grey back right
    // after, in RunHold.
    if (f.ownTimeStopTimer == 0)
        SetOpponentFilter(f, kFilterNone);
}

// 5. Hold: the opponent's hit-stop kept at 2, the opponent grey.
void RunHold(Lirrow& f) {
    if (f.opponentHoldTimer <= 0)
        return;
    if (f.target != nullptr) {
        // Written again on each held frame, so the hit-stop does not run out before the hold does.
        f.target->hitStop = kHeldHitStop;
        f.target->filterMode = kFilterGrey;
    }
    --f.opponentHoldTimer;
    if (f.slowTimeTimer > 0 || f.ownTimeStopTimer > 0 || SomeoneDown(f))
        f.opponentHoldTimer = 0;
    if (f.opponentHoldTimer == 0)
        SetOpponentFilter(f, kFilterNone);
}

// 6. Combo factor: her hits add no limit and prorate a quarter as much (the framework's relief is
// the share of the proration taken away).
void RunComboFactor(Lirrow& f) {
    if (f.comboFactorTimer <= 0)
        return;
    f.comboLimitFactor = 0.0f;
    f.prorationRelief = 1.0f - kComboProrationFactor;
    if (f.comboFactorTimer > 0)
        --f.comboFactorTimer;
    // Checked after the factors are set, so the frame on which a fighter goes down still has them.
    if (SomeoneDown(f))
        f.comboFactorTimer = 0;
}

}  // namespace

Lirrow::HandlerFamily Lirrow::FamilyOf(int16_t id) {
    return FamilyOfAction(kDispatch, id);
}

// The effects come before the hit-stop test, so their timers keep counting while her action stands
// still.
void Lirrow::Update() {
    // 1.
    downOffset[0] = kBodyPivotX;
    downOffset[1] = kBodyPivotY;
    // 2.
    ShowGuardEffectOnce(kGuardEffectObject);
    // 3..6.
    RunSlowTime(*this);
    RunTimeStop(*this);
    RunHold(*this);
    RunComboFactor(*this);
    // 7. Hit-stop and the opponent's freeze stop everything below.
    if (hitStop > 0 || (target != nullptr && target->opponentFreeze > 0))
        return;

    // There is no default: a new family without a case here would do nothing in its frame.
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
        case HandlerFamily::kSpiralSkill:
            UpdateSpiralSkill();
            return;
        case HandlerFamily::kUpwardSkill:
            UpdateUpwardSkill();
            return;
        case HandlerFamily::kFanSkill:
            UpdateFanSkill();
            return;
        case HandlerFamily::kBlinkSkill:
            UpdateBlinkSkill();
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
