// Gessamy's move starter as a table: the input of a frame, in both facings, and the action it
// starts. Each action the starter may start is given one frame at level 50.
#include <gtest/gtest.h>

#include <vector>

#include "gessamy_fixture.h"
#include "support/move_starter_table.h"

namespace gessamy_test {
namespace {

// Runs a table of single-frame inputs through her real HandleInput path. A case names a situation
// and the action id she should be in afterwards, so an expected id equal to the running one means
// that nothing new started.
struct GessamyMoveStarter : GessamyFixture {
    // The move starter's buttons, not test_support::pad's input words of the same names.
    using enum move_starter::Button;

    void SetUp() override {
        GessamyFixture::SetUp();
        // Must come before GiveAll: Start sets the gessamy pointer that the next line
        // dereferences.
        Start();
        // The pairs are first and last action ids. Besides the attacks they take in 0 and 9, the
        // ground and air actions the cases wait in, and the dash 200, which the dash cases run.
        move_starter::GiveAll(book, *gessamy, {{0, 0}, {9, 9}, {200, 200}, {300, 330}, {400, 418}});
    }

    // The stick in a situation is relative to her facing: stickX 1 is forward and -1 is back on
    // either side. That is why one expected id serves both facings.
    int16_t Run(const move_starter::Situation& s, int8_t facing) {
        return move_starter::Run(book, *gessamy, *dummy, s, facing);
    }

    FrameBook book;
};

TEST_F(GessamyMoveStarter, TheNormalsFollowTheStickTheAirTheChainAndTheDash) {
    // Some rows only make sense in pairs. A after a connected 300 gives 320 even with the opponent
    // far, where a fresh A would give 301, so the chain is decided before the distance. B and C
    // out of the dash start at spirit 0, while the plain B is refused at 150. Diagonals differ as
    // well: down-forward A has its own move, but up-back and up-forward fall back to the neutral
    // one.
    const move_starter::Case cases[] = {
        {"A near", {.button = kA}, 300},
        {"A far (200 away, more than 120)", {.button = kA, .far = true}, 301},
        {"forward A", {.stickX = 1, .button = kA}, 302},
        {"down A", {.stickY = 1, .button = kA}, 303},
        {"down-forward A", {.stickX = 1, .stickY = 1, .button = kA}, 304},
        {"back A", {.stickX = -1, .button = kA}, 330},
        {"up-back A is no back A", {.stickX = -1, .stickY = -1, .button = kA}, 300},
        {"A out of the dash", {.running = 200, .stickX = 1, .button = kA}, 305},
        {"A after a near A connected, before the distance",
         {.running = 300, .hitResult = 1, .button = kA, .far = true},
         320},
        {"A after the second A connected", {.running = 320, .hitResult = 1, .button = kA}, 321},
        {"A after the third A connected", {.running = 321, .hitResult = 1, .button = kA}, 322},
        {"A in a caught attack (result 3)", {.running = 300, .hitResult = 3, .button = kA}, 300},
        {"air A", {.air = true, .running = 9, .button = kA}, 306},
        {"air forward A", {.air = true, .running = 9, .stickX = 1, .button = kA}, 307},
        {"air down A", {.air = true, .running = 9, .stickY = 1, .button = kA}, 308},
        {"air up A", {.air = true, .running = 9, .stickY = -1, .button = kA}, 309},
        {"air up-forward A is no up A", {.air = true, .running = 9, .stickX = 1, .stickY = -1, .button = kA}, 306},
        {"B out of the dash", {.running = 200, .spirit = 0, .stickX = 1, .button = kB}, 408},
        {"C out of the dash", {.running = 200, .spirit = 0, .stickX = 1, .button = kC}, 418},
        {"B out of the dash without forward is the plain B", {.running = 200, .button = kB}, 400},
        {"B", {.button = kB}, 400},
        {"forward B is the plain B", {.stickX = 1, .button = kB}, 400},
        {"down B", {.stickY = 1, .button = kB}, 402},
        {"down-forward B", {.stickX = 1, .stickY = 1, .button = kB}, 402},
        {"B without spirit", {.spirit = 150, .button = kB}, 0},
        {"B without spirit hands over to C, which needs it too", {.spirit = 150, .button = kB, .second = kC}, 0},
        {"air B", {.air = true, .running = 9, .button = kB}, 404},
        {"air down B", {.air = true, .running = 9, .stickY = 1, .button = kB}, 406},
        {"C", {.button = kC}, 410},
        {"forward C", {.stickX = 1, .button = kC}, 411},
        {"down C", {.stickY = 1, .button = kC}, 412},
        {"down-forward C", {.stickX = 1, .stickY = 1, .button = kC}, 412},
        {"air C", {.air = true, .running = 9, .button = kC}, 414},
        {"air forward C", {.air = true, .running = 9, .stickX = 1, .button = kC}, 415},
        {"air down C", {.air = true, .running = 9, .stickY = 1, .button = kC}, 416},
        {"A during the time stop", {.button = kA, .timeStop = 30}, 0},
        {"A in a frame that takes no attack", {.flags = 0, .button = kA}, 0},
        {"nothing pressed", {}, 0},
    };
    for (const move_starter::Case& c : cases)
        for (const int8_t facing : {1, -1}) {
            // The same row runs twice, so the trace has to carry the facing as well as the name to
            // tell which run failed.
            SCOPED_TRACE(testing::Message() << c.what << ", facing " << int{facing});
            EXPECT_EQ(Run(c.s, facing), c.expected);
        }
}

// A back dash (a double tap away from the opponent) with the stage's wall right behind her goes
// into the wall at once (sequence 4 of 201); anywhere else it is the plain hop back.
TEST_F(GessamyMoveStarter, TheBackDashWithTheWallBehindGoesIntoIt) {
    // Unlike the stick of a situation, these bits name stage directions, so which of them means
    // "away" depends on her facing.
    constexpr uint32_t kLeftTwice = 0x2, kRightTwice = 0x1;
    const struct {
        const char* what;
        int8_t facing;
        float x;
        // 4 is the sequence that goes into the wall, 0 the start of the plain hop. The action is
        // 201 either way, so only the sequence tells them apart.
        int16_t sequence;
    } cases[] = {
        {"facing right at the left wall", 1, 40.0f, 4},
        {"facing left at the right wall", -1, 1240.0f, 4},
        {"facing right mid-stage", 1, 400.0f, 0},
        {"facing left at the left wall (the wall is ahead)", -1, 40.0f, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        move_starter::Prepare(book, *gessamy, *dummy, {.flags = move_starter::kAttack}, c.facing);
        // The position and the double tap are written straight into her, after Prepare has set up
        // the situation and before HandleInput reads them.
        gessamy->x = c.x;
        // Away from the opponent is left when she faces right (1 gives 0x2) and right when she
        // faces left (-1 gives 0x1).
        gessamy->movementCommands = c.facing > 0 ? kLeftTwice : kRightTwice;
        gessamy->HandleInput();
        EXPECT_EQ(gessamy->action, 201);
        EXPECT_EQ(gessamy->sequenceIndex, c.sequence);
    }
}

}  // namespace
}  // namespace gessamy_test

namespace gessamy_test {
namespace {

// One bit per command and button, so a case can combine several with | to see which is tried
// first. Each motion has its own group of four bits: 236 lowest, then 214, 623 and 421, with C one
// bit above B.
constexpr uint32_t k236B = 0x2, k236C = 0x4, k214B = 0x20, k214C = 0x40;
constexpr uint32_t k623B = 0x200, k623C = 0x400, k421B = 0x2000, k421C = 0x4000;

// A Gessamy whose every move in the pattern counts as having code, so that the starter's tables
// are seen whatever moves are built.
class CodedGessamy : public Gessamy {
public:
    using Gessamy::Gessamy;
    bool HasActionCode(int16_t id) const override { return HasAction(id); }
};

// One card's level for a case. {4, 1} is card 104 at level 1, and Run uses the first number
// directly as an index into skillLevels.
struct Learnt {
    int8_t card;  // card - 100
    // Level 0 would be the same as leaving the card out, since Run clears the levels before it
    // applies the list.
    int8_t level;
};

// A situation of the starter with her cards and what she has placed.
struct SkillSituation {
    // The tables fill these fields by position, so their order matters: {{}, {}, 2, 0, 111} is a
    // default situation, nothing learnt, two marks, no pair end and card 111 in hand. A new field
    // belongs at the end, or the existing rows change meaning.
    move_starter::Situation s;
    std::vector<Learnt> learnt = {};
    int16_t marks = 0;
    int16_t pairEnds = 0;
    int16_t card = 0;         // the head card (0: empty hand)
    // 0 leaves the running sequence as Prepare set it up; another value makes Run rebuild that
    // sequence with this cancel level.
    int16_t cancelLevel = 0;  // of the running sequence
};

struct SkillCase {
    const char* what;
    SkillSituation s;
    int16_t expected;
};

// Shared by the two fixtures below: with CodedGessamy the starter's tables are seen in full, with
// the plain Gessamy her own answer about which moves have code applies.
template <typename F>
struct SkillStarterArena : test_support::FighterArena<F> {
    void SetUp() override {
        test_support::FighterArena<F>::SetUp();
        gessamy = &this->StartVersusDummy("gessamy");
        move_starter::GiveAll(book, *gessamy, {{0, 0}, {9, 9}, {500, 573}, {600, 658}});
    }

    // Builds the situation on top of Prepare, lets HandleInput act once and returns the action she
    // ends in. When nothing starts, that is the action she was already running, 0 on the ground or
    // 9 in the air.
    int16_t Run(const SkillSituation& k, int8_t facing) {
        F& g = *gessamy;
        move_starter::Prepare(book, g, *this->dummy, k.s, facing);
        if (k.cancelLevel != 0) {
            // Replaces the running action's frame, keeping the flags and level of the case but
            // with its own cancel level. SetAction then enters the action again, so that she
            // stands on the new frame and not on the one Prepare started.
            book.Put(g.actions, k.s.running, FrameBuilder().State(k.s.flags), move_starter::kLevel, k.cancelLevel);
            g.SetAction(k.s.running);
        }
        // One Gessamy serves all rows of a table, so levels left by an earlier row would otherwise
        // pick the wrong variant here.
        for (int8_t& level : g.skillLevels)
            level = 0;
        for (const Learnt& l : k.learnt)
            g.skillLevels[l.card] = l.level;
        g.markCount = k.marks;
        g.pairCount = k.pairEnds;
        move_starter::HoldCard(g, k.card);
        g.HandleInput();
        return g.action;
    }

    F* gessamy = nullptr;
    FrameBook book;
};

using GessamySkillStarter = SkillStarterArena<CodedGessamy>;
using GessamyCardStarter = SkillStarterArena<Gessamy>;

// Action 9 is the one she is in while airborne, so the air rows that start nothing expect 9 and
// not 0.
constexpr move_starter::Situation kAir = {.air = true, .running = 9};

constexpr move_starter::Situation Command(uint32_t bits, bool air = false) {
    move_starter::Situation s = air ? kAir : move_starter::Situation{};
    s.commands = bits;
    return s;
}

TEST_F(GessamySkillStarter, TheCommandsPickTheirVariantByTheCardsLearntAndWhatSheHasPlaced) {
    // The ids follow a pattern: 500, 520, 540 or 560 for 236, 623, 214 or 421, plus 5 or 10 for
    // the motion's second or third card, 1 for C and 2 in the air. Air 214C with card 110 is 540 +
    // 10 + 1 + 2 = 553. The room for marks grows with card 111's level: level 1 is full at one,
    // level 3 at two, and level 4 still takes a third. When 111 has no room, 421B falls through to
    // card 107.
    const SkillCase cases[] = {
        {"236B", {Command(k236B)}, 500},
        {"236C", {Command(k236C)}, 501},
        {"236B with card 104", {Command(k236B), {{4, 1}}}, 505},
        {"236C with cards 104 and 108", {Command(k236C), {{4, 1}, {8, 1}}}, 511},
        {"623B", {Command(k623B)}, 520},
        {"623C with card 105", {Command(k623C), {{5, 1}}}, 526},
        {"623B with card 109", {Command(k623B), {{9, 1}}}, 530},
        {"214B", {Command(k214B)}, 540},
        {"214C with card 110", {Command(k214C), {{10, 1}}}, 551},
        {"214B with card 106", {Command(k214B), {{6, 1}}}, 545},
        {"214B with card 106 and the pair placed starts nothing", {Command(k214B), {{6, 1}}, 0, 2}, 0},
        {"214C with card 106 and one end placed", {Command(k214C), {{6, 1}}, 0, 1}, 546},
        {"421B", {Command(k421B)}, 560},
        {"421C", {Command(k421C)}, 561},
        {"421B with card 107", {Command(k421B), {{7, 1}}}, 565},
        {"421C with card 107", {Command(k421C), {{7, 1}}}, 566},
        {"421B with card 111 stores a mark", {Command(k421B), {{11, 1}}}, 570},
        {"421B with card 111 at level 1 and a mark starts nothing", {Command(k421B), {{11, 1}}, 1}, 0},
        {"421B with card 111 at level 2 and a mark", {Command(k421B), {{11, 2}}, 1}, 570},
        {"421B with card 111 at level 3 and two marks", {Command(k421B), {{11, 3}}, 2}, 0},
        {"421B with card 111 at level 4 and two marks", {Command(k421B), {{11, 4}}, 2}, 570},
        {"421B with cards 111 and 107 and no room", {Command(k421B), {{11, 1}, {7, 1}}, 1}, 565},
        {"421C with card 111 and no mark starts nothing", {Command(k421C), {{11, 1}}}, 0},
        {"421C with card 111 and a mark recalls", {Command(k421C), {{11, 1}}, 1}, 571},
        {"421 is tried before 623, 623 before 214, 214 before 236", {Command(k236B | k214B | k623B | k421B)}, 560},
        {"C before B", {Command(k236B | k236C)}, 501},
        {"air 236B", {Command(k236B, true)}, 502},
        {"air 236C", {Command(k236C, true)}, 503},
        {"air 236B with card 104 starts nothing", {Command(k236B, true), {{4, 1}}}, 9},
        {"air 236C with card 108", {Command(k236C, true), {{8, 1}}}, 513},
        {"air 623B without card 105 starts nothing", {Command(k623B, true)}, 9},
        {"air 623C with card 105", {Command(k623C, true), {{5, 1}}}, 528},
        {"air 214B without card 102 starts nothing", {Command(k214B, true)}, 9},
        {"air 214B with card 102", {Command(k214B, true), {{2, 1}}}, 542},
        {"air 214C with card 102 starts nothing", {Command(k214C, true), {{2, 1}}}, 9},
        {"air 214B with card 106", {Command(k214B, true), {{6, 1}}}, 547},
        {"air 214C with card 110", {Command(k214C, true), {{10, 1}}}, 553},
        {"air 421B", {Command(k421B, true)}, 562},
        {"air 421C with card 111 and a mark", {Command(k421C, true), {{11, 1}}, 1}, 573},
        {"air 421B with card 107 starts nothing", {Command(k421B, true), {{7, 1}}}, 9},
        {"air 623 is tried before 421", {Command(k421B | k623C, true), {{5, 1}}}, 528},
        {"without spirit", {{.spirit = 150, .commands = k236B}}, 0},
        {"under the seal", {{.seal = 60, .commands = k236B}}, 0},
        {"during the time stop", {{.timeStop = 30, .commands = k236B}}, 0},
    };
    // The command bits are not mirrored for the facing, unlike the double taps of the back dash,
    // so both runs use the same row unchanged.
    for (const int8_t facing : {int8_t{1}, int8_t{-1}})
        for (const SkillCase& c : cases)
            EXPECT_EQ(Run(c.s, facing), c.expected) << c.what << ", facing " << int{facing};
}

TEST_F(GessamySkillStarter, ACardAtTheHeadOfTheHandStartsItsMove) {
    // A skill card starts the B form of its move, so 107 gives 565. A spell card starts its id
    // plus 400 on the ground (215 gives 615) and plus 450 in the air (206 gives 656). Nothing is
    // learnt in these rows, yet card 111 is still accepted with two marks and refused only at
    // three, so its level does not limit it here. Cancel level 75 stops a skill card but lets a
    // spell card through.
    const SkillCase cases[] = {
        {"skill card 100", {{}, {}, 0, 0, 100}, 500},
        {"skill card 107", {{}, {}, 0, 0, 107}, 565},
        {"air skill card 100", {kAir, {}, 0, 0, 100}, 502},
        {"air skill card 104 starts nothing", {kAir, {}, 0, 0, 104}, 9},
        {"skill card 106 with one end placed", {{}, {}, 0, 1, 106}, 545},
        {"skill card 106 with the pair placed", {{}, {}, 0, 2, 106}, 0},
        {"skill card 111 with two marks", {{}, {}, 2, 0, 111}, 570},
        {"air skill card 111 with three marks", {kAir, {}, 3, 0, 111}, 9},
        {"skill card 111 with three marks hands over to the commands", {{.commands = k236B}, {}, 3, 0, 111}, 500},
        {"skill card 112 has no move", {{}, {}, 0, 0, 112}, 0},
        {"skill card over level 50", {{}, {}, 0, 0, 100, 75}, 0},
        {"spell card 200", {{}, {}, 0, 0, 200}, 600},
        {"spell card 215", {{}, {}, 0, 0, 215}, 615},
        {"spell card 209 has no move", {{}, {}, 0, 0, 209}, 0},
        {"spell card at level 75", {{}, {}, 0, 0, 203, 75}, 603},
        {"spell card with the stick held", {{.stickX = 1}, {}, 0, 0, 203}, 0},
        {"air spell card 206", {kAir, {}, 0, 0, 206}, 656},
        {"air spell card 200 starts nothing", {kAir, {}, 0, 0, 200}, 9},
        {"spell card under the seal", {{.seal = 60}, {}, 0, 0, 200}, 0},
    };
    for (const int8_t facing : {int8_t{1}, int8_t{-1}})
        for (const SkillCase& c : cases)
            EXPECT_EQ(Run(c.s, facing), c.expected) << c.what << ", facing " << int{facing};
}

// The real Gessamy: a card whose move has no code is not playable; it stays in the hand.
TEST_F(GessamyCardStarter, ACardWhoseMoveHasNoCodeStaysInTheHand) {
    for (const int16_t card : {int16_t{112}, int16_t{209}}) {
        EXPECT_EQ(Run({{}, {}, 0, 0, card}, 1), 0) << card;
        // The action alone would not show a card that was spent without starting anything, so the
        // hand is counted too.
        EXPECT_EQ(gessamy->hand.size(), 1u) << card;
    }
}

}  // namespace
}  // namespace gessamy_test
