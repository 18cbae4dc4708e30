#include "fighter/character_factory.h"

#include <map>
#include <mutex>

#include "fighter/character.h"
#include "frontend/system/match_settings.h"

namespace {

// Read by the fighter loader thread, written by tests before they create.
std::mutex overridesLock;
std::map<int32_t, CharacterMaker> overrides;

}  // namespace

std::unique_ptr<Character> CreateCharacterOfClass(const MatchPlayer& block) {
    {
        std::lock_guard<std::mutex> guard(overridesLock);
        if (auto found = overrides.find(block.characterId); found != overrides.end())
            return found->second(block);
    }
    for (const CharacterClass& entry : BuiltCharacterClasses())
        if (entry.id == block.characterId && entry.make != nullptr)
            return entry.make(block);
    return nullptr;
}

bool HasCharacterClass(int32_t id) {
    {
        std::lock_guard<std::mutex> guard(overridesLock);
        if (overrides.count(id) != 0)
            return true;
    }
    for (const CharacterClass& entry : BuiltCharacterClasses())
        if (entry.id == id && entry.make != nullptr)
            return true;
    return false;
}

void OverrideCharacterClass(int32_t id, CharacterMaker make) {
    std::lock_guard<std::mutex> guard(overridesLock);
    if (make != nullptr)
        overrides[id] = make;
    else
        overrides.erase(id);
}
