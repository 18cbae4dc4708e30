#include "fighter/action_family_table.h"
#include "fighters/gorbul/gorbul.h"
#include "fighters/gorbul/gorbul_ids.h"
#include "fighters/gorbul/gorbul_object.h"
#include "game/match_settings.h"

using namespace gorbul_ids;

namespace {

constexpr int16_t kSpinPivotX = 0;
constexpr int16_t kSpinPivotY = 90;

using F = Gorbul::HandlerFamily;
constexpr ActionFamilyRange<F> kDispatch[] = {
    {0, 10, F::kBasic},          {50, 67, F::kHurt},          {70, 88, F::kHurt},          {96, 96, F::kHurt},
    {99, 99, F::kHurt},          {149, 149, F::kHurt},        {199, 199, F::kHurt},        {200, 204, F::kMovement},
    {208, 212, F::kMovement},    {214, 215, F::kMovement},    {217, 217, F::kMovement},    {220, 226, F::kMovement},
    {300, 310, F::kMeleeNormal}, {320, 322, F::kMeleeNormal}, {330, 330, F::kMeleeNormal}, {408, 409, F::kMeleeNormal},
    {418, 418, F::kMeleeNormal}, {400, 402, F::kShotNormal},  {404, 404, F::kShotNormal},  {406, 406, F::kShotNormal},
    {410, 412, F::kShotNormal},  {414, 416, F::kShotNormal},
    {500, 503, F::kSkill},       {505, 508, F::kSkill},       {510, 513, F::kSkill},       {520, 523, F::kSkill},
    {525, 526, F::kSkill},       {540, 541, F::kSkill},       {545, 546, F::kSkill},       {560, 561, F::kSkill},
    {565, 566, F::kSkill},
    {707, 798, F::kStory},
    {600, 608, F::kSpellCard},   {651, 651, F::kSpellCard},   {657, 657, F::kSpellCard},   {695, 696, F::kSpellCard},
};

// The armour by the group of the head card (0..3, 4..7, 8..11, 12..15, 16..19): the tally's factor
// and the factors of the frames marked 1 and 2. The last group's marked frames lower his defence
// instead (kFinalGroupDefence), and its break has no pause.
constexpr CharacterEx::StoryCardFactors kBossArmour[] = {
    {5.0f, {7.5f, 15.0f}, 0.1f}, {5.0f, {10.0f, 20.0f}, 0.1f},      {3.0f, {5.0f, 10.0f}, 0.1f},
    {2.5f, {5.0f, 10.0f}, 0.1f}, {2.5f, {2.5f, 2.5f}, 0.1f, false},
};
constexpr int16_t kFinalGroupFirst = 16;
constexpr int16_t kFinalGroupLast = 19;
constexpr float kFinalGroupDefence[2] = {0.2f, 0.3f};

// Under story control without a story card at the head of the hand.
constexpr float kPlainDefence = 0.25f;
constexpr float kPlainTallyFactor = 2.0f;

}  // namespace

Gorbul::HandlerFamily Gorbul::FamilyOf(int16_t id) {
    return FamilyOfAction(kDispatch, id);
}

bool Gorbul::RunsOwnAction(int16_t id) const {
    return FamilyOf(id) != HandlerFamily::kCommon;
}

void Gorbul::RunBossArmour() {
    guardDisableTimer = 2;
    defenceFactor = kPlainDefence;
    damageTallyFactor = kPlainTallyFactor;
    armourFactor = 0.0f;
    gaugeState = 0;
    // The final group's marked frames lower his defence, by the mark of the frame he is in before a
    // break turns him into 149, unless a break pause held this frame (it leaves the pause counting,
    // and sets its own defence): the frame of a break without a pause, and the pause's last frame,
    // keep the marked value.
    const bool finalGroup = !hand.empty() && hand.front().id >= kFinalGroupFirst && hand.front().id <= kFinalGroupLast;
    const int16_t mark = FrameValue(kFrameValueB);
    RunStoryCardProfile(kBossArmour, bossBreakTime, bossBreakLength);
    if (finalGroup && (mark == 1 || mark == 2) && bossBreakTime == 0)
        defenceFactor = kFinalGroupDefence[mark - 1];
}

void Gorbul::Update() {
    // 1.
    downOffset[0] = kSpinPivotX;
    downOffset[1] = kSpinPivotY;
    // 2.
    if (IsInHurtAction())
        DeleteMaskSprite();
    // 3.
    if (controlMode == kControlStoryComputer)
        RunBossArmour();
    // 4.
    ShowGuardEffectOnce(kGuardSpark);
    // 5.
    if (hitStop != 0 || (Opponent() != nullptr && Opponent()->opponentFreeze != 0))
        return;
    // 6.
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
        case HandlerFamily::kSkill:
            UpdateSkill();
            return;
        case HandlerFamily::kStory:
            UpdateStoryAction();
            return;
        case HandlerFamily::kSpellCard:
            UpdateSpellCard();
            return;
        case HandlerFamily::kCommon:
            UpdateFallback();
            return;
    }
}
