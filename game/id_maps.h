#pragma once

#include <cstdint>
#include <string>

// Small tables keyed by character and weather ids, and the data-set flag.

constexpr int32_t kCharacterIdCount = 22;  // ids 0..19 and 21; 20 is the random pick

// Fills the maps and the quiet-track set; run once at start-up, harmless to repeat.
void BuildIdMaps();

// The fighter's data folder name (its class name in lower case); empty for an id without one.
const char* GetCharacterName(int32_t id);
// The id whose folder name equals `name` ignoring case, in ascending id order; 0 when none does.
int32_t FindCharacterId(const std::string& name);
uint8_t GetCharacterStage(int32_t id);
uint8_t GetCharacterBgm(int32_t id);
// Names one character outside the game's ids (above 21), for the program's life: the tests build a
// fighter of their own under it, with a data folder of its own, so that nothing of theirs poses as a
// fighter of the roster. An id of the game's own is left as it is. Call before any thread reads
// the maps.
void NameExtraCharacter(int32_t id, const char* folder, uint8_t stage, uint8_t bgm);
// True for the id NameExtraCharacter named (never in the game itself).
bool IsExtraCharacterId(int32_t id);
// The first HUD notice id of a weather's notice block (0 for an id outside 0..21).
int32_t GetWeatherInfoEffect(int32_t weather);
// True when the music path plays at volume 0.9 instead of 1.0.
bool IsQuietBgm(const char* path);

void SetSiblingDataMissing(uint8_t missing);
uint8_t IsSiblingDataMissing();
// 210 with the sibling data set, 0x100D2 without it: the first word of the settings, score and
// replay files.
uint32_t GetDataVersionId();
// The two 16-byte identifiers of the network join request.
void MakeHandshakeId(uint8_t out[16]);
void MakeHandshakeIdNoSibling(uint8_t out[16]);
