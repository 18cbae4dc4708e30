/*
 * Runs one frame of the fighter: upkeep first, then the current action. The upkeep comes before
 * the hit-stop and opponent-freeze check, so the tint and the overdrive countdown go on while the
 * action itself stands still. Past that check a single table lookup picks one handler family,
 * which has the rest of the frame to itself. The overdrive count and the guard lock it renews are
 * fields of the fighter, carried from frame to frame.
 */
#include "fighter/action_family_table.h"
#include "fighters/drummel/drummel.h"
#include "fighters/drummel/drummel_ids.h"
#include "fighters/drummel/drummel_object.h"

namespace {

constexpr int16_t kSpinPivotX = 0;
constexpr int16_t kSpinPivotY = 106;
constexpr int32_t kGreyscale = 1;
constexpr int32_t kArgbTint = 2;
constexpr int32_t kRgbTint = 3;
constexpr int16_t kOverdriveCard = 616;

using F = Drummel::HandlerFamily;
// Both ends of a row are inclusive and the rows are not in ascending order. An id in a gap, such
// as 205 or 615, counts as kCommon, so a new action needs a row here before its handler is
// reached.
constexpr ActionFamilyRange<F> kDispatch[] = {
    {0, 10, F::kBasic},          {197, 199, F::kBasic},       {200, 204, F::kMovement},    {208, 212, F::kMovement},
    {214, 217, F::kMovement},    {220, 226, F::kMovement},    {300, 310, F::kMeleeNormal}, {320, 322, F::kMeleeNormal},
    {330, 330, F::kMeleeNormal}, {408, 409, F::kMeleeNormal}, {418, 418, F::kMeleeNormal}, {400, 402, F::kShotNormal},
    {404, 406, F::kShotNormal},  {410, 412, F::kShotNormal},  {414, 416, F::kShotNormal},  {500, 501, F::kSkill},
    {505, 508, F::kSkill},       {510, 510, F::kSkill},       {520, 523, F::kSkill},       {525, 526, F::kSkill},
    {530, 531, F::kSkill},       {540, 543, F::kSkill},       {545, 547, F::kSkill},       {550, 553, F::kSkill},
    {560, 563, F::kSkill},       {565, 568, F::kSkill},       {570, 573, F::kSkill},       {599, 599, F::kSkill},
    {600, 614, F::kSpellCard},   {616, 616, F::kSpellCard},   {658, 659, F::kSpellCard},   {650, 650, F::kSpellCard},   {653, 653, F::kSpellCard},
    {655, 655, F::kSpellCard},   {662, 662, F::kSpellCard},   {695, 696, F::kSpellCard},
    {707, 708, F::kStory},       {710, 710, F::kStory},       {720, 720, F::kStory},       {730, 732, F::kStory},
    {740, 740, F::kStory},       {770, 770, F::kStory},       {780, 780, F::kStory},       {788, 788, F::kStory},
    {791, 791, F::kStory},       {795, 795, F::kStory},       {797, 798, F::kStory},
};

// The story card's weights by the group of the head card (0..3, 4..7, 8..11, 12..15): the base and
// the weights of the frames marked 1 and 2.
constexpr CharacterEx::StoryCardFactors kStoryCardFactors[] = {
    {2.0f, {4.0f, 8.0f}},
    {1.5f, {3.0f, 9.0f}},
    {1.0f, {3.0f, 6.0f}},
    {1.0f, {6.0f, 9.0f}},
};

// 1. The back texture drifts a quarter unit a frame unless the opponent holds him frozen.
void DriftBackTexture(Drummel& f) {
    const Character* opponent = f.Opponent();
    if (opponent == nullptr || opponent->opponentFreeze < 1)
        f.backScroll += Drummel::kBackScrollStep;
    // Subtracting the wrap length instead of setting zero keeps the overshoot, so the drift shows
    // no jump.
    if (f.backScroll > Drummel::kBackScrollWrap)
        f.backScroll -= Drummel::kBackScrollWrap;
}

// 4. The heat tint: yellow by the heat's low byte, unless a framework tint runs or he shows grey.
void ApplyHeatTint(Drummel& f) {
    if (f.redTintTimer != 0 || f.invincibleTimer != 0)
        return;
    if (f.heatGlow > 0) {
        if (f.filterMode == kGreyscale)
            return;
        // A tint mode already set is kept; only its colour is replaced below.
        if (f.filterMode == 0)
            f.filterMode = kRgbTint;
        // Red and green take the level, blue becomes 0 and the top byte stays: heatGlow 128 gives
        // 0x808000 in the lower bits. Only the low byte counts, so 300 shows as 44.
        const uint32_t level = static_cast<uint32_t>(f.heatGlow) & 0xFFu;
        f.filterColour = (f.filterColour & 0xFF000000u) | level << 16 | level << 8;
        return;
    }
    // With no heat left either tint mode is cleared, while greyscale stays.
    if (f.filterMode == kArgbTint || f.filterMode == kRgbTint)
        f.filterMode = 0;
}

// 5. The overdrive of spell card 616 keeps him from guarding while it runs; another spell card,
// 616 declared again, or a knock-out on either side ends it.
void RunOverdrive(Drummel& f) {
    // Leaving here keeps guardDisableTimer untouched when no overdrive runs, so a guard lock set
    // elsewhere survives.
    if (f.overdriveFrames <= 0)
        return;
    const Character* opponent = f.Opponent();
    const bool otherCard = f.action >= 600 && f.action <= 689 && f.action != kOverdriveCard;
    // True for as long as 616 shows its very first frame, so a count set that early would be
    // cleared on the next call.
    const bool declaredAgain = f.action == kOverdriveCard && f.sequenceIndex == 0 && f.frameIndex == 0;
    if (otherCard || declaredAgain || f.life <= 0 || (opponent != nullptr && opponent->life <= 0)) {
        f.overdriveFrames = 0;
    } else {
        --f.overdriveFrames;
        f.guardDisableTimer = 2;
    }
    // Covers both endings: a count of 1 drops to 0 above and has just renewed the lock to 2, which
    // is released here at once.
    if (f.overdriveFrames == 0)
        f.guardDisableTimer = 0;
}

}  // namespace

Drummel::HandlerFamily Drummel::FamilyOf(int16_t id) {
    return FamilyOfAction(kDispatch, id);
}

// Asks the same table as Update, so the two cannot disagree about an id.
bool Drummel::RunsOwnAction(int16_t id) const {
    return FamilyOf(id) != HandlerFamily::kCommon;
}

void Drummel::Update() {
    // 1., 2.
    DriftBackTexture(*this);
    downOffset[0] = kSpinPivotX;
    downOffset[1] = kSpinPivotY;
    // 3.
    if (controlMode == 2)
        RunStoryCardProfile(kStoryCardFactors, storyBreakTime, storyBreakLength);
    // 4., 5.
    ApplyHeatTint(*this);
    RunOverdrive(*this);
    // 6.
    ShowGuardEffectOnce(kGuardSpark);
    // 7.
    if (hitStop != 0 || (Opponent() != nullptr && Opponent()->opponentFreeze != 0))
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
        case HandlerFamily::kSkill:
            UpdateSkill();
            return;
        case HandlerFamily::kSpellCard:
            UpdateSpellCard();
            return;
        case HandlerFamily::kStory:
            // Tries the story scenes, then the story attacks, and ends in UpdateFallback if
            // neither runs the id.
            UpdateStoryAction();
            return;
        case HandlerFamily::kCommon:
            UpdateFallback();
            return;
    }
}
