// Kitterby's frame: the part that runs whatever the action (the spin pivot, the story card's
// profile, the guard flash, the timed effect of skill cards 103 and 107, the surge of card 111),
// then the dispatch to her handler families. Draws come in this order: the story control's surge
// trigger, the timed effect's sparks, the surge's sparks.
#include "battle/battle_state.h"
#include "engine/util/random.h"
#include "fighter/action_family_table.h"
#include "fighters/kitterby/kitterby.h"
#include "fighters/kitterby/kitterby_object.h"
#include "game/match_settings.h"
#include "game/music_front.h"

namespace {

constexpr int16_t kSpinPivotX = 0;
constexpr int16_t kSpinPivotY = 106;
constexpr int kBuffCardA = 3;    // card 103
constexpr int kBuffCardB = 7;    // card 107, whose level wins
constexpr int kSurgeCard = 11;   // card 111
constexpr uint32_t kSparkEvery = 10;

using F = Kitterby::HandlerFamily;
constexpr ActionFamilyRange<F> kDispatch[] = {
    {0, 10, F::kBasic},        {71, 78, F::kHurt},        {88, 89, F::kHurt},        {99, 99, F::kBasic},
    {197, 199, F::kBasic},     {200, 204, F::kMovement},  {206, 212, F::kMovement},  {214, 215, F::kMovement},
    {217, 226, F::kMovement},  {300, 310, F::kMeleeNormal}, {320, 322, F::kMeleeNormal}, {330, 332, F::kMeleeNormal},
    {400, 406, F::kShotNormal},  {408, 412, F::kShotNormal},  {414, 416, F::kShotNormal},  {418, 418, F::kShotNormal},
    {500, 503, F::kSkill},       {505, 508, F::kSkill},       {510, 513, F::kSkill},       {599, 599, F::kSkill},
    {520, 520, F::kSkill},       {522, 522, F::kSkill},       {525, 528, F::kSkill},       {532, 533, F::kSkill},
    {540, 543, F::kSkill},       {545, 548, F::kSkill},       {550, 553, F::kSkill},
    {560, 563, F::kSkill},       {565, 568, F::kSkill},       {570, 573, F::kSkill},
    {600, 606, F::kSpellCard},   {608, 609, F::kSpellCard},   {612, 613, F::kSpellCard},   {619, 619, F::kSpellCard},
    {651, 657, F::kSpellCard},   {659, 659, F::kSpellCard},   {695, 696, F::kSpellCard},
    {707, 708, F::kStory},       {710, 711, F::kStory},       {720, 720, F::kStory},       {730, 731, F::kStory},
    {740, 742, F::kStory},       {750, 751, F::kStory},       {758, 759, F::kStory},       {770, 773, F::kStory},
    {780, 780, F::kStory},       {788, 788, F::kStory},       {795, 795, F::kStory},       {797, 798, F::kStory},
};

// The story card's profile: each group of four story cards guards nothing, takes a quarter (the
// last group 0.4) of the damage and tallies it by the group's factor, the frame's weak marks 1
// and 2 by the marked ones; every group pauses 300 frames at its break. The final group has no
// weak frames: its tally stays plain and its gauge at the running stage whatever the frame marks.
constexpr CharacterEx::StoryCardFactors kStoryCardFactors[] = {
    {2.0f, {3.0f, 5.0f}},
    {1.0f, {4.0f, 8.0f}},
    {1.0f, {3.0f, 4.5f}},
    {1.0f, {6.0f, 6.0f}},
    {.base = 1.0f, .marked = {1.0f, 1.0f}, .defence = 0.4f, .weakOnMarkedFrames = false},
};
constexpr int16_t kFinalGroupFirst = 16;
constexpr int16_t kFinalGroupLast = 19;

bool HeadCardIn(const Kitterby& f, int16_t first, int16_t last) {
    return !f.hand.empty() && f.hand.front().id >= first && f.hand.front().id <= last;
}

// 2. Under the story control: the music fades before the last card's knock-out, the surge
// trigger is drawn afresh every frame, the card's profile runs, and the final group keeps the
// camera between her and the opponent.
void RunStoryControl(Kitterby& f) {
    if (f.cardsInHand == 1 && f.life <= 0 && HeadCardIn(f, kFinalGroupFirst, kFinalGroupLast))
        FadeBgm(2000, 0);
    f.RerollSurgeTrigger();
    f.RunStoryCardProfile(kStoryCardFactors, f.storyOpeningTimer, f.storyOpeningLength);
    const Character* opponent = f.Opponent();
    if (opponent != nullptr && HeadCardIn(f, kFinalGroupFirst, kFinalGroupLast))
        CharacterEx::ForceCameraY(true, (opponent->y + f.y) * 0.5f);
}

// 3. Her guard flash, once per unbroken guard.
constexpr CharacterEx::GuardFlashPoints kFlashPoints = {{40.0f, 40.0f, 50.0f}, {58.0f, 148.0f, 121.0f}};

}  // namespace

Kitterby::HandlerFamily Kitterby::FamilyOf(int16_t id) {
    return FamilyOfAction(kDispatch, id);
}

void Kitterby::RerollSurgeTrigger() {
    if (skillLevels[kSurgeCard] > 0)
        surgeTrigger = static_cast<int32_t>(RandomInt(4)) + 1;
}

void Kitterby::SpawnNearOpponent(int16_t objectAction, float above, float kind) {
    const Character* opponent = Opponent();
    if (opponent == nullptr)
        return;
    const int32_t d1 = RandomSigned(100);
    const int32_t d2 = RandomSigned(100);
    const int32_t d3 = RandomSigned(150);
    const int8_t facing = d1 > 50 ? int8_t{-1} : int8_t{1};
    SpawnObject(objectAction, opponent->x + 75.0f - static_cast<float>(d3),
                opponent->y + above + static_cast<float>(d2), facing, 1, 0.0f, 0.0f, kind);
}

void Kitterby::RunBuff() {
    if (buffFrames <= 0) {
        buffKind = 0;
        return;
    }
    const int8_t level = skillLevels[kBuffCardB] != 0 ? skillLevels[kBuffCardB] : skillLevels[kBuffCardA];
    const float l = static_cast<float>(level);
    CharacterEx* opponent = OpponentEx();
    switch (buffKind) {
        case 1:
            if (opponent != nullptr)
                opponent->defenceFactor *= 1.1f + 0.05f * l;
            break;
        case 2:
            guardBreaker = 1;
            break;
        case 3:
            drainFactor = 0.1f * l + 0.1f;
            break;
        default:
            break;
    }
    if (buffKind >= 1 && buffKind <= 3 && BattleStateInstance.frameCount % kSparkEvery == 0)
        SpawnNearOpponent(kBuffSpark, 75.0f, static_cast<float>(buffKind + 3));
    if (--buffFrames <= 0) {
        buffKind = 0;
        buffFrames = 0;
    }
}

void Kitterby::RunSurge() {
    const int8_t level = skillLevels[kSurgeCard];
    if (level < 1) {
        surgeTrigger = 0;
        surgeFrames = 0;
        return;
    }
    const Character* opponent = Opponent();
    if (opponent == nullptr)
        return;
    // 1. Three orbiters circle the opponent, a third of a turn apart.
    if (orbitersOut == 0) {
        for (int i = 0; i < 3; ++i)
            SpawnObject(kSurgeOrbiter, opponent->x, opponent->y + 100.0f, direction, 1, 120.0f * static_cast<float>(i),
                        100.0f, 5.0f);
        orbitersOut = 1;
    }
    // 2. Every frame the opponent is in the trigger's state starts the count afresh.
    const int16_t a = opponent->action;
    bool armed = false;
    switch (surgeTrigger) {
        case 1:
            armed = a >= 143 && a <= 145;
            break;
        case 2:
            armed = opponent->IsInGuardAction();
            break;
        case 3:
            armed = a >= kActionFirstAttack;
            break;
        case 4:
            armed = a >= 200 && a <= 226;
            break;
        default:
            break;
    }
    if (armed)
        surgeFrames = (level + 2) * 20;
    // 3.
    if (surgeFrames > 0) {
        --surgeFrames;
        damageFactor *= 1.1f + 0.1f * static_cast<float>(level);
        if (BattleStateInstance.frameCount % kSparkEvery == 0)
            SpawnNearOpponent(kSurgeOrbiter, 50.0f, 4.0f);
    }
}

void Kitterby::Update() {
    // 1.
    downOffset[0] = kSpinPivotX;
    downOffset[1] = kSpinPivotY;
    // 2.
    if (controlMode == kControlStoryComputer)
        RunStoryControl(*this);
    // 3.
    ShowGuardEffectOnce(kGuardFlash, kFlashPoints);
    // 4., 5.
    RunBuff();
    RunSurge();
    // 6. Hit-stop and the opponent's freeze stop everything below; the effects above still run.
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
