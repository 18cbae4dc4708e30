// Tundrel's frame: the frame part that runs even during hit-stop and the opponent's freeze (the
// hurt pivot, his spirit drain on the opponent, his half damage, the air-skill lock and the armour
// of the charged blow 501), then one handler family by action id.
#include "fighter/action_family_table.h"
#include "fighters/tundrel/tundrel.h"

namespace {

constexpr int16_t kSpinPivotX = 0;
constexpr int16_t kSpinPivotY = 80;
constexpr int16_t kDrainPerFrame = 2;
constexpr int16_t kDrainDelay = 30;
constexpr float kHalfDamage = 0.5f;
constexpr uint32_t kAirFrame = 0x4;
constexpr int16_t kArmouredBlow = 501;
constexpr int8_t kBlowCard = 0;

using F = Tundrel::HandlerFamily;
constexpr ActionFamilyRange<F> kDispatch[] = {
    {0, 10, F::kBasic},          {197, 199, F::kBasic},       {200, 205, F::kMovement},    {208, 212, F::kMovement},
    {214, 215, F::kMovement},    {217, 217, F::kMovement},    {220, 226, F::kMovement},    {300, 310, F::kMeleeNormal},
    {320, 322, F::kMeleeNormal}, {330, 330, F::kMeleeNormal}, {400, 402, F::kShotNormal},  {404, 406, F::kShotNormal},
    {408, 409, F::kMeleeNormal}, {410, 412, F::kShotNormal},  {414, 416, F::kShotNormal},  {418, 418, F::kMeleeNormal},
    {500, 501, F::kSkill},       {505, 508, F::kSkill},       {510, 513, F::kSkill},       {520, 523, F::kSkill},
    {525, 526, F::kSkill},       {530, 531, F::kSkill},       {560, 561, F::kSkill},       {565, 566, F::kSkill},
    {570, 571, F::kSkill},       {540, 543, F::kSkill},       {545, 548, F::kSkill},       {550, 551, F::kSkill},
    {562, 562, F::kSkill},       {599, 599, F::kSkill},       {600, 608, F::kSpellCard},   {612, 612, F::kSpellCard},   {650, 650, F::kSpellCard},   {695, 696, F::kSpellCard},
    {707, 708, F::kStory},       {710, 711, F::kStory},       {720, 720, F::kStory},       {730, 730, F::kStory},
    {740, 740, F::kStory},       {750, 751, F::kStory},       {770, 770, F::kStory},       {795, 795, F::kStory},
    {797, 798, F::kStory},
};

bool EitherDown(const Tundrel& f) {
    return f.life < 1 || (f.target != nullptr && f.target->life < 1);
}

// A countdown that a knock-out on either side ends at once; true while the frame it ran counts.
bool CountDown(const Tundrel& f, int16_t& frames) {
    if (frames <= 0)
        return false;
    --frames;
    if (EitherDown(f))
        frames = 0;
    return true;
}

// 5. The charged blow's armour holds through sequences 0 and 1 and the first five frames of 2,
// while the damage taken since it began stays below the threshold of card 100's level.
void HoldArmour(Tundrel& f) {
    if (f.action != kArmouredBlow)
        return;
    if (!(f.sequenceIndex == 0 || f.sequenceIndex == 1 || (f.sequenceIndex == 2 && f.frameIndex < 5)))
        return;
    const int8_t level = f.skillLevels[kBlowCard];
    const float threshold = level >= 4 ? 750.0f : level >= 3 ? 500.0f : level >= 1 ? 250.0f : 0.0f;
    if (static_cast<float>(f.damageTally) < threshold)
        f.armourFactor = 0.0f;
}

}  // namespace

Tundrel::HandlerFamily Tundrel::FamilyOf(int16_t id) {
    return FamilyOfAction(kDispatch, id);
}

bool Tundrel::RunsOwnAction(int16_t id) const {
    return FamilyOf(id) != HandlerFamily::kCommon;
}

void Tundrel::RunFramePart() {
    // 1.
    downOffset[0] = kSpinPivotX;
    downOffset[1] = kSpinPivotY;
    // 2. The drain of the frame happens also on the frame a knock-out ended it.
    if (CountDown(*this, spiritDrainFrames)) {
        if (CharacterEx* opponent = OpponentEx())
            opponent->ConsumeSpirit(kDrainPerFrame, kDrainDelay);
    }
    // 3. PreUpdate set the factor afresh this frame.
    if (CountDown(*this, halfDamageFrames))
        defenceFactor *= kHalfDamage;
    // 4.
    if (airSkillLock != 0 && GetFloorHeight() >= y && TestFrameFlags(kAirFrame) == 0)
        airSkillLock = 0;
    // 5.
    HoldArmour(*this);
}

void Tundrel::Update() {
    RunFramePart();
    // 6. Hit-stop and the opponent's freeze stop everything below.
    if (hitStop != 0 || (target != nullptr && target->opponentFreeze != 0))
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
