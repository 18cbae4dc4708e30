#include "fighter/action_family_table.h"
#include "fighters/dorrick/dorrick.h"
#include "fighters/dorrick/dorrick_ids.h"
#include "game/match_settings.h"

namespace {

// The skill cards whose levels the frame reads: the push (102) and the protection (114,
// kProtectionCard).
constexpr int kPushCard = 2;

constexpr int16_t kSpellCardBlockingGauge = 605;

// Story cards 0..11 in groups of four: the break-gauge factor of the running card, and of its
// frames marked 1 and 2.
constexpr CharacterEx::StoryCardFactors kStoryCardFactors[3] = {
    {2.0f, {3.0f, 6.0f}},
    {1.0f, {4.0f, 7.0f}},
    {1.0f, {3.0f, 6.0f}},
};

using F = Dorrick::HandlerFamily;
constexpr ActionFamilyRange<F> kDispatch[] = {
    {0, 10, F::kBasic},
    {197, 199, F::kBasic},
    {200, 204, F::kMovement},
    {208, 212, F::kMovement},
    {214, 215, F::kMovement},
    {217, 217, F::kMovement},
    {220, 226, F::kMovement},
    {300, 310, F::kMeleeNormal},
    {320, 322, F::kMeleeNormal},
    {330, 330, F::kMeleeNormal},
    {400, 402, F::kShotNormal},
    {404, 404, F::kShotNormal},
    {406, 412, F::kShotNormal},
    {414, 416, F::kShotNormal},
    {418, 418, F::kShotNormal},
    {500, 503, F::kSkill236And22},
    {505, 508, F::kSkill236And22},
    {510, 511, F::kSkill236And22},
    {520, 521, F::kSkill236And22},
    {525, 528, F::kSkill236And22},
    {530, 533, F::kSkill236And22},
    {540, 541, F::kSkill623And214},
    {545, 548, F::kSkill623And214},
    {550, 551, F::kSkill623And214},
    {560, 561, F::kSkill623And214},
    {565, 568, F::kSkill623And214},
    {570, 571, F::kSkill623And214},
    {580, 581, F::kSkill421},
    {585, 586, F::kSkill421},
    {590, 591, F::kSkill421},
    {600, 607, F::kSpellCard},
    {610, 613, F::kLaterOrAirSpellCard},
    {651, 651, F::kLaterOrAirSpellCard},
    {661, 661, F::kLaterOrAirSpellCard},
    {695, 696, F::kStoryAction},
    {710, 710, F::kStoryAction},
    {720, 720, F::kStoryAction},
    {730, 730, F::kStoryAction},
    {770, 770, F::kStoryAction},
    {788, 788, F::kStoryAction},
    {795, 795, F::kStoryAction},
    {797, 798, F::kStoryAction},
};

bool Alive(const Character* fighter) {
    return fighter == nullptr || fighter->life > 0;
}

// 3. Damage taken shrinks with card 114's level and nothing staggers, under a pulsing yellow
// tint, until the first damage.
void UpdateProtection(Dorrick& f) {
    constexpr float kPulse = 127.0f;
    const bool running = f.protectionTimer > 0;
    if (running) {
        --f.protectionTimer;
        f.armourFactor = 0.0f;
        f.defenceFactor *= 0.9f - 0.1f * static_cast<float>(f.skillLevels[kProtectionCard]);
    }
    f.PulseOwnTint(running, kPulse, true);
    if (running && f.damageTally > 0)
        f.protectionTimer = 0;
}

// 6. The opponent drifts away from Dorrick, whichever way it faces. The push is written only while
// one of his own runs: without it, the push-backs the framework gave this frame (the push guard's
// slide, an armoured hit's recoil) stay as they are.
void PushOpponent(Dorrick& f) {
    if (f.opponentPush <= 0.0f)
        return;
    f.opponentPush -= 0.4f - 0.05f * static_cast<float>(f.skillLevels[kPushCard]);
    if (f.opponentPush < 0.0f)
        f.opponentPush = 0.0f;
    const Character* opponent = f.Opponent();
    const bool facesAway = opponent != nullptr && ((f.x < opponent->x && opponent->direction > 0) ||
                                                   (f.x > opponent->x && opponent->direction < 0));
    f.pushOpponentX = facesAway ? f.opponentPush : -f.opponentPush;
}

}  // namespace

Dorrick::HandlerFamily Dorrick::FamilyOf(int16_t id) {
    return FamilyOfAction(kDispatch, id);
}

bool Dorrick::RunsOwnAction(int16_t id) const {
    return FamilyOf(id) != HandlerFamily::kCommon;
}

void Dorrick::Update() {
    // 1.
    downOffset[0] = 0;
    downOffset[1] = 103;

    // 2.
    if (controlMode == kControlStoryComputer)
        RunStoryCardProfile(kStoryCardFactors, storyOpeningTimer, storyOpeningLength);

    // 3.
    UpdateProtection(*this);

    // 4.
    if (spell606Timer > 0) {
        --spell606Timer;
        cardGainFactor = 0.0f;
        if (!Alive(this) || !Alive(Opponent()))
            spell606Timer = 0;
    }

    // 5. Any other spell card, or 605 declared again, ends the block.
    if (spell605Timer > 0) {
        --spell605Timer;
        cardGainFactor = 0.0f;
        const bool otherCard =
            action >= kActionFirstSpell && action <= 689 && (action != kSpellCardBlockingGauge || sequenceIndex == 0);
        if (otherCard)
            spell605Timer = 0;
        if (!Alive(this) || !Alive(Opponent()))
            spell605Timer = 0;
    }

    // 6.
    PushOpponent(*this);

    // 7.
    if (objectHitSignal > 0)
        --objectHitSignal;

    // 8.
    ShowGuardEffectOnce(kGuardFlash);

    // 9. Hit-stop and the opponent's freeze stop everything below; the timers above still run.
    if (hitStop != 0 || (Opponent() != nullptr && Opponent()->opponentFreeze != 0))
        return;

    // 10.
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
        case HandlerFamily::kSkill236And22:
            UpdateSkill236And22();
            return;
        case HandlerFamily::kSkill623And214:
            UpdateSkill623And214();
            return;
        case HandlerFamily::kSkill421:
            UpdateSkill421();
            return;
        case HandlerFamily::kSpellCard:
            UpdateSpellCard();
            return;
        case HandlerFamily::kLaterOrAirSpellCard:
            UpdateLaterOrAirSpellCard();
            return;
        case HandlerFamily::kStoryAction:
            UpdateStoryAction();
            return;
        case HandlerFamily::kCommon:
            UpdateFallback();
            return;
    }
}
