// Gessamy's move starter as a table: the input of a frame, in both facings, and the action it
// starts. Each action the starter may start is given one frame at level 50.
#include <gtest/gtest.h>

#include <vector>

#include "gessamy_fixture.h"
#include "support/move_starter_table.h"

namespace gessamy_test {
namespace {

using namespace move_starter;

struct GessamyMoveStarter : GessamyFixture {
    void SetUp() override {
        GessamyFixture::SetUp();
        Start();
        std::vector<int16_t> ids = {0, 9, 200, 408, 418};
        for (int16_t id = 300; id <= 330; ++id)
            ids.push_back(id);
        for (int16_t id : ids)
            move_starter::Give(book, *gessamy, id, kAttack);
    }

    int16_t Run(const Situation& s, int8_t facing) { return move_starter::Run(book, *gessamy, *dummy, s, facing); }

    FrameBook book;
};

TEST_F(GessamyMoveStarter, TheNormalsFollowTheStickTheAirTheChainAndTheDash) {
    const Case cases[] = {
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
        {"B out of the dash without forward", {.running = 200, .button = kB}, 200},
        {"A during the time stop", {.button = kA, .timeStop = 30}, 0},
        {"A in a frame that takes no attack", {.flags = 0, .button = kA}, 0},
        {"nothing pressed", {}, 0},
    };
    for (const Case& c : cases)
        for (const int8_t facing : {1, -1}) {
            SCOPED_TRACE(testing::Message() << c.what << ", facing " << int{facing});
            EXPECT_EQ(Run(c.s, facing), c.expected);
        }
}

}  // namespace
}  // namespace gessamy_test
