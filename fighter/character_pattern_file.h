#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/effect/effect_pattern_file.h"
#include "fighter/character_pattern.h"

// The fighter pattern file ("data/character/<folder>/<folder>.pat"), little-endian and packed:
//
//   u8 version, i16 texture count T, T x 128-byte texture names, i32 entry count N, N entries.
//   entry: i32 id: 0..32767 starts an action; -1 an alias (i32 alias id, i32 target id, nothing
//          more); -2 a further sequence of the action being built. Then i16 level, i16 cancel
//          level, u8 loop, i32 frame count F, F frames.
//   frame: i32 texture index, i16 rect x/y/w/h, i16 offset x/y, i16 duration, u8 render kind;
//          render kind 2: i16 blend (0/1/2), u8 alpha/red/green/blue, i16 scale x (hundredths),
//          version >= 5 i16 scale y, i16 rotation x/y/z; 15 x i16 attack values; i16 push speed
//          x/y (hundredths); i16 hit sound; i16 hit effect; u16 hit level (low byte kept); u8
//          combo flags; u32 flags 1; u32 flags 2; u8 extra box present (+16-byte box); i8 hurt
//          box count H (+H boxes); i8 attack box count A (+A x (box, u8 edges present, +16-byte
//          edge vectors)); version >= 4: 6 x i32 and 3 x i16 frame parameters.
//
// The header, the entry ids and a frame's first 19 bytes and render block are those of the
// effect pattern file (engine/effect/effect_pattern_file.h).

constexpr int32_t kMaxActionId = 32767;

// A pattern file as read, before it joins a pattern. Texture indices are the file's own (0..T-1;
// -1 for an index the file does not hold).
struct CharacterPatternFile {
    struct Sequence {
        int32_t id;  // an action id, or kContinuationEntry
        CharacterSequence sequence;
    };
    struct Alias {
        int32_t alias;
        int32_t target;
    };

    uint8_t version = 0;
    std::vector<std::string> textureNames;
    std::vector<Sequence> sequences;  // in file order
    std::vector<Alias> aliases;       // in file order
};

// Reads a whole pattern file from memory, checking every count and length against the bytes and
// against the world box store. A file that breaks the format (truncated, a negative count, more
// boxes in a frame than the store holds, an entry id outside the format, a continuation before
// any action, a texture name without its terminating zero) is refused whole: false with the
// reason, and `file` is left empty. A texture index outside the file's textures reads as no
// picture; a blend value outside 0..2 reads as alpha blending.
bool ReadCharacterPatternFile(const void* data, size_t size, CharacterPatternFile& file, std::string& error);

// Adds a read file to a pattern whose containers may already hold entries (a fighter's start from
// the common pattern): the file's textures are appended (textureHandles holds one handle per
// texture name) and its frames' texture indices shifted past the ones already there; an action
// the map holds is replaced by the file's; the aliases are resolved last, in file order, never
// replacing an action and dropped when their target is missing. False, with nothing changed,
// when the texture list would outgrow the 16-bit frame index or the handles do not match.
bool MergeCharacterPattern(CharacterPatternFile&& file, const std::vector<ManagedHandle>& textureHandles,
                           CharacterActionMap& actions, CharacterSequenceStore& sequences, TextureList& textures);
