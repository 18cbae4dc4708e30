#include "fighter/character_pattern.h"

CharacterPattern CommonPattern;

// Fields are copied by hand, so a field added to the struct must be added here too, or copies
// silently keep its default.
CharacterFrameData::CharacterFrameData(const CharacterFrameData& other)
    : FrameData(other),
      damage(other.damage),
      proration(other.proration),
      chipDamage(other.chipDamage),
      spiritDamage(other.spiritDamage),
      hitStun(other.hitStun),
      armourBreak(other.armourBreak),
      comboLimitGain(other.comboLimitGain),
      attackerHitStop(other.attackerHitStop),
      targetHitStop(other.targetHitStop),
      attackerGuardStop(other.attackerGuardStop),
      targetGuardStop(other.targetGuardStop),
      cardGainOnHit(other.cardGainOnHit),
      cardGainOnGuard(other.cardGainOnGuard),
      airHitAction(other.airHitAction),
      groundHitAction(other.groundHitAction),
      pushSpeedX(other.pushSpeedX),
      pushSpeedY(other.pushSpeedY),
      hitSound(other.hitSound),
      hitEffect(other.hitEffect),
      hitLevel(other.hitLevel),
      comboFlagBits(other.comboFlagBits),
      stateFlags(other.stateFlags),
      attackFlags(other.attackFlags),
      extraBox(other.extraBox ? std::make_unique<CharacterBox>(*other.extraBox) : nullptr),
      hurtBoxes(other.hurtBoxes),
      attackBoxes(other.attackBoxes) {
    attackBoxEdges.reserve(other.attackBoxEdges.size());
    // Null entries are copied as null, not skipped, so that entry i still belongs to attack box i.
    for (const auto& edges : other.attackBoxEdges)
        attackBoxEdges.push_back(edges ? std::make_unique<EdgeVectors>(*edges) : nullptr);
    for (int i = 0; i < 6; ++i)
        frameParams[i] = other.frameParams[i];
    for (int i = 0; i < 3; ++i)
        frameShortParams[i] = other.frameShortParams[i];
}

CharacterFrameData& CharacterFrameData::operator=(const CharacterFrameData& other) {
    // The temporary selects the move assignment, so this does not call itself. If the copy throws,
    // the frame still has its old contents.
    if (this != &other)
        *this = CharacterFrameData(other);
    return *this;
}

const CharacterSequence* GetPlaceholderSequence() {
    static const CharacterSequence* const placeholder = [] {
        static CharacterSequence sequence;
        sequence.frames.resize(1);
        sequence.frames[0].duration = 1;
        sequence.frames[0].textureIndex = -1;  // no picture
        sequence.frames[0].renderKind = kRenderStoredSize;
        // Linked to itself like any single-sequence action, so following next never reaches null.
        sequence.next = &sequence;
        return &sequence;
    }();
    return placeholder;
}
