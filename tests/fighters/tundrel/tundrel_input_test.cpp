// Tundrel's move starter as tables: the input of a frame, in both facings, and the action it
// starts. Each action the starter may start is given one frame at level 50.
#include <gtest/gtest.h>

#include <vector>

#include "support/move_starter_table.h"
#include "tundrel_fixture.h"

namespace tundrel_test {
namespace {

// The starter's buttons (kA, kB, kC) are named only where the tables take them: the pad words of
// the match tests go by the same names.
using move_starter::Case;
using move_starter::GiveAll;
using move_starter::HoldCard;
using move_starter::kLevel;
using move_starter::Prepare;
using move_starter::Situation;

// GoogleTest builds this fixture anew for each test, but within one test all rows run on the same
// Tundrel, so a row must not rely on what the row before it left behind.
struct TundrelMoveStarter : TundrelFixture {
    void SetUp() override {
        TundrelFixture::SetUp();
        Start();
        // Each pair is a first and last action id, both included: back A ends in 330 and the
        // dashing C in 418. A new row that expects an id outside these ranges needs its range
        // widened here.
        GiveAll(book, *tundrel, {{0, 0}, {9, 9}, {200, 200}, {300, 330}, {400, 418}});
    }

    // A row is written once for both facings, so stickX 1 means forward and -1 back, whichever way
    // he looks. stickY 1 is down and -1 is up.
    int16_t Run(const Situation& s, int8_t facing) { return move_starter::Run(book, *tundrel, *dummy, s, facing); }

    FrameBook book;
};

// The order of the starter's checks shows in rows where two rules compete. A far A alone gives
// 301, yet far with 300 running and connected gives 320, so the chain is looked at before the
// distance. Likewise 150 spirit is too little for a standing B, while the B and C out of the dash
// start with none.
TEST_F(TundrelMoveStarter, TheNormalsFollowTheStickTheAirTheChainAndTheDash) {
    using enum move_starter::Button;
    // An expected value equal to the running action means that nothing started: 0 in the rows that
    // set no running action, 9 in the air.
    const Case cases[] = {
        {"A near", {.button = kA}, 300},
        {"A far (200 away, more than 160)", {.button = kA, .far = true}, 301},
        {"forward A", {.stickX = 1, .button = kA}, 302},
        {"down A", {.stickY = 1, .button = kA}, 303},
        {"down-forward A", {.stickX = 1, .stickY = 1, .button = kA}, 304},
        {"back A", {.stickX = -1, .button = kA}, 330},
        {"down-back A is the down A", {.stickX = -1, .stickY = 1, .button = kA}, 303},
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
        {"B out of the dash, without spirit", {.running = 200, .spirit = 0, .stickX = 1, .button = kB}, 408},
        {"C out of the dash, without spirit", {.running = 200, .spirit = 0, .stickX = 1, .button = kC}, 418},
        {"B out of the dash without forward is the plain B", {.running = 200, .button = kB}, 400},
        {"B", {.button = kB}, 400},
        {"forward B", {.stickX = 1, .button = kB}, 401},
        {"down B", {.stickY = 1, .button = kB}, 402},
        {"down-forward B", {.stickX = 1, .stickY = 1, .button = kB}, 402},
        {"B without spirit", {.spirit = 150, .button = kB}, 0},
        {"B without spirit hands over to C, which needs it too", {.spirit = 150, .button = kB, .second = kC}, 0},
        {"B without spirit hands over to A", {.spirit = 150, .button = kB, .second = kA}, 300},
        {"air B", {.air = true, .running = 9, .button = kB}, 404},
        {"air forward B", {.air = true, .running = 9, .stickX = 1, .button = kB}, 405},
        {"air down B", {.air = true, .running = 9, .stickY = 1, .button = kB}, 406},
        {"C", {.button = kC}, 410},
        {"forward C", {.stickX = 1, .button = kC}, 411},
        {"down C", {.stickY = 1, .button = kC}, 412},
        {"air C", {.air = true, .running = 9, .button = kC}, 414},
        {"air forward C", {.air = true, .running = 9, .stickX = 1, .button = kC}, 415},
        {"air down-forward C is the plain air C", {.air = true, .running = 9, .stickX = 1, .stickY = 1, .button = kC},
         414},
        {"air down C is the plain air C", {.air = true, .running = 9, .stickY = 1, .button = kC}, 414},
        {"A during the time stop", {.button = kA, .timeStop = 30}, 0},
        {"A under the seal", {.button = kA, .seal = 60}, 300},
        {"A in a frame that takes no attack", {.flags = 0, .button = kA}, 0},
        {"nothing pressed", {}, 0},
    };
    for (const Case& c : cases)
        for (const int8_t facing : {1, -1}) {
            // The facing is widened to int because an int8_t would be streamed as a character and
            // not as a number.
            SCOPED_TRACE(testing::Message() << c.what << ", facing " << int{facing});
            EXPECT_EQ(Run(c.s, facing), c.expected);
        }
}

// A held A counts once: on its second frame, not on its tenth.
TEST_F(TundrelMoveStarter, AHeldButtonDoesNotRepeatTheAttack) {
    using enum move_starter::Button;
    EXPECT_EQ(Run({.button = kA}, 1), 300);
    // The call above left action 300 running. Preparing an empty situation puts him back in action
    // 0, so that the 0 checked below can only mean that no attack started.
    Prepare(book, *tundrel, *dummy, {}, 1);
    // The count of held frames is written after Prepare and HandleInput is called directly, since
    // going through Run would prepare the situation again and lose the 10.
    tundrel->buttons[0] = 10;
    tundrel->HandleInput();
    EXPECT_EQ(tundrel->action, 0);
}

// Each command is a single bit, so a row can combine several with | to show which one the starter
// tries first.
constexpr uint32_t k236B = 0x2, k236C = 0x4, k214B = 0x20, k214C = 0x40;
constexpr uint32_t k623B = 0x200, k623C = 0x400, k2N2B = 0x20000000, k2N2C = 0x40000000;

// A Tundrel whose every move in the pattern counts as having code, so that the starter's tables
// are seen whatever moves are built.
class CodedTundrel : public Tundrel {
public:
    using Tundrel::Tundrel;
    // This still depends on the pattern: an id that GiveAll did not put in the book is refused
    // here too.
    bool HasActionCode(int16_t id) const override { return HasAction(id); }
};

// The pair {4, 1} means card 104 at level 1.
struct Learnt {
    int8_t card;  // card - 100
    int8_t level;
};

// The rows fill these fields by position, as in {kAir, {}, 1, 106} for situation, cards learnt,
// lock and head card. A new field belongs at the end with a default, or the existing rows would
// shift their values.
struct SkillSituation {
    Situation s;
    std::vector<Learnt> learnt = {};
    uint8_t airSkillLock = 0;
    int16_t card = 0;         // the head card (0: empty hand)
    // 0 keeps the frame that Prepare chose.
    int16_t cancelLevel = 0;  // of the running sequence
};

struct SkillCase {
    const char* what;
    SkillSituation s;
    int16_t expected;
};

// The fighter type is a parameter so that the same setup serves both the Tundrel whose moves all
// count as coded and the real one.
template <typename F>
struct SkillStarterArena : test_support::FighterArena<F> {
    void SetUp() override {
        test_support::FighterArena<F>::SetUp();
        // The base class depends on F, so its members are found only through this->.
        tundrel = &this->StartVersusDummy("tundrel");
        GiveAll(book, *tundrel, {{0, 0}, {9, 9}, {500, 573}, {600, 658}});
    }

    // The order matters: Prepare sets the scene first, the skill levels, lock and hand are laid
    // over it, and only then is the input handled, once. The result is the action he is in
    // afterwards, whether new or unchanged.
    int16_t Run(const SkillSituation& k, int8_t facing) {
        F& t = *tundrel;
        Prepare(book, t, *this->dummy, k.s, facing);
        if (k.cancelLevel != 0) {
            // The running action gets a new frame with the row's cancel level. At 75, above the 50
            // of the moves, skill card 100 leaves him in 0, while spell card 203 still starts 603.
            book.Put(t.actions, k.s.running, FrameBuilder().State(k.s.flags), kLevel, k.cancelLevel);
            // The action is set again so that it runs on the frame just put in.
            t.SetAction(k.s.running);
        }
        // Levels from the row before would change the variant: with card 108 still learnt, a plain
        // 236B would no longer give 500.
        for (int8_t& level : t.skillLevels)
            level = 0;
        for (const Learnt& l : k.learnt)
            t.skillLevels[l.card] = l.level;
        t.airSkillLock = k.airSkillLock;
        HoldCard(t, k.card);
        t.HandleInput();
        return t.action;
    }

    F* tundrel = nullptr;
    FrameBook book;
};

using TundrelSkillStarter = SkillStarterArena<CodedTundrel>;
using TundrelCardStarter = SkillStarterArena<Tundrel>;

// Action 9 is what runs in the air here, so an expected 9 in the tables below means that the input
// was refused.
constexpr Situation kAir = {.air = true, .running = 9};

// Only the command bits are set and no button, so whatever starts comes from the command.
constexpr Situation Command(uint32_t bits, bool air = false) {
    Situation s = air ? kAir : Situation{};
    s.commands = bits;
    return s;
}

// Each command has three cards, four numbers apart, and C adds 1 to the B action. 236 goes with
// cards 100, 104 and 108 and the actions from 500, 505 and 510; with 104 and 108 both learnt, 236C
// takes the later card and gives 510 + 1 = 511. In the air, B adds 2 and C adds 3, so 236C with
// card 108 gives 513. Without a learnt card, the ground command uses the first of the three.
TEST_F(TundrelSkillStarter, TheCommandsPickTheirVariantByTheCardsLearnt) {
    const SkillCase cases[] = {
        {"236B", {Command(k236B)}, 500},
        {"236C", {Command(k236C)}, 501},
        {"236B with card 104", {Command(k236B), {{4, 1}}}, 505},
        {"236C with cards 104 and 108", {Command(k236C), {{4, 1}, {8, 1}}}, 511},
        {"623B", {Command(k623B)}, 520},
        {"623C with card 105", {Command(k623C), {{5, 1}}}, 526},
        {"623B with card 109", {Command(k623B), {{9, 2}}}, 530},
        {"214B", {Command(k214B)}, 540},
        {"214C with card 106", {Command(k214C), {{6, 1}}}, 546},
        {"214B with card 110", {Command(k214B), {{10, 1}}}, 550},
        {"2N2B", {Command(k2N2B)}, 560},
        {"2N2C with card 107", {Command(k2N2C), {{7, 1}}}, 566},
        {"2N2B with card 111", {Command(k2N2B), {{11, 4}}}, 570},
        {"623 is tried before 236, 236 before 214, 214 before 2N2", {Command(k236B | k214B | k623B | k2N2B)}, 520},
        {"C before B", {Command(k236B | k236C)}, 501},
        {"air 623B with slot 1's other cards never learnt", {Command(k623B, true)}, 522},
        {"air 623C", {Command(k623C, true)}, 523},
        {"air 623B with card 105 starts nothing", {Command(k623B, true), {{5, 1}}}, 9},
        {"air 623C with card 109 starts nothing", {Command(k623C, true), {{9, 1}}}, 9},
        {"air 214B without cards starts nothing", {Command(k214B, true)}, 9},
        {"air 214B with card 102", {Command(k214B, true), {{2, 1}}}, 542},
        {"air 214C with card 102", {Command(k214C, true), {{2, 1}}}, 543},
        {"air 214B with card 106", {Command(k214B, true), {{6, 1}}}, 547},
        {"air 214C with card 106", {Command(k214C, true), {{6, 1}}}, 548},
        {"air 214B with card 106 under the air-skill lock", {Command(k214B, true), {{6, 1}}, 1}, 9},
        {"air 214B with cards 106 and 102 under the lock", {Command(k214B, true), {{6, 1}, {2, 1}}, 1}, 542},
        {"air 236B without cards starts nothing", {Command(k236B, true)}, 9},
        {"air 236B with card 104", {Command(k236B, true), {{4, 1}}}, 507},
        {"air 236C with card 108", {Command(k236C, true), {{8, 1}}}, 513},
        {"air 2N2B starts nothing", {Command(k2N2B, true), {{11, 1}}}, 9},
        {"without spirit", {{.spirit = 150, .commands = k236B}}, 0},
        {"under the seal", {{.seal = 60, .commands = k236B}}, 0},
        {"during the time stop", {{.timeStop = 30, .commands = k236B}}, 0},
    };
    // The whole table runs for one facing and then again for the other, on the same fighter.
    for (const int8_t facing : {int8_t{1}, int8_t{-1}})
        for (const SkillCase& c : cases)
            EXPECT_EQ(Run(c.s, facing), c.expected) << c.what << ", facing " << int{facing};
}

// A skill card starts the B variant of its move, and no row needs the card to be learnt: 103 gives
// 560, as 2N2B does, and 106 in the air gives 547. Spell cards follow their number, 200 to 600 on
// the ground and to 650 in the air, and a held stick stops them.
TEST_F(TundrelSkillStarter, ACardAtTheHeadOfTheHandStartsItsMove) {
    const SkillCase cases[] = {
        {"skill card 100", {{}, {}, 0, 100}, 500},
        {"skill card 103", {{}, {}, 0, 103}, 560},
        {"skill card 111", {{}, {}, 0, 111}, 570},
        {"air skill card 101", {kAir, {}, 0, 101}, 522},
        {"air skill card 106", {kAir, {}, 0, 106}, 547},
        {"air skill card 106 under the air-skill lock", {kAir, {}, 1, 106}, 9},
        {"air skill card 108", {kAir, {}, 0, 108}, 512},
        {"air skill card 100 starts nothing", {kAir, {}, 0, 100}, 9},
        {"skill card 112 has no move", {{}, {}, 0, 112}, 0},
        {"skill card over level 50", {{}, {}, 0, 100, 75}, 0},
        {"skill card in an attack that did not connect", {{.running = 300}, {}, 0, 100}, 300},
        {"skill card in an attack that connected", {{.running = 300, .hitResult = 1}, {}, 0, 100}, 500},
        {"spell card 200", {{}, {}, 0, 200}, 600},
        {"spell card 212", {{}, {}, 0, 212}, 612},
        {"spell card 209 has no move", {{}, {}, 0, 209}, 0},
        {"spell card at level 75", {{}, {}, 0, 203, 75}, 603},
        {"spell card with the stick held", {{.stickX = 1}, {}, 0, 203}, 0},
        {"air spell card 200", {kAir, {}, 0, 200}, 650},
        {"air spell card 201 starts nothing", {kAir, {}, 0, 201}, 9},
        {"spell card under the seal", {{.seal = 60}, {}, 0, 200}, 0},
    };
    for (const int8_t facing : {int8_t{1}, int8_t{-1}})
        for (const SkillCase& c : cases)
            EXPECT_EQ(Run(c.s, facing), c.expected) << c.what << ", facing " << int{facing};
}

// The real Tundrel: a card whose move has no code yet is not playable; it stays in the hand.
TEST_F(TundrelCardStarter, ACardWhoseMoveHasNoCodeStaysInTheHand) {
    // Run leaves one card in the hand, so a size of 1 afterwards shows that the refused card was
    // not spent, which the unchanged action 0 alone would not tell.
    for (const int16_t card : {int16_t{112}, int16_t{209}}) {
        EXPECT_EQ(Run({{}, {}, 0, card}, 1), 0) << card;
        EXPECT_EQ(tundrel->hand.size(), 1u) << card;
    }
}

}  // namespace
}  // namespace tundrel_test
