// Vantor as the story opponent: his computer player's patterns by head story card (what it starts,
// the draws it makes, the input it never writes), the ordinary fights it hands to the computer
// player, and the scenario codes a story script drives him with.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "battle/camera.h"
#include "engine/util/random.h"
#include "fighter/character_object_manager.h"
#include "fighters/vantor/vantor_object.h"
#include "script/scenario_data.h"
#include "vantor_fixture.h"

namespace vantor_test {
namespace {

using Counter = Vantor::ComputerCounter;

// Vantor with the ordinary computer player replaced by a recorder that presses A.
struct RecordingVantor : Vantor {
    using Vantor::Vantor;
    // Leaves marks that nothing else in these tests leaves: DirtyInput writes 5 and -1 and the
    // story player's clearing leaves 0, so a 2 on the first button and a 1 on the stick prove that
    // this ran and that nothing wiped its input afterwards.
    void UpdateComputerInput() override {
        ++computerCalls;
        // Taken on entry, so it shows a switch the story player made before handing over, such as
        // 700 to 0.
        actionWhenCalled = action;
        buttons[0] = 2;
        stickX = 1;
    }
    int computerCalls = 0;
    int16_t actionWhenCalled = -1;
};

// Seeds the generator so that its next draw of RandomInt(n) is value; the seed.
uint32_t SeedDrawing(uint32_t n, uint32_t value) {
    // Tries seeds from 1 upward and seeds again with the one that fits, because the trial used up
    // the draw. The value must be one RandomInt(n) can return; with any other the search would
    // never end.
    for (uint32_t seed = 1;; ++seed) {
        SeedRandom(seed);
        if (RandomInt(n) == value) {
            SeedRandom(seed);
            return seed;
        }
    }
}

// The draws made since the generator was seeded with seed (up to 16).
int DrawsSince(uint32_t seed) {
    // Takes the next raw number, then replays the sequence from the seed until that number turns
    // up: after three draws it is the fourth number and matches at n = 3. This moves the generator
    // itself, so a test calls it after everything that depends on the draws.
    const uint32_t next = RandomU32();
    SeedRandom(seed);
    for (int n = 0; n < 16; ++n)
        if (RandomU32() == next)
            return n;
    // No match among the first sixteen numbers. No row expects -1, so the comparison in the test
    // fails.
    return -1;
}

// Puts a RecordingVantor under story control on side 0 against a plain test fighter. The tests
// arrange a situation with Prepare, overwrite single fields where they need to, and then call
// UpdateStoryComputerInput or HandleScenarioCommand directly or let the harness step whole frames.
struct StoryComputer : VantorFixture {
    void SetUp() override {
        VantorFixture::SetUp();
        story = &harness.AddFighter<RecordingVantor>(0, "vantor", 0, {}, 2);
        // The inherited pointer has to name the same fighter, so that code using either pointer
        // acts on one Vantor.
        vantor = story;
        dummy = &harness.AddFighter<TestFighter>(1, "testfighter", 1);
        harness.StartBattle(1);
        // Everything below rests on this mode; a fatal failure in SetUp keeps the test body from
        // running.
        ASSERT_EQ(story->controlMode, 2);
    }

    // Head card, place, facing and action; the opponent at opponentX; a clean working state.
    void Prepare(int16_t headCard, int16_t action = 700, float x = 300.0f, int8_t direction = 1,
                 float opponentX = 900.0f) {
        story->hand.clear();
        // The only card in hand, so it is the head card that picks the pattern.
        story->hand.push_back(HandCard{headCard, 1, {}});
        story->SetAction(action);
        story->x = x;
        story->y = 0.0f;
        story->direction = direction;
        dummy->x = opponentX;
        dummy->life = 1000;
        story->life = story->maxLife;
        // Clears what an earlier case left in the counters. It has to come before the step is set
        // below, or the fill would wipe the step.
        std::fill(std::begin(story->fighterCounters), std::end(story->fighterCounters), int16_t{0});
        // Counts as declared: with 0 here and step 0, an idle Vantor would start the declaration
        // 770 instead of a move.
        story->fighterFlag = 1;
        Counter(Vantor::kAiStep) = 1;
    }

    // Hands out a reference, so the same call arranges a counter before the update and reads it
    // afterwards.
    int16_t& Counter(int index) { return story->fighterCounters[index]; }

    // Vantor's live objects of an action.
    std::vector<CharacterObjectExBase*> ObjectsOf(int16_t action) const {
        // Keeps the order of the object manager's list. The pointers are only borrowed, so a test
        // that has stepped frames asks again instead of keeping an old result.
        std::vector<CharacterObjectExBase*> objects;
        story->objects->GetObjects(objects);
        std::vector<CharacterObjectExBase*> found;
        for (CharacterObjectExBase* object : objects)
            if (object->action == action)
                found.push_back(object);
        return found;
    }

    // Every input field set, so that the frame's clearing shows.
    void DirtyInput() {
        story->stickX = -1;
        story->stickY = 1;
        for (int32_t& button : story->buttons)
            button = 5;
        story->movementCommands = 0xFF;
        story->specialCommands = 0xFF;
    }

    // Looks at the fields DirtyInput sets, so true after it means that they were cleared, not that
    // they were never touched.
    bool InputClear() const {
        for (int32_t button : story->buttons)
            if (button != 0)
                return false;
        return story->stickX == 0 && story->stickY == 0 && story->movementCommands == 0 &&
               story->specialCommands == 0;
    }

    // Typed as the recorder, to reach its call count and the action it saw.
    RecordingVantor* story = nullptr;
};

// Runs one update for each row and checks the move started, the step and timer left behind, the
// random draws used and the input. The input must end up clear, since the story patterns set
// actions directly instead of pressing buttons.
TEST_F(StoryComputer, TheStoryPatternsStartTheirMovesWithoutWritingInput) {
    struct Case {
        const char* what;
        int16_t headCard;
        int16_t action;
        // Step 1 lets the next move start; for cards 0-3 step 2 asks for the follow-up to a leap.
        int16_t aiStep;
        uint8_t declared;
        int16_t started;  // the action afterwards
        int16_t aiStepAfter;
        // A move that sets the timer leaves its full value: 60, 480 or 600. The other rows leave
        // -1, which is the 0 from Prepare counted down once.
        int16_t aiTimerAfter;
        // Only the leap draws: one number each for speed, rise and gravity.
        int draws;
    };
    // Card 8 in action 700 with step 1 and the flag set starts the dash 730, with the timer at 60
    // and the step still 1. Card 9 already in 730 starts nothing, because a move is still running.
    const Case cases[] = {
        {"cards 0-3 declare when idle and not declared", 2, 700, 0, 0, 770, 1, 600, 0},
        {"cards 4-15 declare the same way", 13, 0, 0, 0, 770, 1, 600, 0},
        {"no declaration while busy", 2, 300, 0, 0, 300, 0, -1, 0},
        {"card 4: the drifting ring", 4, 700, 1, 1, 720, 1, 60, 0},
        {"card 7: the drifting ring", 7, 0, 1, 1, 720, 1, 60, 0},
        {"card 8: the wrapping dash", 8, 700, 1, 1, 730, 1, 60, 0},
        {"card 12: the drifting barrage", 12, 700, 1, 1, 740, 1, 480, 0},
        {"card 15: the drifting barrage", 15, 0, 1, 1, 740, 1, 480, 0},
        {"cards 4-15 wait while a move runs", 9, 730, 1, 1, 730, 1, -1, 0},
        {"cards 0-3 leap when idle", 1, 700, 1, 1, 701, 2, -1, 3},
        {"cards 0-3 follow a leap with the aimed fan", 3, 0, 2, 1, 710, 1, -1, 0},
        {"cards 0-3 wait for the end of the leap", 3, 701, 2, 1, 701, 2, -1, 0},
        {"a card outside the story cards starts nothing", 16, 700, 1, 1, 700, 1, -1, 0},
        {"nor does 247", 247, 700, 0, 0, 700, 0, -1, 0},
        {"nor does 256", 256, 700, 0, 0, 700, 0, -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Prepare(c.headCard, c.action);
        // Replaces the step and flag that Prepare has just set, so it has to come after it.
        Counter(Vantor::kAiStep) = c.aiStep;
        story->fighterFlag = c.declared;
        // At x 300 facing right, roll 0 gives speed 0 - 2 = -2, which belongs to leap 701.
        const uint32_t seed = SeedDrawing(12, 0);  // a short step back when it leaps
        DirtyInput();
        story->UpdateStoryComputerInput();
        EXPECT_EQ(story->action, c.started);
        EXPECT_EQ(Counter(Vantor::kAiStep), c.aiStepAfter);
        EXPECT_EQ(Counter(Vantor::kAiTimer), c.aiTimerAfter);
        EXPECT_EQ(DrawsSince(seed), c.draws);
        EXPECT_TRUE(InputClear());
        // No row here reaches the ordinary computer player, not even 247 and 256, right beside the
        // cards 248 and 255 that do.
        EXPECT_EQ(story->computerCalls, 0);
    }
}

// The leap's speed is relative to his facing and comes from a roll r of 0 to 11. It is r - 2 when
// he faces the middle at 640 and 2 - r when he faces away from it, so a roll above 2 carries him
// toward the middle either way. Speeds of 5 and up take leap 702, -5 and below take 703, the rest
// 701.
TEST_F(StoryComputer, ALeapGoesTowardTheMiddleAndItsSpeedPicksTheLeap) {
    struct Case {
        const char* what;
        float x;
        int8_t direction;
        float opponentX;
        uint32_t roll;  // RandomInt(12)
        int8_t facing;  // after turning to the opponent
        float speed;
        int16_t leap;
    };
    // At x 1000 with the opponent at 400 he turns left, toward the middle: roll 11 gives 11 - 2 =
    // 9 and leap 702. With the opponent at 1200 he faces right, away from it: 2 - 11 = -9 and leap
    // 703. The last two rows fix the border: 640 still counts as facing the middle when he looks
    // left, 641 no longer does when he looks right.
    const Case cases[] = {
        {"left half facing right: r - 2", 300.0f, -1, 900.0f, 7, 1, 5.0f, 702},
        {"just below the forward leap", 300.0f, 1, 900.0f, 6, 1, 4.0f, 701},
        {"a small step back", 300.0f, 1, 900.0f, 0, 1, -2.0f, 701},
        {"right half facing left: r - 2", 1000.0f, 1, 400.0f, 11, -1, 9.0f, 702},
        {"left half facing left: 2 - r", 300.0f, 1, 100.0f, 7, -1, -5.0f, 703},
        {"right half facing right: 2 - r", 1000.0f, 1, 1200.0f, 11, 1, -9.0f, 703},
        {"the middle counts for both facings", 640.0f, 1, 100.0f, 7, -1, 5.0f, 702},
        {"just past the middle facing right", 641.0f, 1, 900.0f, 7, 1, -5.0f, 703},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Prepare(0, 700, c.x, c.direction, c.opponentX);
        const uint32_t seed = SeedDrawing(12, c.roll);
        // Replays the draws in the order the leap makes them: the speed roll is thrown away, then
        // come the rise, 10 to 15, and the gravity, 0.35 to 0.49. In another order the lines would
        // predict the wrong values.
        RandomInt(12);
        const float rise = static_cast<float>(RandomInt(6)) + 10.0f;
        const float gravity = static_cast<float>(RandomInt(15)) * 0.01f + 0.35f;
        // Back to the start of the sequence, so that the update draws the very numbers just
        // predicted.
        SeedRandom(seed);
        story->UpdateStoryComputerInput();
        // The turn comes before the speed is worked out, so the half he stands in is judged
        // against the new facing.
        EXPECT_EQ(story->direction, c.facing);
        EXPECT_EQ(story->action, c.leap);
        EXPECT_EQ(story->storyJump[0], c.speed);
        EXPECT_EQ(story->storyJump[1], rise);
        EXPECT_EQ(story->storyJump[2], gravity);
        EXPECT_EQ(Counter(Vantor::kAiStep), 2);
        EXPECT_EQ(DrawsSince(seed), 3);
    }
}

// kAiCounter counts the aimed fans. Three updates raise it to 3; the fourth finds 3, starts 711
// and sets it back to 0, and the fifth begins again at 1. Prepare runs once before the loop,
// because calling it in each pass would clear the count.
TEST_F(StoryComputer, ThreeAimedFansThenTheLeapWithThePairThenFansAgain) {
    Prepare(0, 700, 900.0f, 1, 300.0f);
    std::vector<int16_t> started;
    std::vector<int16_t> counts;
    for (int i = 0; i < 5; ++i) {
        // Only the action, the facing and the step are renewed; the count has to carry over from
        // pass to pass.
        story->SetAction(700);
        story->direction = 1;
        Counter(Vantor::kAiStep) = 2;
        // Roll 3 goes with the -1 expected as the first jump value of 711. The aimed fan must
        // leave the roll unused.
        const uint32_t seed = SeedDrawing(4, 3);
        story->UpdateStoryComputerInput();
        started.push_back(story->action);
        counts.push_back(Counter(Vantor::kAiCounter));
        EXPECT_EQ(story->direction, -1) << "turned to the opponent first";
        EXPECT_EQ(Counter(Vantor::kAiStep), 1);
        if (story->action == 711) {
            EXPECT_EQ(DrawsSince(seed), 1);
            EXPECT_EQ(story->storyJump[0], -1.0f);
            EXPECT_EQ(story->storyJump[1], 20.0f);
            EXPECT_EQ(story->storyJump[2], 0.5f);
        } else {
            EXPECT_EQ(DrawsSince(seed), 0);
        }
    }
    EXPECT_EQ(started, (std::vector<int16_t>{710, 710, 710, 711, 710}));
    EXPECT_EQ(counts, (std::vector<int16_t>{1, 2, 3, 0, 1}));
}

// With the opponent's life at 0 neither step 1 nor step 2 starts a move. Step 2 still goes back to
// 1, and the seed set before both updates shows that neither drew a number.
TEST_F(StoryComputer, AnOpponentKnockedOutStopsTheLeapsAndTheirFollowUps) {
    Prepare(0);
    dummy->life = 0;
    const uint32_t seed = SeedDrawing(12, 5);
    story->UpdateStoryComputerInput();
    EXPECT_EQ(story->action, 700) << "no leap";
    Counter(Vantor::kAiStep) = 2;
    story->UpdateStoryComputerInput();
    EXPECT_EQ(story->action, 700) << "no follow-up";
    EXPECT_EQ(Counter(Vantor::kAiStep), 1);
    EXPECT_EQ(DrawsSince(seed), 0);
}

// In action 72 the update rewrites the computer player's counters and leaves the action alone.
// What it writes depends on the head card, the declared flag and his life.
TEST_F(StoryComputer, AHitReArmsTheNextChoiceWhileTheCardIsDeclared) {
    struct Case {
        const char* what;
        int16_t headCard;
        uint8_t declared;
        int16_t life;
        int16_t aiStep;  // afterwards; -1: the roll's 1 + RandomInt(2)
        int16_t aiTimer;
        uint8_t declaredAfter;
        int draws;
    };
    // For card 1 the seeded roll is 1, so the step becomes 1 + 1 = 2 and the follow-up comes next.
    // Card 5 gets step 1 without a draw. Step 0 with the flag at 0 is the state in which an idle
    // Vantor declares. At life 0 the flag is dropped although it was set.
    const Case cases[] = {
        {"cards 0-3: leap or follow-up at random", 1, 1, 500, -1, 600, 1, 1},
        {"cards 4-15: the move again", 5, 1, 500, 1, 180, 1, 0},
        {"not declared: cleared, the next idle frame declares", 5, 0, 500, 0, 0, 0, 0},
        {"a knock-out ends the declaration", 1, 1, 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Prepare(c.headCard, 72);
        story->fighterFlag = c.declared;
        // Has to follow Prepare, which fills his life up.
        story->life = c.life;
        // Values other than 0 in these counters, so that the reset shows.
        Counter(Vantor::kAiRoll) = 40;
        Counter(Vantor::kAiPlan) = 3;
        Counter(Vantor::kAiIdleRoll) = 7;
        Counter(Vantor::kAiTimer) = 90;
        const uint32_t seed = SeedDrawing(2, 1);
        story->UpdateStoryComputerInput();
        EXPECT_EQ(Counter(Vantor::kAiStep), c.aiStep < 0 ? 2 : c.aiStep);
        EXPECT_EQ(Counter(Vantor::kAiTimer), c.aiTimer);
        EXPECT_EQ(Counter(Vantor::kAiRoll), 0);
        EXPECT_EQ(Counter(Vantor::kAiPlan), 0);
        EXPECT_EQ(Counter(Vantor::kAiIdleRoll), 0);
        EXPECT_EQ(story->fighterFlag, c.declaredAfter);
        EXPECT_EQ(story->action, 72);
        EXPECT_EQ(DrawsSince(seed), c.draws);
    }
}

// The order matters: the story player clears the input, puts the story idle 700 back to 0, and
// only then calls the ordinary computer player, whose input must survive. An action that is no
// story idle, such as 300, is passed on as it is.
TEST_F(StoryComputer, AnOrdinaryFightIsTheComputerPlayersAndItsInputStands) {
    struct Case {
        int16_t headCard;
        int16_t action;
        int16_t actionWhenCalled;  // a story idle is put back to standing first
    };
    const Case cases[] = {{248, 700, 0}, {255, 700, 0}, {250, 300, 300}, {252, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.headCard);
        Prepare(c.headCard, c.action);
        // The rows share one fighter, so the count starts afresh for each.
        story->computerCalls = 0;
        DirtyInput();
        story->UpdateStoryComputerInput();
        EXPECT_EQ(story->computerCalls, 1);
        EXPECT_EQ(story->actionWhenCalled, c.actionWhenCalled);
        EXPECT_EQ(story->buttons[0], 2);
        EXPECT_EQ(story->stickX, 1);
        // DirtyInput left 5 here and the recorder does not touch this button, so the 0 comes from
        // the clearing.
        EXPECT_EQ(story->buttons[1], 0) << "the story player's clearing came first";
    }
}

// Uses whole harness frames instead of direct calls, so it shows that the battle loop reaches the
// story player.
TEST_F(StoryComputer, TheRoundsFramesRunTheStoryPlayerAndAnEmptyHandStartsNothing) {
    Prepare(6, 700);
    // Without a card there is no pattern to pick, yet the timer still falls by one a frame, from 0
    // to -5 in five frames.
    story->hand.clear();
    for (int frame = 0; frame < 5; ++frame)
        harness.Step();
    EXPECT_EQ(story->action, 700);
    EXPECT_EQ(Counter(Vantor::kAiTimer), -5) << "counted down every frame";

    // The ring's timer: the battle frame asked the story player, which started the ring.
    Prepare(6, 700);
    // One frame is enough. The timer reads 60 and not 59, since starting the move sets it after
    // the frame's countdown.
    harness.Step();
    EXPECT_EQ(Counter(Vantor::kAiTimer), 60);
}

// ---- Scenario codes ----

struct ScenarioCodes : StoryComputer {};

// Each code acts within one call and answers false. He starts at 555, 60 facing -1, so the rows
// that expect these numbers show codes that change the action or sequence and leave his place
// alone.
TEST_F(ScenarioCodes, PlacementCodesPutHimWhereTheScriptWants) {
    // A mark that no row uses as a real speed.
    constexpr float kKeep = -12345.0f;
    struct Case {
        int32_t code;
        int16_t action;
        int16_t sequence;
        float x;
        float y;
        int8_t direction;
        float vx, vy, ay;  // kKeep: not the code's (the action's start values decide)
    };
    const Case cases[] = {
        {5, 0, 0, 0.0f, 0.0f, -1, 0.0f, 0.0f, 0.0f},
        {6, 790, 2, 480.0f, 800.0f, -1, 0.0f, 0.0f, 0.25f},
        {9, 795, 0, 100.0f, 2.0f, 1, 6.0f, 15.0f, 0.5f},
        {101, 798, 0, 1218.0f, 240.0f, -1, kKeep, kKeep, kKeep},
        {110, 796, 0, 555.0f, 60.0f, -1, kKeep, kKeep, kKeep},
        {120, 796, 0, 100.0f, 0.0f, 1, kKeep, kKeep, kKeep},
        {400, 780, 0, 800.0f, 960.0f, -1, 3.0f, -15.0f, 0.5f},
        {402, 780, 8, 555.0f, 60.0f, -1, kKeep, kKeep, kKeep},
        {404, 788, 0, 555.0f, 60.0f, -1, kKeep, kKeep, kKeep},
        {405, 788, 2, 555.0f, 60.0f, -1, kKeep, kKeep, kKeep},
        {407, 788, 4, 555.0f, 60.0f, -1, kKeep, kKeep, kKeep},
        {408, 780, 6, 555.0f, 60.0f, -1, kKeep, kKeep, kKeep},
        {409, 788, 6, 555.0f, 60.0f, -1, kKeep, kKeep, kKeep},
        {410, 788, 7, 555.0f, 60.0f, -1, kKeep, kKeep, kKeep},
        {411, 788, 9, 555.0f, 60.0f, -1, kKeep, kKeep, kKeep},
        {8, 139, 0, 555.0f, 60.0f, -1, kKeep, kKeep, kKeep},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        Prepare(6, 700, 555.0f, -1);
        story->y = 60.0f;
        // Speeds other than 0, so that code 5 has to stop him to reach its three zeros.
        story->vx = 3.0f;
        story->vy = 4.0f;
        story->ay = 0.75f;
        EXPECT_FALSE(story->HandleScenarioCommand(c.code)) << "done at once";
        EXPECT_EQ(story->action, c.action);
        EXPECT_EQ(story->sequenceIndex, c.sequence);
        EXPECT_EQ(story->x, c.x);
        EXPECT_EQ(story->y, c.y);
        EXPECT_EQ(story->direction, c.direction);
        // vx alone marks the row: where it is kKeep, vy and ay are kKeep too.
        if (c.vx != kKeep) {
            EXPECT_EQ(story->vx, c.vx);
            EXPECT_EQ(story->vy, c.vy);
            EXPECT_EQ(story->ay, c.ay);
        }
    }
}

// He is put 250 away on the side the opponent's direction points to, and turned the opposite way.
// With the opponent at 700 and direction 1 that is 950 facing -1; with direction -1 it is 450
// facing 1.
TEST_F(ScenarioCodes, TheEntranceBehindTheOpponentFacesHim) {
    for (int8_t facing : {1, -1}) {
        Prepare(6);
        dummy->x = 700.0f;
        dummy->direction = facing;
        EXPECT_FALSE(story->HandleScenarioCommand(105));
        EXPECT_EQ(story->x, 700.0f + 250.0f * facing);
        EXPECT_EQ(story->y, 960.0f);
        EXPECT_EQ(story->direction, -facing);
        EXPECT_EQ(story->action, 795);
    }
}

// True means still waiting. Code 401 is done in 780 at sequence 7 but busy in 788 at the same
// sequence, and 406 is done in 788 at 3 but busy in 780 at 3, so action and sequence both have to
// match.
TEST_F(ScenarioCodes, WaitingCodesAreBusyUntilTheirActionIsReached) {
    struct Case {
        int32_t code;
        int16_t action;
        int16_t sequence;
        bool busy;
    };
    const Case cases[] = {
        {7, 700, 0, true},    {7, 0, 0, false},     {102, 0, 0, true},    {102, 700, 0, false},
        {106, 780, 0, true},  {111, 700, 0, false}, {121, 711, 0, true},  {401, 780, 6, true},
        {401, 780, 7, false}, {401, 788, 7, true},  {403, 780, 3, true},  {403, 700, 0, false},
        {406, 788, 2, true},  {406, 788, 3, false}, {406, 780, 3, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.code << " in " << c.action << "/" << c.sequence);
        Prepare(6, c.action);
        story->SetSequence(c.sequence);
        EXPECT_EQ(story->HandleScenarioCommand(c.code), c.busy);
        EXPECT_EQ(story->action, c.action) << "a wait changes nothing";
        EXPECT_EQ(story->sequenceIndex, c.sequence);
    }
}

// Several of these lie right beside a known code, such as 399 and 412 around 400 to 411. Answering
// done matters, because a code that stayed busy would hold the script for good.
TEST_F(ScenarioCodes, UnknownCodesAnswerDoneAndChangeNothing) {
    for (int32_t code : {0, 10, 12, 104, 107, 112, 122, 399, 412, 999, -1, 100000}) {
        SCOPED_TRACE(code);
        Prepare(6, 700, 555.0f, -1);
        EXPECT_FALSE(story->HandleScenarioCommand(code));
        EXPECT_EQ(story->action, 700);
        EXPECT_EQ(story->x, 555.0f);
        EXPECT_EQ(story->direction, -1);
    }
}

// Code 1 forces the camera to the height from which code 2 pans, so it goes first. The offset
// falls by 5 a call: after 127 calls it is 640 - 635 = 5, after 128 it is 0. The remaining calls
// hold it there until actionCounters[1] reaches 60.
TEST_F(ScenarioCodes, ThePanIsBusy186TimesAndDoneOnThe187thCall) {
    CCamera& camera = CCameraInstance;
    EXPECT_FALSE(story->HandleScenarioCommand(1));
    EXPECT_EQ(camera.forcedX, 640.0f);
    EXPECT_EQ(camera.forcedY, 640.0f);
    EXPECT_EQ(camera.forcedScale, 1.0f);
    EXPECT_TRUE(camera.forceXEnabled && camera.forceYEnabled && camera.forceScaleEnabled);
    int calls = 0;
    bool busy = true;
    std::vector<float> offsets;
    // The limit turns a pan that never ends into a failed count instead of a hang.
    while (busy && calls < 1000) {
        busy = story->HandleScenarioCommand(2);
        ++calls;
        offsets.push_back(camera.forcedY);
    }
    EXPECT_EQ(calls, 187);
    EXPECT_EQ(offsets[0], 640.0f) << "the offset before the step";
    EXPECT_EQ(offsets[127], 5.0f);
    EXPECT_EQ(offsets[128], 0.0f);
    EXPECT_EQ(story->actionCounters[1], 60);

    EXPECT_FALSE(story->HandleScenarioCommand(3));
    EXPECT_FALSE(camera.forceXEnabled || camera.forceYEnabled || camera.forceScaleEnabled);
    EXPECT_FALSE(story->HandleScenarioCommand(4));
    EXPECT_TRUE(camera.forceXEnabled && camera.forceYEnabled && camera.forceScaleEnabled);
    EXPECT_EQ(camera.forcedY, 0.0f);
    // Releases the camera again, so that the flags checked next can only come from code 11.
    story->HandleScenarioCommand(3);
    EXPECT_FALSE(story->HandleScenarioCommand(11));
    EXPECT_TRUE(camera.forceXEnabled && camera.forceYEnabled && camera.forceScaleEnabled);
    EXPECT_EQ(camera.forcedX, 640.0f);
    EXPECT_EQ(camera.forcedY, 0.0f);
}

// A second 400 while followerObjectActive is set adds no second follower. The follower appears
// where the code puts Vantor, at 800, 960 facing -1.
TEST_F(ScenarioCodes, TheFallBringsOutOneFollowerAndTheScenarioObjectIsPlacedOnHim) {
    Prepare(6);
    EXPECT_FALSE(story->HandleScenarioCommand(400));
    EXPECT_FALSE(story->HandleScenarioCommand(400));
    const auto followers = ObjectsOf(951);
    ASSERT_EQ(followers.size(), 1u);
    EXPECT_EQ(followers[0]->x, 800.0f);
    EXPECT_EQ(followers[0]->y, 960.0f);
    EXPECT_EQ(followers[0]->direction, -1);
    EXPECT_EQ(followers[0]->layer, 1);
    EXPECT_EQ(story->followerObjectActive, 1);

    // A place neither code sets, so the object of code 8 can only have taken it from him.
    story->x = 420.0f;
    story->y = 30.0f;
    EXPECT_FALSE(story->HandleScenarioCommand(8));
    const auto carriers = ObjectsOf(999);
    ASSERT_EQ(carriers.size(), 1u);
    EXPECT_EQ(carriers[0]->x, 420.0f);
    EXPECT_EQ(carriers[0]->y, 30.0f);
    // He still faces -1 from code 400, so the object does not copy his direction.
    EXPECT_EQ(carriers[0]->direction, 1);
    EXPECT_EQ(carriers[0]->sequenceIndex, 0);
}

TEST_F(ScenarioCodes, TheSparkleCodeStartsTheSparkleAroundHim) {
    Prepare(6);
    // Not 0, so that the code's reset of the delay shows.
    story->ambientSparkleDelay = 9;
    EXPECT_FALSE(story->HandleScenarioCommand(103));
    EXPECT_EQ(story->ambientSparkle, 1);
    EXPECT_EQ(story->ambientSparkleDelay, 0);
    EXPECT_EQ(story->ambientSparkleTimer, 180);
}


TEST_F(ScenarioCodes, TheScriptedFallKeepsTheFollowerUntilHeIsBackOnHisFeet) {
    // The fall and bounce 780 as a script drives it: 400 drops him in, 401 waits for the held
    // pose, 402 moves him on, 403 waits for the hand-back. The follower comes with the drop, sits
    // beside him once he is down, rises with him and goes with the bounce's last part.
    story->hand.clear();
    story->SetAction(700);
    // Asks anew at each use, since the follower disappears in the course of the test.
    auto followers = [this] { return ObjectsOf(951); };
    // Asks the code first and steps one frame after each busy answer. The result is the number of
    // frames stepped; 600 means that the wait did not end in time, hence the checks for less than
    // 600.
    auto waitFor = [this](int32_t code) {
        int frames = 0;
        while (story->HandleScenarioCommand(code) && frames < 600) {
            harness.Step();
            ++frames;
        }
        return frames;
    };
    EXPECT_FALSE(story->HandleScenarioCommand(400));
    ASSERT_EQ(followers().size(), 1u);
    EXPECT_LT(waitFor(401), 600);
    EXPECT_EQ(story->action, 780);
    EXPECT_EQ(story->sequenceIndex, 7);
    ASSERT_EQ(followers().size(), 1u);
    EXPECT_EQ(followers()[0]->sequenceIndex, 1) << "sitting beside him since he was down";
    EXPECT_EQ(followers()[0]->y, story->GetFloorHeight());

    EXPECT_FALSE(story->HandleScenarioCommand(402));
    // Gives the follower a frame to take up the change before its sequence is read.
    harness.Step();
    ASSERT_EQ(followers().size(), 1u);
    EXPECT_EQ(followers()[0]->sequenceIndex, 2) << "rising with him";
    EXPECT_LT(waitFor(403), 600);
    EXPECT_EQ(story->action, 700);
    // Object and flag go together: a flag left at 1 would claim a follower that is gone.
    EXPECT_TRUE(followers().empty());
    EXPECT_EQ(story->followerObjectActive, 0);
}

// A story script's Action reaches the fighter of a declared character and holds the script while
// the fighter answers busy.
struct ScriptedScenario : VantorFixture {};

// Runs a parsed script against two Vantors. The last field of the Character line picks the side,
// here 1, so only Side(1) may pan. The name nobody is never declared, and its action must not hold
// the script up.
TEST_F(ScriptedScenario, AnActionHoldsTheScriptUntilVantorAnswersDone) {
    BeginMirrorMatch(3);
    CScenarioData scenario;
    scenario.Parse(
        "Character:vantor,100,0,1\nAction:nobody,1\nAction:vantor,1\nAction:vantor,2\nAction:vantor,12\nAfter@\n");
    int updates = 0;
    while (scenario.ShownText() != "After" && updates < 1000) {
        EXPECT_TRUE(scenario.Update());
        ++updates;
    }
    // Code 1 is done at once; the pan answers busy 186 times; the unknown code 12 is done.
    EXPECT_EQ(updates, 188);
    EXPECT_EQ(Side(1).actionCounters[1], 60) << "the fighter of the character's slot panned";
    EXPECT_EQ(Side(0).actionCounters[1], 0);
}

// A single update gets from the Character line to the text, because a code that answers done does
// not end the update. The last field is 0 here, so Side(0) is the one that acts.
TEST_F(ScriptedScenario, TheScriptedFallCarriesHimOnTheScenarioObject) {
    BeginMirrorMatch(3);
    Vantor& fighter = Side(0);
    CScenarioData scenario;
    scenario.Parse("Character:vantor,100,0,0\nAction:vantor,8\nFallen@\n");
    EXPECT_TRUE(scenario.Update());
    EXPECT_EQ(scenario.ShownText(), "Fallen") << "code 8 is done at once";
    EXPECT_EQ(fighter.action, 139);
    std::vector<CharacterObjectExBase*> objects;
    fighter.objects->GetObjects(objects);
    ASSERT_FALSE(objects.empty());
    // The object just brought out stands last in the list.
    EXPECT_EQ(objects.back()->action, 999);
    EXPECT_EQ(objects.back()->x, fighter.x);
}

}  // namespace
}  // namespace vantor_test
