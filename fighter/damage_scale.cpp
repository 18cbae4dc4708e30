// The damage scale of an attack: the two orders in which its factors are multiplied are part of
// the result (every intermediate product is rounded to a float), so each order stays written out.
#include "fighter/attack_object.h"
#include "fighter/character.h"

namespace {

constexpr int kSkillSlotCount = 32;

// comboFlags bits 0x01 .. 0x10 and their proration.
constexpr float kComboFlagFactors[5] = {0.8f, 0.8f, 0.8f, 0.85f, 0.925f};

constexpr float kGutsFloor = 0.7f;
constexpr float kGutsSpan = 0.3f;

// Step 1: owner's damage factor x target's defence x spawner's proration.
float BaseScale(const Character* owner, const Character* target, const Character* spawner) {
    float s = owner != nullptr ? owner->damageFactor : 1.0f;
    s = s * (target != nullptr ? target->defenceFactor : 1.0f);
    s = s * (spawner != nullptr ? spawner->comboProration : 1.0f);
    return s;
}

// Step 2: the owner's level of the skill card the move belongs to.
float ApplySkillLevel(float s, const Character* owner, int8_t skillIndex) {
    if (owner == nullptr || skillIndex < 0 || skillIndex >= kSkillSlotCount)
        return s;
    const float bonus = static_cast<float>(owner->skillLevels[skillIndex]) / 10.0f;
    return s * (1.0f + bonus);
}

// Step 3: the owner's skill-move factors by the frame's second flag word.
float ApplySkillFactors(float s, const Character* owner, uint32_t attackFlags) {
    if (owner == nullptr)
        return s;
    if (attackFlags & kAttackSkillFactorA)
        s = s * owner->skillFactorA;
    if (attackFlags & kAttackSkillFactorB)
        s = s * owner->skillFactorB;
    return s;
}

// Step 4: the spawner's combo flags.
float ApplyComboFlags(float s, const Character* spawner) {
    if (spawner == nullptr)
        return s;
    for (int bit = 0; bit < 5; ++bit)
        if (spawner->comboFlags & (1u << bit))
            s = s * kComboFlagFactors[bit];
    return s;
}

// Step 5: a target low on life takes less.
float ApplyGuts(float s, int16_t life, int16_t maxLife) {
    if (life < 0)
        return s * kGutsFloor;
    if (maxLife > life) {
        const float share = kGutsSpan * static_cast<float>(life) / static_cast<float>(maxLife);
        return s * (kGutsFloor + share);
    }
    return s;
}

}  // namespace

float AttackObject::GetDamageScale() const {
    const CharacterFrameData* frame = CurrentFrameData();
    float s = BaseScale(owner, target, spawner);
    s = ApplySkillLevel(s, owner, skillIndex);
    s = ApplySkillFactors(s, owner, frame != nullptr ? frame->attackFlags : 0);
    s = ApplyComboFlags(s, spawner);
    if (target != nullptr)
        s = ApplyGuts(s, target->life, target->maxLife);
    return s;
}

float AttackObject::GetHitDamageScale() const {
    float s = BaseScale(owner, target, spawner);
    if (target != nullptr)
        s = ApplyGuts(s, target->recordedLife, target->maxLife);
    s = ApplySkillLevel(s, owner, skillIndex);
    s = ApplySkillFactors(s, owner, boxFrame != nullptr ? boxFrame->attackFlags : 0);
    s = ApplyComboFlags(s, spawner);
    return s;
}

int32_t AttackObject::GetScaledDamage() const {
    if (boxFrame == nullptr)
        return 0;
    return TruncToInt(static_cast<float>(boxFrame->damage) * GetHitDamageScale());
}

int32_t AttackObject::GetScaledChipDamage() const {
    if (boxFrame == nullptr)
        return 0;
    return TruncToInt(static_cast<float>(boxFrame->chipDamage) * GetHitDamageScale());
}
