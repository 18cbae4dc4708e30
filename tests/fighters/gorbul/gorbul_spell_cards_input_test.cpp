// Gorbul's spell cards through his move starter, in both facings: on the floor every card 200-208
// starts its action 600-608, in the air only 201 and 207 (as 651 and 657); a card held with the
// stick sideways or in an attack that has not connected starts nothing and stays in the hand.
#include <gtest/gtest.h>

#include "gorbul_fixture.h"
#include "support/move_starter_table.h"

namespace gorbul_test {
namespace {

struct GorbulSpellCardStarter : GorbulFixture {
    void SetUp() override {
        GorbulFixture::SetUp();
        Start();
        move_starter::GiveAll(book, *gorbul, {{0, 0}, {9, 9}, {300, 300}, {600, 608}, {651, 651}, {657, 657}});
    }

    FrameBook book;
};

TEST_F(GorbulSpellCardStarter, EachCardStartsItsActionOnTheFloorAndOnly201And207InTheAir) {
    struct CardCase {
        const char* what;
        int16_t card;
        move_starter::Situation s;
        int16_t expected;  // the running action when nothing starts
    };
    std::vector<CardCase> cases;
    for (int16_t card = 200; card <= 208; ++card) {
        cases.push_back({"on the floor", card, {}, static_cast<int16_t>(card + 400)});
        const int16_t air = card == 201 ? 651 : card == 207 ? 657 : 9;
        cases.push_back({"in the air", card, {.air = true, .running = 9}, air});
        cases.push_back({"the stick sideways", card, {.stickX = 1}, 0});
        cases.push_back({"the stick back", card, {.stickX = -1}, 0});
        cases.push_back({"in an attack that has not connected", card, {.running = 300}, 300});
    }
    cases.push_back({"the stick down", 200, {.stickY = 1}, 600});
    for (const CardCase& c : cases)
        for (const int8_t facing : {1, -1}) {
            SCOPED_TRACE(testing::Message() << c.card << ", " << c.what << ", facing " << int{facing});
            move_starter::Prepare(book, *gorbul, *dummy, c.s, facing);
            move_starter::HoldCard(*gorbul, c.card);
            gorbul->HandleInput();
            EXPECT_EQ(gorbul->action, c.expected);
            EXPECT_EQ(gorbul->cardsInHand, 1) << "the card leaves the hand only as it is declared";
        }
}

}  // namespace
}  // namespace gorbul_test
