// Hestra's normals through their real paths, with the objects they spawn: the held thrust, the
// dash slide, the B volley and the C orders the companion carries out, and the flight's end.
#include <gtest/gtest.h>

#include <cmath>

#include "hestra_fixture.h"
#include "support/stub_battle_manager.h"

namespace hestra_test {
namespace {

// Puts Hestra in front of a dummy opponent with hits resolved, so a test can set an action
// directly, step frames, and read the outcome from her fields, the dummy's life and the objects
// she spawned.
struct HestraNormals : HestraFixture {
    void SetUp() override {
        HestraFixture::SetUp();
        StartVersusDummy(3);
        // The harness gets the address of this fixture's own manager, so the manager is a member
        // and lives as long as the test steps frames.
        harness.ResolveHitsWith(&manager);
        hestra->spirit = 1000;
        harness.Step(2);
    }

    // The button (1 A .. 4 D) held from the next frame on for `frames` frames.
    void Hold(int button, int frames) {
        // One identical input word is queued per frame. Tests that need the button down throughout
        // ask for more frames than they step, such as 200 against a loop of 80.
        harness.SetInputScript(0, std::vector<InputWord>(static_cast<size_t>(frames), input_bits::Button(button)));
    }

    StubBattleManager manager;

    // Steps until the fighter's action is not `action` any more (at most `limit` frames); the
    // frames stepped.
    int StepWhile(int16_t action, int limit = 300) {
        // The action is checked before each step, so a fighter already in another action costs 0
        // frames. Reaching the limit just returns the limit, so callers confirm the outcome with
        // their own expectations.
        int frames = 0;
        while (hestra->action == action && frames < limit) {
            harness.Step();
            ++frames;
        }
        return frames;
    }
};

TEST_F(HestraNormals, HoldingAThroughTheDecisionFramePlaysTheSecondThrust) {
    Hestra& f = *hestra;
    // Queued before the move starts, so that A is already down when the move decides whether to go
    // on.
    Hold(1, 200);
    f.SetAction(302);
    bool sawSecond = false;
    float topSpeed = 0.0f;
    for (int frame = 0; frame < 80 && f.action == 302; ++frame) {
        harness.Step();
        sawSecond = sawSecond || f.sequenceIndex == 1;
        // Sampled after the step, so a speed set and decayed within one frame is seen only in its
        // decayed form.
        topSpeed = std::max(topSpeed, f.vx);
        // The action is checked again because the step may have just ended the move. A frame timer
        // of 0 picks the moment frame 2 is entered.
        if (f.action == 302 && f.sequenceIndex == 1 && f.frameIndex == 2 && f.frameTimer == 0) {
            EXPECT_EQ(Objects(f, 848, 0).size(), 1u) << "the effect rides with the second thrust";
        }
    }
    EXPECT_TRUE(sawSecond);
    EXPECT_EQ(topSpeed, 28.0f) << "30, less the decay of 2 the same frame already takes";
    EXPECT_EQ(f.action, kActionStand);
    // The effect gets one more frame after her move is over before it must be gone.
    harness.Step();
    EXPECT_TRUE(Objects(f, 848).empty()) << "the effect ends with its move";
}

TEST_F(HestraNormals, LettingGoOfAEarlyPlaysTheFirstThrustOnly) {
    Hestra& f = *hestra;
    f.SetAction(302);
    bool sawSecond = false, sawEffect = false;
    float topSpeed = 0.0f;
    for (int frame = 0; frame < 80 && f.action == 302; ++frame) {
        harness.Step();
        sawSecond = sawSecond || f.sequenceIndex == 1;
        sawEffect = sawEffect || !Objects(f, 848, 0).empty();
        topSpeed = std::max(topSpeed, f.vx);
    }
    EXPECT_FALSE(sawSecond);
    EXPECT_TRUE(sawEffect);
    // The lower peak also tells the thrusts apart: the second one would have raised the maximum to
    // 28.
    EXPECT_EQ(topSpeed, 20.0f);
    EXPECT_EQ(f.action, kActionStand);
}

TEST_F(HestraNormals, AStrikeOutOfADashKeepsItsSpeedUntilTheSlideEnds) {
    Hestra& f = *hestra;
    f.SetAction(200);
    // Written after the dash action is set, so that starting the dash cannot overwrite them. The
    // strike that follows then inherits exactly 12, and loses 0.5 per frame: 11.5, then 11.
    f.dashMomentum = 1;
    f.vx = 12.0f;
    f.SetAction(300);
    EXPECT_EQ(f.vx, 12.0f) << "a slide keeps the motion";
    harness.Step();
    EXPECT_EQ(f.vx, 11.5f);
    harness.Step();
    EXPECT_EQ(f.vx, 11.0f);
    StepWhile(300);
    EXPECT_EQ(f.dashMomentum, 0);
}

TEST_F(HestraNormals, TheBVolleySowsFiveGlowsThatLaunchAimedBulletsAndPaysOnce) {
    Hestra& f = *hestra;
    const int16_t spiritBefore = f.spirit;
    f.SetAction(400);
    HestraObject* emitter = nullptr;
    for (int frame = 0; frame < 20 && emitter == nullptr; ++frame) {
        harness.Step();
        const auto emitters = Objects(f, 800, 0);
        if (!emitters.empty())
            emitter = emitters.front();
    }
    ASSERT_NE(emitter, nullptr);
    EXPECT_EQ(f.spirit, spiritBefore - 200);
    // The pointer is read right after the emitter is found. The loop below queries the live
    // objects afresh each frame, because the emitter ends while it runs.
    EXPECT_EQ(emitter->Param(3), 5.0f);
    int glows = 0, bullets = 0;
    for (int frame = 0; frame < 60; ++frame) {
        // Records the highest number alive at once, so reaching 5 means that all the glows were
        // out together. Counting before the step includes the frame in which the emitter appeared.
        glows = std::max(glows, static_cast<int>(Objects(f, 800, 2).size()));
        for (HestraObject* bullet : Objects(f, 800, 1)) {
            EXPECT_LE(std::fabs(bullet->Param(0)), 10.0f) << "aimed within 10 degrees of its centre 0";
            // Counts a bullet again in each frame it lives, so the total only shows that some were
            // fired, not how many.
            ++bullets;
        }
        harness.Step();
    }
    EXPECT_EQ(glows, 5);
    EXPECT_TRUE(Objects(f, 800, 0).empty()) << "the emitter ends after its fifth pair";
    EXPECT_GT(bullets, 0);
}

TEST_F(HestraNormals, TheVolleysBulletsHurtTheOpponent) {
    Hestra& f = *hestra;
    dummy->x = f.x + 250.0f * f.direction;
    const int16_t lifeBefore = dummy->life;
    f.SetAction(401);
    harness.Step(90);
    EXPECT_LT(dummy->life, lifeBefore);
}

TEST_F(HestraNormals, OrderOneSendsTheCompanionIntoItsSpiralAndAnOrderWhileBusyIsLost) {
    Hestra& f = *hestra;
    harness.Step(30);
    HestraObject* companion = Companion(f);
    ASSERT_NE(companion, nullptr);
    f.SetAction(410);
    // The order is taken up by the time her own move ends: the field is back at 0 and the
    // companion is in sequence 2.
    StepWhile(410);
    EXPECT_EQ(companion->sequenceIndex, 2);
    EXPECT_EQ(f.companionOrder, 0);
    // Written straight into the field, without a move of hers, while sequence 2 still runs. It
    // must be cleared without changing what the companion does, rather than wait for its return to
    // idle.
    f.companionOrder = 3;
    harness.Step();
    EXPECT_EQ(f.companionOrder, 0) << "an order given while it is busy is lost";
    EXPECT_EQ(companion->sequenceIndex, 2);
    int shots = 0;
    for (int frame = 0; frame < 100; ++frame) {
        shots = std::max(shots, static_cast<int>(Objects(f, 801, 0).size()));
        harness.Step();
    }
    EXPECT_GE(shots, 2);
    EXPECT_EQ(companion->sequenceIndex, 0) << "back to idle after 90 frames";
}

TEST_F(HestraNormals, OrderTwoDashesTheCompanionThroughTheOpponent) {
    Hestra& f = *hestra;
    harness.Step(60);
    HestraObject* companion = Companion(f);
    ASSERT_NE(companion, nullptr);
    dummy->x = companion->x + 250.0f * f.direction;
    // Puts the dummy 100 below the companion but not under the ground at 0: a companion at 150
    // gives 50, one at 80 gives 0.
    dummy->y = std::max(0.0f, companion->y - 100.0f);
    const int16_t lifeBefore = dummy->life;
    f.SetAction(411);
    // Remembered across frames, since the companion is back in sequence 0 by the time the loop
    // ends.
    bool dashed = false;
    for (int frame = 0; frame < 60; ++frame) {
        harness.Step();
        dashed = dashed || companion->sequenceIndex == 3;
    }
    EXPECT_TRUE(dashed);
    EXPECT_LT(dummy->life, lifeBefore);
    EXPECT_EQ(companion->sequenceIndex, 0);
}

TEST_F(HestraNormals, TheMirroringCompanionShowsHerPoseTenFramesLateGreyUntilTheEffectEnds) {
    Hestra& f = *hestra;
    harness.Step(30);
    HestraObject* companion = Companion(f);
    ASSERT_NE(companion, nullptr);
    companion->SetSequence(7);
    // Long enough to outlast the five frames of the first check, and short enough to run out
    // during the 30 steps after it.
    f.spellTimer = 20;
    for (int frame = 0; frame < 5; ++frame) {
        // Moves her to 200, 210, 220, 230 and 240 in turn, so her present place keeps changing
        // while the companion is compared with an older snapshot.
        f.x = 200.0f + static_cast<float>(frame) * 10.0f;
        harness.Step();
    }
    EXPECT_EQ(companion->x, f.snapshots[10].x);
    EXPECT_EQ(companion->CurrentFrameData(), f.snapshots[10].frame);
    EXPECT_EQ(companion->filterMode, 1);
    harness.Step(30);
    EXPECT_EQ(companion->sequenceIndex, 0);
    EXPECT_EQ(companion->filterMode, 0);
}

TEST_F(HestraNormals, The22MoveSendsTheCompanionThroughTheOpponentAndAHitMakesItChase) {
    Hestra& f = *hestra;
    harness.Step(60);
    HestraObject* companion = Companion(f);
    ASSERT_NE(companion, nullptr);
    dummy->x = companion->x + 200.0f * f.direction;
    dummy->y = std::max(0.0f, companion->y - 100.0f);
    const int16_t lifeBefore = dummy->life;
    const int16_t spiritBefore = f.spirit;
    f.SetAction(560);
    bool dashed = false, petals = false;
    for (int frame = 0; frame < 40; ++frame) {
        harness.Step();
        dashed = dashed || companion->sequenceIndex == 8;
        petals = petals || !Objects(f, 813).empty();
    }
    EXPECT_TRUE(dashed);
    EXPECT_TRUE(petals);
    EXPECT_EQ(f.spirit, spiritBefore - 200) << "the order is paid once";
    EXPECT_LT(dummy->life, lifeBefore);
    // The frame of the hit is not fixed, so the timer is bracketed between 0 and its full 180
    // instead of being compared with one value.
    EXPECT_GT(f.companionChaseTimer, 0) << "6 x 30 frames at level 0, counting down";
    EXPECT_LE(f.companionChaseTimer, 180);
}

TEST_F(HestraNormals, OrdersFiveAndSixMakeTheCompanionSpreadRingsAndFireWeavingShots) {
    Hestra& f = *hestra;
    harness.Step(30);
    HestraObject* companion = Companion(f);
    ASSERT_NE(companion, nullptr);
    f.SetAction(565);
    int rings = 0;
    for (int frame = 0; frame < 80; ++frame) {
        harness.Step();
        rings = std::max(rings, static_cast<int>(Objects(f, 818, 0).size()));
    }
    EXPECT_GE(rings, 2);
    // The second order needs an idle companion, as one given while it is busy is lost. With the 80
    // frames above, 200 have passed since the first order was set going.
    harness.Step(120);
    ASSERT_EQ(companion->sequenceIndex, 0) << "back to idle after 120 frames";
    f.SetAction(570);
    int shots = 0;
    for (int frame = 0; frame < 60; ++frame) {
        harness.Step();
        shots = std::max(shots, static_cast<int>(Objects(f, 823, 5).size()));
    }
    EXPECT_EQ(shots, 3) << "n + 1 shots at level 0 (n = 2), of the kind of sequence 5";
}

// The air moves that land into a sequence of their own (the dive, the air volleys, the air
// orders, the air 22 orders, the rolls and the guard escape back) still step their animation on the landing frame: the sequence set directly has counted
// one frame when that frame ends.
TEST_F(HestraNormals, AirMovesThatLandIntoASequenceStepItOnTheLandingFrame) {
    struct Case {
        int16_t action;
        // The sequence the move must switch to when she touches the ground.
        int16_t landing;
    };
    const Case cases[] = {{307, 1}, {404, 1}, {406, 1}, {414, 4}, {415, 3}, {416, 4},
                          {572, 4}, {573, 4}, {197, 3}, {198, 3}, {224, 3}};
    Hestra& f = *hestra;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        // The same fighter runs through all the cases, so action, spirit, place and motion are
        // reset to keep one case from affecting the next.
        f.SetAction(kActionStand);
        f.spirit = 1000;
        f.x = 400.0f;
        f.y = 30.0f;
        f.ClearMotion();
        f.SetAction(c.action);
        // The rolls and the hop back fly in sequences 1 and 2 (their launch is not replayed here).
        if (c.action < 300)
            f.SetSequence(1);
        // Set after the action, so it replaces any launch speed the move gave her. Falling 6 per
        // frame from a height of 30 takes about five frames, well inside the limit of 100.
        f.vy = -6.0f;
        f.ay = 0.0f;
        int frames = 0;
        while (f.action == c.action && f.sequenceIndex != c.landing && frames < 100) {
            harness.Step();
            ++frames;
        }
        // The loop also stops when the action changes or the frames run out, so both checks are
        // needed to know that she landed inside the move.
        ASSERT_EQ(f.action, c.action);
        ASSERT_EQ(f.sequenceIndex, c.landing);
        EXPECT_FLOAT_EQ(f.y, 0.0f);
        EXPECT_FALSE(f.SequenceBegins(c.landing)) << "set directly, no start event";
        EXPECT_EQ(f.sequenceElapsed, 1) << "the landing frame stepped";
    }
}

// The air A, the drop before its dive and the air up A land into the landing 10 and the frame goes
// on: the landing 10 has taken its first animation step when the landing frame ends.
TEST_F(HestraNormals, AirNormalsThatLandIntoTheLandingStepItOnTheLandingFrame) {
    Hestra& f = *hestra;
    for (const int16_t action : {306, 308, 309}) {
        SCOPED_TRACE(action);
        f.SetAction(kActionStand);
        f.x = 400.0f;
        f.y = 30.0f;
        f.ClearMotion();
        f.SetAction(action);
        f.vy = -6.0f;
        f.ay = 0.0f;
        int16_t sequenceBefore = f.sequenceIndex;
        for (int frames = 0; frames < 100 && f.action == action; ++frames) {
            // Keeps the sequence from just before the step that lands her, because the landing
            // action replaces it. A 0 here shows the move was still in its opening part.
            sequenceBefore = f.sequenceIndex;
            harness.Step();
        }
        ASSERT_EQ(f.action, kActionStandAlt);
        EXPECT_EQ(sequenceBefore, 0) << "it landed before its dive or rise";
        EXPECT_FLOAT_EQ(f.y, 0.0f);
        EXPECT_EQ(f.sequenceElapsed, 1) << "the landing frame stepped the landing 10";
    }
}

TEST_F(HestraNormals, TheFlightEndsAtOnceWithoutSpiritEvenWithDHeld) {
    Hestra& f = *hestra;
    f.y = 200.0f;
    // Covers far more frames than the test steps, so D is still down when the spirit is taken
    // away.
    Hold(4, 200);
    f.SetAction(214);
    f.actionValues[1] = 0.0f;
    for (int frame = 0; frame < 12 && f.sequenceIndex == 0; ++frame)
        harness.Step();
    ASSERT_GE(f.sequenceIndex, 1);
    harness.Step(3);
    ASSERT_LE(f.sequenceIndex, 4) << "D held keeps her flying";
    // The only thing changed before the next step, so leaving the flying sequences 1 to 4 in that
    // single frame comes from the empty spirit and not from the button.
    f.spirit = 0;
    harness.Step();
    EXPECT_GE(f.sequenceIndex, 5) << "the glide down or the turn";
}

}  // namespace
}  // namespace hestra_test
