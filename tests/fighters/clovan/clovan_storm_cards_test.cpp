// Clovan's spell cards 606..611, 660 and 661 beyond their hurting (clovan_spell_cards_test.cpp):
// the evasion of 607 and its aura, the triples of 610, and what their objects keep: the charging
// orb's aims, the thunder cloud's end and shadow, the spiral's speed and its centre, the star's
// rays.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "clovan_fixture.h"
#include "engine/util/math.h"
#include "fighters/clovan/clovan.h"
#include "fighters/clovan/clovan_object.h"
#include "support/fighter_match_arena.h"

namespace clovan_test {
namespace {

using ClovanStormCards = test_support::FighterMatchArena<Clovan>;

std::vector<ClovanObject*> LiveObjects(Clovan& c, int16_t action, int16_t sequence) {
    std::vector<CharacterObjectExBase*> live;
    c.objects->GetObjects(live);
    std::vector<ClovanObject*> found;
    for (CharacterObjectExBase* object : live)
        if (object->alive != 0 && object->action == action && object->sequenceIndex == sequence)
            found.push_back(static_cast<ClovanObject*>(object));
    return found;
}

// The evasion (and its aura) starts once the card's animation is over, lasts 900 frames, keeps
// strikes off her dashes, and the aura fades once it has run out.
TEST_F(ClovanStormCards, TheEvasionStartsWhenTheCardIsOverAndItsAuraFollowsIt) {
    Begin();
    Clovan& c = Side(0);
    PlayCard(207, 450.0f, 400.0f);
    ASSERT_EQ(c.action, 607);
    for (int tick = 0; tick < 120 && c.action == 607; ++tick) {
        EXPECT_EQ(c.evasionFrames, 0);
        harness->Tick();
    }
    ASSERT_NE(c.action, 607);
    EXPECT_EQ(c.cardsInHand, 0);
    EXPECT_GE(c.evasionFrames, Clovan::kEvasionFrames - 1);
    ASSERT_EQ(LiveObjects(c, 857, 0).size(), 1u);
    c.SetAction(200);
    harness->Tick();
    EXPECT_NE(c.strikeInvulnerable, 0) << "her dash is out of reach of strikes";
    c.evasionFrames = 0;
    for (int tick = 0; tick < 60 && !LiveObjects(c, 857, 0).empty(); ++tick)
        harness->Tick();
    EXPECT_TRUE(LiveObjects(c, 857, 0).empty());
}

// 610 fires a triple every 10 frames of its held sequence through its 120th; the first shot of
// the triples at 10, 30, ... faces away from the opponent as the other two do.
TEST_F(ClovanStormCards, TheSpiralFiresItsTriplesBothWays) {
    Begin();
    Clovan& c = Side(0);
    PlayCard(210, 450.0f, 500.0f);
    ASSERT_EQ(c.action, 610);
    for (int tick = 0; tick < 300 && c.action == 610; ++tick)
        harness->Tick();
    int ahead = 0;
    int away = 0;
    for (ClovanObject* shot : LiveObjects(c, 860, 0))
        ++(shot->direction == c.direction ? ahead : away);
    EXPECT_EQ(ahead, 7);
    EXPECT_EQ(away, 6);
}

using ClovanStormObjects = ClovanFixture;

// The orb flies 30 frames, then three times stops, charges 5 frames and aims 100 above the
// opponent where the opponent is at that moment.
TEST_F(ClovanStormObjects, TheChargingOrbAimsAgainAtEveryCharge) {
    Clovan& c = Start();
    c.SpawnObject(856, 300.0f, 150.0f, 1, 1, 0.0f, 20.0f, 0.0f);
    ClovanObject* orb = Objects(856, 0).front();
    const float targetXs[] = {700.0f, 200.0f, 900.0f};
    int aims = 0;
    for (int tick = 0; tick < 400 && orb->alive != 0 && aims < 3; ++tick) {
        if (orb->sequenceIndex == 3 && orb->sequenceElapsed == 5) {
            dummy->x = targetXs[aims];
            dummy->y = 0.0f;
            orb->Update();
            const float expected = -Atan2Deg(dummy->y + 100.0f - orb->y, orb->direction * (dummy->x - orb->x));
            EXPECT_FLOAT_EQ(orb->P(0), expected) << "aim " << aims;
            EXPECT_EQ(orb->hitCounter, 1);
            ++aims;
            continue;
        }
        orb->Update();
    }
    EXPECT_EQ(aims, 3);
}

// The cloud over her ends at once when she plays another spell card; its shadow is opaque and
// grows to twice its size as the cloud comes down, and cannot be seen above 405.
TEST_F(ClovanStormObjects, TheThunderCloudEndsWithAnotherCardAndCastsItsShadow) {
    Clovan& c = Start();
    c.SetAction(609);
    c.SetSequence(1);
    c.SpawnObject(859, c.x, c.y + 100.0f, 1, 255, 0.0f, 0.0f, 2.0f);
    ClovanObject* cloud = Objects(859, 2).front();
    ASSERT_EQ(Objects(859, 3).size(), 1u);
    ClovanObject* shadow = Objects(859, 3).front();
    struct Case {
        float herY;
        float scale;
        int32_t alpha;
    };
    for (const Case& k : {Case{0.0f, 1.0f + 50.0f / 150.0f, 255}, Case{200.0f, 1.0f, 105}, Case{400.0f, 1.0f, 0}}) {
        c.y = k.herY;
        cloud->Update();
        shadow->Update();
        EXPECT_NEAR(shadow->scaleX, k.scale, 1e-4f) << k.herY;
        EXPECT_EQ(static_cast<int32_t>(shadow->colour >> 24), k.alpha) << k.herY;
    }
    c.y = 0.0f;
    EXPECT_EQ(cloud->objectCounters[0], 0);
    c.SetAction(600);
    cloud->Update();
    EXPECT_EQ(cloud->objectCounters[0], 2);
    EXPECT_EQ(cloud->hitCounter, 0);
}

// The spiral keeps a speed of about 7.16 whatever its distance from its centre; a shot standing
// on its centre keeps its speed instead of dividing by the distance 0.
TEST_F(ClovanStormObjects, TheSpiralKeepsItsSpeedAndSurvivesItsCentre) {
    Clovan& c = Start();
    c.SpawnObject(860, 300.0f, 300.0f, 1, 1, 30.0f, 12.0f, 0.0f);
    ClovanObject* shot = Objects(860, 0).front();
    for (int tick = 0; tick < 80; ++tick) {
        shot->Update();
        if (tick >= 2)
            EXPECT_NEAR(std::hypot(shot->vx, shot->vy), std::sqrt(7.0f * 7.0f + 1.5f * 1.5f), 1e-3f) << tick;
    }
    c.SpawnObject(860, 500.0f, 300.0f, -1, 1, 0.0f, 0.0f, 0.0f);
    ClovanObject* still = Objects(860, 0).back();
    for (int tick = 0; tick < 10; ++tick)
        still->Update();
    EXPECT_FLOAT_EQ(still->x, 500.0f);
    EXPECT_FLOAT_EQ(still->y, 300.0f);
}

// The star's five rays each reach the satellite two places on: 2 R sin 72 for the orbit radius R
// of their satellite.
TEST_F(ClovanStormObjects, TheStarsRaysDrawAFivePointedStar) {
    Clovan& c = Start();
    c.SpawnObject(861, 300.0f, 200.0f, 1, 1, 0.0f, 3.0f, 4.0f);
    ASSERT_EQ(Objects(861, 0).size(), 5u);
    ASSERT_EQ(Objects(861, 2).size(), 5u);
    for (int tick = 0; tick < 20; ++tick)
        harness.Step();
    for (ClovanObject* ray : Objects(861, 2)) {
        auto* satellite = static_cast<ClovanObject*>(ray->parentObject);
        ASSERT_NE(satellite, nullptr);
        EXPECT_GT(satellite->P(1), 20.0f);
        EXPECT_NEAR(ray->scaleX, 2.0f * SinDegI(72) * satellite->P(1) / 100.0f, 1e-4f);
        EXPECT_FLOAT_EQ(ray->P(0), satellite->P(0) + 162.0f);
    }
}

}  // namespace
}  // namespace clovan_test
