// Quessa's orbit card 215 and giant laser 219 through their real frames: the four satellites that
// circle her chest and fire as the orbit mode names them, the second use that sends the orbit orb
// out and back while the satellites stay, the satellites' burst when the orbit runs out, and the
// laser that grows from the charge and stops with the card; and the circling orb.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/util/math.h"
#include "quessa_spell_card_fixture.h"

namespace quessa_test {
namespace {

struct QuessaOrbit : QuessaSpellCards {
    // The orbit of a first use, its card run out; she stands.
    void StartOrbit() {
        PlayFromHand(215);
        ASSERT_EQ(fighter->action, 615);
        RunCard(615);
        ASSERT_EQ(fighter->action, kActionStand);
        WaitOutTheDeclaration();
    }
    // Her objects stand still while her declaration holds the opponent.
    void WaitOutTheDeclaration() {
        for (int frame = 0; frame < 100 && fighter->opponentFreeze != 0; ++frame)
            Step();
        Step();
    }
    // The card pressed again from standing, the objects on the stage left as they are.
    void PressAgain(int16_t card) { test_support::PressCardButton(*fighter, {card, 100}); }
    std::vector<CharacterObjectExBase*> Satellites() const {
        std::vector<CharacterObjectExBase*> found;
        for (CharacterObjectExBase* o : Objects(865))
            if (o->sequenceIndex <= 5)
                found.push_back(o);
        return found;
    }
    float FromChest(const CharacterObjectExBase& o) const {
        const float dx = o.x - fighter->x;
        const float dy = o.y - (fighter->y + 100.0f);
        return std::sqrt(dx * dx + dy * dy);
    }
};

TEST_F(QuessaOrbit, TheFirstUseSendsFourSatellitesThatCircleHerChest) {
    StartOrbit();
    EXPECT_EQ(fighter->orbitMode, Quessa::kOrbitIdle);
    EXPECT_GT(fighter->orbitTimer, 500);
    EXPECT_LE(fighter->orbitTimer, 600);
    // Eight sparks from her hand, in front of her on the lower half of their circle.
    const std::vector<Made> sparks = Of(848, 2);
    ASSERT_EQ(sparks.size(), 8u);
    for (const Made& m : sparks) {
        EXPECT_FLOAT_EQ(m.p1, 13.0f);
        EXPECT_EQ(m.layer, m.p0 >= 0.0f && m.p0 <= 180.0f ? 1 : 255) << m.p0;
    }
    for (int frame = 0; frame < 40; ++frame)
        Step();
    const std::vector<CharacterObjectExBase*> satellites = Satellites();
    ASSERT_EQ(satellites.size(), 4u);
    for (const CharacterObjectExBase* o : satellites)
        EXPECT_NEAR(FromChest(*o), 120.0f, 0.01f);
    // They turn with the orbit's angle.
    const float before = satellites[0]->x;
    Step();
    EXPECT_NE(satellites[0]->x, before);
}

TEST_F(QuessaOrbit, ASatelliteFiresWhenTheModeNamesIt) {
    opponentX = 1000.0f;
    StartOrbit();
    for (int frame = 0; frame < 30; ++frame)
        Step();
    for (int16_t k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        CharacterObjectExBase* named = nullptr;
        for (CharacterObjectExBase* o : Satellites())
            if (o->sequenceIndex == k)
                named = o;
        ASSERT_NE(named, nullptr);
        const float atX = named->x;
        const float atY = named->y;
        fighter->orbitMode = static_cast<int16_t>(k + 2);
        fighter->orbitModeTimer = 31;
        made.clear();
        Step();
        EXPECT_EQ(fighter->orbitMode, Quessa::kOrbitPicksAttack);
        const std::vector<Made> shots = Of(865, 8);
        ASSERT_EQ(shots.size(), 1u) << "one shot, from the satellite named";
        EXPECT_EQ(Of(865, 9).size(), 1u);
        EXPECT_EQ(Of(865, 10).size(), 1u);
        // Where the satellite was, at most one frame of flight on.
        EXPECT_NEAR(shots[0].dx + fighter->x, atX, 16.0f);
        EXPECT_NEAR(shots[0].dy + fighter->y, atY, 16.0f);
        EXPECT_LE(std::fabs(shots[0].p0), 30.0f) << "aimed within 30 degrees";
        fighter->orbitMode = Quessa::kOrbitIdle;
        fighter->orbitModeTimer = 0;
    }
}

TEST_F(QuessaOrbit, ASecondUseSendsTheOrbitOrbOutAndBackAndKeepsTheSatellites) {
    StartOrbit();
    for (int frame = 0; frame < 20; ++frame)
        Step();
    const int16_t timer = fighter->orbitTimer;
    made.clear();
    PressAgain(215);
    ASSERT_EQ(fighter->action, 615);
    EXPECT_EQ(fighter->sequenceIndex, 1) << "the second form at once";
    const std::vector<int> spent = RunCard(615);
    EXPECT_EQ(spent.size(), 1u);
    WaitOutTheDeclaration();
    EXPECT_EQ(fighter->orbitMode, Quessa::kOrbitSecondForm);
    EXPECT_EQ(fighter->orbitOrbActive, 1);
    const std::vector<Made> orbs = Of(865, 22);
    ASSERT_EQ(orbs.size(), 1u);
    EXPECT_EQ(Satellites().size(), 4u);
    EXPECT_EQ(Of(865, 0).size(), 0u) << "no new satellites";
    // The second form holds the orbit's time.
    EXPECT_EQ(fighter->orbitTimer, timer);
    // While the orb is out, the satellites circle it and strike.
    for (int frame = 0; frame < 60; ++frame)
        Step();
    EXPECT_EQ(fighter->orbitTimer, timer);
    for (const CharacterObjectExBase* o : Satellites()) {
        const float dx = o->x - fighter->spellAnchorX;
        const float dy = o->y - fighter->spellAnchorY;
        EXPECT_LE(std::sqrt(dx * dx + dy * dy), 180.0f + 0.01f);
    }
    // It stops, waits, flies back and ends at her chest, and the orbit goes on as before (an
    // object is only read while it lives: the pool may destroy it once it ended).
    float lastDistance = 0.0f;
    bool out = true;
    for (int frame = 0; frame < 600 && out; ++frame) {
        out = false;
        for (CharacterObjectExBase* o : Objects(865))
            if (o->sequenceIndex == 22) {
                out = true;
                lastDistance = FromChest(*o);
            }
        if (out)
            Step();
    }
    EXPECT_FALSE(out);
    EXPECT_LT(lastDistance, 40.0f) << "within reach of her chest";
    EXPECT_LT(dummy->life, dummy->maxLife) << "the satellites struck the opponent as they passed";
    EXPECT_EQ(fighter->orbitMode, Quessa::kOrbitIdle);
    EXPECT_EQ(fighter->orbitOrbActive, 0);
    EXPECT_EQ(Satellites().size(), 4u);
    Step();
    EXPECT_EQ(fighter->orbitTimer, timer - 1);
}

TEST_F(QuessaOrbit, TheSatellitesBurstWhenTheOrbitRunsOut) {
    StartOrbit();
    Step();
    made.clear();
    fighter->orbitTimer = 1;
    Step();
    Step();
    EXPECT_TRUE(Satellites().empty());
    EXPECT_EQ(Of(865, 6).size(), 4u);
    EXPECT_EQ(Of(865, 7).size(), 4u);
}

TEST_F(QuessaSpellCards, TheGiantLaserGrowsFromTheChargeAndStopsWithTheCard) {
    opponentX = 900.0f;
    PlayFromHand(219);
    ASSERT_EQ(fighter->action, 619);
    for (int frame = 0; frame < 300 && fighter->sequenceIndex != 4; ++frame)
        Step();
    ASSERT_EQ(fighter->sequenceIndex, 4);
    // The charge point and its orb and two converging sparks.
    ASSERT_EQ(Of(869, 11).size(), 1u);
    EXPECT_EQ(Of(990).size(), 1u) << "the backdrop as the laser fires";
    Step();
    const auto laser = [this]() -> CharacterObjectExBase* {
        for (CharacterObjectExBase* o : Objects(869))
            if (o->sequenceIndex == 5)
                return o;
        return nullptr;
    };
    ASSERT_NE(laser(), nullptr) << "the orb became the laser";
    EXPECT_FLOAT_EQ(laser()->scaleY, 2.0f);
    EXPECT_FALSE(Of(869, 6).empty()) << "its glow";
    const int16_t lifeBefore = dummy->life;
    while (fighter->action == 619 && fighter->sequenceIndex == 4)
        Step();
    EXPECT_LT(dummy->life, lifeBefore) << "the laser hit, again and again";
    // Past the firing the laser strikes no more and fades away.
    ASSERT_EQ(fighter->sequenceIndex, 5);
    Step();
    ASSERT_NE(laser(), nullptr);
    EXPECT_EQ(laser()->hitCounter, 0);
    for (int frame = 0; frame < 100 && laser() != nullptr; ++frame)
        Step();
    EXPECT_EQ(laser(), nullptr);
}

// The circling orb 856 (no card of hers makes it): around her chest, it grows until its time,
// strikes for 60 frames shedding rings, then shrinks away.
TEST_F(QuessaSpellCards, ACirclingOrbGrowsStrikesAndShrinksAroundHer) {
    Ready();
    fighter->SpawnObject(856, fighter->x, fighter->y + 100.0f, 1, 1, 0.0f, 10.0f, 0.0f, 20.0f);
    ASSERT_EQ(Objects(856).size(), 1u);
    const ManagedHandle orb = HandleOf(Objects(856).front());
    for (int frame = 0; frame < 100 && Live(orb) != nullptr && Live(orb)->frameIndex == 0; ++frame)
        Step();
    ASSERT_NE(Live(orb), nullptr);
    ASSERT_EQ(Live(orb)->frameIndex, 1);
    const CharacterObjectExBase& o = *Live(orb);
    const float dx = o.x - fighter->x;
    const float dy = o.y - (fighter->y + 100.0f);
    EXPECT_NEAR(std::sqrt(dx * dx + dy * dy), o.objectValues[0], 0.01f);
    EXPECT_GT(o.objectValues[0], 50.0f);
    size_t flashes = 0;
    for (CharacterObjectExBase* child : Objects(856))
        flashes += child->sequenceIndex == 6 ? 1 : 0;
    EXPECT_EQ(flashes, 1u);
    bool rings = false;
    for (int frame = 0; frame < 300 && Live(orb) != nullptr; ++frame) {
        Step();
        for (CharacterObjectExBase* child : Objects(856))
            rings = rings || child->sequenceIndex == 8;
    }
    EXPECT_EQ(Live(orb), nullptr) << "it shrank away";
    EXPECT_TRUE(rings);
}

}  // namespace
}  // namespace quessa_test
