#include "fighter/character_factory.h"

#include <map>
#include <mutex>

#include "fighter/character.h"
#include "game/match_settings.h"

namespace {

// Read by the fighter loader thread, written by tests before they create.
std::mutex overridesLock;
std::map<int32_t, CharacterMaker> overrides;

// The maker for the id: one a test put there, else the build's class; null for neither.
CharacterMaker MakerOfClass(int32_t id) {
    {
        std::lock_guard<std::mutex> guard(overridesLock);
        if (auto found = overrides.find(id); found != overrides.end())
            return found->second;
    }
    for (const CharacterClass& entry : BuiltCharacterClasses())
        if (entry.id == id)
            return entry.make;
    return nullptr;
}

}  // namespace

std::unique_ptr<Character> CreateCharacterOfClass(const MatchPlayer& block) {
    const CharacterMaker make = MakerOfClass(block.characterId);
    return make != nullptr ? make(block) : nullptr;
}

bool HasCharacterClass(int32_t id) {
    return MakerOfClass(id) != nullptr;
}

void OverrideCharacterClass(int32_t id, CharacterMaker make) {
    std::lock_guard<std::mutex> guard(overridesLock);
    if (make != nullptr)
        overrides[id] = make;
    else
        overrides.erase(id);
}
