/*
 * Feeds scripted stick and button words to a fighter one frame at a time and checks what input
 * sampling makes of them. For a player's fighter, the path runs from a text token through Word to
 * the manager's supplied word, and from there through the binding into SampleInput, which updates
 * the button counters, command history, command masks and input buffer. Since the masks describe
 * the latest sampled frame, the tests read them straight after the last token. The computer and
 * practice-dummy tests use no binding and pick the input source through the player block's control
 * value. Battle state, the random generator and the practice controller are globals, so a test
 * sets those it relies on first.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "battle/battle_state.h"
#include "battle/practice_controller.h"
#include "engine/input/input_manager.h"
#include "engine/util/random.h"
#include "fighter/motion_commands.h"
#include "game/save/input_binding.h"
#include "game/match_settings.h"
#include "platform/os/rounding.h"
#include "support/test_fighter.h"

namespace {

// One frame of input: a numpad digit in screen directions (4 left, 6 right, 2 down, 8 up, 5
// neutral), then the buttons held: A..D, E for the device's button 5.
InputWord Word(const std::string& token) {
    using namespace input_bits;
    // Indexed by the numpad digit itself. Digits 0 and 5 both give no direction, so the table
    // needs no special case for neutral.
    static constexpr InputWord kDirections[10] = {
        0, Down | Left, Down, Down | Right, Left, 0, Right, Up | Left, Up, Up | Right,
    };
    // For example "6AB" takes Right from index 6, then adds Button(1) and Button(2), because 'A' -
    // 'A' + 1 is 1. An empty token throws from at().
    InputWord word = kDirections[token.at(0) - '0'];
    for (size_t i = 1; i < token.size(); ++i)
        word |= Button(token[i] - 'A' + 1);
    return word;
}

// Wires a fighter to an input source under the test's control. The members are built in the order
// they are declared, and the fighter comes last because its player block needs the binding's
// address.
struct InputFixture : ::testing::Test {
    // Declared first, so it is constructed before the fighter and destroyed after it.
    platform::ScopedRoundingUpward rounding;
    CInputManagerEx manager;
    InputBinding binding;
    TestFighter fighter;

    // Static because it runs in the constructor's initializer list, before the fighter exists. The
    // block keeps only a pointer, so the binding must outlive the fighter's use of it.
    static MatchPlayer BoundBlock(InputBinding* binding) {
        MatchPlayer block;
        block.inputBinding = binding;
        return block;
    }

    InputFixture() : fighter(BoundBlock(&binding)) {
        // The battle state is a global that other tests also write, so it is zeroed to keep their
        // settings out.
        std::memset(&BattleStateInstance, 0, sizeof BattleStateInstance);
        manager.useSupplied = 1;
        binding.manager = &manager;
        binding.comboMode = 0;
        // Fills the history up front, so searches and size checks meet a full 90 entries before
        // the first token is fed.
        fighter.ResetCommandHistory();
    }

    // Each token is exactly one sampled frame. Repeating a token therefore means holding the
    // buttons, and a fresh press needs a token without the button before it.
    void Feed(const std::vector<std::string>& tokens) {
        for (const std::string& token : tokens) {
            manager.suppliedWord = Word(token);
            fighter.SampleInput();
        }
    }
    void FeedNeutral(int frames) {
        for (int i = 0; i < frames; ++i)
            Feed({"5"});
    }
};

// The frames are in screen directions while the facing decides how a motion is read, so the same
// tokens can name different commands. Both masks are complete: a bit that is not listed must be
// clear.
struct CommandCase {
    const char* name;
    int8_t facing;
    std::vector<std::string> frames;
    uint32_t movement;
    uint32_t special;
};

// In the special mask the nibbles run from the lowest as 236, 214, 623, 421, 412, 41236, 63214,
// 22. So 63214B is B's bit, 0x2, in the seventh nibble plus the same bit in the second: 0x2000000
// + 0x20 = 0x2000020.
const CommandCase kCommandCases[] = {
    // Quarter circles, dragon punches and their buttons (each special owns a nibble: A is its
    // lowest bit).
    {"236A", 1, {"2", "3", "6A"}, 0, 0x1},
    {"236B with the button a frame after the 6", 1, {"2", "3", "6", "5B"}, 0, 0x2},
    {"236C facing left", -1, {"2", "1", "4C"}, 0, 0x4},
    {"the same motion facing left is 214", -1, {"2", "3", "6A"}, 0, 0x10},
    {"214D", 1, {"2", "1", "4D"}, 0, 0x80},
    {"623C", 1, {"6", "2", "3C"}, 0, 0x400},
    {"623B facing left", -1, {"4", "2", "1B"}, 0, 0x200},
    {"421A", 1, {"4", "2", "1A"}, 0, 0x1000},
    {"412B", 1, {"4", "1", "2B"}, 0, 0x20000},
    {"41236A is also 236A and 412A", 1, {"4", "1", "2", "3", "6A"}, 0, 0x110001},
    {"63214B is also 214B", 1, {"6", "3", "2", "1", "4B"}, 0, 0x2000020},
    {"22A: down, neutral, down", 1, {"2", "5", "2A"}, 0, 0x10000000},
    {"held down is not 22", 1, {"2", "2", "2A"}, 0, 0},
    {"a button between resets the motion", 1, {"2", "5A", "3", "6A"}, 0, 0},
    {"26 without the 3 is nothing", 1, {"2", "6A"}, 0, 0},
    {"236 with the button held from before", 1, {"2A", "3A", "6A"}, 0, 0},
    // Movement: dashes in screen directions whatever the facing, high jumps, guard escape.
    {"dash right", 1, {"6", "5", "6"}, 0x1, 0},
    {"dash right facing left", -1, {"6", "5", "6"}, 0x1, 0},
    {"dash left", 1, {"4", "5", "4"}, 0x2, 0},
    {"held right is no dash", 1, {"6", "6", "6"}, 0, 0},
    {"down-right is not right", 1, {"6", "5", "3"}, 0, 0},
    {"high jump forward", 1, {"2", "9"}, 0x10, 0},
    {"high jump forward facing left", -1, {"2", "7"}, 0x10, 0},
    {"high jump back", 1, {"2", "7"}, 0x8, 0},
    {"high jump up", 1, {"2", "8"}, 0x4, 0},
    {"DD", 1, {"5D", "5", "5D"}, 0x20, 0},
    {"D held is one press", 1, {"5D", "5D", "5D"}, 0, 0},
};

TEST_F(InputFixture, MotionCommandsInBothFacingsAndTheirNearMisses) {
    for (const CommandCase& c : kCommandCases) {
        fighter.direction = c.facing;
        // The previous case may have ended with a button held. Clearing the counters keeps that
        // hold out of the next case.
        manager.ResetCounters();
        // Thirty frames exceed the longest window, 20 entries, so steps of the previous case
        // cannot complete a command here. They also supply the neutral entry that dashes and high
        // jumps need before their first listed direction.
        FeedNeutral(30);
        Feed(c.frames);
        EXPECT_EQ(fighter.movementCommands, c.movement) << c.name;
        EXPECT_EQ(fighter.specialCommands, c.special) << c.name;
    }
}

TEST_F(InputFixture, ACommandMustFitItsWindow) {
    // 236A searches the newest 15 entries: 12 neutral frames between the 2 and the 3 still fit,
    // 14 do not.
    Feed({"2"});
    // The 2, twelve neutral frames, the 3 and the 6A make 1 + 12 + 2 = 15 entries, which just
    // fills the window. With fourteen neutral frames the 2 is the 17th newest entry.
    FeedNeutral(12);
    Feed({"3", "6A"});
    EXPECT_EQ(fighter.specialCommands, 0x1u);

    FeedNeutral(30);
    Feed({"2"});
    FeedNeutral(14);
    Feed({"3", "6A"});
    EXPECT_EQ(fighter.specialCommands, 0u);

    // The high jumps search 20 entries.
    FeedNeutral(30);
    Feed({"2"});
    // The 2, seventeen neutral frames and the 9 are 19 entries. The neutral frame before the 2,
    // which the pattern also needs, is the twentieth.
    FeedNeutral(17);
    Feed({"9"});
    EXPECT_EQ(fighter.movementCommands, 0x10u);
}

// Every row of the motion-command table at the edge of its window: the command counts when its
// first step is the oldest of the newest `window` history entries and not one entry earlier. The
// filler between the first step and the rest matches no step of the command.
TEST_F(InputFixture, EveryMotionCommandFitsItsWindowToTheFrame) {
    // The pattern is only a label for failure messages; the steps are what is fed. High jumps use
    // 4 as filler because 8 would itself match the last step of N08. For DD the filler 8 also
    // releases D, so the second 5D is a fresh press.
    struct Row {
        const char* pattern;
        std::vector<std::string> steps;
        const char* filler;
        int window;
        uint32_t movement;
        uint32_t special;
    };
    const Row rows[] = {
        {"NRNR", {"5", "6", "5", "6"}, "8", 15, 0x1, 0},
        {"NLNL", {"5", "4", "5", "4"}, "8", 15, 0x2, 0},
        {"N09", {"5", "2", "9"}, "4", 20, 0x10, 0},
        {"N07", {"5", "2", "7"}, "4", 20, 0x8, 0},
        {"N08", {"5", "2", "8"}, "4", 20, 0x4, 0},
        {"DD", {"5D", "5D"}, "8", 15, 0x20, 0},
        {"421X", {"4", "2", "1A"}, "8", 15, 0, 0x1000},
        {"214X", {"2", "1", "4A"}, "8", 15, 0, 0x10},
        {"412X", {"4", "1", "2A"}, "8", 15, 0, 0x10000},
        {"623X", {"6", "2", "3A"}, "8", 15, 0, 0x100},
        {"236X", {"2", "3", "6A"}, "8", 15, 0, 0x1},
        {"4136X", {"4", "1", "3", "6A"}, "8", 20, 0, 0x100000},
        {"6314X", {"6", "3", "1", "4A"}, "8", 20, 0, 0x1000000},
        {"2N2X", {"2", "5", "2A"}, "8", 15, 0, 0x10000000},
    };
    fighter.direction = 1;
    for (const Row& row : rows) {
        // The second pass adds a single filler frame, so a window that is too long by one entry
        // fails as surely as one that is too short.
        for (const bool fits : {true, false}) {
            SCOPED_TRACE(testing::Message() << row.pattern << (fits ? " at its window" : " one entry past it"));
            const int steps = static_cast<int>(row.steps.size());
            // For 236X this is 15 - 3 = 12 filler frames, and 13 in the pass that must miss. For
            // 4136X it is 20 - 4 = 16, then 17.
            const int filler = row.window - steps + (fits ? 0 : 1);
            // Ninety frames replace the whole history, so nothing from the previous row or pass
            // remains.
            Feed(std::vector<std::string>(90, row.filler));
            Feed({row.steps.front()});
            Feed(std::vector<std::string>(static_cast<size_t>(filler), row.filler));
            Feed(std::vector<std::string>(row.steps.begin() + 1, row.steps.end()));
            // Only the row's own bits are compared, since its steps may complete other commands as
            // well. A field whose expected mask is 0 is not tested by that row.
            EXPECT_EQ(fighter.movementCommands & row.movement, fits ? row.movement : 0u);
            EXPECT_EQ(fighter.specialCommands & row.special, fits ? row.special : 0u);
        }
    }
}

TEST_F(InputFixture, TheHistoryKeepsNinetyWordsOfDirectionsAndFreshPresses) {
    EXPECT_EQ(fighter.commandHistory.size(), 90u);
    Feed({"3A", "3A", "5", "8", "5BE"});
    ASSERT_EQ(fighter.commandHistory.size(), 90u);
    // New words enter at the back and the oldest drop off the front, so the five frames just fed
    // occupy indices 85 to 89.
    const auto& h = fighter.commandHistory;
    EXPECT_EQ(h[85], kHistoryDown | kHistoryRight | kHistoryButtonA);
    EXPECT_EQ(h[86], kHistoryDown | kHistoryRight) << "a held button is not pressed again";
    EXPECT_EQ(h[87], 0);
    EXPECT_EQ(h[88], kHistoryUp);
    EXPECT_EQ(h[89], (kHistoryButtonA << 1) | 0x100) << "B and the device's button 5";

    // A reset history repeats the held stick and buttons A..D.
    fighter.stickX = -3;
    fighter.stickY = 0;
    for (int32_t& counter : fighter.buttons)
        counter = 0;
    fighter.buttons[2] = 7;
    // Button 5 is held as well, yet the expected word has no 0x100: the reset takes over only the
    // first four buttons.
    fighter.buttons[4] = 7;
    fighter.ResetCommandHistory();
    for (uint16_t word : fighter.commandHistory)
        ASSERT_EQ(word, kHistoryLeft | (kHistoryButtonA << 2));
}

// Index 4 is button 5, made by A and B together, and index 5 is button 6, made by B and C. The
// steps follow one count from its start through a partial release to the full release, then probe
// how far apart the two presses may be.
TEST_F(InputFixture, NeighbouringButtonsPressedTogetherMakeButtonsFiveAndSix) {
    Feed({"5AB"});
    EXPECT_EQ(fighter.buttons[4], 1) << "A and B on the same frame";
    EXPECT_EQ(fighter.commandHistory.back() & 0x100, 0x100);
    Feed({"5AB", "5AB"});
    EXPECT_EQ(fighter.buttons[4], 3);
    // With A up and B still down the derived button stays held, but its count stops at 3 instead
    // of reaching 4.
    Feed({"5B"});
    EXPECT_EQ(fighter.buttons[4], 3) << "releasing A keeps the count";
    Feed({"5"});
    EXPECT_EQ(fighter.buttons[4], 0);
    // On release the count moves to releasedButtons, so the length of the hold can still be read
    // in the frame the button goes up.
    EXPECT_EQ(fighter.releasedButtons[4], 3);
    EXPECT_EQ(fighter.releasedButtons[1], 4) << "B was held four frames";

    // On the second frame A's count is 2 and B's is 1, which is still close enough. In the later
    // sequence A has reached 3 when B arrives, and no button 5 results.
    Feed({"5A", "5AB"});
    EXPECT_EQ(fighter.buttons[4], 1) << "B one frame after A";
    Feed({"5"});
    Feed({"5A", "5A", "5AB"});
    EXPECT_EQ(fighter.buttons[4], 0) << "B two frames after A";
    Feed({"5"});
    Feed({"5BC"});
    EXPECT_EQ(fighter.buttons[5], 1) << "B and C make button 6";
    Feed({"5"});

    binding.comboMode = 1;
    Feed({"5AB"});
    EXPECT_EQ(fighter.buttons[4], 0) << "with the option set only the device's own button counts";
    Feed({"5E"});
    EXPECT_EQ(fighter.buttons[4], 1);
}

TEST_F(InputFixture, TheBufferKeepsAFreshPressForTenFramesOutsideBasicActions) {
    // In a basic action the buffer is cleared as soon as no button is fresh.
    fighter.action = 0;
    Feed({"6A"});
    // Index 0 holds the horizontal direction and the buttons start at index 2, so A is at 2 and C,
    // used further down, at 4.
    EXPECT_EQ(fighter.bufferedInput[0], 1);
    EXPECT_EQ(fighter.bufferedInput[2], 1);
    EXPECT_EQ(fighter.bufferedInputTimer, 9);
    Feed({"5"});
    EXPECT_EQ(fighter.bufferedInput[2], 0);
    EXPECT_EQ(fighter.bufferedInputTimer, 0);

    // One sample from each of three action ranges outside the basic ones, where the buffer must
    // outlive the frame of the press.
    for (int16_t action : {int16_t{300}, int16_t{150}, int16_t{60}}) {
        fighter.action = action;
        Feed({"5C"});
        // The press itself is the first frame, so nine neutral frames complete the ten. The
        // neutral frame after the loop is the eleventh.
        for (int frame = 1; frame < 10; ++frame) {
            Feed({"5"});
            ASSERT_EQ(fighter.bufferedInput[4], 1) << "action " << action << ", frame " << frame;
        }
        Feed({"5"});
        EXPECT_EQ(fighter.bufferedInput[4], 0) << "action " << action << ": gone on the eleventh frame";
    }
}

// A computer player that presses A and reports a special command every frame.
class PressingComputer : public TestFighter {
public:
    using TestFighter::TestFighter;
    // Writes the same values on each call, so a press wiped in one frame is back in the next and
    // the frames can be counted independently.
    void UpdateComputerInput() override {
        buttons[0] = 1;
        releasedButtons[1] = 4;
        specialCommands = 0x1;
    }
};

// Compares the presses lost with a replay of the same random sequence, so both the threshold and
// the number of draws are checked without fixed expected counts.
TEST(ComputerInput, WeakerComputersLoseTheirPressesWithOneDrawPerFrame) {
    platform::ScopedRoundingUpward rounding;
    std::memset(&BattleStateInstance, 0, sizeof BattleStateInstance);
    MatchPlayer block;
    block.control = kControlComputer;
    PressingComputer computer{block};
    struct Row {
        int32_t difficulty;
        uint32_t threshold;  // presses lost when RandomInt(100) is below it
    };
    for (const Row row : {Row{0, 90}, Row{1, 50}, Row{2, 25}}) {
        BattleStateInstance.difficulty = row.difficulty;
        SeedRandom(1234);
        int lost = 0;
        for (int frame = 0; frame < 100; ++frame) {
            computer.SampleInput();
            lost += computer.buttons[0] == 0;
            if (computer.buttons[0] == 0) {
                // A lost frame must wipe the release count and the special command too, not just
                // the press.
                ASSERT_TRUE(computer.releasedButtons[1] == 0 && computer.specialCommands == 0);
            }
        }
        // Copied before the generator is seeded again, because the seeding overwrites the global
        // state.
        const RandomState after = GetRandomState();
        // The same generator drawing once per frame.
        SeedRandom(1234);
        int expected = 0;
        for (int frame = 0; frame < 100; ++frame)
            expected += RandomInt(100) < row.threshold;
        EXPECT_EQ(lost, expected) << "difficulty " << row.difficulty;
        // Equal states after 100 draws show that sampling drew once in each frame, including those
        // that kept their press.
        EXPECT_EQ(std::memcmp(&after, &GetRandomState(), sizeof(RandomState)), 0) << "one draw per frame";
    }
    // Difficulty 3 never loses a press and draws nothing.
    BattleStateInstance.difficulty = 3;
    SeedRandom(99);
    const RandomState before = GetRandomState();
    for (int frame = 0; frame < 100; ++frame) {
        computer.SampleInput();
        ASSERT_EQ(computer.buttons[0], 1);
    }
    EXPECT_EQ(std::memcmp(&before, &GetRandomState(), sizeof(RandomState)), 0);
    EXPECT_EQ(computer.commandHistory.size(), 0u) << "no history for a computer fighter";
}

TEST(ComputerInput, EachControlModeRunsItsOwnPlayer) {
    // At this difficulty no presses are dropped, so the random generator plays no part in the
    // test.
    BattleStateInstance.difficulty = 3;
    MatchPlayer block;
    block.control = kControlStoryComputer;
    TestFighter story{block};
    story.SampleInput();
    EXPECT_EQ(story.storyComputerInputs, 1);
    EXPECT_EQ(story.computerInputs, 0);
    block.control = 7;  // any other value without a binding: the computer player
    TestFighter other{block};
    other.SampleInput();
    EXPECT_EQ(other.computerInputs, 1);
}

TEST(PracticeDummyInput, StanceAndPositionSettingsMoveTheStick) {
    CPracticeController settings;
    // The dummy reads its settings through this global, which points at a local object and has to
    // be cleared before the test returns.
    CPracticeControllerInstance = &settings;
    MatchPlayer block;
    block.control = kControlPracticeDummy;
    TestFighter dummy{block};
    // Position 16 gives no walking; 0 and 15 aim at x 40 and 1240 by the formula below. Walking
    // overrides the stance: with stance 1 and position 7, x 500 gives stick (1, 0), and the
    // stance's (0, 1) appears only once the dummy is in place.
    struct Row {
        int32_t stance;
        int32_t position;
        float x;
        int32_t stickX;
        int32_t stickY;
    };
    // Position 7 walks toward x 7 x 1200 / 15 + 40 = 600, standing still from 592 to 608.
    const Row rows[] = {
        {0, 16, 640.0f, 0, 0},  {1, 16, 640.0f, 0, 1},  {2, 16, 640.0f, 0, -1}, {0, 0, 640.0f, -1, 0},
        {0, 0, 40.0f, 0, 0},    {0, 15, 640.0f, 1, 0},  {0, 15, 1240.0f, 0, 0}, {0, 7, 591.0f, 1, 0},
        {0, 7, 592.0f, 0, 0},   {0, 7, 608.0f, 0, 0},   {0, 7, 609.0f, -1, 0},  {1, 7, 500.0f, 1, 0},
        {1, 7, 600.0f, 0, 1},
    };
    for (const Row& row : rows) {
        settings.stanceSetting = row.stance;
        settings.positionSetting = row.position;
        dummy.x = row.x;
        // A value that no row expects, so an axis the update failed to write would show up.
        dummy.stickX = 9;
        dummy.stickY = 9;
        dummy.UpdatePracticeDummyInput();
        EXPECT_EQ(dummy.stickX, row.stickX) << "stance " << row.stance << " position " << row.position << " x "
                                            << row.x;
        EXPECT_EQ(dummy.stickY, row.stickY) << "stance " << row.stance << " position " << row.position << " x "
                                            << row.x;
    }
    // Stance 3 (player 2 drives the dummy) leaves the stick alone.
    settings.stanceSetting = 3;
    dummy.stickX = 5;
    dummy.stickY = -2;
    dummy.UpdatePracticeDummyInput();
    EXPECT_EQ(dummy.stickX, 5);
    EXPECT_EQ(dummy.stickY, -2);
    CPracticeControllerInstance = nullptr;
}

}  // namespace
