// Bellweth's objects and the signal protocol between her and them: what each listening object
// turns into while her signal runs, the remnants her down C recalls, the coin's bounce, the orb
// that a second throw bursts, the waves' pillars by the skill card's level, the column that slows
// the opponent, the spirits that heal her, and the order of the random draws of her normals.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "bellweth_fixture.h"
#include "engine/util/random.h"
#include "fighter/shared_object_conventions.h"

namespace bellweth_test {
namespace {

using BellwethObjects = BellwethFixture;

struct Piece {
    int16_t action;
    int16_t sequence;
    bool operator==(const Piece&) const = default;
};

// Every live object's action and sequence, oldest first.
std::vector<Piece> Pieces(const std::vector<BellwethObject*>& objects) {
    std::vector<Piece> pieces;
    for (const BellwethObject* object : objects)
        pieces.push_back({object->action, object->sequenceIndex});
    return pieces;
}

// While her signal runs, each listening object is replaced where it stands: most by a ring (826
// in 2) and a hit flash (826 in 1), the harvester's spirit by its own flash and ring, the homing
// orb by its explosion and a ring; outside the signal each goes on.
TEST_F(BellwethObjects, WhileHerSignalRunsEachListeningObjectTurnsIntoAFlashAndARing) {
    struct Case {
        const char* what;
        int16_t action;
        int16_t sequence;
        std::vector<Piece> after;
    };
    const std::vector<Piece> ringAndFlash = {{826, 2}, {826, 1}};
    const Case cases[] = {
        {"spirit orb", 801, 0, ringAndFlash},
        {"rising pillar", 810, 1, ringAndFlash},
        {"slanted pillar", 810, 4, ringAndFlash},
        {"falling stone", 815, 0, ringAndFlash},
        {"stone thrown up", 815, 3, ringAndFlash},
        {"rising bubble", 820, 4, ringAndFlash},
        {"weaving orb", 825, 0, ringAndFlash},
        {"drifting remnant", 826, 0, ringAndFlash},
        {"long drifting remnant", 826, 4, ringAndFlash},
        {"homing orb", 827, 0, {{827, 2}, {826, 2}}},
        {"harvested spirit", 830, 1, {{830, 6}, {830, 7}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Bellweth& b = Start();
        dummy->x = 1000.0f;
        b.SpawnObject(c.action, 600.0f, 300.0f, 1, 1, -90.0f, 5.0f, static_cast<float>(c.sequence));
        b.objectSignal = 0;
        harness.Step();
        ASSERT_EQ(Objects(c.action, c.sequence).size(), 1u) << "it goes on without the signal";
        BellwethObject* listener = Objects(c.action, c.sequence)[0];
        const float atX = listener->x, atY = listener->y;
        b.objectSignal = 5;
        harness.Step();
        std::vector<BellwethObject*> left = Objects();
        // The ring of 820's bubble trail and the like are not in the tables: keep what came of it.
        std::vector<BellwethObject*> replacements;
        for (BellwethObject* object : left)
            if (object->x == atX && object->y == atY)
                replacements.push_back(object);
        EXPECT_EQ(Pieces(replacements), c.after);
    }
}

// A hurt owner breaks her flying objects: the falling stone into eight fragments (815 in 2), the
// weaving orb of her 214 skills into eight sparks (825 in 1), each piece flying off.
TEST_F(BellwethObjects, AHurtOwnerBreaksStonesAndOrbsIntoTheirPieces) {
    struct Case {
        int16_t action;
        int16_t sequence;
        Piece pieces;
    };
    for (const Case c : {Case{815, 0, {815, 2}}, Case{825, 0, {825, 1}}}) {
        SCOPED_TRACE(c.action);
        Bellweth& b = Start();
        dummy->x = 1000.0f;
        b.SpawnObject(c.action, 600.0f, 300.0f, 1, 1, -90.0f, 5.0f, static_cast<float>(c.sequence));
        b.SetAction(60);
        harness.Step();
        EXPECT_TRUE(Objects(c.action, c.sequence).empty()) << "it broke";
        EXPECT_EQ(Objects(c.pieces.action, c.pieces.sequence).size(), 8u);
    }
}

// The signal's hit flash of the harvester (830 in 6) stays armed through its 30 frames but a
// guarded contact does not re-arm it, as the remnants' and explosions' flashes are.
TEST_F(BellwethObjects, TheHarvestersSignalFlashIsNotReArmedAfterAGuard) {
    struct Case {
        int16_t action;
        int16_t sequence;
        bool rearms;
    };
    for (const Case c : {Case{830, 6, false}, Case{826, 1, true}, Case{827, 2, true}}) {
        SCOPED_TRACE(c.action);
        Bellweth& b = Start();
        dummy->x = 1000.0f;
        b.SpawnObject(c.action, 600.0f, 300.0f, 1, 1, 0.0f, 1.0f, static_cast<float>(c.sequence));
        BellwethObject* flash = Objects(c.action, c.sequence)[0];
        flash->hitResult = 6;
        flash->hitCounter = 0;
        flash->Update();
        EXPECT_EQ(flash->hitResult == 0, c.rearms);
    }
}

// The down C's charge recalls a remnant as a homing spirit that flies to the point 100 above her;
// her signal at the release turns it into a flash and a ring, and the spirit of a charge broken
// off bursts into eight sparks.
TEST_F(BellwethObjects, TheChargeRecallsRemnantsThatTheReleaseTurnsIntoFlashes) {
    Bellweth& b = Start();
    dummy->x = 1000.0f;
    b.SpawnObject(826, 700.0f, 200.0f, 1, 1, 0.0f, 0.0f, 0.0f);
    b.SetAction(412);
    b.SetSequence(1);
    harness.Step();
    ASSERT_EQ(Objects(826, 3).size(), 1u);
    BellwethObject* spirit = Objects(826, 3)[0];
    const float before = spirit->x;
    harness.Step(5);
    EXPECT_LT(spirit->x, before) << "it homes back toward her";
    b.objectSignal = 3;
    harness.Step();
    EXPECT_EQ(Pieces(Objects(826)), (std::vector<Piece>{{826, 1}, {826, 2}}));

    b.objectSignal = 0;
    b.SpawnObject(826, 700.0f, 200.0f, 1, 1, 0.0f, 0.0f, 0.0f);
    b.SetAction(412);
    b.SetSequence(1);
    harness.Step();
    ASSERT_EQ(Objects(826, 3).size(), 1u);
    b.SetAction(kActionStand);
    harness.Step();
    EXPECT_TRUE(Objects(826, 3).empty());
    EXPECT_EQ(Objects(801, 1).size(), 8u);
}

// A coin that touches anything in its flight turns back at half its speed, jumps up by 5.0 to 7.4
// and falls by 0.3 a frame, fading once 30 frames of its fall have passed.
TEST_F(BellwethObjects, ACoinBouncesBackUpFromAContactAndFades) {
    Bellweth& b = Start();
    dummy->x = 1000.0f;
    b.SpawnObject(800, 500.0f, 300.0f, 1, 1, 0.0f, 10.0f, 1.0f);
    BellwethObject* coin = Objects(800)[0];
    harness.Step();
    EXPECT_NEAR(coin->vx, 10.05f, 1e-4f) << "the coin speeds up by 0.05 a frame";
    coin->hitResult = 1;
    harness.Step();
    EXPECT_EQ(coin->frameIndex, 1);
    EXPECT_NEAR(coin->vx, -5.05f, 1e-4f);
    EXPECT_GE(coin->vy, 5.0f);
    EXPECT_LE(coin->vy, 7.4f);
    const float rising = coin->vy;
    harness.Step();
    EXPECT_NEAR(coin->vy, rising - 0.3f, 1e-4f);
    harness.Step(29);
    EXPECT_EQ(shared_objects::Alpha(*coin), 255);
    harness.Step();
    EXPECT_EQ(shared_objects::Alpha(*coin), 250);
}

// A second throw of the C orb bursts the first into eight sparks and a long remnant; so does a
// contact, except that the first nine guarded contacts re-arm it.
TEST_F(BellwethObjects, TheNextThrowOrAContactBurstsTheSpiritOrb) {
    Bellweth& b = Start();
    dummy->x = 1000.0f;
    b.SpawnObject(801, 500.0f, 300.0f, 1, 1, 0.0f, 3.0f, 0.0f);
    BellwethObject* orb = Objects(801, 0)[0];
    for (int guard = 0; guard < 9; ++guard) {
        orb->hitResult = 6;
        harness.Step();
        ASSERT_EQ(orb->hitResult, 0) << "guarded contact " << guard + 1 << " re-arms it";
    }
    orb->hitResult = 6;
    harness.Step();
    EXPECT_EQ(Objects(801, 0).size(), 0u);
    EXPECT_EQ(Objects(801, 1).size(), 8u);
    EXPECT_EQ(Objects(826, 4).size(), 1u);

    harness.Step(60);
    b.SpawnObject(801, 500.0f, 300.0f, 1, 1, 0.0f, 3.0f, 0.0f);
    b.SetAction(410);
    harness.Step();
    EXPECT_EQ(Objects(801, 0).size(), 0u);
}

// The ground wave rises where the opponent stands above it: one pillar straight up below level 3
// of skill card 0, two slanted ones at level 3, four at level 4.
TEST_F(BellwethObjects, TheGroundWaveRisesIntoPillarsByTheSkillCardsLevel) {
    struct Case {
        int8_t level;
        std::vector<float> angles;
        int16_t sequence;
    };
    const Case cases[] = {{0, {-90.0f}, 1}, {3, {-70.0f, -110.0f}, 4}, {4, {-70.0f, -110.0f, -50.0f, -130.0f}, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.level));
        Bellweth& b = Start();
        b.skillLevels[0] = c.level;
        dummy->x = 600.0f;
        dummy->y = 150.0f;
        b.SpawnObject(810, 560.0f, 0.0f, 1, 1, 0.0f, 10.0f, 0.0f);
        harness.Step();
        std::vector<float> angles;
        for (BellwethObject* pillar : Objects(810, c.sequence))
            angles.push_back(pillar->P(0));
        EXPECT_EQ(angles, c.angles);
        EXPECT_TRUE(Objects(810, 0).empty());
    }
}

// The standing column slows the opponent within scaleX x 50 of it to a fifth of its horizontal
// speed for the frame, and stops doing so once it fades.
TEST_F(BellwethObjects, TheColumnSlowsTheOpponentWithinItUntilItFades) {
    Bellweth& b = Start();
    dummy->x = 640.0f;
    auto* column = static_cast<BellwethObject*>(b.SpawnObject(821, 600.0f, 0.0f, 1, 1, 1.5f, 0.0f, 2.0f));
    column->Update();
    EXPECT_FLOAT_EQ(dummy->speedFactorX, 0.2f);
    dummy->speedFactorX = 1.0f;
    dummy->x = 700.0f;
    column->Update();
    EXPECT_FLOAT_EQ(dummy->speedFactorX, 1.0f);
    dummy->x = 640.0f;
    b.SetAction(545);
    b.frameIndex = 0;
    column->Update();
    EXPECT_EQ(column->objectCounters[0], 1) << "a new column ends the old one";
    EXPECT_FLOAT_EQ(dummy->speedFactorX, 1.0f);
}

// A spirit that reaches her heals 15 and throws six sparkles, never above her full life and never
// a fighter at 0.
TEST_F(BellwethObjects, ASpiritThatReachesHerHealsFifteenUpToHerFullLife) {
    struct Case {
        int16_t life;
        int16_t healed;
    };
    for (const Case c : {Case{5000, 5015}, Case{9990, 10000}, Case{0, 0}}) {
        Bellweth& b = Start();
        dummy->x = 1000.0f;
        b.life = c.life;
        b.SpawnObject(830, b.x + 20.0f, b.y + 100.0f, 1, 1, 0.0f, 0.0f, 1.0f);
        harness.Step();
        EXPECT_EQ(b.life, c.healed) << c.life;
        EXPECT_TRUE(Objects(830, 1).empty());
        EXPECT_EQ(Objects(830, 3).size(), 6u);
    }
}

// The held lunge's eight streaks turn by one draw each, in order (each streak draws the sense of its
// spin as it is made, before the next one's turn); the down C's release throws its
// two decorations with the x turn drawn before the y turn.
TEST_F(BellwethObjects, TheNormalsDrawTheirRandomTurnsInOrder) {
    Bellweth& b = Start();
    dummy->x = 1000.0f;
    b.SetAction(302);
    b.NextSequence();
    for (int frame = 0; frame < 30 && Objects(817).empty(); ++frame) {
        SeedRandom(77);
        b.Update();
    }
    SeedRandom(77);
    std::vector<float> expected;
    for (int k = 0; k < 8; ++k) {
        expected.push_back(30.0f + 45.0f * static_cast<float>(k) + static_cast<float>(RandomInt(40)));
        RandomInt(100);  // the streak's own start draws the sense of its spin
    }
    std::vector<float> angles;
    for (BellwethObject* streak : Objects(817, 2))
        angles.push_back(streak->P(0));
    EXPECT_EQ(angles, expected);

    b.SetAction(412);
    b.SetSequence(2);
    for (int frame = 0; frame < 30 && Objects(801, 4).empty(); ++frame) {
        SeedRandom(91);
        b.Update();
    }
    ASSERT_EQ(Objects(801, 4).size(), 3u);
    EXPECT_EQ(b.objectSignal, Bellweth::kSignalFrames);
    SeedRandom(91);
    for (int i = 1; i <= 2; ++i) {
        const auto turnX = static_cast<float>(static_cast<int32_t>(RandomInt(80)) - 40);
        const auto turnY = static_cast<float>(static_cast<int32_t>(RandomInt(80)) - 40);
        EXPECT_EQ(Objects(801, 4)[static_cast<size_t>(i)]->P(0), turnX);
        EXPECT_EQ(Objects(801, 4)[static_cast<size_t>(i)]->P(1), turnY);
    }
}

}  // namespace
}  // namespace bellweth_test
