// Ferrow's class and the frame part of her update: the factory, the pool, the reset, the state hash,
// her visibility (the fades, the opacity, the hurt actions that show her at once, the projectile
// invulnerability of the invisibility countdowns), her clones, her guard ornaments, her power-up,
// the hit-stop gate and moves whose pattern lacks their frames.
#include <gtest/gtest.h>

#include <memory>

#include "ferrow_fixture.h"
#include "fighter/character_factory.h"
#include "fighter/shared_object_conventions.h"
#include "support/frame_builder.h"
#include "support/state_hash_coverage.h"

namespace ferrow_test {
namespace {

TEST(FerrowClass, TheFactoryBuildsFerrowWithHerPoolForCharacterIdTen) {
    MatchPlayer block;
    block.characterId = 10;
    std::unique_ptr<Character> fighter = CreateCharacterOfClass(block);
    ASSERT_NE(dynamic_cast<Ferrow*>(fighter.get()), nullptr);
    EXPECT_EQ(fighter->FolderName(), "ferrow");
    ASSERT_NE(fighter->objects, nullptr);
    EXPECT_EQ(fighter->objects->ObjectCount(), 0u);
}

using FerrowFrame = FerrowFixture;

TEST_F(FerrowFrame, LoadsHerPatternAndStandsThroughAQuietBattle) {
    Start();
    EXPECT_TRUE(harness.PatternLoaded(0));
    harness.Step(120);
    EXPECT_EQ(ferrow->action, kActionStand);
    EXPECT_EQ(ferrow->SpriteAlpha(), 255);
    EXPECT_TRUE(Objects().empty());
}

TEST_F(FerrowFrame, HerOwnFieldsChangeTheStateHash) {
    Ferrow& f = Start();
    test_support::ExpectEachChangesStateHash(harness, {
                                                          {"baseAlpha", [&] { f.baseAlpha = 100; }},
                                                          {"visibility", [&] { f.visibility = 0.5f; }},
                                                          {"trapInvisibleFrames", [&] { f.trapInvisibleFrames = 3; }},
                                                          {"trapCloneFrames", [&] { f.trapCloneFrames = 3; }},
                                                          {"sweepAngle", [&] { f.sweepAngle = 30.0f; }},
                                                          {"powerLevel", [&] { f.powerLevel = 2; }},
                                                          {"powerFrames", [&] { f.powerFrames = 7; }},
                                                          {"cloneCount", [&] { f.cloneCount = 1; }},
                                                          {"cloneDistance", [&] { f.cloneDistance = 150.0f; }},
                                                          {"cardCloneFrames", [&] { f.cardCloneFrames = 9; }},
                                                          {"cardInvisibleFrames", [&] { f.cardInvisibleFrames = 9; }},
                                                          {"airSkillLock", [&] { f.airSkillLock = 1; }},
                                                      });
}

TEST_F(FerrowFrame, ResetPutsBackHerVisibilityHerClonesAndHerPowerUp) {
    Ferrow& f = Start();
    f.baseAlpha = 0;
    f.visibility = 0.0f;
    f.trapInvisibleFrames = f.trapCloneFrames = f.cardCloneFrames = f.cardInvisibleFrames = 40;
    f.sweepAngle = 20.0f;
    f.powerLevel = 3;
    f.powerFrames = 50;
    f.cloneCount = 2;
    f.cloneDistance = 10.0f;
    f.airSkillLock = 1;
    f.shadowHeight = 0.0f;
    f.Reset();
    EXPECT_EQ(f.baseAlpha, 255);
    EXPECT_EQ(f.visibility, 1.0f);
    EXPECT_EQ(f.trapInvisibleFrames + f.trapCloneFrames + f.cardCloneFrames + f.cardInvisibleFrames, 0);
    EXPECT_EQ(f.sweepAngle, 0.0f);
    EXPECT_EQ(f.powerLevel + f.powerFrames, 0);
    EXPECT_EQ(f.cloneCount, 0);
    EXPECT_EQ(f.cloneDistance, 200.0f);
    EXPECT_EQ(f.airSkillLock, 0);
    EXPECT_EQ(f.shadowHeight, -6.0f);
}

// The sprite's alpha is baseAlpha x visibility truncated; baseAlpha then comes back by 20 a frame.
TEST_F(FerrowFrame, HerOpacityIsBaseAlphaTimesVisibilityAndSheFadesBackIn) {
    Ferrow& f = Start();
    f.visibility = 0.5f;
    f.trapInvisibleFrames = 0;
    f.baseAlpha = 255;
    f.cardInvisibleFrames = 0;
    f.SetAction(300);  // attacking, so the countdown-free rise is all that moves visibility
    f.visibility = 0.5f;
    f.hitStop = 1;
    f.Update();
    EXPECT_EQ(f.SpriteAlpha(), 140);  // visibility rose to 0.55 before the product: 255 x 0.55
    f.visibility = 0.45f;
    f.baseAlpha = 255;
    f.Update();
    EXPECT_EQ(f.SpriteAlpha(), 127);  // 255 x 0.5
    f.visibility = 1.0f;
    f.baseAlpha = 0;
    int frames = 0;
    for (; frames < 30 && f.SpriteAlpha() < 255; ++frames)
        f.Update();
    EXPECT_EQ(frames, 14);  // 0, 20, ... 220, 240, then 255
}

// An invisibility countdown takes her out of sight in 20 frames while she stands, to half while she
// attacks; a hit shows her at once; the countdown's projectile invulnerability stays at 2 whatever
// pauses the status timers, so it ends with the countdown.
TEST_F(FerrowFrame, TheInvisibilityCountdownsFadeHerAndAHitShowsHerAtOnce) {
    Ferrow& f = Start();
    f.cardInvisibleFrames = 420;
    f.hitStop = 1;  // the frame part alone, the status timers paused as in a long hit-stop
    for (int i = 0; i < 19; ++i)
        f.Update();
    EXPECT_NEAR(f.visibility, 0.05f, 1e-5f);
    f.Update();
    EXPECT_EQ(f.visibility, 0.0f);
    EXPECT_EQ(f.projectileInvulnerable, 2);
    EXPECT_EQ(f.cardInvisibleFrames, 400);
    f.SetAction(300);
    for (int i = 0; i < 20; ++i)
        f.Update();
    EXPECT_NEAR(f.visibility, 0.5f, 1e-5f);
    f.SetAction(51);
    EXPECT_EQ(f.visibility, 1.0f);
    EXPECT_EQ(f.baseAlpha, 255);
    EXPECT_EQ(f.SpriteAlpha(), 255);
    f.Update();
    EXPECT_NEAR(f.visibility, 0.95f, 1e-5f);
    // Her own freeze of the opponent holds the countdown.
    f.opponentFreeze = 10;
    const int16_t left = f.cardInvisibleFrames;
    f.Update();
    EXPECT_EQ(f.cardInvisibleFrames, left);
    // A spell card of hers other than 611 ends it.
    f.opponentFreeze = 0;
    f.action = 600;
    f.Update();
    EXPECT_EQ(f.cardInvisibleFrames, 0);
}

// Every hurt start shows her (and keeps the stage clamp of the framework's start values, which the
// bounce and the down pose do not set).
TEST_F(FerrowFrame, EveryHurtActionStartShowsHerAndKeepsTheStageClamp) {
    Ferrow& f = Start();
    const int16_t hurts[] = {50, 53, 57, 63, 67, 70, 71, 72, 73, 74, 75, 76, 77, 78, 88, 89, 97, 98, 140, 143, 144,
                             145, 149};
    for (const int16_t hurt : hurts) {
        SCOPED_TRACE(hurt);
        f.baseAlpha = 0;
        f.visibility = 0.0f;
        f.colour &= 0x00FFFFFFu;
        f.clampToStage = 0;
        f.SetAction(hurt);
        EXPECT_EQ(f.visibility, 1.0f);
        EXPECT_EQ(f.baseAlpha, 255);
        EXPECT_EQ(f.SpriteAlpha(), 255);
        if (hurt != 97 && hurt != 98)
            EXPECT_EQ(f.clampToStage, 1);
    }
    f.SetAction(149);
    EXPECT_EQ(f.vx, -10.0f);
    EXPECT_EQ(f.vy, 14.0f);
    EXPECT_EQ(f.ay, 0.5f);
}

// Her hard landing and bounce leave the landing mark on the ground line whatever the floor under
// her, the dust above her feet (89) or at them (97), and the bounce stays a bounce even with a story
// gauge running (the framework's would turn it into 96).
TEST_F(FerrowFrame, HerKnockDownsMarkTheGroundLineAndTheBounceStaysABounce) {
    Ferrow& f = Start();
    for (const int16_t down : {89, 97}) {
        SCOPED_TRACE(down);
        f.y = 40.0f;
        f.gaugeValue = 3;
        effects.created.clear();
        f.SetAction(down);
        EXPECT_EQ(f.action, down);
        ASSERT_EQ(effects.created.size(), 6u);
        EXPECT_EQ(effects.created[0].id, 58);
        EXPECT_FLOAT_EQ(effects.created[0].y, 0.0f);
        EXPECT_EQ(effects.created[0].layer, -1);
        for (size_t i = 1; i < 6; ++i) {
            EXPECT_EQ(effects.created[i].id, 201);
            EXPECT_FLOAT_EQ(effects.created[i].y, down == 89 ? 140.0f : 40.0f);
        }
    }
    f.gaugeValue = 0;
}

// A clone countdown places the clones (both on one frame when both are due) at +-cloneDistance in
// her facing; the trap's second clone needs card 106 at level 3.
TEST_F(FerrowFrame, AClonesCountdownPlacesHerClonesBesideHer) {
    struct Case {
        const char* what;
        bool card;
        int8_t trapLevel;
        int8_t facing;
        size_t clones;
    };
    const Case cases[] = {
        {"spell card, facing right", true, 0, 1, 2},
        {"spell card, facing left", true, 0, -1, 2},
        {"trap at level 2", false, 2, 1, 1},
        {"trap at level 3", false, 3, 1, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Ferrow& f = Start();
        dummy->x = 900.0f;
        f.direction = c.facing;
        f.skillLevels[6] = c.trapLevel;
        (c.card ? f.cardCloneFrames : f.trapCloneFrames) = 3;
        f.Update();
        const std::vector<FerrowObject*> clones = Objects(Ferrow::kClone);
        ASSERT_EQ(clones.size(), c.clones);
        EXPECT_EQ(f.cloneCount, static_cast<int16_t>(c.clones));
        EXPECT_FLOAT_EQ(clones[0]->x, f.x + 200.0f * c.facing);
        if (c.clones == 2)
            EXPECT_FLOAT_EQ(clones[1]->x, f.x - 200.0f * c.facing);
        EXPECT_EQ(clones[0]->damageable, 0);
        EXPECT_EQ(clones[0]->hitGroupLeader, static_cast<AttackObject*>(&f));
        if (c.card)
            EXPECT_EQ(f.cardGainFactor, 0.0f);
    }
}

// The clone fades in over 26 frames, copies her pose and place, and fades out from the first frame
// on which she has no clones left.
TEST_F(FerrowFrame, TheClonesFadeInFollowHerAndFadeOutWhenTheCountdownEnds) {
    Ferrow& f = Start();
    dummy->x = 900.0f;
    f.cardCloneFrames = 40;
    harness.Step(1);
    ASSERT_EQ(Objects(Ferrow::kClone).size(), 2u);
    harness.Step(25);
    FerrowObject* first = Objects(Ferrow::kClone)[0];
    EXPECT_EQ(shared_objects::Alpha(*first), 255);
    f.x = 500.0f;
    f.SetAction(kActionCrouching);
    harness.Step(1);
    EXPECT_FLOAT_EQ(first->x, f.x + 200.0f);
    EXPECT_EQ(first->CurrentFrameData(), f.CurrentFrameData());
    harness.Step(40);
    EXPECT_EQ(f.cloneCount, 0);
    EXPECT_TRUE(Objects(Ferrow::kClone).empty());
}

// A pair of guard ornaments per run of guard actions, near and far at the guard's point; when the
// guard ends they fade and the next guard shows a new pair.
TEST_F(FerrowFrame, AGuardRunSpawnsOnePairOfOrnamentsAtItsPoint) {
    struct Case {
        int16_t guard;
        float nearAhead;
        float farAhead;
        float above;
    };
    for (const Case c : {Case{150, 20.0f, 60.0f, 130.0f}, Case{155, 30.0f, 70.0f, 80.0f},
                         Case{158, 30.0f, 70.0f, 150.0f}}) {
        SCOPED_TRACE(c.guard);
        Ferrow& f = Start();
        dummy->x = 900.0f;
        f.SetAction(c.guard);
        f.Update();
        const std::vector<FerrowObject*> ornaments = Objects(Ferrow::kGuardOrnament);
        ASSERT_EQ(ornaments.size(), 2u);
        EXPECT_FLOAT_EQ(ornaments[0]->x - f.x, c.nearAhead);
        EXPECT_FLOAT_EQ(ornaments[1]->x - f.x, c.farAhead);
        EXPECT_FLOAT_EQ(ornaments[0]->y - f.y, c.above);
        f.Update();
        EXPECT_EQ(Objects(Ferrow::kGuardOrnament).size(), 2u);
    }
    Ferrow& f = *ferrow;
    f.SetAction(kActionStand);
    harness.Step(60);
    EXPECT_EQ(f.guardEffectShown, 0);
    EXPECT_TRUE(Objects(Ferrow::kGuardOrnament).empty());
}

// The power-up's factors for this frame, and its sparks: one at her every 30 frames, one more near
// her every 45 from level 2 and every 40 from level 3 (all three on frame 0).
TEST_F(FerrowFrame, ThePowerUpScalesHerDamageAndSparksByLevel) {
    struct Case {
        int32_t level;
        float attack;
        float defence;
        size_t sparks;
    };
    for (const Case c : {Case{1, 1.05f, 0.95f, 1}, Case{2, 1.125f, 0.875f, 2}, Case{3, 1.25f, 0.8f, 3}}) {
        SCOPED_TRACE(c.level);
        Ferrow& f = Start();
        f.powerLevel = c.level;
        f.damageFactor = 1.0f;
        f.defenceFactor = 1.0f;
        f.hitStop = 1;
        f.Update();
        EXPECT_FLOAT_EQ(f.damageFactor, c.attack);
        EXPECT_FLOAT_EQ(f.defenceFactor, c.defence);
        EXPECT_EQ(Objects(Ferrow::kPowerSpark).size(), c.sparks);
        EXPECT_EQ(f.powerFrames, 1);
    }
    Ferrow& f = *ferrow;
    f.powerLevel = 0;
    f.Update();
    EXPECT_EQ(f.powerFrames, 0);
}

TEST_F(FerrowFrame, HitStopHoldsTheActionButNotTheFramePart) {
    Ferrow& f = Start();
    f.SetAction(208);
    f.hitStop = 5;
    f.downOffset[1] = 0;
    f.baseAlpha = 0;
    harness.Step(2);
    EXPECT_EQ(f.action, 208);
    EXPECT_EQ(f.frameIndex, 0);
    EXPECT_EQ(f.sequenceElapsed, 0);
    EXPECT_EQ(f.downOffset[1], 95);
    EXPECT_EQ(f.baseAlpha, 40);
}

// The air teleports' lock goes on the floor, not in the air.
TEST_F(FerrowFrame, TheAirSkillLockClearsOnTheFloorOnly) {
    Ferrow& f = Start();
    f.airSkillLock = 1;
    f.y = 200.0f;
    f.hitStop = 1;
    f.Update();
    EXPECT_EQ(f.airSkillLock, 1);
    f.y = 0.0f;
    f.Update();
    EXPECT_EQ(f.airSkillLock, 0);
}

// Her dash runs on into its sequence 2, in which she fades out (0.15 a frame against the 0.05 she
// regains); held forward it keeps going there until its 60 frames are run, then it stops.
TEST_F(FerrowFrame, HerDashFadesHerOutAsItRunsOn) {
    Ferrow& f = Start();
    harness.SetInputScript(0, std::vector<InputWord>(200, test_support::pad::kForward));
    f.SetAction(200);
    float lowest = 1.0f;
    bool reachedSecond = false;
    int frames = 0;
    for (; frames < 200 && f.action == 200; ++frames) {
        harness.Step();
        reachedSecond = reachedSecond || f.sequenceIndex == 2;
        lowest = std::min(lowest, f.visibility);
    }
    EXPECT_TRUE(reachedSecond);
    EXPECT_FLOAT_EQ(lowest, 0.0f);
    EXPECT_EQ(f.action, 204) << "the dash stop";
}

// Her wake-up hops look for the ground in sequence 0 only before its frame 3: lifted off the floor
// there she falls, from frame 3 on she hops on.
TEST_F(FerrowFrame, TheWakeUpHopsCheckTheGroundOnlyEarlyInTheirTakeOff) {
    for (const int16_t hop : {197, 198}) {
        for (const int16_t frame : {2, 3}) {
            SCOPED_TRACE(testing::Message() << hop << " at frame " << frame);
            Ferrow& f = Start();
            f.SetAction(hop);
            f.SetFrame(frame);
            f.y = 50.0f;
            f.Update();
            EXPECT_EQ(f.action, frame < 3 ? kActionFall : hop);
        }
    }
}

// A pattern whose moves lack the sequences and frames their handlers wait for (one frame each):
// every handler of her own plays through and she comes back to standing, crouching or falling,
// never stuck.
TEST_F(FerrowFrame, MovesWithoutTheirSequencesPlayThroughAndFallBack) {
    const int16_t moves[] = {197, 198, 199, 200, 201, 202, 203, 204, 214, 215, 217, 223, 224, 225, 226,
                             300, 301, 302, 303, 304, 305, 306, 307, 308, 309, 310, 320, 321, 322, 330,
                             400, 401, 402, 404, 406, 408, 409, 410, 411, 412, 414, 415, 416, 418};
    for (const int16_t move : moves) {
        SCOPED_TRACE(move);
        Ferrow& f = Start();
        FrameBook book;
        for (const int16_t id : moves) {
            book.Put(f.actions, id, FrameBuilder());
            f.actions[id]->loop = 0;  // one frame, played once
        }
        f.spirit = 1000;
        const bool air = move == 202 || move == 203 || move == 214 || move == 217 || move == 225 || move == 226 ||
                         (move >= 306 && move <= 309) || move == 404 || move == 406 || move == 409 || move >= 414;
        f.y = air ? 200.0f : 0.0f;
        f.SetAction(move);
        harness.Step(400);
        EXPECT_TRUE(f.action == kActionStand || f.action == kActionCrouching || f.action == kActionFall ||
                    f.action == kActionStandAlt || f.action == 11)
            << "stuck in " << f.action;
    }
}

}  // namespace
}  // namespace ferrow_test
