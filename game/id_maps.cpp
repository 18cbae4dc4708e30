/*
 * Answers lookups by character id, weather id and music path from tables fixed in the code, and
 * keeps two pieces of changeable state: one optional extra character and the sibling-data flag.
 * Lookups by character id go through FindEntry, which checks the fixed table and then the extra
 * entry. IsQuietBgm needs BuildIdMaps to have run, since it finds nothing in an empty set. Nothing
 * here takes a lock, so writes belong before other threads start reading.
 */
#include "game/id_maps.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstring>
#include <set>

#include "engine/util/hash_name.h"

namespace {

struct CharacterEntry {
    int32_t id;
    const char* folder;
    uint8_t stage;
    uint8_t bgm;
};

// Ascending id order; 20 (the random pick) has no entry.
constexpr std::array<CharacterEntry, 21> kCharacters = {{
    {0, "vantor", 10, 40},   {1, "quessa", 11, 41},   {2, "lirrow", 12, 12},   {3, "nimbel", 13, 42},
    {4, "dorrick", 14, 43},  {5, "hestra", 15, 14},   {6, "zaphine", 16, 17},  {7, "ombrel", 17, 16},
    {8, "gessamy", 10, 18},  {9, "tundrel", 5, 19},   {10, "ferrow", 18, 20},  {11, "pirrel", 3, 21},
    {12, "bellweth", 2, 22}, {13, "clovan", 4, 4},    {14, "morwick", 5, 5},   {15, "hollen", 31, 30},
    {16, "elbrin", 30, 31},  {17, "jossary", 32, 32}, {18, "drummel", 34, 33}, {19, "kitterby", 31, 34},
    {21, "gorbul", 38, 35},
}};

constexpr const char* kQuietTracks[] = {
    "data/bgm/op.ogg",   "data/bgm/ta02.ogg", "data/bgm/ta07.ogg", "data/bgm/ta08.ogg", "data/bgm/sr.ogg",
    "data/bgm/st00.ogg", "data/bgm/st01.ogg", "data/bgm/st02.ogg", "data/bgm/st03.ogg", "data/bgm/st04.ogg",
    "data/bgm/st05.ogg", "data/bgm/st06.ogg", "data/bgm/st10.ogg", "data/bgm/st11.ogg", "data/bgm/st12.ogg",
    "data/bgm/st13.ogg", "data/bgm/st14.ogg", "data/bgm/st15.ogg", "data/bgm/st16.ogg", "data/bgm/st17.ogg",
    "data/bgm/st18.ogg", "data/bgm/st19.ogg", "data/bgm/st20.ogg", "data/bgm/st21.ogg", "data/bgm/st22.ogg",
};

// The two protocol identifiers of a network join, each four words stored little-endian: every
// program that speaks this protocol sends and accepts these same two, so they never change.
constexpr uint32_t kHandshakeWords[4] = {0x3a7b1c9eu, 0x5d20f4a6u, 0x7e9c0b13u, 0x61d8a2f5u};
constexpr uint32_t kHandshakeWordsNoSibling[4] = {0x2f4e8a71u, 0x0c93b6d2u, 0x58a1e7c4u, 0x16f0d93bu};

std::set<uint32_t> quietBgmSet;
// The one character outside the game's ids (NameExtraCharacter); its id is -1 while there is none.
CharacterEntry extraCharacter = {-1, "", 0, 0};
uint8_t siblingDataMissing = 1;

const CharacterEntry* FindEntry(int32_t id) {
    auto found = std::find_if(kCharacters.begin(), kCharacters.end(), [id](const auto& e) { return e.id == id; });
    if (found != kCharacters.end())
        return &*found;
    // The id >= 0 test matters while no extra character is named: the placeholder's id is -1, so
    // looking up -1 would otherwise return the placeholder.
    return id >= 0 && id == extraCharacter.id ? &extraCharacter : nullptr;
}

bool EqualNoCase(const char* a, const std::string& b) {
    size_t length = std::strlen(a);
    if (length != b.size())
        return false;
    for (size_t i = 0; i < length; ++i) {
        // tolower is defined only for unsigned char values and EOF, so a char that may be negative
        // has to be cast first.
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}

// Shifts the lowest byte out first, so the result does not depend on the processor's byte order:
// 0x3a7b1c9e becomes 9e 1c 7b 3a.
void WriteWords(const uint32_t (&words)[4], uint8_t out[16]) {
    for (int w = 0; w < 4; ++w) {
        for (int b = 0; b < 4; ++b)
            out[w * 4 + b] = static_cast<uint8_t>(words[w] >> (8 * b));
    }
}

}  // namespace

void BuildIdMaps() {
    quietBgmSet.clear();
    for (const char* path : kQuietTracks)
        quietBgmSet.insert(HashString(path));
}

const char* GetCharacterName(int32_t id) {
    const CharacterEntry* entry = FindEntry(id);
    return entry ? entry->folder : "";
}

int32_t FindCharacterId(const std::string& name) {
    for (const CharacterEntry& entry : kCharacters) {
        if (EqualNoCase(entry.folder, name))
            return entry.id;
    }
    if (extraCharacter.id >= 0 && EqualNoCase(extraCharacter.folder, name))
        return extraCharacter.id;
    // 0 is also the id of "vantor", so a caller cannot tell an unknown name from that one.
    return 0;
}

void NameExtraCharacter(int32_t id, const char* folder, uint8_t stage, uint8_t bgm) {
    if (id < kCharacterIdCount || folder == nullptr || folder[0] == '\0')
        return;
    // Naming it again as it is writes nothing: a loader thread may be reading it.
    if (extraCharacter.id == id && std::strcmp(extraCharacter.folder, folder) == 0 && extraCharacter.stage == stage &&
        extraCharacter.bgm == bgm)
        return;
    // Stores the folder pointer, not the text, so the caller's string must stay valid as long as
    // the entry is used.
    extraCharacter = {id, folder, stage, bgm};
}

bool IsExtraCharacterId(int32_t id) { return id >= 0 && id == extraCharacter.id; }

uint8_t GetCharacterStage(int32_t id) {
    const CharacterEntry* entry = FindEntry(id);
    return entry ? entry->stage : 0;
}

uint8_t GetCharacterBgm(int32_t id) {
    const CharacterEntry* entry = FindEntry(id);
    return entry ? entry->bgm : 0;
}

// Ids step by ten: weather 0 gives 100, 9 gives 190, 10 gives 210 and 21 gives 320. The second
// range starts at 210, so no weather yields 200.
int32_t GetWeatherInfoEffect(int32_t weather) {
    if (weather >= 0 && weather <= 9)
        return 100 + 10 * weather;
    if (weather >= 10 && weather <= 21)
        return 210 + 10 * (weather - 10);
    return 0;
}

// Matches by the hash of the path, not by the text itself; a null path is answered false before
// any hashing.
bool IsQuietBgm(const char* path) { return path && quietBgmSet.count(HashString(path)) != 0; }

void SetSiblingDataMissing(uint8_t missing) { siblingDataMissing = missing; }
uint8_t IsSiblingDataMissing() { return siblingDataMissing; }
// The two values share their low 16 bits: 0x100D2 is 210 plus 0x10000. The flag starts at 1, so
// the larger value holds until SetSiblingDataMissing(0).
uint32_t GetDataVersionId() { return siblingDataMissing ? 0x100D2u : 210u; }

void MakeHandshakeId(uint8_t out[16]) { WriteWords(kHandshakeWords, out); }
void MakeHandshakeIdNoSibling(uint8_t out[16]) { WriteWords(kHandshakeWordsNoSibling, out); }
