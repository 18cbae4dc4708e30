// The fighter classes the character factory builds, one line per class:
//     {0, &MakeCharacter<Vantor>},
// Ids without a line build nothing.
#include "fighter/character_factory.h"

namespace {

constexpr CharacterClass kCharacterClasses[] = {
    {-1, nullptr},  // no class; keeps the table valid until the first fighter is added
};

}  // namespace

std::span<const CharacterClass> BuiltCharacterClasses() { return kCharacterClasses; }
