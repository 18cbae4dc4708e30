#include <algorithm>

#include "engine/util/random.h"
#include "fighter/action_family_table.h"
#include "fighters/quessa/quessa.h"

namespace {

// Story cards 0..11 in groups of four: the damage tally factor of the running card, and of its
// frames marked 1 and 2.
constexpr CharacterEx::StoryCardFactors kStoryCardFactors[3] = {
    {2.0f, {3.5f, 5.0f}},
    {1.0f, {4.0f, 7.0f}},
    {1.0f, {3.0f, 6.0f}},
};

constexpr int16_t kGuardEffectObject = 998;

// The spin the orbit turns toward in each mode, 0.1 a frame.
constexpr float kSpinStep = 0.1f;
float SpinTarget(int16_t mode) {
    if (mode == Quessa::kOrbitIdle)
        return 3.0f;
    if (mode == Quessa::kOrbitSlowSpin)
        return 0.5f;
    return 12.0f;  // the attack modes 1..7 and the second form
}

using F = Quessa::HandlerFamily;
constexpr ActionFamilyRange<F> kDispatch[] = {
    {0, 10, F::kBasic},          {197, 199, F::kBasic},       {200, 204, F::kMovement},    {208, 212, F::kMovement},
    {214, 215, F::kMovement},    {220, 226, F::kMovement},    {300, 309, F::kMeleeNormal}, {320, 322, F::kMeleeNormal},
    {330, 330, F::kMeleeNormal}, {400, 402, F::kShotNormal},  {404, 404, F::kShotNormal},  {406, 406, F::kShotNormal},
    {408, 408, F::kShotNormal},  {410, 412, F::kShotNormal},  {414, 416, F::kShotNormal},  {418, 418, F::kShotNormal},
    {420, 422, F::kShotNormal},  {430, 432, F::kShotNormal},  {500, 500, F::kShotNormal},  {504, 504, F::kShotNormal},
    {505, 506, F::kRisingSkill}, {510, 513, F::kRisingSkill}, {520, 521, F::kRisingSkill}, {525, 526, F::kRisingSkill},
    {530, 531, F::kRisingSkill}, {540, 543, F::kHeldShot},    {545, 548, F::kHeldShot},    {550, 553, F::kHeldShot},
    {560, 563, F::kHeldShot},    {565, 568, F::kHeldShot},    {570, 573, F::kHeldShot},    {600, 615, F::kSpellCard},
    {619, 619, F::kSpellCard},   {658, 658, F::kSpellCard},   {695, 696, F::kStory},       {710, 710, F::kStory},
    {720, 721, F::kStory},       {730, 730, F::kStory},       {733, 733, F::kStory},       {770, 770, F::kStory},
    {788, 788, F::kStory},       {795, 795, F::kStory},       {797, 798, F::kStory},
};

}  // namespace

Quessa::HandlerFamily Quessa::FamilyOf(int16_t id) {
    return FamilyOfAction(kDispatch, id);
}

bool Quessa::RunsOwnAction(int16_t id) const {
    return FamilyOf(id) != HandlerFamily::kCommon;
}

void Quessa::StepOrbit() {
    if (orbitTimer <= 0) {
        orbitTimer = 0;
        orbitModeTimer = 0;
        orbitMode = kOrbitIdle;
        orbitAngle = 0.0f;
        orbitSpin = 0.0f;
        return;
    }
    // a. Another spell card ends the orbit; the rest of the step still runs this frame (the timer
    // goes to -1 and the spin starts back toward its idle target), and the next frame clears it.
    if (action >= kActionFirstSpell && action != 615) {
        orbitTimer = 0;
        orbitModeTimer = 0;
        orbitMode = kOrbitIdle;
        orbitAngle = 0.0f;
        orbitSpin = 0.0f;
    }
    // b.
    if (action != 615 && orbitMode != kOrbitSecondForm) {
        --orbitTimer;
        --orbitModeTimer;
    }
    // c.
    const Character* opponent = Opponent();
    if (life <= 0 || (opponent != nullptr && opponent->life <= 0)) {
        orbitTimer = 0;
        orbitModeTimer = 0;
        orbitMode = kOrbitIdle;
    }
    // d.
    if (orbitMode != kOrbitSecondForm && (IsInHurtAction() || orbitModeTimer <= 0)) {
        orbitModeTimer = 0;
        orbitMode = kOrbitIdle;
    }
    // e.
    const float spinTarget = SpinTarget(orbitMode);
    if (orbitSpin < spinTarget)
        orbitSpin = std::min(spinTarget, orbitSpin + kSpinStep);
    else if (orbitSpin > spinTarget)
        orbitSpin = std::max(spinTarget, orbitSpin - kSpinStep);
    if (orbitMode == kOrbitPicksAttack && orbitModeTimer > 0 && orbitModeTimer % 5 == 0)
        orbitMode = static_cast<int16_t>(RandomInt(4) + 2);
    // f.
    orbitAngle -= orbitSpin;
}

void Quessa::Update() {
    // 1.
    pivotX = 0;
    pivotY = 106;

    // 2. The story card of a story opponent.
    if (controlMode == 2)
        RunStoryCardProfile(kStoryCardFactors, storyBreakTime, storyBreakLength);

    // 3.
    StepOrbit();

    // 4. One guard glint per unbroken run of guard actions.
    ShowGuardEffectOnce(kGuardEffectObject);

    // 5. Hit-stop and the opponent's freeze stop everything below.
    if (hitStop != 0 || (Opponent() != nullptr && Opponent()->opponentFreeze != 0))
        return;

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
        case HandlerFamily::kRisingSkill:
            UpdateRisingSkill();
            return;
        case HandlerFamily::kHeldShot:
            UpdateHeldShot();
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
