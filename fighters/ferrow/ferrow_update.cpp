#include <algorithm>

#include "fighter/action_family_table.h"
#include "fighters/ferrow/ferrow.h"
#include "fighters/ferrow/ferrow_ids.h"

using namespace ferrow_ids;

namespace {

constexpr int16_t kSpinPivotX = 0;
constexpr int16_t kSpinPivotY = 95;
constexpr uint32_t kFrameAirborne = 0x4;
constexpr float kFadeStep = 0.05f;
constexpr float kHalfSeen = 0.5f;
constexpr int16_t kFirstSpellCard = 600;
constexpr int16_t kLastSpellCard = 689;
constexpr int16_t kCloneSpellCard = 610;
constexpr int16_t kInvisibleSpellCard = 611;
// The clone trap's second clone needs card 106 at this level.
constexpr int8_t kTrapSecondCloneLevel = 3;

using F = Ferrow::HandlerFamily;
constexpr ActionFamilyRange<F> kDispatch[] = {
    {0, 11, F::kBasic},          {197, 199, F::kBasic},       {200, 204, F::kMovement},    {208, 212, F::kMovement},
    {214, 215, F::kMovement},    {217, 217, F::kMovement},    {220, 226, F::kMovement},    {300, 310, F::kMeleeNormal},
    {320, 322, F::kMeleeNormal}, {330, 330, F::kMeleeNormal}, {408, 409, F::kMeleeNormal}, {418, 418, F::kMeleeNormal},
    {400, 402, F::kShotNormal},  {404, 404, F::kShotNormal},  {406, 406, F::kShotNormal},  {410, 412, F::kShotNormal},
    {414, 416, F::kShotNormal},  {500, 501, F::kSkill},       {505, 511, F::kSkill},       {520, 521, F::kSkill},
    {525, 533, F::kSkill},       {540, 541, F::kSkill},       {545, 546, F::kSkill},       {550, 551, F::kSkill},
    {560, 561, F::kSkill},       {565, 573, F::kSkill},       {600, 600, F::kSpellCard},   {602, 611, F::kSpellCard},
    {650, 650, F::kSpellCard},   {652, 652, F::kSpellCard},   {655, 655, F::kSpellCard},   {695, 696, F::kSpellCard},
    {710, 710, F::kStory},       {725, 726, F::kStory},       {730, 730, F::kStory},       {770, 770, F::kStory},
    {795, 795, F::kStory},       {797, 798, F::kStory},
};

// Where the two guard ornaments stand beside her (near, far ahead; above the feet): the standing
// guards 150..153, the crouching ones 154..157 and the air guard 158.
struct OrnamentPoints {
    float nearAhead;
    float farAhead;
    float above;
};
constexpr OrnamentPoints kOrnamentPoints[3] = {{20.0f, 60.0f, 130.0f}, {30.0f, 70.0f, 80.0f}, {30.0f, 70.0f, 150.0f}};

bool InSpellCardOtherThan(const Ferrow& f, int16_t own) {
    if (f.action < kFirstSpellCard || f.action > kLastSpellCard)
        return false;
    return f.action != own || (f.sequenceIndex == 0 && f.frameIndex == 0);
}

// 7. A pair of ornaments once per unbroken guard; the near one clears the flag when the guard ends.
void ShowGuardOrnaments(Ferrow& f) {
    if (f.action < 150 || f.action > 158 || f.guardEffectShown != 0)
        return;
    f.guardEffectShown = 1;
    const OrnamentPoints& at = kOrnamentPoints[f.action <= 153 ? 0 : f.action <= 157 ? 1 : 2];
    f.SpawnAt(Ferrow::kGuardOrnament, at.nearAhead, at.above, 0.0f, 0.0f, 0.0f);
    f.SpawnAt(Ferrow::kGuardOrnament, at.farAhead, at.above, 0.0f, 1.0f, 0.0f);
}

// Her countdowns stand still while she herself holds the opponent frozen.
void CountDown(const Ferrow& f, int16_t& frames) {
    if (f.opponentFreeze == 0)
        --frames;
}

// The projectile invulnerability of an invisibility countdown: held at 2 at least while it runs,
// so that it outlasts the countdown by no more than a frame or two whatever pauses the timers.
void KeepProjectilesOff(Ferrow& f) {
    f.projectileInvulnerable = std::max<int16_t>(f.projectileInvulnerable, 2);
}

}  // namespace

Ferrow::HandlerFamily Ferrow::FamilyOf(int16_t id) {
    return FamilyOfAction(kDispatch, id);
}

bool Ferrow::RunsOwnAction(int16_t id) const {
    return FamilyOf(id) != HandlerFamily::kCommon;
}

// 4. A clone countdown running places the clones (both at once when both are due); with none
// running the clones are let go.
void Ferrow::UpdateClones() {
    bool bothClones = false;
    if (cardCloneFrames > 0) {
        cardGainFactor = 0.0f;
        CountDown(*this, cardCloneFrames);
        if (InSpellCardOtherThan(*this, kCloneSpellCard))
            cardCloneFrames = 0;
        bothClones = true;
    } else {
        cardCloneFrames = 0;
        if (trapCloneFrames <= 0) {
            cloneCount = 0;
            return;
        }
        CountDown(*this, trapCloneFrames);
        bothClones = skillLevels[kCloneCard] >= kTrapSecondCloneLevel;
    }
    if (cloneCount == 0) {
        cloneCount = 1;
        SpawnAt(kClone, 0.0f, 0.0f, 0.0f, cloneDistance, 0.0f);
    }
    if (bothClones && cloneCount == 1) {
        cloneCount = 2;
        SpawnAt(kClone, 0.0f, 0.0f, 0.0f, -cloneDistance, 0.0f);
    }
}

// 5, 6. While a countdown runs she fades out (to half while she attacks, guards or is hurt);
// otherwise she comes back by 0.05 a frame.
void Ferrow::UpdateVisibility() {
    bool fading = false;
    if (cardInvisibleFrames > 0) {
        cardGainFactor = 0.0f;
        KeepProjectilesOff(*this);
        CountDown(*this, cardInvisibleFrames);
        if (InSpellCardOtherThan(*this, kInvisibleSpellCard))
            cardInvisibleFrames = 0;
        fading = true;
    } else if (trapInvisibleFrames > 0) {
        KeepProjectilesOff(*this);
        CountDown(*this, trapInvisibleFrames);
        fading = true;
    } else {
        visibility = std::min(1.0f, visibility + kFadeStep);
    }
    if (fading) {
        if (IsInHurtAction() || action >= 300 || IsInGuardAction()) {
            if (visibility > kHalfSeen)
                visibility = std::max(kHalfSeen, visibility - kFadeStep);
            else
                visibility = std::min(kHalfSeen, visibility + kFadeStep);
        } else {
            visibility = std::max(0.0f, visibility - kFadeStep);
        }
    }
    if (action == 200 && sequenceIndex == 2)
        visibility = std::max(0.0f, visibility - 0.15f);
}

// 8. The power-up raises the damage she deals and lowers what she takes for this frame, and
// sparks around her: every 30 frames at her, from level 2 every 45 and from level 3 every 40 at a
// random point near her (the height drawn first).
void Ferrow::UpdatePowerUp() {
    constexpr float kAttack[3] = {1.05f, 1.125f, 1.25f};
    constexpr float kDefence[3] = {0.95f, 0.875f, 0.8f};
    if (powerLevel == 0) {
        powerFrames = 0;
        return;
    }
    const int row = std::clamp(powerLevel, 1, 3) - 1;
    damageFactor *= kAttack[row];
    defenceFactor *= kDefence[row];
    if (powerFrames % 30 == 0)
        SpawnAt(kPowerSpark, 0.0f, 100.0f, 0.0f, 0.0f, 4.0f);
    const auto sparkNearby = [this] {
        const int32_t dy = RandomSigned(100) - 50;
        const int32_t dx = RandomSigned(200) - 100;
        SpawnObject(kPowerSpark, x + static_cast<float>(dx), y + static_cast<float>(dy), direction, 1, 0.0f, 0.0f,
                    5.0f);
    };
    if (powerLevel >= 2 && powerFrames % 45 == 0)
        sparkNearby();
    if (powerLevel >= 3 && powerFrames % 40 == 0)
        sparkNearby();
    ++powerFrames;
}

void Ferrow::Update() {
    // 1.
    const CharacterFrameData* shown = CurrentFrameData();
    if (GetFloorHeight() >= y && (shown == nullptr || (shown->stateFlags & kFrameAirborne) == 0))
        airSkillLock = 0;
    // 2.
    downOffset[0] = kSpinPivotX;
    downOffset[1] = kSpinPivotY;
    // 3.
    if (life < 1) {
        cardCloneFrames = 0;
        cardInvisibleFrames = 0;
    }
    // 4..8.
    UpdateClones();
    UpdateVisibility();
    ShowGuardOrnaments(*this);
    UpdatePowerUp();
    // 9.
    if (life >= 1) {
        const int32_t alpha = static_cast<int32_t>(static_cast<float>(baseAlpha) * visibility);
        colour = (colour & 0x00FFFFFFu) | static_cast<uint32_t>(std::clamp(alpha, 0, 255)) << 24;
        baseAlpha = baseAlpha > 235 ? 255 : static_cast<int16_t>(baseAlpha + 20);
    }
    // 10. Hit-stop and the opponent's freeze stop everything below.
    if (hitStop != 0 || (target != nullptr && target->opponentFreeze != 0))
        return;
    // 11.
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
