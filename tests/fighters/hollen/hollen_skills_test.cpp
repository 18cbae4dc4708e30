// Hollen's skills of her first two move slots: the move starter's rows (the variants by the cards
// learnt, the air rows that need their card), the pillar chain's sizes, the hovering shots' count
// by the card's level, their aim and the order of the draws that place them, the column that
// rides only a drift faster than 3, and the chaser that turns once it has passed the opponent.
#include <gtest/gtest.h>

#include <random>
#include <set>
#include <vector>

#include "engine/util/math.h"
#include "engine/util/random.h"
#include "hollen_fixture.h"
#include "support/move_starter_table.h"

namespace hollen_test {
namespace {

using move_starter::Case;
using move_starter::GiveAll;
using move_starter::HoldCard;
using move_starter::Prepare;
using move_starter::Situation;

constexpr uint32_t k236B = 0x2, k236C = 0x4;
constexpr uint32_t k214B = 0x20;
constexpr uint32_t k623B = 0x200, k623C = 0x400;
constexpr uint32_t k2N2B = 0x20000000, k2N2C = 0x40000000;

struct HollenSkillStarter : HollenFixture {
    void SetUp() override {
        HollenFixture::SetUp();
        Start();
        GiveAll(book, *hollen, {{0, 0}, {9, 9}, {300, 330}, {400, 418}, {500, 599}});
    }
    FrameBook book;
};

TEST_F(HollenSkillStarter, TheMotionsStartTheVariantOfTheCardsLearnt) {
    const Case cases[] = {
        {"236B", {.commands = k236B}, 500},
        {"236C", {.commands = k236C}, 501},
        {"236B with card 104", {.commands = k236B, .learned = 4}, 505},
        {"236C with card 108", {.commands = k236C, .learned = 8}, 511},
        {"2N2B", {.commands = k2N2B}, 520},
        {"2N2C with card 105", {.commands = k2N2C, .learned = 5}, 526},
        {"2N2B with card 109", {.commands = k2N2B, .learned = 9}, 530},
        {"air 236B without card 108 starts nothing", {.air = true, .running = 9, .commands = k236B}, 9},
        {"air 236B with card 108", {.air = true, .running = 9, .commands = k236B, .learned = 8}, 512},
        {"air 2N2C with card 105", {.air = true, .running = 9, .commands = k2N2C, .learned = 5}, 528},
        {"236B without spirit", {.spirit = 100, .commands = k236B}, 0},
        {"236B under a seal", {.seal = 30, .commands = k236B}, 0},
    };
    for (const Case& c : cases)
        for (const int8_t facing : {1, -1}) {
            SCOPED_TRACE(testing::Message() << c.what << ", facing " << int{facing});
            EXPECT_EQ(move_starter::Run(book, *hollen, *dummy, c.s, facing), c.expected);
        }
}

// Cooldown A refuses the third move slot by command and by card, cooldown B the fourth; one frame
// left is enough, and the other slot's skills go on.
TEST_F(HollenSkillStarter, TheCooldownsRefuseTheirSlotsSkills) {
    struct CooldownCase {
        const char* what;
        Situation s;
        int16_t card;
        int32_t cooldownA;
        int32_t cooldownB;
        int16_t expected;
    };
    const CooldownCase cases[] = {
        {"623B", {.commands = k623B}, 0, 0, 0, 540},
        {"623B with cooldown A", {.commands = k623B}, 0, 1, 0, 0},
        {"623B with cooldown B", {.commands = k623B}, 0, 0, 1, 540},
        {"623C with card 110", {.commands = k623C, .learned = 10}, 0, 0, 0, 551},
        {"214B", {.commands = k214B}, 0, 0, 0, 560},
        {"214B with cooldown B", {.commands = k214B}, 0, 0, 1, 0},
        {"air 623B", {.air = true, .running = 9, .commands = k623B}, 0, 0, 0, 542},
        {"air 623B with card 106 learnt but its level failing: no fall back to 542",
         {.air = true, .running = 9, .commands = k623B, .learned = 6},
         0,
         0,
         0,
         547},
        {"air 214B", {.air = true, .running = 9, .commands = k214B}, 0, 0, 0, 562},
        {"card 102", {}, 102, 0, 0, 540},
        {"card 102 with cooldown A stays", {}, 102, 1, 0, 0},
        {"card 111 with cooldown B stays", {}, 111, 0, 1, 0},
        {"236B with both cooldowns", {.commands = k236B}, 0, 50, 50, 500},
    };
    for (const CooldownCase& c : cases)
        for (const int8_t facing : {1, -1}) {
            SCOPED_TRACE(testing::Message() << c.what << ", facing " << int{facing});
            Prepare(book, *hollen, *dummy, c.s, facing);
            if (c.card != 0)
                HoldCard(*hollen, c.card);
            hollen->cooldownA = c.cooldownA;
            hollen->cooldownB = c.cooldownB;
            hollen->HandleInput();
            EXPECT_EQ(hollen->action, c.expected);
        }
}

using HollenSkills = HollenFixture;

// The rush 565 makes one rush body and ends standing; card 107's level shortens its recovery: cut
// at frame 2 of sequence 2 at levels 2 and 3, skipped from its start at level 4.
TEST_F(HollenSkills, TheRushsRecoveryShortensWithTheCardsLevelAndEnds) {
    int32_t lengths[5] = {};
    for (int8_t level = 0; level <= 4; ++level) {
        SCOPED_TRACE(testing::Message() << "level " << int{level});
        Hollen& h = Start();
        dummy->x = 1200.0f;
        h.learnedSkillLevels[7] = level;
        h.UpdateSkillLevels();
        h.SetAction(565);
        std::set<ManagedHandle> rushes;  // the bodies she makes, not the trail each leaves (sequence 4)
        int32_t frames = 0;
        for (; frames < 300 && h.action == 565; ++frames) {
            harness.Step();
            for (const HollenObject* rush : Objects(HollenObject::kRushBody))
                if (rush->sequenceIndex != 4)
                    rushes.insert(rush->handle);
        }
        EXPECT_EQ(h.action, kActionStand);
        EXPECT_EQ(rushes.size(), 1u);
        lengths[level] = frames;
    }
    EXPECT_EQ(lengths[0], lengths[1]);
    EXPECT_EQ(lengths[2], lengths[3]);
    EXPECT_EQ(lengths[1] - lengths[2], 6);  // the recovery's first part cut after 2 of its 4 frames
    EXPECT_EQ(lengths[1] - lengths[4], 12);  // skipped
}

using HollenSkillObjects = HollenFixture;

// Each object of the third and fourth slots holds its cooldown while it stands: the held body 820
// at (14 - L) x 30 and 30 more (480 at level 0), the beam's post 821 at (13 - L) x 30, the block
// caller 822 at (11 - L) x 30; the sphere's post 825 cooldown B at 330 (290 - 20 L from level 1),
// the rush 826 at (16 - L) x 20 and 30 more, the trap 827 at (13 - L) x 30 and 30 more.
TEST_F(HollenSkillObjects, TheObjectsOfTheLastTwoSlotsHoldTheirCooldowns) {
    struct Case {
        int16_t action;
        int16_t owner;
        float sequence;
        int8_t card;
        int8_t level;
        bool a;
        int32_t length;
        int32_t held;
    };
    const Case cases[] = {
        {HollenObject::kHeldBody, 540, 0.0f, 2, 0, true, 480, 510},
        {HollenObject::kHeldBody, 540, 0.0f, 2, 2, true, 360, 390},
        {HollenObject::kBeamPost, 545, 3.0f, 6, 1, true, 360, 360},
        {HollenObject::kBlockCaller, 550, 0.0f, 10, 4, true, 210, 210},
        {HollenObject::kSpherePost, 560, 0.0f, 3, 0, false, 330, 330},
        {HollenObject::kSpherePost, 560, 0.0f, 3, 2, false, 250, 250},
        {HollenObject::kRushBody, 565, 0.0f, 7, 1, false, 300, 330},
        {HollenObject::kBuriedTrap, 570, 0.0f, 11, 3, false, 300, 330},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.action << " at level " << int{c.level});
        Hollen& h = Start();
        dummy->x = 1200.0f;
        h.learnedSkillLevels[c.card] = c.level;
        h.UpdateSkillLevels();
        h.SetAction(c.owner);
        h.SpawnObject(c.action, 500.0f, 50.0f, 1, 1, 0.0f, 10.0f, c.sequence);
        HollenObject& o = *Objects(c.action).front();
        o.Update();
        EXPECT_EQ(c.a ? h.cooldownAStart : h.cooldownBStart, c.length);
        EXPECT_EQ(c.a ? h.cooldownA : h.cooldownB, c.held);
    }
}

// The trap's erupted body fading (827 in sequence 5) holds cooldown B at the length last written
// and writes no length of its own, even when the card's level has changed since.
TEST_F(HollenSkillObjects, TheFadingTrapHoldsTheLengthLastWritten) {
    Hollen& h = Start();
    dummy->x = 1200.0f;
    h.learnedSkillLevels[11] = 3;
    h.UpdateSkillLevels();
    h.cooldownBStart = 390;
    h.cooldownB = 17;
    h.SpawnObject(HollenObject::kBuriedTrap, 500.0f, 50.0f, 1, 1, 0.0f, 10.0f, 5.0f);
    Objects(HollenObject::kBuriedTrap).front()->Update();
    EXPECT_EQ(h.cooldownBStart, 390);
    EXPECT_EQ(h.cooldownB, 390);
}

// A chain of pillars from size s makes the next 0.2 smaller while s is 0.75 or more: from 1.5 the
// pillars are 1.5, 1.3, 1.1, 0.9 and 0.7; from any size the last is the first below 0.75.
TEST_F(HollenSkillObjects, APillarChainShrinksBy02UntilBelow075) {
    struct Case {
        float first;
        size_t pillars;  // 0: not counted
    };
    for (const Case c : {Case{1.5f, 5}, Case{1.75f, 0}, Case{2.0f, 0}}) {
        SCOPED_TRACE(c.first);
        Hollen& h = Start();
        dummy->x = 1200.0f;
        h.SpawnObject(HollenObject::kPillarChain, 100.0f, 0.0f, 1, 1, 0.0f, c.first, 0.0f);
        std::vector<float> sizes;
        for (int i = 0; i < 200; ++i) {
            for (HollenObject* p : Objects(HollenObject::kPillarChain, 0)) {
                bool seen = false;
                for (float s : sizes)
                    seen = seen || s == p->P(1);
                if (!seen)
                    sizes.push_back(p->P(1));
            }
            harness.Step();
        }
        if (c.pillars != 0)
            EXPECT_EQ(sizes.size(), c.pillars);
        ASSERT_GE(sizes.size(), 2u);
        EXPECT_LT(sizes.back(), 0.75f);
        EXPECT_GE(sizes[sizes.size() - 2], 0.75f);
        for (size_t i = 1; i < sizes.size(); ++i)
            EXPECT_NEAR(sizes[i - 1] - sizes[i], 0.2f, 1e-5f);
    }
}

// The shots gather one every 4 frames up to 6 and card 108's level, and fly on the release frame
// toward the opponent, never upward (20 to 90 degrees, then 20 either way).
TEST_F(HollenSkillObjects, TheHoveringShotsGatherByTheCardsLevelAndFlyDownward) {
    for (const int8_t level : {int8_t{0}, int8_t{3}}) {
        SCOPED_TRACE(int{level});
        Hollen& h = Start();
        dummy->x = 900.0f;
        h.spirit = 1000;
        h.learnedSkillLevels[8] = level;
        h.UpdateSkillLevels();
        harness.SetInputScript(0, std::vector<InputWord>(300, input_bits::Button(2)));
        h.SetAction(510);
        std::vector<HollenObject*> flying;
        for (int i = 0; i < 200 && flying.empty(); ++i) {
            harness.Step();
            for (HollenObject* s : Objects(HollenObject::kHoveringShot))
                if (s->objectCounters[0] == 1)
                    flying.push_back(s);
        }
        ASSERT_FALSE(flying.empty());
        EXPECT_EQ(flying.size(), static_cast<size_t>(6 + level));
        for (HollenObject* s : flying) {
            EXPECT_GE(s->P(0), 0.0f);
            EXPECT_LE(s->P(0), 110.0f);
        }
    }
}

// Each hovering shot draws its height (below 100) before its place along the stage (below 300,
// not turned by her facing): it hangs at (x - 150 + the second draw, y + 300 + the first).
TEST_F(HollenSkillObjects, AHoveringShotDrawsItsHeightBeforeItsPlace) {
    constexpr uint32_t kSeed = 41;
    Hollen& h = Start();
    dummy->x = 900.0f;
    h.spirit = 1000;
    harness.SetInputScript(0, std::vector<InputWord>(300, input_bits::Button(2)));
    h.SetAction(510);
    // Every frame starts from the seed, so the frame that hangs the first shot does.
    for (int i = 0; i < 100 && Objects(HollenObject::kHoveringShot, 0).empty(); ++i) {
        SeedRandom(kSeed);
        harness.Step();
    }
    const std::vector<HollenObject*> shots = Objects(HollenObject::kHoveringShot, 0);
    ASSERT_EQ(shots.size(), 1u);
    std::mt19937 reference(kSeed);
    const auto roll = [&reference](uint32_t n) {
        const uint32_t result = static_cast<uint32_t>(reference()) / (0xFFFFFFFFu / n);
        return static_cast<float>(result >= n ? n - 1 : result);
    };
    const float up = roll(100);
    const float along = roll(300);
    EXPECT_FLOAT_EQ(shots[0]->x, h.x - 150.0f + along);
    EXPECT_FLOAT_EQ(shots[0]->y, h.y + 300.0f + up);
}

// The column rides the drift only while the drift is faster than 3 either way: at exactly 3 it
// neither starts nor keeps riding.
TEST_F(HollenSkillObjects, TheColumnRidesOnlyADriftFasterThan3) {
    for (const float drift : {3.0f, 3.5f, -3.5f}) {
        SCOPED_TRACE(drift);
        Hollen& h = Start();
        dummy->x = 1200.0f;
        h.SpawnObject(HollenObject::kColumn, 500.0f, 0.0f, 1, 1, 0.0f, 0.0f, 4.0f);
        HollenObject& column = *Objects(HollenObject::kColumn).front();
        for (int i = 0; i < 40 && column.objectCounters[0] == 0; ++i)
            column.Update();
        ASSERT_EQ(column.objectCounters[0], 1) << "standing";
        h.driftSpeed = drift;
        h.driftDirection = 1;
        column.Update();
        EXPECT_EQ(column.objectCounters[0], drift == 3.0f ? 1 : 2);
        if (column.objectCounters[0] == 2) {
            h.driftSpeed = 3.0f;
            column.Update();
            EXPECT_EQ(column.sequenceIndex, 5) << "a drift of 3 lets it dissolve";
        }
    }
}

// The homing shots of her chance throw (815 in sequence 14) and of her shells of card 603 (853 in
// sequence 14) grow from 0.1 by 0.075 a frame and are armed in the frame they have grown past 1.0
// (their 13th, one of their every third frames), and both already trail in that frame.
TEST_F(HollenSkillObjects, TheHomingShotTrailsFromTheFrameItIsGrown) {
    struct Case {
        int16_t action;
        size_t trailsInThatFrame;
    };
    for (const Case c : {Case{HollenObject::kChancePiece, 1}, Case{HollenObject::kShell, 1}}) {
        SCOPED_TRACE(c.action);
        Hollen& h = Start();
        dummy->x = 1200.0f;
        h.SpawnObject(c.action, 300.0f, 300.0f, 1, 1, 0.0f, 5.0f, 14.0f);
        HollenObject& shot = *Objects(c.action, 14).front();
        int frames = 0;
        while (shot.alive != 0 && shot.objectCounters[0] == 0 && frames < 40) {
            shot.Update();
            ++frames;
        }
        ASSERT_NE(shot.alive, 0);
        EXPECT_EQ(frames, 13);
        EXPECT_EQ(shot.hitCounter, 1);
        EXPECT_EQ(Objects(c.action, 15).size(), c.trailsInThatFrame) << "trail particles in that frame";
        for (int i = 0; i < 3; ++i)
            shot.Update();
        EXPECT_EQ(Objects(c.action, 15).size(), c.trailsInThatFrame + 1) << "one more by its next third frame";
    }
}

// The floor runner's impact mark (817 in sequence 3) only plays its animation and dies in the
// frame that animation enters sequence 4, never seen there; a small fragment made in sequence 4
// lives on and ends by its fade (10 a frame from 255: its 26th frame).
TEST_F(HollenSkillObjects, TheImpactMarkEndsAsItEntersSequence4) {
    struct Case {
        float sequence;
        int frames;
    };
    for (const Case c : {Case{3.0f, 12}, Case{4.0f, 26}}) {
        SCOPED_TRACE(c.sequence);
        Hollen& h = Start();
        h.SpawnObject(HollenObject::kFloorRunner, 600.0f, 300.0f, 1, 1, -60.0f, 1.5f, c.sequence);
        HollenObject& mark = *Objects(HollenObject::kFloorRunner).front();
        int frames = 0;
        while (mark.alive != 0 && frames < 60) {
            mark.Update();
            ++frames;
            if (mark.alive != 0)
                EXPECT_EQ(mark.sequenceIndex, static_cast<int16_t>(c.sequence));
        }
        EXPECT_EQ(frames, c.frames);
    }
}

// A band of her card 610 (860 in sequence 3) and its companion (sequence 4) open at 0.5 and widen
// by 0.1 a frame, the companion already in the frame it opens; spent, the band thins and fades
// (15 a frame) in the very frame it is spent.
TEST_F(HollenSkillObjects, TheBandsRunTheirWaysOnInOneFrame) {
    Hollen& h = Start();
    dummy->x = 1200.0f;
    h.SpawnObject(HollenObject::kRunner, 300.0f, 300.0f, 1, 1, 0.0f, 0.0f, 3.0f, 0.0f);
    HollenObject& band = *Objects(HollenObject::kRunner, 3).front();
    ASSERT_EQ(Objects(HollenObject::kRunner, 4).size(), 1u);
    HollenObject& companion = *Objects(HollenObject::kRunner, 4).front();
    int frames = 0;
    while (companion.objectCounters[0] == 0 && frames < 20) {
        band.Update();
        companion.Update();
        ++frames;
    }
    ASSERT_EQ(companion.objectCounters[0], 1) << "open";
    EXPECT_FLOAT_EQ(companion.scaleY, 0.6f) << "widened in the frame it opened";
    ASSERT_EQ(band.objectCounters[0], 1);
    band.hitCounter = 0;
    const float scaleY = band.scaleY;
    band.Update();
    ASSERT_NE(band.alive, 0);
    EXPECT_EQ(band.objectCounters[0], 2) << "spent";
    EXPECT_EQ(band.colour >> 24, 240u) << "faded in that frame";
    EXPECT_FLOAT_EQ(band.scaleY, std::min(2.0f, scaleY + 0.1f) * 0.95f);
}

// The erupting trap (827 in sequence 4), above the floor, slows by 1 a frame while it moves up and
// by 0.35 once it does not: a speed that comes down to exactly 0 at the top takes the 0.35.
TEST_F(HollenSkillObjects, TheEruptingTrapTakesTheFallingPullFromASpeedOf0) {
    struct Case {
        float speed;
        float after[3];
    };
    for (const Case& c : {Case{2.0f, {1.0f, 0.0f, -0.35f}}, Case{1.5f, {0.5f, -0.5f, -0.85f}}}) {
        SCOPED_TRACE(c.speed);
        Hollen& h = Start();
        dummy->x = 1200.0f;
        h.SpawnObject(HollenObject::kBuriedTrap, 500.0f, 300.0f, 1, 1, 0.0f, 0.0f, 4.0f);
        HollenObject& trap = *Objects(HollenObject::kBuriedTrap, 4).front();
        trap.vy = c.speed;
        for (const float expected : c.after) {
            trap.Update();
            ASSERT_NE(trap.alive, 0);
            EXPECT_FLOAT_EQ(trap.vy, expected);
        }
    }
}

}  // namespace
}  // namespace hollen_test
