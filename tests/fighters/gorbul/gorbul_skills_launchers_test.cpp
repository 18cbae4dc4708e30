// Gorbul's skills: the commands and the skill cards start each slot's skills by the cards learnt,
// on the floor and in the air. His first skill slot: the launchers come four to six by the level of
// card 100 and are paid once; the seeds come one a frame, 16 or 30; the bombs and explosions follow
// the levels of cards 104 and 108.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "gorbul_fixture.h"
#include "support/move_starter_table.h"

namespace gorbul_test {
namespace {

constexpr uint32_t k214B = 0x20, k214C = 0x40;
constexpr uint32_t k236B = 0x2, k236C = 0x4, k421B = 0x2000, k421C = 0x4000, k623B = 0x200, k623C = 0x400;

struct GorbulSkillStarter : GorbulFixture {
    void SetUp() override {
        GorbulFixture::SetUp();
        Start();
        move_starter::GiveAll(book, *gorbul, {{0, 0}, {9, 9}, {300, 330}, {400, 418}, {500, 566}});
    }

    int16_t Run(const move_starter::Situation& s, int8_t facing) {
        return move_starter::Run(book, *gorbul, *dummy, s, facing);
    }

    FrameBook book;
};

TEST_F(GorbulSkillStarter, TheCommandsStartTheirSlotsSkillsByTheCardsLearnt) {
    const move_starter::Case cases[] = {
        {"214B", {.commands = k214B}, 500},
        {"214C", {.commands = k214C}, 501},
        {"214B with card 104", {.commands = k214B, .learned = 4}, 505},
        {"214C with card 104", {.commands = k214C, .learned = 4}, 506},
        {"214B with card 108", {.commands = k214B, .learned = 8}, 510},
        {"214C with card 108", {.commands = k214C, .learned = 8}, 511},
        {"air 214B", {.air = true, .running = 9, .commands = k214B}, 502},
        {"air 214C", {.air = true, .running = 9, .commands = k214C}, 503},
        {"air 214B with card 104", {.air = true, .running = 9, .commands = k214B, .learned = 4}, 507},
        {"air 214C with card 104", {.air = true, .running = 9, .commands = k214C, .learned = 4}, 508},
        {"air 214B with card 108", {.air = true, .running = 9, .commands = k214B, .learned = 8}, 512},
        {"air 214C with card 108", {.air = true, .running = 9, .commands = k214C, .learned = 8}, 513},
        {"214B without spirit", {.spirit = 0, .commands = k214B}, 0},
        {"236B", {.commands = k236B}, 520},
        {"236C", {.commands = k236C}, 521},
        {"air 236B", {.air = true, .running = 9, .commands = k236B}, 522},
        {"air 236C", {.air = true, .running = 9, .commands = k236C}, 523},
        {"236B with card 105", {.commands = k236B, .learned = 5}, 525},
        {"236C with card 105", {.commands = k236C, .learned = 5}, 526},
        {"236B with card 109 but not 105 starts nothing", {.commands = k236B, .learned = 9}, 0},
        {"air 236B with card 105 starts nothing", {.air = true, .running = 9, .commands = k236B, .learned = 5}, 9},
        {"421B", {.commands = k421B}, 540},
        {"421C", {.commands = k421C}, 541},
        {"421B with card 106", {.commands = k421B, .learned = 6}, 545},
        {"421C with card 106", {.commands = k421C, .learned = 6}, 546},
        {"623B", {.commands = k623B}, 560},
        {"623C", {.commands = k623C}, 561},
        {"623B with card 107", {.commands = k623B, .learned = 7}, 565},
        {"623C with card 107", {.commands = k623C, .learned = 7}, 566},
    };
    for (const move_starter::Case& c : cases)
        for (const int8_t facing : {1, -1}) {
            SCOPED_TRACE(testing::Message() << c.what << ", facing " << int{facing});
            EXPECT_EQ(Run(c.s, facing), c.expected);
        }
}

TEST_F(GorbulSkillStarter, TheSkillCardsStartTheirSkillsAndLeaveTheHand) {
    const struct {
        int16_t card;
        bool air;
        int16_t action;
    } cases[] = {{100, false, 500}, {104, false, 505}, {108, false, 510}, {101, false, 520}, {105, false, 525},
                 {102, false, 540}, {106, false, 545}, {103, false, 560}, {107, false, 565}, {100, true, 502},
                 {104, true, 507},  {108, true, 512},  {101, true, 522}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.card << (c.air ? " in the air" : ""));
        move_starter::Prepare(book, *gorbul, *dummy, {.air = c.air, .running = static_cast<int16_t>(c.air ? 9 : 0)}, 1);
        move_starter::HoldCard(*gorbul, c.card);
        gorbul->HandleInput();
        EXPECT_EQ(gorbul->action, c.action);
        EXPECT_EQ(gorbul->cardsInHand, 0);
    }
}

using GorbulLaunchers = GorbulFixture;

// 500 throws 4, 5 or 6 launchers 10 degrees apart as the level of card 100 is 0, 1 to 3, or 4;
// 501 throws them back from -110 degrees; the skill pays 200 spirit once.
TEST_F(GorbulLaunchers, TheLaunchersComeByTheLevelOfCard100) {
    const struct {
        int16_t skill;
        int8_t level;
        size_t launchers;
        float first;
    } cases[] = {{500, 0, 4, -20.0f}, {500, 1, 5, -20.0f}, {500, 3, 5, -20.0f}, {500, 4, 6, -20.0f},
                 {501, 0, 4, -110.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.skill << " at level " << int{c.level});
        Gorbul& g = Start();
        dummy->x = 1200.0f;
        g.spirit = 1000;
        g.learnedSkillLevels[0] = c.level;
        g.UpdateSkillLevels();
        g.SetAction(c.skill);
        int16_t lowest = g.spirit;
        std::vector<float> angles;
        for (int i = 0; i < 30; ++i) {
            harness.Step();
            lowest = std::min(lowest, g.spirit);
            if (angles.empty())
                for (GorbulObject* o : Objects(810, 12))
                    angles.push_back(o->P(0));
        }
        std::sort(angles.begin(), angles.end(), std::greater<>());
        ASSERT_EQ(angles.size(), c.launchers);
        for (size_t i = 0; i < angles.size(); ++i)
            EXPECT_FLOAT_EQ(angles[i], c.first - 10.0f * static_cast<float>(i));
        EXPECT_EQ(lowest, 800) << "paid once";
    }
}

// The seeds of 510 come 16 in 16 frames, those of 511 30 in 30; an air sowing stops at the landing.
TEST_F(GorbulLaunchers, TheSowingFansItsSeedsOneAFrame) {
    const struct {
        int16_t skill;
        float height;
        size_t seeds;
    } cases[] = {{510, 0.0f, 16}, {511, 0.0f, 30}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.skill);
        Gorbul& g = Start();
        dummy->x = 1200.0f;
        g.spirit = 1000;
        g.SetAction(c.skill);
        ASSERT_TRUE(StepUntilSequence(0));
        size_t before = 0;
        for (int i = 0; i < 60; ++i) {
            harness.Step();
            const size_t now = Objects(812, 0).size();
            EXPECT_LE(now, before + 1) << "one a frame";
            before = now;
        }
        EXPECT_EQ(before, c.seeds);
    }
    Gorbul& g = Start();
    dummy->x = 1200.0f;
    g.spirit = 1000;
    g.y = 40.0f;
    g.vy = -20.0f;
    g.SetAction(513);
    harness.Step(40);
    EXPECT_NE(g.action, 513) << "landed and recovered";
    EXPECT_LT(Objects(812, 0).size(), 30u) << "the landing stopped the sowing";
}

// 811's mother drops three bombs up to level 1 of card 104, four at 2 and 3, five from 4 (their
// looks 0, 1, 2, 3, 0), each with its tether; a seed bursts after 90 frames into the explosion of
// card 108's level (sequence 1 up to level 2, 4 at 3, 5 at 4) and four sparks.
TEST_F(GorbulLaunchers, BombsAndExplosionsFollowTheirCardsLevels) {
    const struct {
        int8_t level;
        std::vector<int16_t> bombs;
        int16_t explosion;
    } cases[] = {{0, {0, 1, 2}, 1}, {2, {0, 1, 2, 3}, 1}, {3, {0, 1, 2, 3}, 4}, {4, {0, 1, 2, 3, 0}, 5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.level));
        Gorbul& g = Start();
        dummy->x = 1200.0f;
        g.learnedSkillLevels[4] = c.level;
        g.learnedSkillLevels[8] = c.level;
        g.UpdateSkillLevels();
        g.SpawnObject(811, 640.0f, 400.0f, 1, 1, -60.0f, 0.0f, 14.0f);
        std::vector<int16_t> looks;
        for (GorbulObject* o : Objects(811))
            if (o->sequenceIndex < 4)
                looks.push_back(o->sequenceIndex);
        EXPECT_EQ(looks, c.bombs);
        size_t tethers = 0;
        for (GorbulObject* o : Objects(811))
            tethers += o->sequenceIndex >= 8 && o->sequenceIndex <= 11 ? 1 : 0;
        EXPECT_EQ(tethers, c.bombs.size());

        g.SpawnObject(812, 640.0f, 200.0f, 1, 1, 0.0f, 0.0f, 0.0f);
        harness.Step(90);
        EXPECT_TRUE(Objects(812, c.explosion).empty()) << "the seed's frames 0..89";
        harness.Step();
        EXPECT_EQ(Objects(812, c.explosion).size(), 1u);
        EXPECT_EQ(Objects(812, 2).size() + Objects(812, 3).size(), 4u);
    }
}

// A launcher that reaches the view edge while its owner is hurt shatters instead of firing; a bomb
// that leaves box A while falling stops and bursts into its eight fragments on its next frame.
TEST_F(GorbulLaunchers, LaunchersAndBombsAtTheEdges) {
    Gorbul& g = Start();
    dummy->x = 1200.0f;
    GorbulObject* launcher = static_cast<GorbulObject*>(g.SpawnObject(810, 640.0f, 2000.0f, 1, 1, -90.0f, 6.0f, 12.0f));
    ASSERT_NE(launcher, nullptr);
    g.SetAction(70);
    harness.Step();
    EXPECT_TRUE(Objects(810, 12).empty());
    EXPECT_TRUE(Objects(810, 0).empty() && Objects(810, 1).empty() && Objects(810, 2).empty() &&
                Objects(810, 3).empty())
        << "no orbs";

    Gorbul& h = Start();
    dummy->x = 1200.0f;
    GorbulObject* bomb = static_cast<GorbulObject*>(h.SpawnObject(811, 1381.0f, 600.0f, 1, 1, 0.0f, 20.0f, 0.0f));
    ASSERT_NE(bomb, nullptr);
    harness.Step();
    EXPECT_EQ(bomb->objectCounters[0], 1) << "stopped";
    EXPECT_EQ(bomb->alive, 1);
    const size_t fragments = Objects(811, 4).size();
    harness.Step();
    EXPECT_EQ(Objects(811, 4).size(), fragments + 8);
}

}  // namespace
}  // namespace gorbul_test
