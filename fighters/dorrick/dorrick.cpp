#include "fighters/dorrick/dorrick.h"

#include "engine/util/state_hasher.h"
#include "fighter/character_object_manager.h"
#include "fighters/dorrick/dorrick_object.h"
#include "game/id_maps.h"

namespace {

constexpr float kShadowHeight = -6.0f;
// The fifth move slot's base card, known from the start like the framework's four.
constexpr int kFifthSlotBaseCard = 4;

}  // namespace

// The pool's 256 objects are made here; a failed allocation throws out of the constructor, so no
// fighter exists without its pool.
Dorrick::Dorrick(const MatchPlayer& block) : CharacterEx(block) {
    objects = std::make_unique<CharacterObjectManager<Dorrick, DorrickObject>>(this);
}

// The pool goes with the Character part, before any DorrickObject code is gone.
Dorrick::~Dorrick() {
    objects.reset();
}

std::string Dorrick::FolderName() const {
    return GetCharacterName(kCharacterId);
}

void Dorrick::Reset() {
    shadowHeight = kShadowHeight;
    spell605Timer = 0;
    objectHitSignal = 0;
    object817Count = 0;
    protectionTimer = 0;
    spell606Timer = 0;
    opponentPush = 0.0f;
    CharacterEx::Reset();
    learnedSkillLevels[kFifthSlotBaseCard] = 0;
}

void Dorrick::HashOwnState(StateHasher& hasher) const {
    hasher.Add(spell605Timer);
    hasher.Add(objectHitSignal);
    hasher.Add(object817Count);
    hasher.Add(protectionTimer);
    hasher.Add(spell606Timer);
    hasher.Add(opponentPush);
}
