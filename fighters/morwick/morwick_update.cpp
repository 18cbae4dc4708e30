// Morwick's frame: the part every frame runs whatever the action (the air-skill lock, the spin
// pivot, the summons' timer, the stance of spell card 606, the story knock-down and the start of
// the story knock-out event, the guard flash), then the dispatch by action id.
#include "battle/environment.h"
#include "fighter/action_family_table.h"
#include "fighters/morwick/morwick.h"
#include "fighters/morwick/morwick_ids.h"
#include "fighters/morwick/morwick_object.h"
#include "game/music_front.h"

using namespace morwick_ids;

namespace {

constexpr int16_t kSpinPivotX = 0;
constexpr int16_t kSpinPivotY = 95;
constexpr uint32_t kAirFrame = 0x4;
constexpr int16_t kStance = 606;
constexpr float kStanceDamageTaken = 0.75f;
constexpr int32_t kWeatherCleared = 21;

using F = Morwick::HandlerFamily;
constexpr ActionFamilyRange<F> kDispatch[] = {
    {0, 10, F::kBasic},          {99, 99, F::kBasic},         {197, 199, F::kBasic},       {200, 204, F::kMovement},
    {208, 212, F::kMovement},    {214, 215, F::kMovement},    {217, 217, F::kMovement},    {220, 226, F::kMovement},
    {300, 310, F::kMeleeNormal}, {320, 321, F::kMeleeNormal}, {330, 330, F::kMeleeNormal}, {408, 409, F::kMeleeNormal},
    {418, 418, F::kMeleeNormal}, {400, 402, F::kShotNormal},  {404, 406, F::kShotNormal},  {410, 412, F::kShotNormal},
    {414, 416, F::kShotNormal},  {500, 503, F::kSkill},       {505, 506, F::kSkill},       {510, 511, F::kSkill},
    {514, 514, F::kSkill},       {520, 523, F::kSkill},       {525, 531, F::kSkill},       {540, 543, F::kSkill},
    {545, 548, F::kSkill},       {550, 551, F::kSkill},       {560, 561, F::kSkill},       {565, 567, F::kSkill},
    {570, 573, F::kSkill},       {599, 599, F::kSkill},       {600, 609, F::kSpellCard},   {657, 657, F::kSpellCard},
    {659, 659, F::kSpellCard},   {695, 696, F::kSpellCard},   {710, 710, F::kStory},       {720, 720, F::kStory},
    {730, 731, F::kStory},       {740, 741, F::kStory},       {750, 750, F::kStory},       {770, 771, F::kStory},
    {780, 782, F::kStory},       {788, 788, F::kStory},       {795, 795, F::kStory},       {797, 798, F::kStory},
};

bool OpponentKnockedOut(const Morwick& f) {
    const Character* opponent = f.Opponent();
    return opponent != nullptr && opponent->life <= 0;
}

int16_t HeadCardId(const Morwick& f) {
    return f.cardsInHand > 0 ? f.hand.front().id : int16_t{-1};
}

bool StoryKnockOutCard(int16_t card) {
    return card >= 16 && card <= 19;
}

// 1., 2., 3.
void RunTimers(Morwick& f) {
    if (f.GetFloorHeight() >= f.y && f.TestFrameFlags(kAirFrame) == 0)
        f.airSkillUsed = 0;
    f.downOffset[0] = kSpinPivotX;
    f.downOffset[1] = kSpinPivotY;
    f.summonCommand = 0;
    if (f.summonTimer >= 1 && !(f.action >= 525 && f.action <= 529))
        --f.summonTimer;
}

// 4. The stance: no card gauge, no flinch, three quarters of the damage and no guard.
void HoldStance(Morwick& f) {
    if (f.stanceFrames < 1)
        return;
    f.cardGainFactor = 0.0f;
    --f.stanceFrames;
    f.armourFactor = 0.0f;
    f.defenceFactor *= kStanceDamageTaken;
    // Set afresh each frame of the stance, and gone with that frame's timers.
    f.guardDisableTimer = 1;
}

// 5., 6., 7.
void EndTimers(Morwick& f) {
    if (f.IsInHurtAction() || f.summonCount <= 0 || OpponentKnockedOut(f))
        f.summonTimer = 0;
    if (f.life <= 0 || OpponentKnockedOut(f))
        f.stanceFrames = 0;
    if (f.action >= 600 && f.action <= 689 && !(f.action == kStance && f.sequenceIndex >= 1))
        f.stanceFrames = 0;
}

// 8., 9. The story-controlled Morwick knocked down, and knocked out with a head card 16..19.
void RunStoryKnockOut(Morwick& f) {
    if (f.controlMode != kStoryControl || f.life > 0)
        return;
    const int16_t head = HeadCardId(f);
    if (f.action >= 70 && f.action <= 149) {
        if (head >= 0 && (head <= 15 || head >= 248))
            Environment::ShowWeather(kWeatherCleared);
        f.storyEventFlag = 0;
    }
    if (f.cardsInHand == 1 && f.storyKoStage == 0 && StoryKnockOutCard(head)) {
        f.storyKoStage = 1;
        f.SpawnObject(MorwickObject::kFallingStone, f.x, f.y + 100.0f, f.direction, 1, 0, 0, 0);
        FadeBgm(2000, 0);
    }
}

}  // namespace

Morwick::HandlerFamily Morwick::FamilyOf(int16_t id) {
    return FamilyOfAction(kDispatch, id);
}

bool Morwick::RunsOwnAction(int16_t id) const {
    return FamilyOf(id) != HandlerFamily::kCommon;
}

void Morwick::Update() {
    RunTimers(*this);
    HoldStance(*this);
    EndTimers(*this);
    RunStoryKnockOut(*this);
    // 10.
    ShowGuardEffectOnce(MorwickObject::kGuardFlash);
    // 11. Hit-stop and the opponent's freeze stop everything below; the timers above still run.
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
