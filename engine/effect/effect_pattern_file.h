#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/effect/frame_data.h"

// The effect pattern file (".pat"): the pictures and animations of one family of effect objects.
// Little-endian throughout:
//   i8 version (from 5 on the render block carries two scales), i16 texture count T,
//   T texture names of 128 bytes (zero-terminated, relative to the pattern file's folder),
//   i32 entry count N, then N entries.
// An entry starts with an i32 id: kAliasEntry is followed by the alias id and the target id
// (i32 each) and nothing else; kContinuationEntry adds a sequence to the action being built; any
// other id starts a new action. Action and continuation entries go on with u8 loop flag,
// i32 frame count F and F frame records.

inline constexpr int32_t kAliasEntry = -1;
inline constexpr int32_t kContinuationEntry = -2;
inline constexpr int8_t kTwoScaleVersion = 5;
inline constexpr size_t kTextureNameSize = 128;

#pragma pack(push, 1)
// The fixed part of a frame record.
struct PatternFrameRecord {
    int32_t textureIndex;  // only the low 16 bits count
    int16_t rectX;
    int16_t rectY;
    int16_t rectWidth;
    int16_t rectHeight;
    int16_t offsetX;
    int16_t offsetY;
    int16_t duration;
    uint8_t renderKind;
};
// The render block of a kind-2 frame; files before kTwoScaleVersion lack scaleY.
struct PatternRenderRecord {
    int16_t blend;  // 0, 1, 2 give blend modes 1, 2, 3
    uint8_t alpha;
    uint8_t red;
    uint8_t green;
    uint8_t blue;
    int16_t scaleX;  // hundredths
    int16_t scaleY;
    int16_t rotationX;  // degrees
    int16_t rotationY;
    int16_t rotationZ;
};
#pragma pack(pop)
static_assert(sizeof(PatternFrameRecord) == 19);
static_assert(sizeof(PatternRenderRecord) == 16);
inline constexpr size_t kOldRenderRecordSize = sizeof(PatternRenderRecord) - sizeof(int16_t);

struct FrameData;
// Takes a frame record's rectangle, anchor offset, duration and render kind into a frame; the
// texture index is each reader's own rule.
void CopyFrameRecord(const PatternFrameRecord& record, FrameData& frame);

// The number of blend values of the file and the renderer's mode for each.
inline constexpr int kPatternBlendCount = 3;
inline constexpr int32_t kBlendModeOfFileBlend[kPatternBlendCount] = {1, 2, 3};

// One entry as read from the file or about to be written.
struct EffectPatternEntry {
    int32_t id = 0;        // action id, kAliasEntry or kContinuationEntry
    int32_t aliasId = 0;   // alias entries only
    int32_t targetId = 0;  // alias entries only
    uint8_t loop = 0;
    std::vector<FrameData> frames;  // texture indices count from the file's first texture
};

// A whole pattern file in memory.
struct EffectPatternFile {
    int8_t version = kTwoScaleVersion;
    std::vector<std::string> textureNames;
    std::vector<EffectPatternEntry> entries;
};

struct PatternParseResult {
    bool headerRead = false;  // version, texture names and entry count were sound
    bool complete = false;    // every entry was sound and nothing follows the last one
    std::string error;        // what was wrong, with the entry's number
};

// Reads a pattern file from memory. Nothing in it is trusted: the parse stops at the first thing
// that is wrong (a name without its terminating zero, a negative count, a continuation before any
// action, a texture index outside the file's textures, a blend value outside 0 to 2, a file that
// ends early or goes on after its last entry). `file` then holds the header and every entry
// before the bad one, each complete.
PatternParseResult ParseEffectPatternFile(const uint8_t* data, size_t size, EffectPatternFile& file);
