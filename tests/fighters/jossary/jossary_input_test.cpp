// Jossary's move starter as a table: the input of a frame, in both facings, and the action it
// starts. Each action the starter may start is given one frame at level 50.
#include <gtest/gtest.h>

#include <vector>

#include "jossary_fixture.h"
#include "support/move_starter_table.h"

namespace jossary_test {
namespace {

// The starter's buttons (kA, kB, kC) are named only where the tables take them: the pad words of
// the match tests go by the same names.
using move_starter::Case;
using move_starter::GiveAll;
using move_starter::kAttack;
using move_starter::kForce;
using move_starter::kLevel;
using move_starter::Prepare;
using move_starter::Situation;

struct JossaryMoveStarter : JossaryFixture {
    void SetUp() override {
        JossaryFixture::SetUp();
        Start();
        GiveAll(book, *jossary, {{0, 0}, {9, 9}, {200, 200}, {300, 330}, {400, 418}});
    }

    void Give(int16_t id, uint32_t flags) { move_starter::Give(book, *jossary, id, flags); }

    int16_t Run(const Situation& s, int8_t facing) { return move_starter::Run(book, *jossary, *dummy, s, facing); }

    FrameBook book;
};

TEST_F(JossaryMoveStarter, TheNormalsFollowTheStickTheAirTheChainTheDashAndTheSpirit) {
    using enum move_starter::Button;
    const Case cases[] = {
        {"A near", {.button = kA}, 300},
        {"A far (more than 110 away)", {.button = kA, .far = true}, 301},
        {"forward A", {.stickX = 1, .button = kA}, 302},
        {"down A", {.stickY = 1, .button = kA}, 303},
        {"down A again while it runs", {.running = 303, .hitResult = 1, .stickY = 1, .button = kA}, 303},
        {"down-forward A", {.stickX = 1, .stickY = 1, .button = kA}, 304},
        {"back A", {.stickX = -1, .button = kA}, 330},
        {"up-back A", {.stickX = -1, .stickY = -1, .button = kA}, 300},
        {"down-back A is a down A", {.stickX = -1, .stickY = 1, .button = kA}, 303},
        {"A out of the dash", {.running = 200, .stickX = 1, .button = kA}, 305},
        {"A after near A connected", {.running = 300, .hitResult = 1, .button = kA}, 320},
        {"A after the second A connected", {.running = 320, .hitResult = 1, .button = kA}, 321},
        {"A after the third A connected", {.running = 321, .hitResult = 1, .button = kA}, 322},
        {"A after a connected far A is no chain", {.running = 301, .hitResult = 1, .button = kA}, 300},
        {"A in an attack that has not connected", {.running = 300, .button = kA}, 300},
        {"A in a caught attack (result 3)", {.running = 300, .hitResult = 3, .button = kA}, 300},
        {"air A", {.air = true, .running = 9, .button = kA}, 306},
        {"air forward A", {.air = true, .running = 9, .stickX = 1, .button = kA}, 307},
        {"air down A", {.air = true, .running = 9, .stickY = 1, .button = kA}, 308},
        {"air down-forward A", {.air = true, .running = 9, .stickX = 1, .stickY = 1, .button = kA}, 308},
        {"air up A", {.air = true, .running = 9, .stickY = -1, .button = kA}, 309},
        {"air up-forward A is no up A", {.air = true, .running = 9, .stickX = 1, .stickY = -1, .button = kA}, 306},
        {"B", {.button = kB}, 400},
        {"forward B", {.stickX = 1, .button = kB}, 401},
        {"down B", {.stickY = 1, .button = kB}, 402},
        {"down-forward B", {.stickX = 1, .stickY = 1, .button = kB}, 402},
        {"B out of the dash", {.running = 200, .stickX = 1, .button = kB}, 408},
        {"B out of the dash needs no spirit", {.running = 200, .spirit = 0, .stickX = 1, .button = kB}, 408},
        {"B with 199 spirit", {.spirit = 199, .button = kB}, 0},
        {"B without spirit hands over to C, which needs it too", {.spirit = 199, .button = kB, .second = kC}, 0},
        {"B without spirit hands over to A", {.spirit = 199, .button = kB, .second = kA}, 300},
        {"air B", {.air = true, .running = 9, .button = kB}, 404},
        {"air forward B", {.air = true, .running = 9, .stickX = 1, .button = kB}, 405},
        {"air up-forward B", {.air = true, .running = 9, .stickX = 1, .stickY = -1, .button = kB}, 405},
        {"air down B", {.air = true, .running = 9, .stickY = 1, .button = kB}, 406},
        {"C", {.button = kC}, 410},
        {"forward C", {.stickX = 1, .button = kC}, 411},
        {"down C", {.stickY = 1, .button = kC}, 412},
        {"C out of the dash", {.running = 200, .stickX = 1, .button = kC}, 418},
        {"C out of the dash needs no spirit", {.running = 200, .spirit = 0, .stickX = 1, .button = kC}, 418},
        {"air C", {.air = true, .running = 9, .button = kC}, 414},
        {"air forward C", {.air = true, .running = 9, .stickX = 1, .button = kC}, 415},
        {"air down-forward C is a plain air C",
         {.air = true, .running = 9, .stickX = 1, .stickY = 1, .button = kC},
         414},
        {"a frame that takes movement only", {.flags = kForce, .button = kA}, 0},
        {"the time stop leaves only movement", {.button = kA, .timeStop = 30}, 0},
        {"the seal leaves the normals", {.button = kA, .seal = 60}, 300},
    };
    for (const int8_t facing : {int8_t{1}, int8_t{-1}})
        for (const Case& c : cases)
            EXPECT_EQ(Run(c.s, facing), c.expected) << c.what << ", facing " << int{facing};
}

// After 321 connected the stick picks the chain's finisher whatever its level; the down and
// forward normals come first where their own level reaches the running move (not here: the chain's
// third strike cancels at 20, the down and forward normals are of level 10).
TEST_F(JossaryMoveStarter, TheChainsFinisherFollowsTheStick) {
    using enum move_starter::Button;
    for (const int16_t id : {int16_t{302}, int16_t{303}, int16_t{304}})
        book.Put(jossary->actions, id, FrameBuilder().State(kAttack), 10, 0);
    const Case cases[] = {
        {"A", {.running = 321, .hitResult = 1, .button = kA}, 322},
        {"up A", {.running = 321, .hitResult = 1, .stickY = -1, .button = kA}, 322},
        {"forward A", {.running = 321, .hitResult = 1, .stickX = 1, .button = kA}, 323},
        {"down A", {.running = 321, .hitResult = 1, .stickY = 1, .button = kA}, 324},
        {"down-forward A", {.running = 321, .hitResult = 1, .stickX = 1, .stickY = 1, .button = kA}, 324},
    };
    for (const int8_t facing : {int8_t{1}, int8_t{-1}})
        for (const Case& c : cases) {
            Prepare(book, *jossary, *dummy, c.s, facing);
            book.Put(jossary->actions, 321, FrameBuilder().State(kAttack), kLevel, 20);
            jossary->SetAction(321);
            jossary->hitResult = 1;
            jossary->HandleInput();
            EXPECT_EQ(jossary->action, c.expected) << c.what << ", facing " << int{facing};
        }
}

// A tap of A starts its normal once let go after one or two frames; a hold of three frames does
// not, and a started normal clears the buffer, so one press starts one normal.
TEST_F(JossaryMoveStarter, ATapStartsItsNormalOnRelease) {
    Jossary& j = *jossary;
    for (const int32_t held : {1, 2, 3}) {
        Run({}, 1);
        j.releasedButtons[0] = held;
        j.HandleInput();
        EXPECT_EQ(j.action, held < 3 ? 300 : 0) << held;
    }
}

// A story action the story computer put into the command word starts on any frame that takes
// movement, and the movement starters run on a frame that takes movement only.
TEST_F(JossaryMoveStarter, AStoryActionAndTheMovementStartOnMovementFrames) {
    Jossary& j = *jossary;
    Give(710, kAttack);
    for (const uint32_t flags : {kAttack, kForce}) {
        Prepare(book, j, *dummy, {.flags = flags}, 1);
        j.specialCommands = 710;
        j.HandleInput();
        EXPECT_EQ(j.action, 710) << flags;
    }
    Prepare(book, j, *dummy, {.flags = 0}, 1);
    j.specialCommands = 710;
    j.HandleInput();
    EXPECT_EQ(j.action, 0);
    Give(208, kAttack);
    Prepare(book, j, *dummy, {.flags = kForce, .stickY = -1}, 1);
    j.movementCommands = 0x04;  // the N08 motion: up from neutral
    j.HandleInput();
    EXPECT_EQ(j.action, 208);
}

}  // namespace
}  // namespace jossary_test
