// Drummel's spell cards of orbs and beams: each, played from the hand, is spent once as it declares
// itself, costs no spirit and hurts the opponent through the battle's hit resolution; the hand
// beam's glide, the stream's pour, the great orb's hit box and the orbit swarm's launch and end.
#include <gtest/gtest.h>

#include <vector>

#include "drummel_fixture.h"
#include "support/fighter_arena.h"
#include "support/fighter_match_arena.h"
#include "support/spell_card_run.h"

namespace drummel_test {
namespace {

using DrummelSpellCards = test_support::FighterMatchArena<Drummel>;

TEST_F(DrummelSpellCards, EachOrbCardIsSpentOnceAsItDeclaresAndHurtsTheOpponent) {
    struct Case {
        int16_t card;
        int16_t action;
        float distance;
        float height;
    };
    const Case cases[] = {{200, 600, 250.0f, 0.0f}, {200, 650, 250.0f, 150.0f}, {201, 601, 200.0f, 0.0f},
                          {202, 602, 200.0f, 0.0f}, {203, 603, 250.0f, 0.0f},   {203, 653, 250.0f, 150.0f}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.action);
        Begin();
        Drummel& d = Side(0);
        d.x = 450.0f;
        Side(1).x = 450.0f + k.distance;
        if (k.height > 0.0f) {
            d.y = k.height;
            d.SetAction(kActionFall);
            harness->Tick();
        }
        const int16_t spirit = d.spirit;
        test_support::PressCardButton(d, {k.card, 213});
        ASSERT_EQ(d.action, k.action);
        EXPECT_EQ(d.cardsInHand, 2) << "spent only as it is declared";
        EXPECT_TRUE(HurtWithin(400));
        EXPECT_EQ(d.cardsInHand, 1) << "one card spent";
        EXPECT_GE(d.spirit, spirit) << "no spirit paid";
    }
}

struct DrummelSpellOrbs : DrummelFixture {
    void SetUp() override {
        DrummelFixture::SetUp();
        Start();
        Play({});
        dummy->x = 1200.0f;
    }
};

// The glide backs off at -10, slowing by 0.5 a frame to -1 (18 frames) where it stays, and ends after
// 121 frames; the beam grows out of his hand meanwhile and fades once he recovers.
TEST_F(DrummelSpellOrbs, TheHandBeamsGlideSlowsToAStopAfter121Frames) {
    Drummel& d = *drummel;
    d.SetAction(601);
    effects.created.clear();
    ASSERT_TRUE(StepUntilSequence(1, 200));
    // The declaration as sequence 1 begins: the flash 114 ahead and 137 up, the opponent held 60.
    ASSERT_EQ(EffectsOf(115), 1u);
    for (const CreatedEffect& e : effects.created)
        if (e.id == 115) {
            EXPECT_FLOAT_EQ(e.x - d.x, 114.0f * static_cast<float>(d.direction));
            EXPECT_FLOAT_EQ(e.y - d.y, 137.0f);
        }
    EXPECT_EQ(d.opponentFreeze, 60);
    ASSERT_TRUE(StepUntilSequence(2, 200));
    EXPECT_FLOAT_EQ(d.vx, -10.0f);
    ASSERT_EQ(Objects(851, 10).size(), 1u) << "the charge became the beam";
    std::vector<float> speeds;
    int frames = 0;
    while (d.sequenceIndex == 2 && frames < 300) {
        harness.Step();
        speeds.push_back(d.vx);
        ++frames;
    }
    EXPECT_EQ(frames, 121);
    ASSERT_GE(speeds.size(), 20u);
    EXPECT_FLOAT_EQ(speeds[16], -1.5f);
    EXPECT_FLOAT_EQ(speeds[17], -1.0f);
    EXPECT_FLOAT_EQ(speeds[100], -1.0f);
    EXPECT_EQ(Objects(851, 10).front()->objectCounters[0], 1) << "the beam fades as he recovers";
}

// Ten stream orbs with a dust cloud each (sequence 1 frames 0, 10, ..., 90); the pour leaves its
// sequence once more than 120 frames of it have run. The stream opens in 6 frames and then re-arms
// on every third frame, whatever it hit.
TEST_F(DrummelSpellOrbs, TheStreamPoursTenTimesAndOpensInSixFrames) {
    Drummel& d = *drummel;
    d.SetAction(602);
    ASSERT_TRUE(StepUntilSequence(1, 200));
    effects.created.clear();
    auto* stream = static_cast<DrummelObject*>(d.SpawnObject(852, d.AheadX(25.0f), d.y + 150.0f, d.direction, 1,
                                                              0.0f, 0.0f, 0.0f));
    ASSERT_NE(stream, nullptr);
    int opened = 0;
    while (stream->scaleY < 1.5f && opened < 20) {
        stream->Update();
        ++opened;
    }
    EXPECT_EQ(opened, 6);
    for (int i = 0; i < 6; ++i) {
        stream->hitResult = 1;
        stream->hitCounter = 0;
        stream->Update();
        const bool rearmed = stream->sequenceElapsed % 3 == 1;  // tested before this frame's step
        EXPECT_EQ(stream->hitCounter, rearmed ? 1 : 0) << stream->sequenceElapsed;
        EXPECT_EQ(stream->hitResult, rearmed ? 0 : 1) << stream->sequenceElapsed;
    }
    int frames = 0;
    while (d.sequenceIndex == 1 && frames < 300) {
        harness.Step();
        ++frames;
    }
    EXPECT_EQ(frames, 122) << "the frame it began, then 0..121";
    EXPECT_EQ(EffectsOf(127), 10u);
}

// The great orb's hit box widens in whole steps of 48 with its scale: nothing below 1, 96 x 96 at 1.
TEST_F(DrummelSpellOrbs, TheGreatOrbsHitBoxGrowsInStepsOf48) {
    Drummel& d = *drummel;
    auto* orb = static_cast<DrummelObject*>(d.SpawnObject(850, 400.0f, 300.0f, 1, 1, 0.0f, 0.0f, 7.0f));
    ASSERT_NE(orb, nullptr);
    EXPECT_EQ(orb->hitCounter, 6);
    EXPECT_EQ(Objects(850, 8).size(), 20u) << "the ring of shards";
    const struct {
        float scale;
        int32_t half;
    } rows[] = {{0.99f, 0}, {1.0f, 48}, {2.5f, 96}};
    for (const auto& row : rows) {
        orb->scaleX = orb->scaleY = row.scale;
        orb->Update();
        ASSERT_TRUE(orb->extraAttackBox.has_value());
        EXPECT_EQ(orb->extraAttackBox->box.right, row.half) << row.scale;
        EXPECT_EQ(orb->extraAttackBox->box.top, -row.half) << row.scale;
    }
}

// Launched at an opponent straight above, the core's aim is held at 20 degrees up; a swarm not yet
// launched ends when he plays another card, a launched one only then (flown far off the stage, it
// flies on).
TEST_F(DrummelSpellOrbs, TheSwarmsAimIsClampedAndItEndsWithAnotherCard) {
    Drummel& d = *drummel;
    d.SetAction(603);
    ASSERT_TRUE(StepUntilSequence(1, 200));
    ASSERT_EQ(Objects(853, 0).size(), 1u);
    DrummelObject* core = Objects(853, 0).front();
    EXPECT_EQ(Objects(853, 2).size(), 12u);
    dummy->x = core->x;
    dummy->y = core->y + 400.0f;
    dummy->vy = 0.0f;
    for (int i = 0; i < 200 && core->objectCounters[0] == 0; ++i) {
        dummy->y = core->y + 400.0f;
        harness.Step();
    }
    ASSERT_EQ(core->objectCounters[0], 1) << "launched";
    EXPECT_FLOAT_EQ(core->params[0], -20.0f);
    for (DrummelObject* orb : Objects(853, 2))
        EXPECT_EQ(orb->hitCounter, 99) << "the orbs are armed once it flies";
    for (const float farX : {2500.0f, -1500.0f}) {
        core->x = farX;
        core->y = -1000.0f;
        harness.Step();
        ASSERT_EQ(Objects(853, 0).size(), 1u) << "far off the stage at " << farX << " it flies on";
    }
    d.SetAction(600);
    harness.Step();
    EXPECT_TRUE(Objects(853, 0).empty());

    d.SetAction(603);
    ASSERT_TRUE(StepUntilSequence(1, 200));
    ASSERT_EQ(Objects(853, 0).size(), 1u);
    d.SetAction(kActionStand);
    harness.Step();
    EXPECT_TRUE(Objects(853, 0).empty()) << "not launched: bound to the card";
}

// The swarm left before its launch: its core goes with the card, each orb lets go of it and fades,
// and each orb's halo, whose states run one a frame, finds its orb let go and fades (20 alpha a
// frame) from the next frame on: it stands still through what is left of the card's freeze and
// then is gone 13 frames later. (Only the core's frame runs its states on in one frame: it flies
// from the frame it is launched.)
TEST_F(DrummelSpellOrbs, AHaloFadesFromTheFrameAfterItsOrbLetsGo) {
    Drummel& d = *drummel;
    d.SetAction(603);
    ASSERT_TRUE(StepUntilSequence(1, 200));
    ASSERT_EQ(Objects(853, 1).size(), 12u);
    DrummelObject* halo = Objects(853, 1).front();
    d.SetAction(kActionStand);
    int frames = 0;
    while (halo->alive != 0 && halo->objectCounters[0] == 0 && frames < 10) {
        harness.Step();
        ++frames;
    }
    ASSERT_NE(halo->alive, 0);
    ASSERT_EQ(halo->objectCounters[0], 1) << "let go by its orb";
    EXPECT_EQ(halo->colour >> 24, 255u) << "not yet fading in the frame it was let go";
    harness.Step();
    EXPECT_EQ(halo->colour >> 24, 235u) << "fading from the next";
    EXPECT_EQ(halo->freezeExempt, 0) << "it stands still through the rest of the card's freeze";
    while (d.opponentFreeze != 0)
        harness.Step();
    EXPECT_EQ(halo->colour >> 24, 235u);
    int fading = 0;
    while (halo->alive != 0 && fading < 40) {
        harness.Step();
        ++fading;
    }
    EXPECT_EQ(fading, 12) << "235 down by 20 a frame: 11 more fades, gone on the 12th frame";
}

}  // namespace
}  // namespace drummel_test
