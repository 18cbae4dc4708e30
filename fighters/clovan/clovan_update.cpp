/*
 * Runs one frame of Clovan: her pivot, the two card timers and the guard flash come first, then
 * the hit-stop and freeze gate, then the one handler family that the action id selects. Both that
 * choice and the answer of RunsOwnAction come from the same range table, so they cannot disagree.
 * The evasion count is lowered here, while EvasionStep, called separately, only reads it to renew
 * her strike invulnerability.
 */
#include "engine/util/math.h"
#include "fighter/action_family_table.h"
#include "fighters/clovan/clovan.h"
#include "fighters/clovan/clovan_object.h"
#include "fighters/clovan/clovan_object_ids.h"

namespace {

constexpr int16_t kSpinPivotX = 0;
constexpr int16_t kSpinPivotY = 117;
constexpr float kGuardCardPulse = 64.0f;

using F = Clovan::HandlerFamily;
// Both ends of a range belong to it, so a single id is written twice, as in 217, 217. The rows are
// grouped by family, not sorted by id: 418 is a melee normal although 414 to 417 are shots.
constexpr ActionFamilyRange<F> kDispatch[] = {
    {0, 10, F::kBasic},          {197, 199, F::kBasic},       {200, 204, F::kMovement},   {208, 212, F::kMovement},
    {214, 215, F::kMovement},    {217, 217, F::kMovement},    {220, 226, F::kMovement},   {300, 310, F::kMeleeNormal},
    {320, 323, F::kMeleeNormal}, {330, 330, F::kMeleeNormal}, {408, 409, F::kMeleeNormal}, {418, 418, F::kMeleeNormal},
    {400, 402, F::kShotNormal},  {404, 404, F::kShotNormal},  {406, 406, F::kShotNormal}, {410, 412, F::kShotNormal},
    {414, 417, F::kShotNormal},  {500, 501, F::kSkill},       {505, 506, F::kSkill},      {510, 511, F::kSkill},
    {520, 521, F::kSkill},       {525, 528, F::kSkill},       {530, 531, F::kSkill},      {540, 541, F::kSkill},
    {545, 547, F::kSkill},       {550, 551, F::kSkill},       {560, 563, F::kSkill},      {565, 568, F::kSkill},
    {570, 573, F::kSkill},       {599, 599, F::kSkill},       {600, 603, F::kSpellCard},
    {606, 611, F::kSpellCard},   {650, 650, F::kSpellCard},   {660, 661, F::kSpellCard},
    {695, 696, F::kSpellCard},   {710, 710, F::kStory},       {720, 720, F::kStory},      {730, 730, F::kStory},
    {740, 740, F::kStory},       {770, 770, F::kStory},       {780, 781, F::kStory},      {795, 795, F::kStory},
    {797, 798, F::kStory},
};

// Without an opponent the answer is false, so a missing one never cuts a timer short.
bool KnockedOut(const Character* fighter) {
    return fighter != nullptr && fighter->life <= 0;
}

// 2. The evasion of spell card 607 ends with a knock-out on either side.
void CountDownEvasion(Clovan& f) {
    const Character* opponent = f.Opponent();
    if (f.life <= 0 || (opponent != nullptr && opponent->life < 0))
        f.evasionFrames = 0;
    if (f.evasionFrames > 0)
        --f.evasionFrames;
}

// 3. The guard card of spell card 608 runs down under a yellow pulse, unless one of the
// framework's tints or a greyscale shows.
void CountDownGuardCard(Clovan& f) {
    // Taken before the countdown, so the frame that lowers the timer from 1 to 0 still pulses; the
    // next one passes false.
    const bool running = f.guardCardTimer > 0;
    if (running) {
        --f.guardCardTimer;
        if (KnockedOut(f.Opponent()) || f.life < 0)
            f.guardCardTimer = 0;
    }
    f.PulseOwnTint(running, kGuardCardPulse);
}

// 4. The guard flash, once per unbroken guard, at the guard's point.
void ShowGuardFlash(Clovan& f) {
    f.ShowGuardEffectOnce(kGuardFlash, ClovanObject::kGuardFlashPoints);
}

}  // namespace

Clovan::HandlerFamily Clovan::FamilyOf(int16_t id) {
    return FamilyOfAction(kDispatch, id);
}

bool Clovan::RunsOwnAction(int16_t id) const {
    return FamilyOf(id) != HandlerFamily::kCommon;
}

// Sets 2 again at each call while the count lasts and leaves projectileInvulnerable alone.
void Clovan::EvasionStep() {
    if (evasionFrames > 0)
        strikeInvulnerable = 2;
}

// The family is chosen once per frame. When UpdateChase turns 730 into the story fall 704, it
// still finishes that frame itself, and 704 is looked up on the next frame that passes the gate.
void Clovan::Update() {
    // 1.
    downOffset[0] = kSpinPivotX;
    downOffset[1] = kSpinPivotY;
    // 2., 3.
    CountDownEvasion(*this);
    CountDownGuardCard(*this);
    // 4.
    ShowGuardFlash(*this);
    // 5. Hit-stop and the opponent's freeze stop everything below; the timers above still run.
    if (hitStop != 0 || (Opponent() != nullptr && Opponent()->opponentFreeze != 0))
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
        case HandlerFamily::kCommon:
            UpdateFallback();
            return;
    }
}
