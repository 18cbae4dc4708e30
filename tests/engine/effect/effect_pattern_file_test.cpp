/*
 * Checks the pattern file parser and the set of actions built from parsed files. The parser tests
 * build a file in memory, turn it into bytes with WriteEffectPatternFile, sometimes patch those
 * bytes at computed offsets, and read them back through the parser. The set tests hand built files
 * to PatternSet::AddFile, or raw bytes to LoadFromMemory, and then look actions up by id. The
 * offsets are worked out from the layout the writer produces, so a change of layout has to reach
 * the writer, the parser and the offsets here together.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/effect/effect_pattern_file.h"
#include "engine/effect/pattern_set.h"
#include "pattern_builder.h"

using namespace pattern_test;

namespace {

// Hands the file back after a failed parse too, holding whatever was read before the fault, so
// callers that care must look at result->complete. An empty vector passes size 0, and its data()
// may then be null.
EffectPatternFile Parse(const std::vector<uint8_t>& bytes, PatternParseResult* result = nullptr) {
    EffectPatternFile file;
    PatternParseResult parsed = ParseEffectPatternFile(bytes.data(), bytes.size(), file);
    if (result != nullptr)
        *result = parsed;
    return file;
}

// A frame of render kind 2 with every field of the block set.
FrameData BlockFrame(int32_t blendMode) {
    FrameData frame = Frame(4, 0, kRenderWithBlock);
    frame.renderState = std::make_unique<FrameRenderState>();
    frame.renderState->blendMode = blendMode;
    frame.renderState->colour = 0x80102030u;
    // The two scales differ on purpose for the version test: a block that stores one scale reads
    // back as 1.5 on both axes, which equal values would not reveal.
    frame.renderState->scaleX = 1.5f;
    frame.renderState->scaleY = 0.25f;
    frame.renderState->rotationX = 10.0f;
    frame.renderState->rotationY = -20.0f;
    frame.renderState->rotationZ = 90.0f;
    return frame;
}

// The byte offset of the first frame record of a file with one texture whose first entry is an
// action: header, one name, entry count, id, loop flag, frame count.
constexpr size_t kFirstFrameAt = 1 + 2 + kTextureNameSize + 4 + 4 + 1 + 4;

}  // namespace

TEST(EffectPatternFile, RoundTripKeepsEveryFrameField) {
    // Two textures are needed because frame 1 is given texture index 1 below, and the parser
    // rejects an index past the texture names.
    EffectPatternFile written = File({Sequence(5, 1, {3, 0})}, 2);
    // The negative duration, and the negative rectX on the next line, show that these fields keep
    // their sign through the file.
    written.entries[0].frames[1] = Frame(-2, 1, kRenderDoubleSize);
    written.entries[0].frames[1].rectX = -7;
    const std::vector<uint8_t> bytes = WriteEffectPatternFile(written);

    PatternParseResult result;
    const EffectPatternFile read = Parse(bytes, &result);
    ASSERT_TRUE(result.complete) << result.error;
    EXPECT_EQ(read.textureNames, written.textureNames);
    ASSERT_EQ(read.entries.size(), 1u);
    const EffectPatternEntry& entry = read.entries[0];
    EXPECT_EQ(entry.id, 5);
    EXPECT_EQ(entry.loop, 1);
    ASSERT_EQ(entry.frames.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        const FrameData& a = written.entries[0].frames[i];
        const FrameData& b = entry.frames[i];
        // std::tie compares the fields as tuples of references, so a field added to FrameData is
        // not checked until it is listed on both sides.
        EXPECT_EQ(std::tie(a.textureIndex, a.rectX, a.rectY, a.rectWidth, a.rectHeight, a.offsetX, a.offsetY,
                           a.duration, a.renderKind),
                  std::tie(b.textureIndex, b.rectX, b.rectY, b.rectWidth, b.rectHeight, b.offsetX, b.offsetY,
                           b.duration, b.renderKind))
            << "frame " << i;
        // Neither render kind used here carries a block, so the parser leaves the pointer null.
        EXPECT_EQ(b.renderState, nullptr);
    }
}

// Runs the three blend modes through version 5 and one of them through version 4, checking the
// bytes written as well as the values read back.
TEST(EffectPatternFile, RenderBlockByVersionAndBlendMapping) {
    struct Case {
        int8_t version;
        int32_t blendMode;
        float expectedScaleY;
    };
    // Before version 5 the block holds one scale for both axes.
    for (const Case& c : {Case{5, 1, 0.25f}, Case{5, 2, 0.25f}, Case{5, 3, 0.25f}, Case{4, 2, 1.5f}}) {
        EffectPatternFile written = File({Sequence(1, 0, {})});
        written.version = c.version;
        written.entries[0].frames.push_back(BlockFrame(c.blendMode));
        const std::vector<uint8_t> bytes = WriteEffectPatternFile(written);
        // The version 4 block is two bytes shorter because the second scale is absent.
        const size_t blockSize = c.version >= 5 ? 16 : 14;
        EXPECT_EQ(bytes.size(), kFirstFrameAt + sizeof(PatternFrameRecord) + blockSize);
        // The file stores the blend mode less one: modes 1, 2 and 3 in memory are 0, 1 and 2 in
        // the file. The value sits at the start of the block, directly behind the frame record.
        EXPECT_EQ(bytes[kFirstFrameAt + sizeof(PatternFrameRecord)], c.blendMode - 1) << "file blend value";

        PatternParseResult result;
        const EffectPatternFile read = Parse(bytes, &result);
        ASSERT_TRUE(result.complete) << result.error;
        // Points into read, which owns the block, so read has to stay alive while the block is
        // checked.
        const FrameRenderState* block = read.entries[0].frames[0].renderState.get();
        ASSERT_NE(block, nullptr);
        EXPECT_EQ(block->blendMode, c.blendMode);
        EXPECT_EQ(block->colour, 0x80102030u) << "bytes 128, 16, 32, 48 are alpha, red, green, blue";
        EXPECT_FLOAT_EQ(block->scaleX, 1.5f);
        EXPECT_FLOAT_EQ(block->scaleY, c.expectedScaleY) << "version " << int{c.version};
        EXPECT_EQ(block->rotationX, 10.0f);
        EXPECT_EQ(block->rotationY, -20.0f);
        EXPECT_EQ(block->rotationZ, 90.0f);
    }
}

TEST(EffectPatternFile, OnlyTheLow16BitsOfATextureIndexCount) {
    std::vector<uint8_t> bytes = WriteEffectPatternFile(File({Sequence(1, 0, {1})}, 4));
    // kFirstFrameAt counts one texture name; the three further names push the first frame record
    // back by three name fields.
    const size_t at = kFirstFrameAt + 3 * (kTextureNameSize);  // four names instead of one
    // 65536 + 3 = 65539, whose low 16 bits are 3. That is the last valid index with four textures,
    // whereas the full value would be far out of range.
    const int32_t index = (1 << 16) + 3;
    std::memcpy(&bytes[at], &index, sizeof(index));
    PatternParseResult result;
    const EffectPatternFile read = Parse(bytes, &result);
    ASSERT_TRUE(result.complete) << result.error;
    EXPECT_EQ(read.entries[0].frames[0].textureIndex, 3);
}

// Every way a file can be wrong stops the parse there, reports it and keeps the entries before.
TEST(EffectPatternFile, CorruptFilesStopAtTheFirstBadEntry) {
    // Two entries of one frame each, so that damage to the second can show that the first
    // survives. Each case below damages a copy of these bytes.
    const std::vector<uint8_t> good = WriteEffectPatternFile(File({Sequence(1, 0, {1}), Sequence(2, 0, {1})}));
    // The first entry's single frame has no render block, so the second entry starts right behind
    // its record.
    const size_t secondEntryAt = kFirstFrameAt + sizeof(PatternFrameRecord);
    // Version byte and two-byte texture count make 3, then comes the one name.
    const size_t entryCountAt = 3 + kTextureNameSize;

    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        bool headerRead;
        size_t entriesKept;
    };
    // Overwrites bytes in place and keeps the length; the replacement must fit within the file, as
    // memcpy does not check it.
    auto patched = [&](size_t at, std::vector<uint8_t> with) {
        std::vector<uint8_t> bytes = good;
        std::memcpy(&bytes[at], with.data(), with.size());
        return bytes;
    };
    auto appended = [&](std::vector<uint8_t> tail) {
        std::vector<uint8_t> bytes = good;
        bytes.insert(bytes.end(), tail.begin(), tail.end());
        return bytes;
    };
    // Fills the whole name field from offset 3, leaving no zero byte inside it.
    std::vector<uint8_t> unterminated = good;
    std::memset(&unterminated[3], 'a', kTextureNameSize);

    // Numbers are little-endian, so {0x00, 0x10} is a count of 4096 and {0x00, 0x80} is -32768 in
    // 16 bits. Within the second entry, +5 skips id and loop flag to the frame count, +9 reaches
    // the frame record with its texture index first, and +18 more reaches the render kind. The
    // entry count belongs to the header: a negative one leaves headerRead false, while one that is
    // merely too large lets the two real entries through.
    const std::vector<Case> cases = {
        {"empty file", {}, false, 0},
        {"negative texture count", patched(1, {0xFF, 0xFF}), false, 0},
        {"texture count beyond the file", patched(1, {0x00, 0x10}), false, 0},
        {"name without terminating zero", unterminated, false, 0},
        {"negative entry count", patched(entryCountAt, {0xFF, 0xFF, 0xFF, 0xFF}), false, 0},
        {"more entries than the file holds", patched(entryCountAt, {3, 0, 0, 0}), true, 2},
        {"continuation first", patched(entryCountAt + 4, {0xFE, 0xFF, 0xFF, 0xFF}), true, 0},
        {"negative frame count", patched(secondEntryAt + 5, {0xFF, 0xFF, 0xFF, 0xFF}), true, 1},
        {"frame count beyond the file", patched(secondEntryAt + 5, {0x00, 0x01, 0x00, 0x00}), true, 1},
        {"texture index past the textures", patched(secondEntryAt + 9, {1, 0, 0, 0}), true, 1},
        {"texture index negative in 16 bits", patched(secondEntryAt + 9, {0x00, 0x80, 0, 0}), true, 1},
        {"render block cut off", patched(secondEntryAt + 9 + 18, {kRenderWithBlock}), true, 1},
        {"bytes after the last entry", appended({0}), true, 2},
    };
    for (const Case& c : cases) {
        PatternParseResult result;
        const EffectPatternFile read = Parse(c.bytes, &result);
        EXPECT_FALSE(result.complete) << c.what;
        EXPECT_FALSE(result.error.empty()) << c.what;
        EXPECT_EQ(result.headerRead, c.headerRead) << c.what;
        EXPECT_EQ(read.entries.size(), c.entriesKept) << c.what;
    }

    // A blend value outside 0 to 2 in an otherwise sound block.
    EffectPatternFile withBlock = File({Sequence(1, 0, {})});
    // Mode 1 is written as 0, so the patch to 3 below changes a valid block in that one value.
    withBlock.entries[0].frames.push_back(BlockFrame(1));
    std::vector<uint8_t> badBlend = WriteEffectPatternFile(withBlock);
    badBlend[kFirstFrameAt + sizeof(PatternFrameRecord)] = 3;
    PatternParseResult result;
    // The entry holding the bad frame is dropped whole rather than kept with fewer frames.
    EXPECT_TRUE(Parse(badBlend, &result).entries.empty());
    EXPECT_FALSE(result.complete);
}

TEST(EffectPatternFile, EveryTruncationFailsCleanly) {
    // Covers the entry kinds together: an action with a render block, a continuation and an alias,
    // so that cuts fall inside each of them.
    EffectPatternFile file = File({Sequence(1, 0, {1, 2}), Sequence(kContinuationEntry, 1, {3}), Alias(4, 1)});
    file.entries[0].frames.push_back(BlockFrame(2));
    const std::vector<uint8_t> bytes = WriteEffectPatternFile(file);
    // Stops one short of the full size, because the whole file would parse. A cut exactly between
    // two entries fails too, since the header still announces three.
    for (size_t size = 0; size < bytes.size(); ++size) {
        EffectPatternFile read;
        const PatternParseResult result = ParseEffectPatternFile(bytes.data(), size, read);
        EXPECT_FALSE(result.complete) << "cut at " << size;
    }
}

TEST(PatternSet, ContinuationsChainTheSequencesOfAnAction) {
    PatternSet set;
    // The continuation joins the action before it, and id 6 starts a chain of its own. The second
    // argument gives one texture handle for each texture name in the file.
    set.AddFile(File({Sequence(5, 0, {1, 1}), Sequence(kContinuationEntry, 1, {1}), Sequence(6, 0, {1})}), {0});
    const PatternData* first = set.actions.Find(5);
    ASSERT_NE(first, nullptr);
    const PatternData* second = first->next;
    ASSERT_NE(second, first);
    // Only next is circular. The first sequence has no previous, so code walking forward must stop
    // on coming back to the first and not wait for null.
    EXPECT_EQ(first->previous, nullptr);
    EXPECT_EQ(first->frames.size(), 2u);
    EXPECT_EQ(second->previous, first);
    EXPECT_EQ(second->next, first) << "the chain is circular";
    EXPECT_EQ(second->loop, 1);
    const PatternData* single = set.actions.Find(6);
    ASSERT_NE(single, nullptr);
    // A lone sequence is a chain of one and points to itself, so next can be followed here without
    // a null check.
    EXPECT_EQ(single->next, single);
    EXPECT_EQ(single->previous, nullptr);
}

TEST(PatternSet, LaterDefinitionsReplaceAndAliasesNeverDo) {
    PatternSet set;
    // Sequences go in first, then aliases in file order. Hence 8 finds 5 although it is listed
    // earlier, while 12 looks for 13 before that alias has been resolved and is dropped; 13 itself
    // then resolves to 5.
    set.AddFile(File({Alias(8, 5),  // resolved after the whole file, so 5 exists by then
                      Sequence(7, 0, {1}), Sequence(5, 0, {1}), Sequence(7, 0, {1, 1}), Alias(9, 5),
                      Sequence(10, 0, {1}), Alias(10, 5), Alias(11, 42), Alias(12, 13), Alias(13, 5)}),
                {0});
    ASSERT_NE(set.actions.Find(7), nullptr);
    EXPECT_EQ(set.actions.Find(7)->frames.size(), 2u) << "the second definition of 7 holds";
    // Both ids lead to the same object, so a change made through one shows through the other.
    EXPECT_EQ(set.actions.Find(9), set.actions.Find(5));
    EXPECT_EQ(set.actions.Find(8), set.actions.Find(5));
    EXPECT_NE(set.actions.Find(10), set.actions.Find(5)) << "an alias never replaces a defined id";
    EXPECT_EQ(set.actions.Find(11), nullptr) << "an alias of a missing id is dropped";
    EXPECT_EQ(set.actions.Find(12), nullptr) << "an alias naming a later alias is dropped";
    EXPECT_EQ(set.actions.Find(13), set.actions.Find(5));
    // The four are 7, 5, the second 7 and 10; aliases add no sequence.
    EXPECT_EQ(set.sequences.size(), 4u) << "the replaced sequence stays in the store";
}

TEST(PatternSet, ASecondFileAddsTexturesAfterTheFirstAndReplacesItsIds) {
    PatternSet set;
    set.AddFile(File({Sequence(1, 0, {1}), Sequence(2, 0, {1})}, 2), {11, 12});
    EffectPatternFile second = File({Sequence(1, 0, {1, 1})}, 1);
    // Index 0 of the second file lands behind the first file's two textures: 0 + 2 = 2, which is
    // handle 21 in the joined list.
    second.entries[0].frames[1].textureIndex = 0;
    set.AddFile(std::move(second), {21});
    EXPECT_EQ(set.textures, (TextureList{11, 12, 21}));
    ASSERT_EQ(set.actions.Find(1)->frames.size(), 2u);
    EXPECT_EQ(set.actions.Find(1)->frames[1].textureIndex, 2) << "indices count past the earlier textures";
    EXPECT_NE(set.actions.Find(2), nullptr);
}

TEST(PatternSet, ADamagedFileAddsWhatCameBeforeTheDamage) {
    std::vector<uint8_t> bytes = WriteEffectPatternFile(File({Sequence(1, 0, {1}), Sequence(2, 0, {1})}));
    // Cuts into the last frame record of the second entry; the header and the first entry remain
    // whole.
    bytes.resize(bytes.size() - 3);
    PatternSet set;
    // A false result does not mean that the set is unchanged: the entries before the damage and
    // the file's textures are in it.
    EXPECT_FALSE(set.LoadFromMemory(bytes.data(), bytes.size(), "data/effect/", "test.pat"));
    EXPECT_NE(set.actions.Find(1), nullptr);
    EXPECT_EQ(set.actions.Find(2), nullptr);
    EXPECT_EQ(set.textures.size(), 1u);

    PatternSet untouched;
    // Version 5 followed by a texture count of -1. The header itself fails here, so nothing at all
    // is added.
    const std::vector<uint8_t> garbage = {5, 0xFF, 0xFF};
    EXPECT_FALSE(untouched.LoadFromMemory(garbage.data(), garbage.size(), "", "garbage.pat"));
    EXPECT_TRUE(untouched.textures.empty());
    EXPECT_EQ(untouched.actions.Size(), 0u);
}

TEST(PatternSet, AMissingFileLoadsNothing) {
    PatternSet set;
    EXPECT_FALSE(set.LoadFile("data/effect/no such file.pat"));
    EXPECT_TRUE(set.textures.empty());
    EXPECT_TRUE(set.sequences.empty());
}

TEST(PatternSet, UnloadForgetsEverything) {
    PatternSet set;
    // The alias gives the id table a second key for one sequence, and Unload must remove both.
    set.AddFile(File({Sequence(1, 0, {1}), Alias(2, 1)}), {0});
    set.Unload();
    EXPECT_TRUE(set.textures.empty());
    EXPECT_TRUE(set.sequences.empty());
    EXPECT_EQ(set.actions.Size(), 0u);
}
