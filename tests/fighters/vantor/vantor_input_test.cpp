/*
 * Checks which action the fighter's HandleInput picks from a given state and input. A table row is
 * written into the fighter, HandleInput runs once, and the action then running is compared with
 * the expected one. The attack and skill tables go through Run and Check, which repeat each row in
 * both facings; the button, hand and card tests write the fighter's fields themselves, because
 * they also look at buffers, counters or the hand. The fixtures differ in which Vantor they add,
 * which decides whether a card's move counts as coded. The last test steps a battle with scripted
 * input instead of calling HandleInput directly.
 */
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "battle/battle_state.h"
#include "fighters/vantor/vantor_fixture.h"
#include "fighters/vantor/vantor_start_fixture.h"

namespace {

constexpr uint32_t kAttack = 0x20;     // the frame accepts attack input
constexpr uint32_t kForce = 0x200000;  // the frame may be cancelled into movement

// Motion commands, from the facing side.
constexpr uint32_t k236B = 0x2, k236C = 0x4, k214B = 0x20, k623B = 0x200, k623C = 0x400, k421B = 0x2000, k421C = 0x4000;

// The values double as indices into the fighter's buttons array, so kNoButton (-1) has to be
// tested for before any indexing.
enum AttackButton { kNoButton = -1, kButtonA = 0, kButtonB = 1, kButtonC = 2 };

// What the fighter finds when the move starter runs, as seen facing right (the stick's x and the
// dash command are mirrored for the left facing).
struct Situation {
    bool air = false;
    // The action already under way. The ground rows start from 0 unless they name a move, and the
    // air rows use 9 as the plain fall.
    int16_t running = 0;
    // The level a new move has to get past. At 90 a standing A starts nothing, while a touching
    // attack at 40 still lets 236B through.
    int16_t cancelLevel = 0;
    uint32_t flags = kAttack;
    // In the tables 0 is a miss, 1 and 7 are attacks that touched, and 3 is a clash, which does
    // not open the A chain.
    int32_t hitResult = 0;
    // The default is ample, so spirit decides only in the rows that lower it. At 199 neither a
    // standing B nor 236B starts.
    int16_t spirit = 1000;
    int32_t stickX = 0;
    // Negative is up and positive is down.
    int32_t stickY = 0;
    AttackButton button = kNoButton;  // held for two frames
    // Motion bits, except in the story rows, which put the whole number 710 here. Read as bits,
    // 710 (0x2C6) would include 236B, 236C and 623B, so expecting action 710 also shows that no
    // motion skill is taken from it.
    uint32_t commands = 0;
    bool dashTapped = false;  // the forward double tap
    bool far = false;         // 200 apart instead of 80
    // Zero means unset, so a distance of exactly 0 cannot be asked for. Run applies this after
    // far, so it wins when both are given.
    float apart = 0.0f;       // when set, this far apart instead
    // Index i belongs to skill card 100 + i, so index 4 is what the rows call card 104.
    std::array<int8_t, 12> levels{};
    uint8_t airSkillUsed = 0;
    int16_t timeStop = 0;
    int16_t seal = 0;                              // another fighter's seal
    std::array<uint8_t, 4> slotsUsed{1, 1, 1, 1};  // outside weather 3 every slot counts as used
};

// When expected equals s.running, the row shows that no different move took over.
struct Case {
    const char* what;
    Situation s;
    int16_t expected;  // the running action when nothing may start
};

// Run takes one decision, Stand gives a neutral start and Check plays a table. The card fixtures
// further down derive from this one and change only the fighter, through AddVantor.
struct MoveStarterFixture : VantorStartFixture {
    // Sets the situation up facing the given way, runs the move starter once, returns the action.
    int16_t Run(const Situation& s, int8_t facing) {
        // Rows share one fighter, and Run writes a button or a dash only when the row names one.
        // The rows therefore rely on Place to leave no press over from the row before.
        Place(s.air, facing);
        // The action's level and flags are given before SetAction selects it, an order each set-up
        // in these tests keeps.
        Give(s.running, kActionLevel, s.cancelLevel, s.flags);
        vantor->SetAction(s.running);
        vantor->hitResult = s.hitResult;
        vantor->spirit = s.spirit;
        // A row's 1 means towards the opponent, so facing left it is stored as -1. specialCommands
        // is not turned in this way, because its bits already count from the facing side.
        vantor->stickX = s.stickX * facing;
        vantor->stickY = s.stickY;
        // The counter is set to 2 because an attack button starts its move on the second frame of
        // a hold; with 1 or 3 the row would start nothing.
        if (s.button != kNoButton)
            vantor->buttons[s.button] = 2;
        vantor->specialCommands = s.commands;
        // The dash bits are absolute, 0x1 to the right and 0x2 to the left, so the forward tap has
        // to be picked by facing.
        if (s.dashTapped)
            vantor->movementCommands = facing > 0 ? 0x1 : 0x2;
        if (s.far)
            opponent->x = vantor->x + 200.0f * facing;
        if (s.apart != 0.0f)
            opponent->x = vantor->x + s.apart * facing;
        for (size_t i = 0; i < s.levels.size(); ++i)
            vantor->skillLevels[i] = s.levels[i];
        vantor->airSkillUsed = s.airSkillUsed;
        vantor->timeStopTimer = s.timeStop;
        vantor->markTimer = s.seal;
        for (size_t i = 0; i < s.slotsUsed.size(); ++i)
            vantor->skillSlotUsed[i] = s.slotsUsed[i];
        // Called directly rather than through a battle step, so the returned action is the
        // decision itself, before any frame of the new move has run.
        vantor->HandleInput();
        return vantor->action;
    }

    // Standing in a frame that takes attacks.
    void Stand() {
        Place(false);
        Give(0, kActionLevel, 0, kAttack);
        vantor->SetAction(0);
    }

    // Both facings must give the same action, so a rule that misses the mirroring fails in one of
    // them. EXPECT_EQ lets the remaining rows run, and the message names the row and the facing.
    void Check(const Case* begin, const Case* end) {
        for (const Case* c = begin; c != end; ++c)
            for (int8_t facing : {1, -1})
                EXPECT_EQ(Run(c->s, facing), c->expected) << c->what << (facing > 0 ? " facing right" : " facing left");
    }
};

// Sets level 1 at the listed indices and 0 elsewhere: Learned({4, 8}) marks cards 104 and 108. An
// index has to be from 0 to 11.
constexpr std::array<int8_t, 12> Learned(std::initializer_list<int> indices) {
    std::array<int8_t, 12> levels{};
    for (int i : indices)
        levels[static_cast<size_t>(i)] = 1;
    return levels;
}

}  // namespace

// Rows that press A and a movement together prove the order: with the dash tapped the result is
// 200, not 300, and in the forced frame up gives the jump 208. The forced flag by itself does not
// admit A.
TEST_F(MoveStarterFixture, FramesGateMovementAndAttacksAndMovementComesFirst) {
    const Case cases[] = {
        {"a frame that takes no input", {.flags = 0, .button = kButtonA}, 0},
        {"a frame that takes attacks", {.button = kButtonA}, 300},
        {"a dash before the attack", {.button = kButtonA, .dashTapped = true}, 200},
        {"a forced frame cancels into a high jump",
         {.running = 300, .cancelLevel = 90, .flags = kForce, .stickY = -1, .button = kButtonA},
         208},
        {"a forced frame alone starts no attack", {.flags = kForce, .button = kButtonA}, 0},
        {"the fighter's own time stop", {.button = kButtonA, .timeStop = 50}, 0},
        {"a story command", {.air = true, .running = 9, .commands = 710}, 710},
        {"a story command needs a frame that takes input", {.air = true, .running = 9, .flags = 0, .commands = 710}, 9},
    };
    Check(std::begin(cases), std::end(cases));
}

// The follow-ups 300 to 320 to 321 to 322 run at level 90, where a standing A is refused, so it is
// the touch that opens each step. A dash has moves of its own: 408 and 418 start even with no
// spirit, unlike the standing B and C.
TEST_F(MoveStarterFixture, GroundNormalsFollowTheRowsOfEachButton) {
    // Two rows bracket the distance limit: 120.0 still gives the close 300 and 120.25 gives the
    // far 301. Rows that set no distance rely on the fixture's 80, which is close.
    const Case cases[] = {
        {"A from a dash", {.running = 200, .stickX = 1, .button = kButtonA}, 305},
        {"A down-forward from a dash", {.running = 200, .stickX = 1, .stickY = 1, .button = kButtonA}, 304},
        {"A down", {.stickY = 1, .button = kButtonA}, 303},
        {"A forward", {.stickX = 1, .button = kButtonA}, 302},
        {"A back", {.stickX = -1, .button = kButtonA}, 330},
        {"A up-back", {.stickX = -1, .stickY = -1, .button = kButtonA}, 300},
        {"A far away", {.button = kButtonA, .far = true}, 301},
        {"A close", {.button = kButtonA}, 300},
        {"A at exactly 120 apart is still close", {.button = kButtonA, .apart = 120.0f}, 300},
        {"A a hair past 120 apart is far", {.button = kButtonA, .apart = 120.25f}, 301},
        {"A after 300 touched, whatever the level",
         {.running = 300, .cancelLevel = 90, .hitResult = 1, .button = kButtonA},
         320},
        {"A after 320 touched", {.running = 320, .cancelLevel = 90, .hitResult = 7, .button = kButtonA}, 321},
        {"A after 321 touched", {.running = 321, .cancelLevel = 90, .hitResult = 1, .button = kButtonA}, 322},
        {"A after a missed 300", {.running = 300, .cancelLevel = 90, .hitResult = 0, .button = kButtonA}, 300},
        {"A after a clash", {.running = 300, .hitResult = 3, .button = kButtonA}, 300},
        {"A back again from a touching 330",
         {.running = 330, .cancelLevel = 90, .hitResult = 1, .stickX = -1, .button = kButtonA},
         330},
        {"A above the level", {.cancelLevel = 90, .button = kButtonA}, 0},
        {"B", {.button = kButtonB}, 400},
        {"B forward", {.stickX = 1, .button = kButtonB}, 401},
        {"B down-forward", {.stickX = 1, .stickY = 1, .button = kButtonB}, 402},
        {"B without an orb", {.spirit = 199, .button = kButtonB}, 0},
        {"B from a dash needs no spirit", {.running = 200, .spirit = 0, .stickX = 1, .button = kButtonB}, 408},
        {"C", {.button = kButtonC}, 410},
        {"C forward", {.stickX = 1, .button = kButtonC}, 410},
        {"C down", {.stickY = 1, .button = kButtonC}, 412},
        {"C from a dash", {.running = 200, .spirit = 0, .stickX = 1, .button = kButtonC}, 418},
        {"C without an orb", {.spirit = 0, .button = kButtonC}, 0},
    };
    Check(std::begin(cases), std::end(cases));
}

// Up alone gives 309, but up-forward falls back to the neutral 306. The touching row holds down so
// that its result, 308, can be told from the 306 already running.
TEST_F(MoveStarterFixture, AirNormalsNeedContactAndFollowTheStick) {
    const Case cases[] = {
        {"A up", {.air = true, .running = 9, .stickY = -1, .button = kButtonA}, 309},
        {"A up-forward", {.air = true, .running = 9, .stickX = 1, .stickY = -1, .button = kButtonA}, 306},
        {"A down", {.air = true, .running = 9, .stickY = 1, .button = kButtonA}, 308},
        {"A forward", {.air = true, .running = 9, .stickX = 1, .button = kButtonA}, 307},
        {"A", {.air = true, .running = 9, .button = kButtonA}, 306},
        {"A from a missed air attack", {.air = true, .running = 306, .button = kButtonA}, 306},
        {"A from a touching air attack",
         {.air = true, .running = 306, .hitResult = 1, .stickY = 1, .button = kButtonA},
         308},
        {"B", {.air = true, .running = 9, .button = kButtonB}, 404},
        {"B down", {.air = true, .running = 9, .stickY = 1, .button = kButtonB}, 406},
        {"C", {.air = true, .running = 9, .button = kButtonC}, 414},
        {"C down", {.air = true, .running = 9, .stickY = 1, .button = kButtonC}, 416},
        {"C without an orb", {.air = true, .running = 9, .spirit = 100, .button = kButtonC}, 9},
    };
    Check(std::begin(cases), std::end(cases));
}

// Cards whose indices leave the same remainder by 4 share a motion. The ground B numbers here fit
// 500 + 20 * (index % 4) + 5 * (index / 4): index 11 gives 500 + 60 + 10 = 570. The C form adds 1
// and the air forms of 236 and 623 add 2, while 421B with card 106 is 545 in both places. With
// cards 104 and 108 both learned, 108 wins.
TEST_F(MoveStarterFixture, MotionSkillsTakeTheLearnedVariantOfTheirSlot) {
    const Case cases[] = {
        {"236B", {.commands = k236B}, 500},
        {"236C", {.commands = k236C}, 501},
        {"236B with card 104", {.commands = k236B, .levels = Learned({4})}, 505},
        {"236B with card 108", {.commands = k236B, .levels = Learned({4, 8})}, 510},
        {"214B", {.commands = k214B}, 520},
        {"214B with card 109", {.commands = k214B, .levels = Learned({9})}, 530},
        {"623B", {.commands = k623B}, 560},
        {"623C with card 107", {.commands = k623C, .levels = Learned({7})}, 566},
        {"623B with card 111", {.commands = k623B, .levels = Learned({11})}, 570},
        {"421B", {.commands = k421B}, 540},
        {"421C with card 110", {.commands = k421C, .levels = Learned({10})}, 551},
        {"421B with card 106", {.commands = k421B, .levels = Learned({6})}, 545},
        {"421B with card 106 used this airtime", {.commands = k421B, .levels = Learned({6}), .airSkillUsed = 1}, 0},
        {"421 comes before 236", {.commands = k236B | k421B}, 540},
        {"a spent 421 gives way to 236", {.commands = k236B | k421B, .levels = Learned({6}), .airSkillUsed = 1}, 500},
        {"no orb", {.spirit = 199, .commands = k236B}, 0},
        {"a missed attack", {.running = 300, .commands = k236B}, 300},
        {"a touching attack", {.running = 300, .cancelLevel = 40, .hitResult = 1, .commands = k236B}, 500},
        {"above the skill's level", {.cancelLevel = 90, .commands = k236B}, 0},
        {"under a seal", {.commands = k236B, .seal = 30}, 0},
        {"under a seal the normals still start", {.button = kButtonA, .commands = k236B, .seal = 30}, 300},
        {"air 236B", {.air = true, .running = 9, .commands = k236B}, 502},
        {"air 236C", {.air = true, .running = 9, .commands = k236C}, 503},
        {"air 236B with card 108", {.air = true, .running = 9, .commands = k236B, .levels = Learned({8})}, 512},
        {"air 214B with card 109 only", {.air = true, .running = 9, .commands = k214B, .levels = Learned({9})}, 9},
        {"air 623B", {.air = true, .running = 9, .commands = k623B}, 9},
        {"air 623B with card 111", {.air = true, .running = 9, .commands = k623B, .levels = Learned({11})}, 572},
        {"air 421B with card 106", {.air = true, .running = 9, .commands = k421B, .levels = Learned({6})}, 545},
    };
    Check(std::begin(cases), std::end(cases));
}

// Level 90 is too high for a skill to pass by level, so only the unused slot can let 214B through.
// The third row leaves the same slot free but runs the normal 300, and there the free slot does
// not help.
TEST_F(MoveStarterFixture, ASkillCancelsIntoASlotNotYetUsedInTheChain) {
    const Case cases[] = {
        {"slot 1 not used",
         {.running = 500, .cancelLevel = 90, .hitResult = 1, .commands = k214B, .slotsUsed = {1, 0, 1, 1}},
         520},
        {"slot 1 used", {.running = 500, .cancelLevel = 90, .hitResult = 1, .commands = k214B}, 500},
        {"outside a skill the level decides",
         {.running = 300, .cancelLevel = 90, .hitResult = 1, .commands = k214B, .slotsUsed = {1, 0, 1, 1}},
         300},
    };
    Check(std::begin(cases), std::end(cases));

    // The first skill of a slot lengthens the chain (a reset chain counts 0).
    Run({.running = 500, .cancelLevel = 90, .hitResult = 1, .commands = k214B, .slotsUsed = {1, 0, 1, 1}}, 1);
    // Run wrote 0 into this entry, so the 1 comes from HandleInput.
    EXPECT_EQ(vantor->skillSlotUsed[1], 1);
    EXPECT_EQ(vantor->skillChainCount, 1);
}

TEST_F(MoveStarterFixture, OneAirSkillOfTheCounterSlotPerAirtime) {
    Run({.air = true, .running = 9, .commands = k421B, .levels = Learned({6})}, 1);
    // The checks below mean something only if the first try really started, so a failure here ends
    // the test.
    ASSERT_EQ(vantor->action, 545);
    EXPECT_EQ(vantor->airSkillUsed, 1);
    // Without the flag cleared by a landing the second try starts nothing, and 540 needs card 106
    // unlearned.
    const uint8_t used = vantor->airSkillUsed;
    // Run writes airSkillUsed from the situation, so the flag read back from the fighter has to be
    // passed in again; the default 0 would wipe it.
    EXPECT_EQ(Run({.air = true, .running = 9, .commands = k421B, .levels = Learned({6}), .airSkillUsed = used}, 1), 9);
}

TEST_F(MoveStarterFixture, AButtonCountsOnItsSecondFrameOnAShortReleaseOrFromTheBuffer) {
    const struct {
        const char* what;
        // Just one of the three is nonzero in each row, so a start can be traced to a single
        // source.
        int32_t held, released, buffered;
        bool starts;
    } cases[] = {
        {"first frame of a hold", 1, 0, 0, false}, {"second frame of a hold", 2, 0, 0, true},
        {"third frame of a hold", 3, 0, 0, false}, {"a one-frame tap let go", 0, 1, 0, true},
        {"a two-frame tap let go", 0, 2, 0, true}, {"a long hold let go", 0, 3, 0, false},
        {"a press in the buffer", 0, 0, 1, true},
    };
    for (const auto& c : cases) {
        Place(false);
        Give(0, kActionLevel, 0, kAttack);
        vantor->SetAction(0);
        vantor->buttons[kButtonA] = c.held;
        vantor->releasedButtons[kButtonA] = c.released;
        // Two entries come before the buttons in this array, so button n sits at 2 + n; the card
        // button, 5, is at 7.
        vantor->bufferedInput[2 + kButtonA] = c.buffered;
        vantor->HandleInput();
        EXPECT_EQ(vantor->action, c.starts ? 300 : 0) << c.what;
        if (c.starts) {
            // The buffered row is the one where this entry was nonzero beforehand. An entry left
            // standing could start the move again on a later frame.
            EXPECT_EQ(vantor->bufferedInput[2 + kButtonA], 0) << c.what << ": the buffer is used up";
        }
    }
}

TEST_F(MoveStarterFixture, AButtonWhoseRowsAllFailHandsOverToTheNext) {
    // Move 410 gets level 95 in place of kActionLevel, so it can pass the running frame's 90,
    // which A cannot.
    Give(410, 95);
    // The first run presses A alone and sets the baseline: at level 90 nothing starts.
    const Situation both{.cancelLevel = 90, .button = kButtonA};
    Run(both, 1);
    EXPECT_EQ(vantor->action, 0);
    // Set up by hand because a Situation carries a single button, and this half needs A and C held
    // together.
    Place(false);
    Give(0, kActionLevel, 90, kAttack);
    vantor->SetAction(0);
    vantor->buttons[kButtonA] = 2;
    vantor->buttons[kButtonC] = 2;
    vantor->HandleInput();
    // A was tried and refused, yet C still started in the same call, so a failed button does not
    // use up the frame.
    EXPECT_EQ(vantor->action, 410);
}

TEST_F(MoveStarterFixture, TheCardCycleButtonTurnsTheHandOutsideSpellCards) {
    // 599 and 600 sit on either side of the limit: the hand turns up to 599 and stays put from the
    // first spell card action, 600.
    for (int16_t running : {0, 599, 600}) {
        Place(false);
        Give(running, kActionLevel, 0, kAttack);
        vantor->SetAction(running);
        vantor->hand = {HandCard{200, 1, {}}, HandCard{201, 1, {}}};
        vantor->cardsInHand = 2;
        vantor->buttons[4] = 1;
        // A is pressed as well, so from a stand the action would become 300 if turning the hand
        // did not take the frame.
        vantor->buttons[kButtonA] = 2;
        vantor->HandleInput();
        const bool cycles = running <= 599;
        EXPECT_EQ(vantor->hand.front().id, cycles ? 201 : 200) << running;
        // Turning the hand rewrites the button's counter from 1 to 4; during 600 the press is left
        // as it was.
        EXPECT_EQ(vantor->buttons[4], cycles ? 4 : 1) << running;
        // The cycle takes the frame.
        if (cycles) {
            EXPECT_EQ(vantor->action, running);
        }
    }
}

TEST_F(MoveStarterFixture, CardsWithoutAMoveToPlayStayInTheHand) {
    const struct {
        const char* what;
        bool air;
        int16_t card;
        int32_t stickX;
    } cases[] = {
        {"an unlisted spell card", false, 202, 0},
        {"a spell card with the stick held sideways", false, 200, 1},
        {"a skill card without an air form", true, 103, 0},
        {"an unlisted air spell card", true, 204, 0},
    };
    for (const auto& c : cases) {
        Place(c.air);
        const int16_t running = c.air ? 9 : 0;
        Give(running, kActionLevel, 0, kAttack);
        vantor->SetAction(running);
        vantor->hand = {HandCard{c.card, 1, {}}};
        vantor->cardsInHand = 1;
        vantor->stickX = c.stickX;
        // The card button acts on the first frame of a hold, where an attack button waits for the
        // second, so 1 is a real press here and the refusal must come from the card or the stick.
        vantor->buttons[5] = 1;
        vantor->HandleInput();
        EXPECT_EQ(vantor->action, running) << c.what;
        // A refused card must not be lost, so the hand is checked along with the action.
        EXPECT_EQ(vantor->hand.size(), 1u) << c.what;
    }
}

namespace {

// Player 1 is a Vantor whose every move counts as coded.
struct CardFixture : MoveStarterFixture {
    Vantor& AddVantor() override { return harness->AddFighter<CodedVantor>(0, "vantor"); }
};

// The rows are filled by position, so the order of the fields matters: a field added in the middle
// would shift the values of the longer rows. The defaults let a row stop after spent.
struct CardCase {
    const char* what;
    bool air;
    int16_t card;
    int16_t expected;  // 0 or 9 (the running action) when nothing starts
    // Whether the head card leaves the hand in this call, which is separate from whether its move
    // starts.
    bool spent;
    int16_t cancelLevel = 0;
    int32_t stickX = 0;
    int32_t stickY = 0;
    int32_t cardButton = 1;  // the card button's hold counter
    int32_t hitResult = 0;
    int16_t running = -1;  // -1: standing, or falling in the air
    uint8_t dashCardHeld = 0;
    uint8_t airSkillUsed = 0;
};

}  // namespace

// Skill cards are used up at once, while a spell card usually starts its move and stays in the
// hand; 209 is the row where it goes immediately. Ground spell moves are the card number plus 400,
// and 207 in the air is 207 + 450 = 657. The limits are checked just past the edge: a skill card
// fails at level 51, a spell card passes at 100 and fails at 101. Holding down turns skill card
// 100 into the learning move 690, but does not stop spell card 200.
TEST_F(CardFixture, TheHeadCardStartsItsMoveByPositionLevelAndStick) {
    // clang-format off
    const CardCase cases[] = {
        {"skill card 100", false, 100, 500, true},
        {"skill card 100 on its second frame", false, 100, 500, true, 0, 0, 0, 2},
        {"skill card 100 on its third frame", false, 100, 0, false, 0, 0, 0, 3},
        {"skill card 100 with a direction held is learned", false, 100, 690, true, 0, 0, 1},
        {"skill card 108", false, 108, 510, true},
        {"skill card 111 in the air", true, 111, 572, true},
        {"skill card 102 in the air", true, 102, 540, true},
        {"skill card 109 in the air", true, 109, 9, false},
        {"skill card 106", false, 106, 545, true},
        {"skill card 106 spent for this airtime", false, 106, 0, false, 0, 0, 0, 1, 0, -1, 0, 1},
        {"skill card above level 50", false, 100, 0, false, 51},
        {"skill card after a missed attack", false, 100, 300, false, 0, 0, 0, 1, 0, 300},
        {"skill card after a touching attack", false, 100, 500, true, 0, 0, 0, 1, 1, 300},
        {"skill card while the dash card holds", false, 100, 0, false, 0, 0, 0, 1, 0, -1, 1},
        {"spell card 200", false, 200, 600, false},
        {"spell card 209 declares itself", false, 209, 609, true},
        {"spell card 219", false, 219, 619, false},
        {"spell card at level 100", false, 200, 600, false, 100},
        {"spell card above level 100", false, 200, 0, false, 101},
        {"spell card with the stick held down", false, 200, 600, false, 0, 0, 1},
        {"spell card with the stick held forward", false, 200, 0, false, 0, 1},
        {"spell card 207 in the air", true, 207, 657, false},
        {"spell card 209 in the air", true, 209, 9, false},
    };
    // clang-format on
    for (const CardCase& c : cases) {
        Place(c.air);
        const int16_t running = c.running >= 0 ? c.running : c.air ? int16_t{9} : int16_t{0};
        Give(running, kActionLevel, c.cancelLevel, 0x20);
        vantor->SetAction(running);
        vantor->hitResult = c.hitResult;
        // The second card is filler: the hand never runs empty, and its size alone, 1 or 2, tells
        // whether the head card was spent.
        vantor->hand = {HandCard{c.card, 1, {}}, HandCard{0, 1, {}}};
        vantor->cardsInHand = 2;
        vantor->stickX = c.stickX;
        vantor->stickY = c.stickY;
        vantor->buttons[5] = c.cardButton;
        vantor->cardDashHeld = c.dashCardHeld;
        vantor->airSkillUsed = c.airSkillUsed;
        vantor->HandleInput();
        EXPECT_EQ(vantor->action, c.expected) << c.what;
        EXPECT_EQ(vantor->hand.size(), c.spent ? 1u : 2u) << c.what;
    }
}

TEST_F(CardFixture, ASkillCardIsLearnedAndJoinsTheChain) {
    Stand();
    vantor->skillSlotUsed[1] = 0;
    // Starts at -1 so that the 1 expected below can only come from learning the card.
    vantor->learnedSkillLevels[5] = -1;
    vantor->hand = {HandCard{105, 1, {}}};
    vantor->cardsInHand = 1;
    vantor->bufferedInput[2 + 5] = 1;  // a press of the card button still in the buffer
    vantor->HandleInput();
    // Card 105 has index 5, which is slot 5 % 4 = 1 and its second variant, hence 500 + 20 + 5 =
    // 525.
    EXPECT_EQ(vantor->action, 525);
    EXPECT_EQ(vantor->learnedSkillLevels[5], 1);
    EXPECT_EQ(vantor->skillLevels[5], 1);
    EXPECT_EQ(vantor->skillSlotUsed[1], 1);
    EXPECT_EQ(vantor->skillChainCount, 1);
    EXPECT_EQ(vantor->skillIndex, 5);
}

// A spell card marks the combo (0x10, a 0.925 proration) only when it cancels a move of level 10
// or more; out of a stand it marks nothing.
TEST_F(CardFixture, ASpellCardOutOfAStandLeavesTheComboUnmarked) {
    Stand();
    // Cleared first so that a set bit could come only from this start. Stand gives the running
    // frame level 0, below the 10 the mark needs.
    vantor->comboFlags = 0;
    vantor->hand = {HandCard{201, 1, {}}};
    vantor->cardsInHand = 1;
    vantor->buttons[5] = 1;
    vantor->HandleInput();
    EXPECT_EQ(vantor->action, 601);
    EXPECT_EQ(vantor->comboFlags, 0);
}

// Player 1 is a Vantor none of whose moves counts as coded (the rule holds whichever handler
// families are built).
struct UncodedFixture : MoveStarterFixture {
    class UncodedVantor : public Vantor {
    public:
        using Vantor::Vantor;
        // The single difference from Vantor, so a card that stays in the hand was held back by
        // this answer.
        bool HasActionCode(int16_t) const override { return false; }
    };
    Vantor& AddVantor() override { return harness->AddFighter<UncodedVantor>(0, "vantor"); }
};

TEST_F(UncodedFixture, CardsWhoseMovesHaveNoCodeStayInTheHand) {
    // Skill and spell cards are mixed. 200, 209 and 219 do start from a stand in CardFixture, so
    // position, level and stick are not what stops them here.
    for (int16_t card : {107, 111, 200, 209, 214, 219}) {
        Stand();
        vantor->hand = {HandCard{card, 1, {}}};
        vantor->cardsInHand = 1;
        vantor->buttons[5] = 1;
        vantor->HandleInput();
        EXPECT_EQ(vantor->action, 0) << card;
        EXPECT_EQ(vantor->hand.size(), 1u) << card;
    }
}

namespace vantor_test {
namespace {

// Button A through the whole input path of a battle, on the data kit's pattern (the standing
// frames take attack input, the normals' frames do not).
TEST_F(VantorFixture, ScriptedPressesStartOneNormalAndAHeldButtonDoesNotRepeatIt) {
    const struct {
        const char* what;
        // Pairs of an input word and the number of frames it lasts. Three idle frames come before
        // the press, and 300 is expected after the fourth step.
        std::vector<InputWord> script;
        int startsAfter;  // frames stepped when 300 is running; 0 when it never starts
    } cases[] = {
        {"a tap", Script({{0, 3}, {input_bits::Button(1), 1}, {0, 60}}), 4},
        {"a hold", Script({{0, 3}, {input_bits::Button(1), 60}}), 4},
        {"no press", Script({{0, 64}}), 0},
    };
    for (const auto& c : cases) {
        StartVersusDummy();
        dummy->x = vantor->x + 100.0f;  // close: A is the close normal
        harness.SetInputScript(0, c.script);
        int starts = 0;
        int firstStart = 0;
        int16_t previous = vantor->action;
        for (int frame = 1; frame <= 64; ++frame) {
            harness.Step();
            // Counts only the change into 300, so a move that runs for many frames is one start.
            if (vantor->action == 300 && previous != 300) {
                ++starts;
                if (firstStart == 0)
                    firstStart = frame;
            }
            previous = vantor->action;
        }
        EXPECT_EQ(firstStart, c.startsAfter) << c.what;
        EXPECT_EQ(starts, c.startsAfter > 0 ? 1 : 0) << c.what;
        // The 64 frames have to be enough for the normal to end, so the fighter is standing again
        // even with the button held.
        EXPECT_EQ(vantor->action, kActionStand) << c.what;
    }
}

}  // namespace
}  // namespace vantor_test
