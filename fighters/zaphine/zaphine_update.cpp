/*
 * Runs one frame of the fighter. The fixed pivot, the guard effect and the drain state come first;
 * then, unless hit-stop or the opponent's freeze holds her, the action number is looked up in a
 * table of ranges and a single family handler carries the action on. The four skill families also
 * get skillIndex from the action number just before their handler runs.
 */
#include "fighter/action_family_table.h"
#include "fighters/zaphine/zaphine.h"
#include "fighters/zaphine/zaphine_object.h"

namespace {

constexpr int16_t kSpinPivotX = 0;
constexpr int16_t kSpinPivotY = 76;
constexpr float kDrainFactor = 0.75f;
constexpr float kDrainDefence = 1.2f;

using F = Zaphine::HandlerFamily;
// Both ends of a range belong to it, and the rows rise without overlapping, with gaps such as 305
// or 567 to 569. The kStory rows cover the same numbers as the cases of UpdateStoryAction, so a
// new story action needs an entry in both places.
constexpr ActionFamilyRange<F> kDispatch[] = {
    {0, 10, F::kBasic},          {197, 199, F::kBasic},       {200, 204, F::kMovement},    {208, 210, F::kMovement},
    {214, 215, F::kMovement},    {220, 220, F::kMovement},    {222, 226, F::kMovement},    {300, 304, F::kMeleeNormal},
    {306, 309, F::kMeleeNormal}, {320, 322, F::kMeleeNormal}, {325, 325, F::kMeleeNormal}, {330, 330, F::kMeleeNormal},
    {400, 402, F::kShotNormal},  {404, 404, F::kShotNormal},  {406, 406, F::kShotNormal},  {410, 410, F::kShotNormal},
    {412, 412, F::kShotNormal},  {414, 414, F::kShotNormal},  {416, 416, F::kShotNormal},  {500, 501, F::kRushSkill},
    {505, 506, F::kRushSkill},   {510, 511, F::kRushSkill},   {520, 521, F::kClawSkill},   {525, 528, F::kClawSkill},
    {530, 531, F::kClawSkill},   {540, 541, F::kRisingSkill}, {545, 546, F::kRisingSkill}, {550, 551, F::kRisingSkill},
    {560, 561, F::kDiveSkill},   {564, 566, F::kDiveSkill},   {570, 571, F::kDiveSkill},   {600, 609, F::kSpellCard},
    {695, 696, F::kSpellCard},   {710, 710, F::kStory},       {720, 721, F::kStory},       {730, 731, F::kStory},
    {740, 741, F::kStory},       {770, 770, F::kStory},       {795, 795, F::kStory},       {797, 798, F::kStory},
};

// 3. The life-drain state: she drains while it runs and takes a fifth more damage (the framework
// sets both factors afresh every frame). A knock-out or the declaration of a spell card ends it.
void RunDrainState(Zaphine& f) {
    if (f.drainTimer <= 0)
        return;
    // Update calls this before its hit-stop check, so the timer runs on while she is held. The
    // count drops before the factors are applied, so a timer of 1 still gives one last frame of
    // the state.
    --f.drainTimer;
    f.drainFactor = kDrainFactor;
    f.defenceFactor *= kDrainDefence;
    // Only the first frame of sequence 0 counts as declaring, and the range leaves out 695 and
    // 696. The timer is cleared after the factors are set, so the frame that ends the state still
    // carries them.
    const bool declaring = f.action >= 600 && f.action <= 689 && f.sequenceIndex == 0 && f.frameIndex == 0;
    if (f.life < 1 || declaring)
        f.drainTimer = 0;
}

}  // namespace

Zaphine::HandlerFamily Zaphine::FamilyOf(int16_t id) {
    return FamilyOfAction(kDispatch, id);
}

void Zaphine::Update() {
    // 1.
    downOffset[0] = kSpinPivotX;
    downOffset[1] = kSpinPivotY;
    // 2.
    ShowGuardEffectOnce(ZaphineObject::kGuardFlash, ZaphineObject::kGuardFlashPoints);
    // 3.
    RunDrainState(*this);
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
        case HandlerFamily::kRushSkill:
            skillIndex = SkillCardOf(action);
            UpdateRushSkill();
            return;
        case HandlerFamily::kClawSkill:
            skillIndex = SkillCardOf(action);
            UpdateClawSkill();
            return;
        case HandlerFamily::kRisingSkill:
            skillIndex = SkillCardOf(action);
            UpdateRisingSkill();
            return;
        case HandlerFamily::kDiveSkill:
            skillIndex = SkillCardOf(action);
            UpdateDiveSkill();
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
