/*
 * Takes character patterns through the whole path from manifest to bytes to parsed file to merged
 * action map, and compares what comes out with what went in. RichManifest supplies the shared
 * input, and most tests change one thing in it before building. Reading and merging are separate
 * steps: the reader has to refuse a damaged file without leaving anything in its result, and the
 * merge has to refuse before it touches the caller's map, store or texture list. The offset
 * constants tie the damaged-file cases to RichManifest's exact layout, so a change to that
 * manifest can move them.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "fighter/character_pattern_file.h"
#include "support/pattern_fixture.h"
#include "tools/datakit/format/character_pattern_writer.h"

namespace {

using pattern_fixture::Sequence;

// A file with every field set to something recognisable.
PatternManifest RichManifest(uint8_t version) {
    PatternManifest manifest;
    manifest.version = version;
    manifest.textures = {"a.bmp", "b.bmp"};

    PatternFrame frame;
    frame.texture = 1;
    frame.rectX = 10;
    frame.rectY = 20;
    frame.rectWidth = 30;
    frame.rectHeight = 40;
    frame.offsetX = -5;
    frame.offsetY = 6;
    frame.duration = 7;
    frame.renderKind = 2;
    frame.render = {1, 0x80102030u, 150, 50, 10, 20, 30};
    frame.attack = {500, 800, 50, 100, 12, 3, 10, 8, 9, 6, 5, 20, 10, 71, 52};
    // Speeds are given in hundredths and come back as floats, so 250 reads as 2.5 and -1050 as
    // -10.5. The render scales 150 and 50 above work the same way and read as 1.5 and 0.5.
    frame.pushSpeedX = 250;
    frame.pushSpeedY = -1050;
    frame.hitSound = 4;
    frame.hitEffect = 38;
    frame.hitLevel = 0x1234;
    frame.comboFlags = 0x81;
    frame.stateFlags = 0x10 | 0x400000;
    frame.attackFlags = 0x800;
    frame.body = PatternBox{-14, -84, 14, 0};
    frame.hurtBoxes = {{-16, -88, 16, 0}, {-5, -100, 5, -88}};
    // The first box has no edges and the second has some, which shows that the edge list keeps one
    // entry per box, with null for the box that has none.
    frame.attackBoxes = {{{20, -70, 60, -40}, {}}, {{0, -10, 10, 0}, PatternEdges{1, 2, 3, 4}}};
    for (int i = 0; i < 6; ++i)
        frame.params[i] = 1000 + i;
    frame.shortParams[0] = -1;
    frame.shortParams[1] = 2;
    frame.shortParams[2] = 3;

    PatternSequence first;
    first.level = 2;
    first.cancelLevel = 3;
    first.loop = 1;
    first.frames = {frame};
    manifest.actions.push_back({300, {first}});
    manifest.actions.push_back({10, {Sequence({1}, 0), Sequence({2, 2}, 1), Sequence({3}, 0)}});
    // One alias for each outcome: 20 resolves to action 10, 300 loses to the action of that
    // number, and 30 points at 99, which does not exist.
    manifest.aliases = {{20, 10}, {300, 10}, {30, 99}};
    return manifest;
}

bool Read(const std::vector<uint8_t>& bytes, CharacterPatternFile& file, std::string& error) {
    return ReadCharacterPatternFile(bytes.data(), bytes.size(), file, error);
}

// Goes through real file bytes instead of filling the parsed structure by hand. The merge runs
// only if the read succeeded, and a false result covers a failure of either step.
bool MergeInto(const PatternManifest& manifest, const std::vector<ManagedHandle>& handles, CharacterActionMap& actions,
               CharacterSequenceStore& store, TextureList& textures) {
    const std::vector<uint8_t> bytes = WriteCharacterPattern(manifest);
    CharacterPatternFile file;
    std::string error;
    return Read(bytes, file, error) && MergeCharacterPattern(std::move(file), handles, actions, store, textures);
}

}  // namespace

TEST(CharacterPatternFile, EveryFieldSurvivesTheWriterAndTheReader) {
    auto pattern = pattern_fixture::Build(RichManifest(5));
    ASSERT_TRUE(pattern->actions.count(300));
    const CharacterSequence& sequence = *pattern->actions.at(300);
    EXPECT_EQ(sequence.level, 2);
    EXPECT_EQ(sequence.cancelLevel, 3);
    EXPECT_EQ(sequence.loop, 1);
    ASSERT_EQ(sequence.frames.size(), 1u);
    const CharacterFrameData& f = sequence.frames[0];
    EXPECT_EQ(f.textureIndex, 1);
    EXPECT_EQ(f.rectX, 10);
    EXPECT_EQ(f.rectHeight, 40);
    EXPECT_EQ(f.offsetX, -5);
    EXPECT_EQ(f.offsetY, 6);
    EXPECT_EQ(f.duration, 7);
    ASSERT_NE(f.renderState, nullptr);
    EXPECT_EQ(f.renderState->blendMode, 2) << "blend 1 in the file is additive";
    EXPECT_EQ(f.renderState->colour, 0x80102030u);
    EXPECT_EQ(f.renderState->scaleX, 1.5f);
    EXPECT_EQ(f.renderState->scaleY, 0.5f);
    EXPECT_EQ(f.renderState->rotationZ, 30.0f);
    EXPECT_EQ(f.damage, 500);
    EXPECT_EQ(f.proration, 800);
    EXPECT_EQ(f.targetGuardStop, 5);
    EXPECT_EQ(f.airHitAction, 71);
    EXPECT_EQ(f.groundHitAction, 52);
    EXPECT_EQ(f.pushSpeedX, 2.5f);
    EXPECT_EQ(f.pushSpeedY, -10.5f);
    EXPECT_EQ(f.hitSound, 4);
    EXPECT_EQ(f.hitEffect, 38);
    EXPECT_EQ(f.hitLevel, 0x34) << "only the low byte of the hit level is kept";
    EXPECT_EQ(f.comboFlagBits, 0x81);
    EXPECT_EQ(f.stateFlags, 0x400010u);
    EXPECT_EQ(f.attackFlags, 0x800u);
    ASSERT_NE(f.extraBox, nullptr);
    EXPECT_EQ(f.extraBox->left, -14);
    ASSERT_EQ(f.hurtBoxes.size(), 2u);
    EXPECT_EQ(f.hurtBoxes[1].top, -100);
    ASSERT_EQ(f.attackBoxes.size(), 2u);
    EXPECT_EQ(f.attackBoxes[0].right, 60);
    ASSERT_EQ(f.attackBoxEdges.size(), 2u);
    EXPECT_EQ(f.attackBoxEdges[0], nullptr);
    ASSERT_NE(f.attackBoxEdges[1], nullptr);
    EXPECT_EQ(f.attackBoxEdges[1]->y2, 4);
    EXPECT_EQ(f.frameParams[5], 1005);
    EXPECT_EQ(f.frameShortParams[0], -1);

    // A copy owns copies of what the frame owns.
    CharacterFrameData copy = f;
    ASSERT_NE(copy.extraBox, nullptr);
    // Different addresses together with the equal values below rule out both a shared pointer and
    // a clone that was never filled.
    EXPECT_NE(copy.extraBox.get(), f.extraBox.get());
    EXPECT_NE(copy.attackBoxEdges[1].get(), f.attackBoxEdges[1].get());
    EXPECT_NE(copy.renderState.get(), f.renderState.get());
    EXPECT_EQ(copy.attackBoxEdges[1]->x1, 1);
    EXPECT_EQ(copy.renderState->colour, 0x80102030u);
}

// The links are not symmetrical: next runs in a ring, so the third sequence leads back to the
// first, while previous ends in null at the first. Code walking forward therefore can't wait for a
// null to stop.
TEST(CharacterPatternFile, SequencesChainPerActionAndAliasesResolveLast) {
    auto pattern = pattern_fixture::Build(RichManifest(5));
    const CharacterSequence* one = pattern->actions.at(300);
    EXPECT_EQ(one->previous, nullptr);
    EXPECT_EQ(one->next, one) << "a single sequence is its own next";

    const CharacterSequence* first = pattern->actions.at(10);
    const CharacterSequence* second = first->next;
    const CharacterSequence* third = second->next;
    EXPECT_EQ(first->previous, nullptr);
    EXPECT_EQ(second->previous, first);
    EXPECT_EQ(third->previous, second);
    EXPECT_EQ(third->next, first);
    EXPECT_EQ(second->loop, 1);
    EXPECT_EQ(third->frames[0].duration, 3);

    EXPECT_EQ(pattern->actions.at(20), first) << "alias of an action the file defines";
    EXPECT_EQ(pattern->actions.at(300), one) << "an alias never replaces an action";
    EXPECT_EQ(pattern->actions.count(30), 0u) << "an alias to a missing action is dropped";
}

// The same manifest is written in three versions. In version 3 the vertical scale takes the
// horizontal 1.5 and the frame parameters read as zero; version 4 brings the parameters, and
// version 5 a vertical scale of its own, 0.5. The hit effect follows the render block, so a block
// read with the wrong length would show up there.
TEST(CharacterPatternFile, VersionsDecideScalesAndFrameParameters) {
    const struct {
        uint8_t version;
        float scaleY;
        int32_t param0;
    } cases[] = {{3, 1.5f, 0}, {4, 1.5f, 1000}, {5, 0.5f, 1000}};
    for (const auto& c : cases) {
        auto pattern = pattern_fixture::Build(RichManifest(c.version));
        const CharacterFrameData& f = pattern->actions.at(300)->frames[0];
        EXPECT_EQ(f.renderState->scaleX, 1.5f) << "version " << int{c.version};
        EXPECT_EQ(f.renderState->scaleY, c.scaleY) << "version " << int{c.version};
        EXPECT_EQ(f.frameParams[0], c.param0) << "version " << int{c.version};
        EXPECT_EQ(f.hitEffect, 38) << "the fields after the render block stay in step, version " << int{c.version};
    }
}

TEST(CharacterPatternFile, AttackBoxesThatAreHurtBoxesReplaceTheListedHurtBoxes) {
    PatternManifest manifest = RichManifest(5);
    PatternFrame& frame = manifest.actions[0].sequences[0].frames[0];
    // With this bit set the attack boxes serve as the hurt boxes. Three boxes are listed and two
    // attack boxes exist, so a count of two, with left 20 from the first attack box, proves that
    // the list was replaced and not extended.
    frame.stateFlags |= 0x1000000;
    frame.hurtBoxes = {{1, 1, 2, 2}, {3, 3, 4, 4}, {5, 5, 6, 6}};
    auto pattern = pattern_fixture::Build(manifest);
    const CharacterFrameData& f = pattern->actions.at(300)->frames[0];
    ASSERT_EQ(f.hurtBoxes.size(), 2u);
    EXPECT_EQ(f.hurtBoxes[0].left, 20);
    EXPECT_EQ(f.hurtBoxes[1].bottom, 0);
}

TEST(CharacterPatternFile, AFighterFileAddsToTheCommonPatternAndShiftsItsTextures) {
    // The common pattern: three textures and the actions 0 and 300.
    PatternManifest commonManifest;
    commonManifest.textures = {"c0.bmp", "c1.bmp", "c2.bmp"};
    commonManifest.actions.push_back({0, {Sequence({5}, 1)}});
    commonManifest.actions.push_back({300, {Sequence({6}, 0)}});
    CharacterPattern common;
    // The handles go in the order of the manifest's textures, one for each, so texture 2 of the
    // common pattern is handle 13.
    ASSERT_TRUE(MergeInto(commonManifest, {11, 12, 13}, common.actions, common.sequences, common.textures));

    // A fighter starts from copies of the common map and list, with a store of its own.
    CharacterActionMap fighterActions = common.actions;
    TextureList fighterTextures = common.textures;
    CharacterSequenceStore own;
    // The map and the texture list are extended in place, while new sequences go into the
    // fighter's own store. The shared common sequences still belong to the common pattern, which
    // has to outlive the fighter's map.
    ASSERT_TRUE(MergeInto(RichManifest(5), {21, 22}, fighterActions, own, fighterTextures));

    EXPECT_EQ(fighterTextures, (TextureList{11, 12, 13, 21, 22}));
    EXPECT_EQ(fighterActions.at(300)->frames[0].textureIndex, 4) << "own texture 1 comes after the 3 common ones";
    EXPECT_EQ(fighterActions.at(0), common.actions.at(0)) << "a common action the file lacks stays shared";
    EXPECT_NE(fighterActions.at(300), common.actions.at(300)) << "the fighter's own 300 replaces the common one";
    EXPECT_EQ(common.actions.at(300)->frames[0].duration, 6) << "the common pattern itself is untouched";
    EXPECT_EQ(fighterActions.at(20), fighterActions.at(10));
    // One sequence of action 300 and three of action 10; the aliases point at existing sequences
    // and add none.
    EXPECT_EQ(own.size(), 4u);
}

TEST(CharacterPatternFile, BadTextureIndicesAndBlendValuesReadAsHarmless) {
    PatternManifest manifest = RichManifest(5);
    PatternFrame& frame = manifest.actions[0].sequences[0].frames[0];
    // The manifest has two textures, so 0 and 1 are the valid indices and 2 is the first one past
    // the end. The others cover a negative index and one too large for the 16-bit result; all
    // three read as -1.
    const struct {
        int32_t texture;
        int16_t expected;
    } cases[] = {{2, -1}, {-1, -1}, {70000, -1}, {0, 0}};
    for (const auto& c : cases) {
        frame.texture = c.texture;
        frame.render.blend = 7;
        auto pattern = pattern_fixture::Build(manifest);
        const CharacterFrameData& f = pattern->actions.at(300)->frames[0];
        EXPECT_EQ(f.textureIndex, c.expected) << "texture " << c.texture;
        EXPECT_EQ(f.renderState->blendMode, 1) << "an unknown blend value draws alpha blended";
    }
}

// Offsets into RichManifest(5)'s file: the header, the first entry's fields and the first frame's
// box counts (the render block is 16 bytes).
namespace {
constexpr size_t kTextureCountAt = 1;
// The version takes byte 0 and the texture count bytes 1 and 2. Two names of 128 bytes follow,
// which puts the entry count at 259 and the first id at 263.
constexpr size_t kEntryCountAt = 3 + 2 * 128;
constexpr size_t kFirstIdAt = kEntryCountAt + 4;
constexpr size_t kFrameCountAt = kFirstIdAt + 4 + 2 + 2 + 1;
constexpr size_t kFrameAt = kFrameCountAt + 4;
// The terms are the sizes of the fields that come before the box data, 84 bytes in all. With the
// frame at 276, the presence byte lies at 360, the hurt box count at 377 and the attack box count
// at 410.
constexpr size_t kExtraPresentAt = kFrameAt + 19 + 16 + 30 + 4 + 4 + 2 + 1 + 8;
constexpr size_t kHurtCountAt = kExtraPresentAt + 1 + 16;
constexpr size_t kAttackCountAt = kHurtCountAt + 1 + 2 * 16;

template <typename T>
void Patch(std::vector<uint8_t>& bytes, size_t at, T value) {
    std::memcpy(bytes.data() + at, &value, sizeof value);
}
}  // namespace

// Guards the constants above. If the layout moved, the damaged-file cases would patch other bytes
// and could still be refused, but for the wrong reason.
TEST(CharacterPatternFile, OffsetsOfTheHostileCasesPointAtTheirFields) {
    const std::vector<uint8_t> bytes = WriteCharacterPattern(RichManifest(5));
    int32_t id;
    std::memcpy(&id, bytes.data() + kFirstIdAt, 4);
    EXPECT_EQ(id, 300);
    EXPECT_EQ(bytes[kExtraPresentAt], 1);
    EXPECT_EQ(bytes[kHurtCountAt], 2);
    EXPECT_EQ(bytes[kAttackCountAt], 2);
}

TEST(CharacterPatternFile, HostileFilesAreRefusedWholeWithAReason) {
    const std::vector<uint8_t> valid = WriteCharacterPattern(RichManifest(5));
    struct Case {
        const char* name;
        size_t at;
        int64_t value;
        int size;
    };
    // Each row changes one field and names its width in bytes, since a patch of the wrong width
    // would also damage the neighbouring field. The huge counts check that a count is weighed
    // against the file's size instead of being believed.
    const Case cases[] = {
        {"negative texture count", kTextureCountAt, -1, 2},
        {"negative entry count", kEntryCountAt, -5, 4},
        {"entry count beyond the file", kEntryCountAt, 1000000, 4},
        {"continuation before any action", kFirstIdAt, -2, 4},
        {"id outside the format", kFirstIdAt, 40000, 4},
        {"id below -2", kFirstIdAt, -3, 4},
        {"negative frame count", kFrameCountAt, -1, 4},
        {"frame count beyond the file", kFrameCountAt, 0x7FFFFFFF, 4},
        {"negative hurt box count", kHurtCountAt, -1, 1},
        {"six hurt boxes", kHurtCountAt, 6, 1},
        {"127 hurt boxes", kHurtCountAt, 127, 1},
        {"six attack boxes", kAttackCountAt, 6, 1},
        {"negative attack box count", kAttackCountAt, -128, 1},
    };
    for (const Case& c : cases) {
        // A fresh copy for each row, so that a refusal can't come from the damage of an earlier
        // one.
        std::vector<uint8_t> bytes = valid;
        if (c.size == 1)
            Patch(bytes, c.at, static_cast<int8_t>(c.value));
        else if (c.size == 2)
            Patch(bytes, c.at, static_cast<int16_t>(c.value));
        else
            Patch(bytes, c.at, static_cast<int32_t>(c.value));
        CharacterPatternFile file;
        std::string error;
        EXPECT_FALSE(Read(bytes, file, error)) << c.name;
        EXPECT_FALSE(error.empty()) << c.name;
        // Nothing parsed before the damage may remain, or a caller could merge half a file.
        EXPECT_TRUE(file.sequences.empty() && file.textureNames.empty() && file.aliases.empty()) << c.name;
    }

    std::vector<uint8_t> unterminated = valid;
    // The first name fills bytes 3 to 130. Overwriting all 128 leaves no zero inside its field,
    // and the reader must not run on into the second name to find one.
    std::memset(unterminated.data() + 3, 'x', 128);
    CharacterPatternFile file;
    std::string error;
    EXPECT_FALSE(Read(unterminated, file, error));
    EXPECT_NE(error.find("terminating zero"), std::string::npos) << error;
}

// Cuts the file at each possible length, so every field is once the one that is missing its end.
// Length 0 also covers an empty vector, whose data pointer may be null. The full file is read last
// to show that the cuts alone caused the refusals.
TEST(CharacterPatternFile, EveryTruncationIsRefused) {
    const std::vector<uint8_t> valid = WriteCharacterPattern(RichManifest(5));
    for (size_t length = 0; length < valid.size(); ++length) {
        std::vector<uint8_t> bytes(valid.begin(), valid.begin() + static_cast<std::ptrdiff_t>(length));
        CharacterPatternFile file;
        std::string error;
        ASSERT_FALSE(Read(bytes, file, error)) << "cut at " << length << " of " << valid.size();
    }
    CharacterPatternFile file;
    std::string error;
    EXPECT_TRUE(Read(valid, file, error)) << error;
}

TEST(CharacterPatternFile, MergeRefusesWhatItCannotIndexAndChangesNothing) {
    std::vector<uint8_t> bytes = WriteCharacterPattern(RichManifest(5));
    CharacterPatternFile file;
    std::string error;
    ASSERT_TRUE(ReadCharacterPatternFile(bytes.data(), bytes.size(), file, error));
    CharacterActionMap actions;
    CharacterSequenceStore store;
    // One texture short of trouble: the file's texture 0 would become 32767, the largest 16-bit
    // index, and its texture 1 would become 32768, which no longer fits.
    TextureList textures(32767, 0);
    EXPECT_FALSE(MergeCharacterPattern(std::move(file), {1, 2}, actions, store, textures));
    EXPECT_TRUE(actions.empty());
    EXPECT_TRUE(store.empty());
    EXPECT_EQ(textures.size(), 32767u);
}
