/*
 * Runs test fighters through the battle harness with data loaded from disk, checking the loaded
 * patterns, textures and palette, the timing of moves and the repeatability of a whole battle. A
 * harness comes first in each test, because the checks read globals such as CommonPattern and
 * CharacterPalette that loading fills. The battle tests then add both fighters, start with a seed,
 * hand over input scripts and step frame by frame. Scripts hold one word per frame, so an index
 * into a script matches an index into the recorded state hashes.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "battle/battle_state.h"
#include "engine/gfx/texture_manager.h"
#include "engine/io/palette_data.h"
#include "engine/input/input_types.h"
#include "support/battle_harness.h"
#include "support/test_fighter.h"

namespace {

using namespace input_bits;

// An input script: the word held for a number of frames, then the next.
std::vector<InputWord> Script(std::initializer_list<std::pair<InputWord, int>> steps) {
    std::vector<InputWord> words;
    // Each step adds its word once per frame: {Right, 20} becomes 20 entries. A one-frame step is
    // a tap.
    for (const auto& [word, frames] : steps)
        words.insert(words.end(), static_cast<size_t>(frames), word);
    return words;
}

const InputWord kA = Button(1), kB = Button(2), kC = Button(3), kD = Button(4);

// Player 1 walks, jumps, and runs through every move of the test fighter; player 2 crouches and
// walks back.
std::vector<InputWord> PlayerOneScript() {
    // These steps make 217 words, with button A at index 83 and button B at index 98. The
    // determinism test changes index 100, so moving steps before it changes what that test does.
    return Script({{0, 10}, {Right, 20}, {0, 2}, {Up, 1}, {0, 50}, {kA, 1}, {0, 14}, {kB, 1}, {0, 20},
                   {kC, 1}, {0, 20}, {kD, 1}, {0, 5}, {Up | Right, 1}, {0, 50}, {Left, 10}, {0, 10}});
}
std::vector<InputWord> PlayerTwoScript() {
    // Makes 177 words, with the jump at index 75 and button A at index 116.
    return Script({{0, 5}, {Down, 30}, {0, 10}, {Left, 20}, {0, 10}, {Up | Left, 1}, {0, 40}, {kA, 1}, {0, 60}});
}

struct HarnessFixture : ::testing::Test {
    void SetUp() override {
        // A fatal failure in SetUp keeps GoogleTest from running the test body, so missing data is
        // reported as a failure here rather than as a null pointer later on.
        if (!BattleHarness::DataAvailable())
            GTEST_FAIL() << "the stand-in data set is missing from " << BattleHarness::DataFolder()
                         << " (the data kit writes it with every build)";
    }

    // Runs the scripted battle and returns the state hash after every frame.
    static std::vector<uint64_t> RunScriptedBattle(uint32_t seed, std::vector<InputWord> p1Script) {
        // A new harness for each call, so two runs share no fighters or scripts and can be
        // compared hash by hash.
        BattleHarness harness;
        harness.AddFighter<TestFighter>(0, "testfighter");
        harness.AddFighter<TestFighter>(1, "testfighter", 1);
        harness.StartBattle(seed);
        harness.SetInputScript(0, std::move(p1Script));
        harness.SetInputScript(1, PlayerTwoScript());
        std::vector<uint64_t> hashes;
        // 260 frames outlast both scripts (217 and 177 words), so each input is played. Entry n is
        // the hash after n + 1 steps.
        for (int frame = 0; frame < 260; ++frame) {
            harness.Step();
            hashes.push_back(harness.StateHash());
        }
        return hashes;
    }
};

}  // namespace

TEST_F(HarnessFixture, TheCommonPatternHoldsEveryActionTheFrameworkSets) {
    BattleHarness harness;
    // Ranges may overlap, and an action must then meet each row it falls in: 70 to 78 need at
    // least 2 sequences, while 73 and 75 inside that range need 4.
    const struct {
        int first, last;
        size_t sequences;  // at least
    } ranges[] = {{0, 10, 1},     {50, 67, 2},     {70, 78, 2},     {73, 73, 4},     {75, 75, 4},   {88, 89, 2},
                  {96, 99, 2},    {96, 97, 4},     {99, 99, 4},     {112, 113, 2},   {115, 115, 2}, {140, 140, 2},
                  {143, 145, 2},  {145, 145, 6},   {149, 149, 2},   {150, 167, 2},   {180, 181, 1}, {197, 199, 1},
                  {200, 203, 1},  {208, 210, 1},   {214, 214, 1},   {220, 226, 1},   {690, 691, 1}, {692, 698, 4},
                  {700, 706, 1},  {709, 709, 1},   {789, 789, 1},   {790, 790, 4},   {795, 795, 1}, {796, 796, 5},
                  {799, 799, 5},  {980, 980, 1},   {1002, 1002, 1}, {1006, 1007, 1}, {1010, 1010, 1},
                  {1016, 1016, 1}, {1020, 1020, 9}, {1099, 1099, 1}, {1110, 1110, 1}, {1201, 1201, 4},
                  {1202, 1203, 7}, {1250, 1251, 1}, {1260, 1260, 1}};
    for (const auto& range : ranges) {
        for (int id = range.first; id <= range.last; ++id) {
            const CharacterSequence* first = FindAction(CommonPattern.actions, static_cast<int16_t>(id));
            ASSERT_NE(first, nullptr) << "common action " << id;
            size_t count = 1;
            // The sequences of an action are linked through next. Stopping at the first one again,
            // or at null, counts a closed ring and an open chain alike.
            for (const CharacterSequence* s = first->next; s != first && s != nullptr; s = s->next)
                ++count;
            EXPECT_GE(count, range.sequences) << "common action " << id;
        }
    }
    // Needs no null check: action 0 lies in the first range, where the ASSERT above would already
    // have ended the test.
    const CharacterFrameData& stand = FindAction(CommonPattern.actions, 0)->frames[0];
    EXPECT_EQ(stand.stateFlags & kFrameCanGuard, kFrameCanGuard);
    EXPECT_NE(stand.extraBox, nullptr) << "basic frames carry a body box";
    EXPECT_FALSE(stand.hurtBoxes.empty());
    EXPECT_EQ(FindAction(CommonPattern.actions, 0)->level, 0);
}

TEST_F(HarnessFixture, TheTestFighterAddsItsOwnActionsToTheCommonOnes) {
    BattleHarness harness;
    TestFighter& fighter = harness.AddFighter<TestFighter>(0, "testfighter");
    harness.AddFighter<TestFighter>(1, "testfighter", 1);
    ASSERT_TRUE(harness.PatternLoaded(0));
    // A fighter's texture list is the common list followed by its own pictures, so this size is
    // also the index of its first own texture, as checked on its stand frame below.
    const size_t common = CommonPattern.textures.size();
    EXPECT_EQ(fighter.textures.size(), common + 1);
    for (ManagedHandle texture : fighter.textures)
        EXPECT_NE(texture, 0u) << "every picture of the patterns is in the data set";

    // Each load brings its fighter's palette in before the pictures.
    ASSERT_TRUE(CharacterPalette.HasEntries());
    EXPECT_EQ(CharacterPalette.depth, 16);
    // Copied because the palette is one global that the next load overwrites. The fighter added
    // last used palette 1, so these are its entries.
    const std::vector<uint16_t> second = CharacterPalette.entries16;
    harness.AddFighter<TestFighter>(1, "testfighter", 0);
    EXPECT_NE(CharacterPalette.entries16, second) << "palette 0 differs from palette 1";
    ASSERT_NE(FindAction(fighter.actions, 0), nullptr);
    EXPECT_NE(FindAction(fighter.actions, 0), FindAction(CommonPattern.actions, 0)) << "its own stand";
    EXPECT_EQ(FindAction(fighter.actions, 0)->frames[0].textureIndex, static_cast<int16_t>(common));
    EXPECT_EQ(FindAction(fighter.actions, 50), FindAction(CommonPattern.actions, 50)) << "shared hurt action";
    // An alias leads to the very same sequence object, so the pointers are equal. An alias whose
    // goal does not exist adds no entry at all.
    EXPECT_EQ(FindAction(fighter.actions, 310), FindAction(fighter.actions, 300)) << "alias";
    EXPECT_EQ(FindAction(fighter.actions, 311), nullptr) << "alias to a missing action";
    EXPECT_EQ(FindAction(fighter.actions, 800)->frames[0].attackFlags & kAttackProjectile, kAttackProjectile);
    EXPECT_EQ(FindAction(CommonPattern.actions, 300), nullptr) << "the common pattern is untouched";
}

TEST_F(HarnessFixture, AFighterWithoutAPatternFileKeepsTheCommonActionsAndItsTexturesGoWithIt) {
    BattleHarness harness;
    TestFighter& missing = harness.AddFighter<TestFighter>(0, "nosuchfighter");
    EXPECT_FALSE(harness.PatternLoaded(0));
    // A failed load still leaves a usable fighter, holding the common actions and textures and no
    // sequences of its own.
    EXPECT_EQ(missing.actions, CommonPattern.actions);
    EXPECT_EQ(missing.textures, CommonPattern.textures);
    EXPECT_TRUE(missing.ownSequences.empty());

    TestFighter& loaded = harness.AddFighter<TestFighter>(1, "testfighter");
    // Own textures come after the common ones, so the last handle is the fighter's own. It is
    // copied now because the reference must not be used once the fighter in slot 1 has been
    // replaced.
    const ManagedHandle own = loaded.textures.back();
    ASSERT_NE(CTextureManagerInstance.Find(own), nullptr);
    harness.AddFighter<TestFighter>(1, "testfighter");  // replaces the first one
    EXPECT_EQ(CTextureManagerInstance.Find(own), nullptr) << "a fighter releases its own textures";
    EXPECT_NE(CTextureManagerInstance.Find(CommonPattern.textures[0]), nullptr) << "but not the common ones";
}

// The two-digit counter 1203 reads as its number: frame n of its digit sequences shows the digit n
// (the tens in 1 and 2, the ones in 3 and 4), each digit its own picture, the tens drawn 17 left of
// the counter's point and the ones 17 right of it, so that the ones digit lands on the point when
// it moves 17 left once the tens digit is gone.
TEST_F(HarnessFixture, TheCounterDisplayShowsEachDigitAsItsOwnPictureBesideItsPoint) {
    BattleHarness harness;
    // Entry 0 is the action's first sequence, which holds no digits to check; the digit sequences
    // are entries 1 to 4.
    const CharacterSequence* sequences[5] = {FindAction(CommonPattern.actions, 1203)};
    ASSERT_NE(sequences[0], nullptr);
    for (int s = 1; s < 5; ++s) {
        sequences[s] = sequences[s - 1]->next;
        ASSERT_NE(sequences[s], nullptr);
        ASSERT_EQ(sequences[s]->frames.size(), 10u) << "sequence " << s;
    }
    // Identifies a picture by its texture and rectangle and leaves out the drawing offset, so that
    // a tens digit and a ones digit compare equal although they are drawn in different places.
    auto pictureOf = [](const CharacterFrameData& f) {
        return std::vector<int32_t>{f.textureIndex, f.rectX, f.rectY, f.rectWidth, f.rectHeight};
    };
    std::set<std::vector<int32_t>> digits;
    for (size_t n = 0; n < 10; ++n) {
        const CharacterFrameData& tens = sequences[1]->frames[n];
        const CharacterFrameData& ones = sequences[3]->frames[n];
        EXPECT_EQ(pictureOf(tens), pictureOf(sequences[2]->frames[n])) << "digit " << n;
        EXPECT_EQ(pictureOf(ones), pictureOf(sequences[4]->frames[n])) << "digit " << n;
        EXPECT_EQ(pictureOf(tens), pictureOf(ones)) << "digit " << n;
        // A negative index turns into a huge size_t and fails here, before it is used to read the
        // texture list.
        ASSERT_LT(static_cast<size_t>(tens.textureIndex), CommonPattern.textures.size());
        EXPECT_NE(CommonPattern.textures[static_cast<size_t>(tens.textureIndex)], 0u) << "digit " << n;
        digits.insert(pictureOf(tens));
        // The picture's centre relative to the counter's point. A picture 20 wide would need
        // offsetX 27 for the tens (10 - 27 = -17) and -7 for the ones (10 + 7 = 17).
        const int32_t tensCentre = tens.rectWidth / 2 - tens.offsetX;
        const int32_t onesCentre = ones.rectWidth / 2 - ones.offsetX;
        EXPECT_EQ(tensCentre, -17) << "digit " << n;
        EXPECT_EQ(onesCentre, 17) << "digit " << n;
    }
    // The set drops duplicates, so two digits sharing a picture would leave fewer than 10 entries.
    EXPECT_EQ(digits.size(), 10u) << "each digit its own picture";
}

TEST_F(HarnessFixture, ScriptedMovesRunWithTheirPatternTimings) {
    BattleHarness harness;
    TestFighter& p1 = harness.AddFighter<TestFighter>(0, "testfighter");
    harness.AddFighter<TestFighter>(1, "testfighter", 1);
    harness.StartBattle(1);
    // The step counts below follow this script word by word: 2 empty frames, 10 of walking, 1 of
    // release, then the tap of A as the 14th step. Changing a length here shifts the later checks.
    harness.SetInputScript(0, Script({{0, 2}, {Right, 10}, {0, 1}, {kA, 1}, {0, 20}, {kD, 1}, {0, 3}, {Up, 1}}));

    harness.Step(2);
    EXPECT_EQ(p1.action, 0);
    harness.Step(10);
    EXPECT_EQ(p1.action, 4);
    EXPECT_EQ(p1.x, 480.0f + 10 * TestFighter::kWalkForwardSpeed) << "walks from the frame the stick is pushed";
    harness.Step(1);
    EXPECT_EQ(p1.action, 0);
    const float stopped = p1.x;

    // Button A: the normal attack's 3 + 2 + 6 frames, then standing again.
    harness.Step(1);
    EXPECT_EQ(p1.action, 300);
    for (int frame = 1; frame <= 11; ++frame) {
        harness.Step();
        ASSERT_EQ(p1.action, frame < 11 ? 300 : 0) << "frame " << frame << " of the attack";
        // Frame 4 is past the first 3 frames of the attack and within the 2 active ones.
        if (frame == 4) {
            EXPECT_EQ(p1.attackBoxCount, 1) << "the active frame has its attack box in the world store";
        }
    }
    EXPECT_EQ(p1.x, stopped);
    // The 11 frames of the attack and these 9 use up the 20 empty words after A, so the next step
    // reads the tap of D.
    harness.Step(9);

    // Button D: an action no pattern holds plays one placeholder frame and falls back to standing.
    harness.Step();
    EXPECT_EQ(p1.action, TestFighter::kActionMissing);
    harness.Step();
    EXPECT_EQ(p1.action, 0);

    // A jump leaves the floor and lands back on it.
    harness.Step(3);
    // The step after D took one of the 3 empty words; these steps take the other two and the tap
    // of Up.
    harness.Step(1);
    EXPECT_EQ(p1.action, 6);
    float highest = 0.0f;
    // The limit of 60 ends the loop if the jump never lands; the check for action 0 below then
    // fails instead of the test hanging.
    for (int i = 0; i < 60 && p1.action == 6; ++i) {
        harness.Step();
        highest = std::max(highest, p1.y);
    }
    EXPECT_GT(highest, 100.0f);
    EXPECT_EQ(p1.action, 0);
    EXPECT_EQ(p1.y, 0.0f);
    EXPECT_EQ(BattleStateInstance.frameCount, harness.FramesRun());
}

TEST_F(HarnessFixture, TheSameScriptGivesTheSameStateHashEveryRun) {
    const std::vector<uint64_t> first = RunScriptedBattle(12345, PlayerOneScript());
    const std::vector<uint64_t> second = RunScriptedBattle(12345, PlayerOneScript());
    ASSERT_EQ(first.size(), second.size());
    for (size_t frame = 0; frame < first.size(); ++frame)
        ASSERT_EQ(first[frame], second[frame]) << "the runs part at frame " << frame;

    // The hash sees the input and the generator.
    std::vector<InputWord> changed = PlayerOneScript();
    // Index 100 is one of the empty words after button B. Equal hashes at 99 and different ones at
    // 100 show that a word takes effect in its own frame, neither earlier nor later.
    changed[100] = Button(1);
    const std::vector<uint64_t> other = RunScriptedBattle(12345, changed);
    EXPECT_EQ(other[99], first[99]);
    EXPECT_NE(other[100], first[100]);
    // With the same script but another seed the hashes differ from the first frame on, before any
    // button is pressed.
    EXPECT_NE(RunScriptedBattle(54321, PlayerOneScript())[0], first[0]);
}
