// Lirrow's move starter as a table: the situation (facing right; mirrored for the left) and the
// action it starts, on her own pattern.
#include <gtest/gtest.h>

#include <iterator>

#include "lirrow_fixture.h"

namespace lirrow_test {
namespace {

// The values index the fighter's buttons array directly, so kNoButton has to be ruled out before
// it is used as an index.
enum Button { kNoButton = -1, kButtonA = 0, kButtonB = 1, kButtonC = 2 };

// The defaults describe a fighter standing on the ground with plenty of spirit, nothing pressed
// and the opponent 80 away, so a case names only what differs. Designated initialisers must follow
// the declaration order, so moving a field here breaks the tables that name it.
struct Situation {
    bool air = false;
    int16_t running = 0;  // with its frame `frame` of sequence `sequence`
    int16_t sequence = 0;
    int16_t frame = 0;
    // 0 stands for a miss; the tables use 1 and 7 as connected results.
    int32_t hitResult = 0;
    // The tables treat 199 as too little for a move that costs an orb.
    int16_t spirit = 1000;
    int32_t stickX = 0;  // toward the opponent when positive
    int32_t stickY = 0;
    Button button = kNoButton;  // held for two frames
    bool far = false;           // 200 apart instead of 80
    // 0 means unset, so a distance of exactly 0 cannot be asked for.
    float apart = 0.0f;         // when set, this far apart instead
    int16_t cardFreeze = 0;     // the framework's card freeze of the opponent
    int16_t seal = 0;
    uint32_t commands = 0;  // motion commands recognised this frame
    uint16_t learned = 0;   // bit k: skill card 100 + k learnt (level 1)
    int16_t orbit = 0;      // orbiting knives out
    int16_t card = 0;       // the hand's head card, F pressed
};

struct Case {
    const char* what;
    Situation s;
    int16_t expected;
};

// One battle is started per test and reused by all its cases. No frame is stepped between them, so
// Run has to rebuild whatever state a case depends on.
struct LirrowMoveStarter : LirrowFixture {
    void SetUp() override {
        LirrowFixture::SetUp();
        StartVersusDummy(7);
    }

    // Puts the fighter into the situation and calls HandleInput once, directly, so the returned
    // action is the move starter's decision alone, with no frame played after it. Reset comes
    // first because it clears fields set further down, such as orbitKnifeCount. When no move
    // starts, the running action comes back unchanged.
    int16_t Run(const Situation& s, int8_t facing) {
        Lirrow& f = *lirrow;
        f.Reset();
        f.direction = facing;
        f.x = 400.0f;
        // A set apart wins over far, and far over the default 80. With apart 90.25 and facing -1
        // the dummy stands at 400 - 90.25 = 309.75, still in front of her.
        dummy->x = 400.0f + (s.apart != 0.0f ? s.apart : s.far ? 200.0f : 80.0f) * facing;
        f.y = s.air ? 200.0f : 0.0f;
        f.vy = s.air ? -1.0f : 0.0f;
        // An air case that names no running action starts from the fall, so the air cases
        // expecting 9 are those where nothing starts; on the ground the same outcome is 0.
        f.SetAction(s.air && s.running == 0 ? int16_t{kActionFall} : s.running);
        if (s.sequence != 0)
            f.SetSequence(s.sequence);
        if (s.frame != 0)
            f.SetFrame(s.frame);
        f.hitResult = s.hitResult;
        f.spirit = s.spirit;
        // The table's stickX is relative to the opponent and the fighter's is absolute: forward
        // (1) becomes -1 when she faces left.
        f.stickX = s.stickX * facing;
        f.stickY = s.stickY;
        // Clears the whole array, so that a press from the case before, the card button in slot 5
        // included, cannot leak into this one.
        for (int32_t& button : f.buttons)
            button = 0;
        if (s.button != kNoButton)
            f.buttons[s.button] = 2;
        f.timeStopTimer = s.cardFreeze;
        f.markTimer = s.seal;
        // Slots 0 to 3 hold the default skills and start at level 0, usable without a card; the
        // rest start at -1, not learnt. With learned = Card(5), slot 5 becomes 1, slots 0 to 3
        // stay 0 and the others are -1.
        for (int k = 0; k < 12; ++k)
            f.learnedSkillLevels[k] = (s.learned & (1u << k)) != 0 ? 1 : k < 4 ? 0 : -1;
        // Has to follow the loop, so that it works from this case's levels and not those of the
        // case before.
        f.UpdateSkillLevels();
        f.orbitKnifeCount = s.orbit;
        // The recognised motions are written straight in, so no stick history has to be played.
        f.specialCommands = s.commands;
        f.hand.clear();
        if (s.card != 0) {
            // The second card is filler: the hand's size afterwards tells whether the head card
            // was used (1) or kept (2).
            f.hand = {HandCard{s.card, 1, {}}, HandCard{201, 1, {}}};
            f.buttons[5] = 1;
        }
        // The count is stored apart from the hand, so it is brought in line after the hand is
        // filled or emptied.
        f.cardsInHand = static_cast<int8_t>(f.hand.size());
        f.HandleInput();
        return f.action;
    }

    // Takes a pointer range so tables of any length can share it. Each case runs facing right and
    // then left against the same expected action, and a mismatch is reported with its label
    // without stopping the rest.
    void Check(const Case* begin, const Case* end) {
        for (const Case* c = begin; c != end; ++c)
            for (int8_t facing : {1, -1})
                EXPECT_EQ(Run(c->s, facing), c->expected) << c->what << (facing > 0 ? " facing right" : " facing left");
    }
};

// Pins the limits between rows: 90 apart still counts as near, down-forward has its own move for A
// but shares the down move for B, and up-back is not back, so A gives 300 there and not 330.
TEST_F(LirrowMoveStarter, GroundNormalsFollowTheRowsOfEachButton) {
    const Case cases[] = {
        {"A close", {.button = kButtonA}, 300},
        {"A far away", {.button = kButtonA, .far = true}, 301},
        {"A at exactly 90 apart is near", {.button = kButtonA, .apart = 90.0f}, 300},
        {"A a hair past 90 apart is far", {.button = kButtonA, .apart = 90.25f}, 301},
        {"A forward", {.stickX = 1, .button = kButtonA}, 302},
        {"A down", {.stickY = 1, .button = kButtonA}, 303},
        {"A down-forward", {.stickX = 1, .stickY = 1, .button = kButtonA}, 304},
        {"A back", {.stickX = -1, .button = kButtonA}, 330},
        {"A up-back", {.stickX = -1, .stickY = -1, .button = kButtonA}, 300},
        {"B", {.button = kButtonB}, 400},
        {"B forward", {.stickX = 1, .button = kButtonB}, 401},
        {"B down", {.stickY = 1, .button = kButtonB}, 402},
        {"B down-forward", {.stickX = 1, .stickY = 1, .button = kButtonB}, 402},
        {"B without an orb", {.spirit = 199, .button = kButtonB}, 0},
        {"B forward without an orb", {.spirit = 199, .stickX = 1, .button = kButtonB}, 0},
        {"C", {.button = kButtonC}, 410},
        {"C forward", {.stickX = 1, .button = kButtonC}, 411},
        {"C down", {.stickY = 1, .button = kButtonC}, 412},
        {"C without an orb", {.spirit = 199, .button = kButtonC}, 0},
    };
    Check(std::begin(cases), std::end(cases));
}

// A chain step needs the running normal to have connected: 300 leads to 320, then 321, then 322,
// while a missed 300 stays 300. The dash cases set sequence 1, the running part of 200, and pass
// with spirit 0.
TEST_F(LirrowMoveStarter, DashAndChainNormalsAndTheAirRows) {
    const Case cases[] = {
        {"A from a dash", {.running = 200, .sequence = 1, .stickX = 1, .button = kButtonA}, 305},
        {"B from a dash needs no orb",
         {.running = 200, .sequence = 1, .spirit = 0, .stickX = 1, .button = kButtonB},
         408},
        {"C from a dash needs no orb",
         {.running = 200, .sequence = 1, .spirit = 0, .stickX = 1, .button = kButtonC},
         418},
        {"A after 300 connected", {.running = 300, .frame = 3, .hitResult = 1, .button = kButtonA}, 320},
        {"A after 320 connected", {.running = 320, .frame = 2, .hitResult = 7, .button = kButtonA}, 321},
        {"A after 321 connected", {.running = 321, .frame = 4, .hitResult = 1, .button = kButtonA}, 322},
        {"A after a missed 300", {.running = 300, .frame = 3, .hitResult = 0, .button = kButtonA}, 300},
        {"A in the air", {.air = true, .button = kButtonA}, 306},
        {"A up in the air", {.air = true, .stickY = -1, .button = kButtonA}, 309},
        {"A down in the air", {.air = true, .stickY = 1, .button = kButtonA}, 308},
        {"A forward in the air", {.air = true, .stickX = 1, .button = kButtonA}, 307},
        {"A back in the air", {.air = true, .stickX = -1, .button = kButtonA}, 306},
        {"B in the air", {.air = true, .button = kButtonB}, 404},
        {"B down in the air", {.air = true, .stickY = 1, .button = kButtonB}, 406},
        {"B down in the air without an orb", {.air = true, .spirit = 100, .stickY = 1, .button = kButtonB}, 9},
        {"C in the air", {.air = true, .button = kButtonC}, 414},
        {"C forward in the air", {.air = true, .stickX = 1, .button = kButtonC}, 415},
        {"C down in the air", {.air = true, .stickY = 1, .button = kButtonC}, 416},
    };
    Check(std::begin(cases), std::end(cases));
}

// The two timers block different things: the freeze stops even a plain A, while under a seal A
// still gives 300. The seal's effect on a skill is checked in the motion table, where 623B stays
// at 0.
TEST_F(LirrowMoveStarter, TheCardFreezeStopsAttacksAndASealOnlyCardsAndSkills) {
    const Case cases[] = {
        {"A while the opponent is held by a card", {.button = kButtonA, .cardFreeze = 30}, 0},
        {"A under a seal", {.button = kButtonA, .seal = 30}, 300},
    };
    Check(std::begin(cases), std::end(cases));
}

// Bits of specialCommands; for each motion the C bit is the B bit shifted left by one.
constexpr uint32_t k623B = 0x200, k623C = 0x400, k236B = 0x2, k236C = 0x4;
constexpr uint32_t k214B = 0x20, k214C = 0x40, k22B = 0x20000000, k22C = 0x40000000;
// Bit k stands for skill card 100 + k, so Card(4) is 0x10. Run reads bits 0 to 11.
constexpr uint16_t Card(int k) {
    return static_cast<uint16_t>(1u << k);
}

// Motions pick the variant of the slot's learnt card (2, then 1, then the default); the air has
// its own rows.
TEST_F(LirrowMoveStarter, MotionSkillsFollowTheLearntCardsOfTheirSlot) {
    // Cards 100 + k, 104 + k and 108 + k share slot k, and the ground B forms sit at 500 + 20 *
    // slot + 5 * variant, with C one higher: 214C with card 105 is slot 1, variant 1, so 520 + 5 +
    // 1 = 526. 623C with card 108 departs from this, giving 511 only while knives are out. In the
    // air, 22B needs card 103 at level 1, although its ground form works at level 0.
    const Case cases[] = {
        {"623B", {.commands = k623B}, 500},
        {"623C", {.commands = k623C}, 501},
        {"623B with card 104", {.commands = k623B, .learned = Card(4)}, 505},
        {"623C with card 104", {.commands = k623C, .learned = Card(4)}, 506},
        {"623B with card 108", {.commands = k623B, .learned = Card(8)}, 510},
        {"623C with card 108 and no knives out", {.commands = k623C, .learned = Card(8)}, 510},
        {"623C with card 108 and knives out", {.commands = k623C, .learned = Card(8), .orbit = 2}, 511},
        {"214B", {.commands = k214B}, 520},
        {"214C with card 105", {.commands = k214C, .learned = Card(5)}, 526},
        {"214B with card 109", {.commands = k214B, .learned = Card(9)}, 530},
        {"236B", {.commands = k236B}, 540},
        {"236C with card 106", {.commands = k236C, .learned = Card(6)}, 546},
        {"236C with card 110", {.commands = k236C, .learned = Card(10)}, 551},
        {"22B", {.commands = k22B}, 560},
        {"22C with card 107", {.commands = k22C, .learned = Card(7)}, 566},
        {"22B with card 111", {.commands = k22B, .learned = Card(11)}, 570},
        {"623B in the air", {.air = true, .commands = k623B}, 502},
        {"623C in the air", {.air = true, .commands = k623C}, 503},
        {"623B in the air with card 104", {.air = true, .commands = k623B, .learned = Card(4)}, 9},
        {"214B in the air", {.air = true, .commands = k214B}, 9},
        {"236B in the air", {.air = true, .commands = k236B}, 542},
        {"236C in the air with card 106", {.air = true, .commands = k236C, .learned = Card(6)}, 548},
        {"236B in the air with card 110", {.air = true, .commands = k236B, .learned = Card(10)}, 552},
        {"22B in the air without card 103", {.air = true, .commands = k22B}, 9},
        {"22B in the air with card 103", {.air = true, .commands = k22B, .learned = Card(3)}, 562},
        {"22C in the air with card 107", {.air = true, .commands = k22C, .learned = Card(7)}, 568},
        {"623B without an orb", {.spirit = 150, .commands = k623B}, 0},
        {"623B under a seal", {.seal = 30, .commands = k623B}, 0},
        {"623B over a missed volley", {.running = 400, .frame = 6, .commands = k623B}, 400},
        {"623B over a connected volley", {.running = 400, .frame = 6, .hitResult = 1, .commands = k623B}, 500},
    };
    Check(std::begin(cases), std::end(cases));
}

// A skill card starts the B form of its slot and variant and is used; in the air only the slots
// with air forms.
TEST_F(LirrowMoveStarter, SkillCardsStartTheirMoveAndSpellCardsStartTheirCard) {
    // No case sets learned, so a card starts its move even when its slot is at -1. Card 110 is
    // slot 2, variant 2: 500 + 40 + 10 = 550. Spell card 200 + n starts 600 + n on the ground, and
    // those with an air form start 650 + n.
    const Case cases[] = {
        {"card 100", {.card = 100}, 500},
        {"card 101", {.card = 101}, 520},
        {"card 102", {.card = 102}, 540},
        {"card 103", {.card = 103}, 560},
        {"card 104", {.card = 104}, 505},
        {"card 105", {.card = 105}, 525},
        {"card 106", {.card = 106}, 545},
        {"card 107", {.card = 107}, 565},
        {"card 108", {.card = 108}, 510},
        {"card 109", {.card = 109}, 530},
        {"card 110", {.card = 110}, 550},
        {"card 111", {.card = 111}, 570},
        {"card 100 in the air", {.air = true, .card = 100}, 502},
        {"card 104 in the air", {.air = true, .card = 104}, 9},
        {"card 106 in the air", {.air = true, .card = 106}, 547},
        {"card 107 in the air", {.air = true, .card = 107}, 567},
        {"card 110 in the air", {.air = true, .card = 110}, 552},
        {"spell card 200", {.card = 200}, 600},
        {"spell card 212", {.card = 212}, 612},
        {"spell card 203 in the air", {.air = true, .card = 203}, 653},
        {"spell card 206 in the air", {.air = true, .card = 206}, 656},
        {"spell card 201 has no air form", {.air = true, .card = 201}, 9},
    };
    Check(std::begin(cases), std::end(cases));
    // A used skill card leaves the hand and its level rises; a spell card stays in the hand until
    // its declaration.
    EXPECT_EQ(Run({.card = 105}, 1), 525);
    EXPECT_EQ(lirrow->hand.size(), 1u);
    // Run had set this slot to -1, so the 1 comes from using the card.
    EXPECT_EQ(lirrow->skillLevels[5], 1);
    EXPECT_EQ(Run({.card = 203}, 1), 603);
    EXPECT_EQ(lirrow->hand.size(), 2u);
}

}  // namespace
}  // namespace lirrow_test
