#pragma once

#include <cstdint>
#include <memory>
#include <span>

class Character;
struct MatchPlayer;

// The character factory: character id -> fighter class. Each fighter class is one line of the
// table in fighters/character_classes.cpp,
//     {0, &MakeCharacter<Vantor>},
// and its constructor takes the match player block.

using CharacterMaker = std::unique_ptr<Character> (*)(const MatchPlayer& block);

template <typename F>
std::unique_ptr<Character> MakeCharacter(const MatchPlayer& block) {
    return std::make_unique<F>(block);
}

struct CharacterClass {
    int32_t id;
    CharacterMaker make;
};

// The fighter classes that exist, by character id.
std::span<const CharacterClass> BuiltCharacterClasses();

// True when CreateCharacterOfClass makes a fighter for the id (a class of this build, or one a
// test put there).
bool HasCharacterClass(int32_t id);

// A new fighter of the block's character id, constructed, nothing loaded; null for an id without
// a class (20, the select screen's random pick, ids above 21, and fighters not built yet).
std::unique_ptr<Character> CreateCharacterOfClass(const MatchPlayer& block);

// Tests put a class of their own under an id (null takes it away again).
void OverrideCharacterClass(int32_t id, CharacterMaker make);
