// Nimbel's move starter as a table: the input of a frame, in both facings, and the action it
// starts. Each action the starter may start is given one frame at level 50. The skills are tried
// on a Nimbel whose every move counts as coded (his spell cards come later); the real one starts
// no move without code and keeps its card.
#include <gtest/gtest.h>

#include <vector>

#include "battle/battle_state.h"
#include "nimbel_fixture.h"
#include "support/frame_builder.h"
#include "support/move_starter_table.h"

namespace nimbel_test {
namespace {

constexpr uint32_t kAttack = 0x20;     // the frame accepts attack input
constexpr uint32_t kForce = 0x200000;  // the frame may be cancelled into movement only

// Bits of specialCommands, one for each motion and button. They can be combined: the skill table
// sets k236B | k623B in one frame to show which of the two is tried first.
constexpr uint32_t k236B = 0x2, k236C = 0x4;
constexpr uint32_t k214B = 0x20, k214C = 0x40;
constexpr uint32_t k623B = 0x200, k623C = 0x400;
constexpr uint32_t k22B = 0x20000000, k22C = 0x40000000;

// The values from 0 up index both buttons and releasedButtons. kNoPress is -1, so it must be
// tested for before it is used as an index.
enum Button { kNoPress = -1, kPressA = 0, kPressB = 1, kPressC = 2 };

// A Nimbel whose every move in the pattern counts as having code.
class CodedNimbel : public Nimbel {
public:
    using Nimbel::Nimbel;
    // The pattern alone decides here, so a skill that only has a frame can still start and the
    // table sees which variant the starter chose.
    bool HasActionCode(int16_t id) const override { return HasAction(id); }
};

// The situation seen facing right (the stick's x is mirrored for the left facing).
struct Situation {
    // The cases name only the fields they change, and designated initializers must follow the
    // order of declaration, so moving a field breaks the tables. Airborne cases also set running
    // to 9.
    bool air = false;
    // The action he is in when the input arrives. A case in which nothing starts expects this same
    // number back: 0 on the ground, 9 in the air.
    int16_t running = 0;
    // Given to the frame of the running action, not to the move that is expected to start.
    uint32_t flags = kAttack;
    // 1 is an attack that connected and lets the A chain go on; with 0 or 3 a further A leaves him
    // in the attack.
    int32_t hitResult = 0;
    int16_t spirit = 1000;
    // 1 is forward and -1 back, whichever way he faces.
    int32_t stickX = 0;
    // 1 is down and -1 up; it is the same for both facings.
    int32_t stickY = 0;
    Button button = kNoPress;  // on its second frame held
    // A button held alongside the first, for the case where B lacks the spirit and A starts in its
    // place.
    Button second = kNoPress;
    bool far = false;  // the opponent 200 away instead of 80
    // Takes precedence over `far`. As 0 means not set, a distance of exactly 0 cannot be asked
    // for.
    float apart = 0.0f;  // when set, the opponent this far away instead
    // Frames put in markTimer; while they run the commands start nothing but the normals still do.
    int16_t seal = 0;
    int16_t timeStop = 0;
    uint32_t commands = 0;
    // Each entry indexes skillLevels directly: 4 stands for card 104.
    std::vector<int8_t> learned = {};  // skill cards learnt (card - 100)
    int16_t placed = 0;
    // 3 is the full stock, at which 22B with card 107 starts 566 instead of gathering with 568.
    int16_t orbiting = 0;
    int16_t card = 0;  // the head card (0: empty hand)
};

// A row of a table: the label printed on failure, the situation, and the action he must be in
// after one pass of HandleInput.
struct Case {
    const char* what;
    Situation s;
    int16_t expected;
};

// Runs the same kind of table on either fighter: the real Nimbel, or CodedNimbel for the skills
// that need every move to count as coded.
template <typename F>
struct MoveStarterArena : NimbelArena<F> {
    // Start() has to come before GiveAll, since the `nimbel` pointer is null until Start() sets
    // it.
    void SetUp() override {
        NimbelArena<F>::SetUp();
        this->Start();
        // Each pair is a first and last action id, both included, so {0, 0} is one action and
        // {400, 419} twenty.
        move_starter::GiveAll(book, *this->nimbel,
                              {{0, 0}, {9, 9}, {200, 200}, {300, 330}, {400, 419}, {500, 570}, {600, 660}});
    }

    void Give(int16_t id, uint32_t flags) { move_starter::Give(book, *this->nimbel, id, flags); }

    // Builds the situation from scratch, handles input exactly once and returns the action he ends
    // in. Every field of the situation is written on each call, defaults included, so one row does
    // not carry over into the next and the rows can stand in any order.
    int16_t Run(const Situation& s, int8_t facing) {
        F& o = *this->nimbel;
        o.Reset();
        o.direction = facing;
        // The two fighters swap places with the facing: at the default distance of 80 they stand
        // at 400 and 480 either way.
        o.x = facing > 0 ? 400.0f : 480.0f;
        // The opponent is always in front of him. With apart 140.25 he is at 540.25 facing right
        // (400 + 140.25) and at 339.75 facing left (480 - 140.25).
        this->dummy->x = o.x + (s.apart != 0.0f ? s.apart : s.far ? 200.0f : 80.0f) * facing;
        o.y = s.air ? 200.0f : 0.0f;
        o.vy = s.air ? -1.0f : 0.0f;
        // Done for every row before the action is entered, so flags an earlier row gave the same
        // action, such as kForce on action 0, do not linger.
        Give(s.running, s.flags);
        o.SetAction(s.running);
        // From here on the state is written after Reset and SetAction, so whatever those two set
        // in these fields is replaced by the values of the row.
        o.hitResult = s.hitResult;
        o.spirit = s.spirit;
        // Forward is 1 in the table, so facing left it becomes -1 on the real stick.
        o.stickX = s.stickX * facing;
        o.stickY = s.stickY;
        // The arrays outlive a row, so a button held or let go in the row before has to be cleared
        // first.
        for (int32_t& button : o.buttons)
            button = 0;
        for (int32_t& released : o.releasedButtons)
            released = 0;
        // The buffer is separate from the two arrays, and a press left in it could otherwise count
        // for this row.
        o.ClearButtonBuffer();
        // The value counts the frames held. The test for kNoPress keeps -1 from indexing before
        // the array.
        if (s.button != kNoPress)
            o.buttons[s.button] = 2;
        if (s.second != kNoPress)
            o.buttons[s.second] = 2;
        // The command bits are set outright, so no stick motion has to be played frame by frame to
        // get them.
        o.specialCommands = s.commands;
        o.movementCommands = 0;
        o.markTimer = s.seal;
        o.timeStopTimer = s.timeStop;
        o.weather = kWeatherNone;
        // Written straight to skillLevels, unlike StartWithCard, which goes through
        // learnedSkillLevels and UpdateSkillLevels. A learnt card gets level 1 here and the others
        // 0, so only learnt or not learnt is told apart.
        for (int8_t& level : o.skillLevels)
            level = 0;
        for (int8_t card : s.learned)
            o.skillLevels[card] = 1;
        // Only the counts are set and no striker is spawned; the rows test the choice the starter
        // makes from these numbers.
        o.placedCount = s.placed;
        o.orbitCount = s.orbiting;
        move_starter::HoldCard(o, s.card);
        // A single call, so the result is the move started by this one frame and not by a later
        // one.
        o.HandleInput();
        return o.action;
    }

    FrameBook book;
};

using NimbelMoveStarter = MoveStarterArena<Nimbel>;
using NimbelSkillStarter = MoveStarterArena<CodedNimbel>;

// The rows on either side of a limit belong together: A is close at 140 and far at 140.25, while C
// fails at 199 spirit and B at 150. The chain is walked one link a row, 300 to 320 to 321 to 322,
// each with hitResult 1.
TEST_F(NimbelMoveStarter, TheNormalsFollowTheStickTheAirTheChainTheDashAndTheSpirit) {
    const Case cases[] = {
        {"A near", {.button = kPressA}, 300},
        {"A far (more than 140 away)", {.button = kPressA, .far = true}, 301},
        {"A at exactly 140 away is close", {.button = kPressA, .apart = 140.0f}, 300},
        {"A a hair past 140 away is far", {.button = kPressA, .apart = 140.25f}, 301},
        {"forward A", {.stickX = 1, .button = kPressA}, 302},
        {"down A", {.stickY = 1, .button = kPressA}, 303},
        {"down-forward A", {.stickX = 1, .stickY = 1, .button = kPressA}, 304},
        {"back A", {.stickX = -1, .button = kPressA}, 330},
        {"back A again after it connected", {.running = 330, .hitResult = 1, .stickX = -1, .button = kPressA}, 330},
        {"down-back A is a down A", {.stickX = -1, .stickY = 1, .button = kPressA}, 303},
        {"A out of the dash", {.running = 200, .stickX = 1, .button = kPressA}, 305},
        {"A after close A connected", {.running = 300, .hitResult = 1, .button = kPressA}, 320},
        {"A after the second A connected", {.running = 320, .hitResult = 1, .button = kPressA}, 321},
        {"A after the third A connected", {.running = 321, .hitResult = 1, .button = kPressA}, 322},
        {"A in an attack that has not connected", {.running = 300, .button = kPressA}, 300},
        {"A in a caught attack (result 3)", {.running = 300, .hitResult = 3, .button = kPressA}, 300},
        {"air A", {.air = true, .running = 9, .button = kPressA}, 306},
        {"air forward A", {.air = true, .running = 9, .stickX = 1, .button = kPressA}, 307},
        {"air down A", {.air = true, .running = 9, .stickY = 1, .button = kPressA}, 308},
        {"air up A", {.air = true, .running = 9, .stickY = -1, .button = kPressA}, 309},
        {"air up-forward A is no up A", {.air = true, .running = 9, .stickX = 1, .stickY = -1, .button = kPressA}, 306},
        {"B", {.button = kPressB}, 400},
        {"forward B", {.stickX = 1, .button = kPressB}, 401},
        {"down B", {.stickY = 1, .button = kPressB}, 402},
        {"down-forward B", {.stickX = 1, .stickY = 1, .button = kPressB}, 402},
        {"B out of the dash", {.running = 200, .stickX = 1, .button = kPressB}, 408},
        {"B out of the dash needs no spirit", {.running = 200, .spirit = 0, .stickX = 1, .button = kPressB}, 408},
        {"B without spirit", {.spirit = 150, .button = kPressB}, 0},
        {"B without spirit hands over to A", {.spirit = 150, .button = kPressB, .second = kPressA}, 300},
        {"air B", {.air = true, .running = 9, .button = kPressB}, 404},
        {"air forward B", {.air = true, .running = 9, .stickX = 1, .button = kPressB}, 405},
        {"air down B", {.air = true, .running = 9, .stickY = 1, .button = kPressB}, 406},
        {"C", {.button = kPressC}, 410},
        {"forward C", {.stickX = 1, .button = kPressC}, 411},
        {"back C", {.stickX = -1, .button = kPressC}, 419},
        {"down C", {.stickY = 1, .button = kPressC}, 412},
        {"C out of the dash", {.running = 200, .stickX = 1, .button = kPressC}, 418},
        {"C without spirit", {.spirit = 199, .button = kPressC}, 0},
        {"air C", {.air = true, .running = 9, .button = kPressC}, 414},
        {"air forward C", {.air = true, .running = 9, .stickX = 1, .button = kPressC}, 415},
        {"air down C", {.air = true, .running = 9, .stickY = 1, .button = kPressC}, 416},
        {"air down-forward C", {.air = true, .running = 9, .stickX = 1, .stickY = 1, .button = kPressC}, 416},
        {"a frame that takes movement only", {.flags = kForce, .button = kPressA}, 0},
        {"the time stop leaves only movement", {.button = kPressA, .timeStop = 30}, 0},
        {"the seal leaves the normals", {.button = kPressA, .seal = 60}, 300},
    };
    // EXPECT rather than ASSERT, so a wrong row is reported by its label and facing and the rest
    // of the table still runs.
    for (const int8_t facing : {int8_t{1}, int8_t{-1}})
        for (const Case& c : cases)
            EXPECT_EQ(Run(c.s, facing), c.expected) << c.what << ", facing " << int{facing};
}

// A tap of A starts its normal once let go after one or two frames.
TEST_F(NimbelMoveStarter, ATapStartsItsNormalOnRelease) {
    // Run with an empty situation leaves him standing in action 0 with no button down, 80 from the
    // opponent. The release is then set by hand and input handled a second time, which gives the
    // close A, 300.
    Nimbel& o = *nimbel;
    Run({}, 1);
    o.releasedButtons[0] = 1;
    o.HandleInput();
    EXPECT_EQ(o.action, 300);
}

// Every card of his plays from the hand, the skill cards of his 214 and 22 slots and the spell
// cards alike, and so do the 214 and 22 commands; a card whose move is missing from his pattern
// starts nothing and stays in the hand.
TEST_F(NimbelMoveStarter, HisCardsAndCommandsPlayAndACardWhoseMoveIsMissingStays) {
    // Card 102 and the 214B command must end in the same action, 540; the 22B command needs a
    // placed striker to reach 560.
    EXPECT_EQ(Run({.card = 102}, 1), 540);
    EXPECT_EQ(Run({.card = 107}, 1), 568);
    EXPECT_EQ(Run({.card = 203}, 1), 603);
    EXPECT_EQ(Run({.commands = k214B}, 1), 540);
    EXPECT_EQ(Run({.commands = k22B, .placed = 1}, 1), 560);
    EXPECT_EQ(Run({.commands = k236B}, 1), 500);
    // Comes last because the action stays erased for the rest of the test. The card that gave 540
    // above now leaves him in action 0, with the hand still holding its one card.
    nimbel->actions.erase(540);
    EXPECT_EQ(Run({.card = 102}, 1), 0);
    EXPECT_EQ(nimbel->hand.size(), 1u);
}

// Where two things decide, the rows vary one at a time. With card 107, 22B gathers (568) at two
// held and starts 566 at three, while 22C launches (565) with one held and gathers with none. With
// cards 104 and 108 both learnt, 236C gives 511 and not the 506 of card 104 alone.
TEST_F(NimbelSkillStarter, TheCommandsPickTheirVariantByTheCardsLearntAndTheStrikersHeld) {
    const Case cases[] = {
        {"236B", {.commands = k236B}, 500},
        {"236C", {.commands = k236C}, 501},
        {"236B with card 104", {.commands = k236B, .learned = {4}}, 505},
        {"236C with card 104", {.commands = k236C, .learned = {4}}, 506},
        {"236C with cards 104 and 108", {.commands = k236C, .learned = {4, 8}}, 511},
        {"623B", {.commands = k623B}, 520},
        {"623C with card 105", {.commands = k623C, .learned = {5}}, 526},
        {"623B with card 109", {.commands = k623B, .learned = {9}}, 530},
        {"214B", {.commands = k214B}, 540},
        {"214C with card 110", {.commands = k214C, .learned = {10}}, 551},
        {"623 is tried before 236", {.commands = k236B | k623B}, 520},
        {"22B with nothing placed nor card 107", {.commands = k22B}, 0},
        {"22B with a placed striker", {.commands = k22B, .placed = 1}, 560},
        {"22B with card 111 and a placed striker", {.commands = k22B, .learned = {11}, .placed = 1}, 570},
        {"22B with card 107 gathers", {.commands = k22B, .learned = {7}, .orbiting = 2}, 568},
        {"22B with card 107 at full stock", {.commands = k22B, .learned = {7}, .orbiting = 3}, 566},
        {"22C with card 107 launches one", {.commands = k22C, .learned = {7}, .orbiting = 1}, 565},
        {"22C with card 107 and none held gathers", {.commands = k22C, .learned = {7}}, 568},
        {"air 623B", {.air = true, .running = 9, .commands = k623B}, 522},
        {"air 623C", {.air = true, .running = 9, .commands = k623C}, 523},
        {"air 623C with card 105 starts nothing", {.air = true, .running = 9, .commands = k623C, .learned = {5}}, 9},
        {"air 214B", {.air = true, .running = 9, .commands = k214B}, 542},
        {"air 214C with card 106", {.air = true, .running = 9, .commands = k214C, .learned = {6}}, 548},
        {"air 214B with card 110 starts nothing", {.air = true, .running = 9, .commands = k214B, .learned = {10}}, 9},
        {"air 236B without its cards starts nothing", {.air = true, .running = 9, .commands = k236B}, 9},
        {"air 236C with card 104", {.air = true, .running = 9, .commands = k236C, .learned = {4}}, 508},
        {"air 236C with card 108", {.air = true, .running = 9, .commands = k236C, .learned = {8}}, 513},
        {"air 22B at full stock", {.air = true, .running = 9, .commands = k22B, .learned = {7}, .orbiting = 3}, 569},
        {"air 22C with one held", {.air = true, .running = 9, .commands = k22C, .learned = {7}, .orbiting = 1}, 567},
        {"the seal stops the commands", {.seal = 30, .commands = k236B}, 0},
        {"skill card 100", {.card = 100}, 500},
        {"skill card 103 without a placed striker", {.card = 103}, 0},
        {"skill card 103 with one", {.placed = 1, .card = 103}, 560},
        {"skill card 107 gathers", {.card = 107}, 568},
        {"skill card 107 at full stock", {.orbiting = 3, .card = 107}, 566},
        {"air skill card 104", {.air = true, .running = 9, .card = 104}, 507},
        {"air skill card 100 starts nothing", {.air = true, .running = 9, .card = 100}, 9},
        {"spell card 203", {.card = 203}, 603},
        {"spell card with the stick held", {.stickX = 1, .card = 203}, 0},
        {"air spell card 209", {.air = true, .running = 9, .card = 209}, 659},
        {"air spell card 200 starts nothing", {.air = true, .running = 9, .card = 200}, 9},
    };
    // Facing left mirrors the positions and the stick but not the command bits, so each row must
    // start the same action both ways.
    for (const int8_t facing : {int8_t{1}, int8_t{-1}})
        for (const Case& c : cases)
            EXPECT_EQ(Run(c.s, facing), c.expected) << c.what << ", facing " << int{facing};
}

}  // namespace
}  // namespace nimbel_test
