#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "fighter/character_factory.h"
#include "frontend/scenes/select_lists.h"
#include "game/id_maps.h"

namespace test_support {

// The character ids of the fighter classes this build registers (fighters/character_classes.cpp),
// in the table's order: what the roster-wide tests run over.
inline std::vector<int32_t> RegisteredFighterIds() {
    std::vector<int32_t> ids;
    for (const CharacterClass& entry : BuiltCharacterClasses())
        if (entry.make != nullptr)
            ids.push_back(entry.id);
    return ids;
}

// The registered fighters the select screens offer (every entry, as in a network session): all but
// a story boss such as Gorbul (id 21), whom only the story and the harness make.
inline std::vector<int32_t> SelectableFighterIds() {
    SelectListSource source;
    source.networkSession = true;
    source.fighterBuilt = IsFighterClassBuilt;
    const SelectLists lists = BuildSelectLists(source);
    std::vector<int32_t> ids;
    for (int32_t id : RegisteredFighterIds())
        for (int32_t k = 0; k < lists.selectableCount; ++k)
            if (lists.offeredCharacters[static_cast<size_t>(k)] == id)
                ids.push_back(id);
    return ids;
}

// The fighter's folder name ("vantor"), or "class<id>" for an id without one.
inline std::string FighterName(int32_t id) {
    BuildIdMaps();
    const char* name = GetCharacterName(id);
    return name != nullptr && *name != '\0' ? name : "class" + std::to_string(id);
}

}  // namespace test_support
