#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "battle/battle_manager_base.h"
#include "engine/util/math.h"
#include "fighter/character_object_manager.h"
#include "support/fighter_arena.h"
#include "support/hit_arena.h"
#include "vantor_fixture.h"
#include "vantor_test_ids.h"

namespace vantor_test {
namespace {

using test_support::pad::kB;
using test_support::pad::kC;

// The pattern's wind-up (sequence 0) lasts this many frames.
constexpr int kWindUp = 8;

struct FiredOrb {
    int16_t action;
    float angle;
    float speed;
    float start;  // the start-sequence parameter
    float dx;     // from Vantor's position, after the orb's first update
    float dy;
};

// What one run of a fan skill did.
struct FanRun {
    std::vector<FiredOrb> orbs;
    int16_t level = -1;
    int chargeFrames = 0;  // frames that ended in sequence 1
    int holdFrames = 0;    // frames that ended in sequence 3
    int16_t spiritAfterFire = 0;
    int16_t spiritDelayAfterFire = 0;
    int32_t hitResultAfterFire = -1;
    int32_t cardGaugeGain = 0;  // on the frame of the fire
    int chargeEffects = 0;
    int16_t followUp = -1;
    bool landed = false;  // reached sequence 5 by touching the floor
};

struct FanSkills : VantorFixture {
    void SetUp() override {
        VantorFixture::SetUp();
        BattleEffectManager = &effects;
        StartVersusDummy();
    }
    void TearDown() override { BattleEffectManager = nullptr; }

    // The action as the move starter starts it, the button held for heldFrames from now.
    void Start(int16_t action, float height, InputWord button, int heldFrames) {
        vantor->x = 400.0f;
        vantor->y = height;
        vantor->vx = vantor->vy = vantor->ay = 0.0f;
        vantor->direction = 1;
        dummy->x = 1100.0f;
        vantor->spirit = 1000;
        vantor->spiritDelay = 0;
        vantor->cardGauge = 0;
        std::vector<InputWord> script(harness.FramesRun(), 0);
        script.insert(script.end(), static_cast<size_t>(heldFrames), button);
        harness.SetInputScript(0, script);
        vantor->SetAction(action);
        vantor->hitResult = 0;
        vantor->actionFlags[0] = 1;
        for (int16_t& counter : vantor->actionCounters)
            counter = 0;
        effects.created.clear();
    }

    // Steps until the action is left; what it fired and how long it charged and held.
    FanRun Run(int16_t action, int16_t orb) {
        FanRun run;
        std::set<ManagedHandle> seen;
        for (int frame = 0; frame < 400 && vantor->action == action; ++frame) {
            const int16_t gauge = vantor->cardGauge;
            harness.Step();
            std::vector<CharacterObjectExBase*> live;
            vantor->objects->GetObjects(live);
            bool fired = false;
            for (CharacterObjectExBase* object : live) {
                if (!seen.insert(object->handle).second || object->action != orb || object->sequenceIndex != 0)
                    continue;
                fired = true;
                run.orbs.push_back({object->action, object->params.at(0), object->params.at(1), object->params.at(2),
                                    object->x - vantor->x, object->y - vantor->y});
            }
            if (fired) {
                run.spiritAfterFire = vantor->spirit;
                run.spiritDelayAfterFire = vantor->spiritDelay;
                run.hitResultAfterFire = vantor->hitResult;
                run.cardGaugeGain = vantor->cardGauge - gauge;
                run.level = vantor->actionCounters[3];
            }
            if (vantor->action == action) {
                run.chargeFrames += vantor->sequenceIndex == 1 ? 1 : 0;
                run.holdFrames += vantor->sequenceIndex == 3 ? 1 : 0;
                if (vantor->sequenceIndex == 5 && vantor->sequenceElapsed == 0)
                    run.landed = true;
            }
        }
        run.chargeEffects = effects.Count(62);
        run.followUp = vantor->action;
        return run;
    }

    RecordingEffects effects;
};

struct Form {
    int16_t action;
    int16_t orb;
    bool air;
    InputWord button;
};

constexpr Form kForms[] = {
    {500, 810, false, kB}, {501, 810, false, kC}, {502, 810, true, kB}, {503, 810, true, kC},
    {505, 811, false, kB}, {506, 811, false, kC}, {507, 811, true, kB}, {508, 811, true, kC},
    {510, 812, false, kB}, {511, 812, false, kC}, {512, 812, true, kB}, {513, 812, true, kC},
};

struct Shot {
    float angle;
    float speed;
};

// The fans by form and level (fan B with card 104 at level 2).
std::vector<Shot> Expected(const Form& form, int level) {
    const bool c = form.button == kC;
    switch (form.orb) {
        case 810: {
            const std::vector<std::vector<Shot>> fans = {
                {{20, 15}, {-20, 15}},
                {{20, 15}, {40, 15}, {-20, 15}, {-40, 15}},
                {{20, 15}, {40, 15}, {60, 15}, {-20, 15}, {-40, 15}, {-60, 15}}};
            return fans[static_cast<size_t>(level)];
        }
        case 811: {
            const float up = 2.0f + (c ? 5.0f : 0.0f);
            const std::vector<std::vector<Shot>> fans = {{{10, 22}, {0, 24}, {-10, 22}},
                                                         {{15, 24}, {5, 26}, {-5, 26}, {-15, 24}},
                                                         {{20, 25}, {10, 26}, {0, 28}, {-10, 26}, {-20, 25}}};
            std::vector<Shot> shots = fans[static_cast<size_t>(level)];
            for (Shot& shot : shots)
                shot.speed += up;
            return shots;
        }
        default: {
            const std::vector<std::vector<float>> bForms = {{20, -20}, {30, 0, -30}, {45, 15, -15, -45}};
            const std::vector<std::vector<float>> cForms = {{30, 0, -30}, {45, 15, -15, -45}, {60, 30, 0, -30, -60}};
            std::vector<Shot> shots;
            for (float angle : (c ? cForms : bForms)[static_cast<size_t>(level)])
                shots.push_back({angle, 15.0f});
            return shots;
        }
    }
}

TEST_F(FanSkills, EachFormFiresTheFanOfItsChargeLevelFromItsMuzzleForOneOrb) {
    enum Hold { kTap, kMiddle, kFull };
    for (const Form& form : kForms) {
        for (Hold hold : {kTap, kMiddle, kFull}) {
            SCOPED_TRACE(testing::Message() << form.action << " hold " << hold);
            vantor->learnedSkillLevels[4] = 2;
            // Past the first charge step of every fan, short of the second; then past the second.
            const int held = hold == kTap ? 1 : hold == kMiddle ? kWindUp + 40 : kWindUp + 70;
            Start(form.action, form.air ? kHeight : 0.0f, form.button, held);
            const FanRun run = Run(form.action, form.orb);
            // Fan A's B forms stop at level 1.
            const bool stopsAtOne = form.orb == 810 && form.button == kB;
            const int level = hold == kTap ? 0 : hold == kMiddle || stopsAtOne ? 1 : 2;
            EXPECT_EQ(run.level, level);
            EXPECT_EQ(run.chargeEffects, level);
            const std::vector<Shot> expected = Expected(form, level);
            ASSERT_EQ(run.orbs.size(), expected.size());
            const float muzzleX = form.air ? 50.0f : 114.0f, muzzleY = form.air ? 108.0f : 96.0f;
            for (size_t i = 0; i < expected.size(); ++i) {
                const FiredOrb& orb = run.orbs[i];
                EXPECT_FLOAT_EQ(orb.angle, expected[i].angle) << i;
                EXPECT_FLOAT_EQ(orb.speed, expected[i].speed) << i;
                EXPECT_FLOAT_EQ(orb.start, 0.0f);
                // Fired from the muzzle and moved once along its angle (positive angles go down).
                EXPECT_NEAR(orb.dx, muzzleX + CosDeg(orb.angle) * orb.speed, 1e-3f) << i;
                EXPECT_NEAR(orb.dy, muzzleY - SinDeg(orb.angle) * orb.speed, 1e-3f) << i;
            }
            EXPECT_EQ(run.spiritAfterFire, 800);
            EXPECT_EQ(run.spiritDelayAfterFire, 119) << "120, counted down once by the end of the frame";
            EXPECT_EQ(run.hitResultAfterFire, 1) << "a fired fan counts as connected";
            EXPECT_EQ(run.cardGaugeGain, 50);
            // The hold after the fire grows with the level.
            EXPECT_EQ(run.holdFrames, (level + 1) * 10 + 1);
            EXPECT_EQ(run.followUp, kActionStand);
            vantor->objects->ReleaseAll();
        }
    }
}

TEST_F(FanSkills, ChargeStepsLeastChargeAndFanAsFasterChargeByCardLevel) {
    struct Case {
        int16_t action;
        InputWord button;
        int8_t cardLevel;  // of the fan's own card
        int chargeHeld;    // frames of sequence 1 with the button still held; -1 all along
        int chargeFrames;
        int16_t level;
    };
    const Case cases[] = {
        // Released in the wind-up: the B forms fire at once, the C forms charge their least time.
        {505, kB, 0, 0, 0, 0},
        {500, kB, 0, 0, 0, 0},
        {501, kC, 0, 0, 8, 0},
        {506, kC, 0, 0, 12, 0},
        {511, kC, 0, 0, 8, 0},
        {508, kC, 0, 0, 12, 0},
        // Fan B let go just before and just after its first step.
        {505, kB, 0, 19, 20, 0},
        {505, kB, 0, 20, 21, 1},
        // Held all along: complete after 61 frames of charge without waiting for the release.
        {505, kB, 0, -1, 61, 2},
        {512, kB, 0, -1, 61, 2},
        {500, kB, 0, -1, 61, 1},
        // Fan A charges in (10 - level) x 3 frames, the second step 30 later.
        {501, kC, 1, -1, 58, 2},
        {501, kC, 4, -1, 49, 2},
        {500, kB, 4, -1, 49, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.action << " level " << int{c.cardLevel} << " held " << c.chargeHeld);
        const int16_t orb = c.action < 505 ? 810 : c.action < 510 ? 811 : 812;
        vantor->learnedSkillLevels[(orb - 810) * 4] = c.cardLevel;
        const int held = c.chargeHeld < 0 ? kWindUp + 70 : kWindUp + c.chargeHeld;
        const bool air = c.action == 503 || c.action == 508 || c.action == 512;
        Start(c.action, air ? kHeight : 0.0f, c.button, held == kWindUp ? 1 : held);
        const FanRun run = Run(c.action, orb);
        EXPECT_EQ(run.chargeFrames, c.chargeFrames);
        EXPECT_EQ(run.level, c.level);
        EXPECT_EQ(run.chargeEffects, c.level);
        vantor->objects->ReleaseAll();
    }
}

TEST_F(FanSkills, AirFormsHangUntilTheirRecoveryThenLandOrFall) {
    struct Case {
        int16_t action;
        float height;
        float ySpeed;
        bool landed;
        int16_t followUp;
        int orbs;
    };
    const Case cases[] = {
        {502, kHeight, 0.0f, true, kActionStand, 2},  // falls in the recovery and lands
        {513, 600.0f, 0.0f, false, kActionFall, 3},   // still airborne when the recovery ran out
        {507, 0.0f, -1.0f, true, kActionStand, 0},    // touches the floor in the wind-up: no fan
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.action << " at " << c.height);
        const int16_t orb = c.action < 505 ? 810 : c.action < 510 ? 811 : 812;
        Start(c.action, c.height, 0, 0);
        vantor->vy = c.ySpeed;
        float lowestBeforeRecovery = c.height;
        FanRun run;
        std::set<ManagedHandle> seen;
        for (int frame = 0; frame < 400 && vantor->action == c.action; ++frame) {
            harness.Step();
            if (vantor->action == c.action && vantor->sequenceIndex < 4)
                lowestBeforeRecovery = std::min(lowestBeforeRecovery, vantor->y);
            if (vantor->action == c.action && vantor->sequenceIndex == 5 && vantor->sequenceElapsed == 0)
                run.landed = true;
            std::vector<CharacterObjectExBase*> live;
            vantor->objects->GetObjects(live);
            for (CharacterObjectExBase* object : live)
                if (object->action == orb && object->sequenceIndex == 0 && seen.insert(object->handle).second)
                    run.orbs.push_back({});
        }
        EXPECT_EQ(run.landed, c.landed);
        EXPECT_EQ(vantor->action, c.followUp);
        EXPECT_EQ(static_cast<int>(run.orbs.size()), c.orbs);
        if (c.ySpeed == 0.0f) {
            EXPECT_FLOAT_EQ(lowestBeforeRecovery, c.height) << "hangs in place until the recovery";
        }
        if (c.landed) {
            EXPECT_FLOAT_EQ(vantor->y, vantor->GetFloorHeight());
        }
        vantor->objects->ReleaseAll();
    }
}

TEST_F(FanSkills, MotionsStartTheFanOfTheLearnedCardWhichFiresItsOrbs) {
    using namespace input_bits;
    struct Case {
        bool air;
        InputWord button;
        int learnedCard;  // 104 or 108 learned at level 1; 0 neither
        int16_t action;
        int16_t orb;
    };
    const Case cases[] = {
        {false, kB, 0, 500, 810},   {false, kC, 0, 501, 810},   {false, kB, 104, 505, 811}, {false, kC, 104, 506, 811},
        {false, kB, 108, 510, 812}, {false, kC, 108, 511, 812}, {true, kB, 0, 502, 810},    {true, kC, 0, 503, 810},
        {true, kB, 104, 507, 811},  {true, kC, 104, 508, 811},  {true, kB, 108, 512, 812},  {true, kC, 108, 513, 812},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.air ? "air " : "") << "236" << (c.button == kB ? "B" : "C") << " card "
                                        << c.learnedCard);
        Start(kActionStand, 0.0f, 0, 0);
        for (int8_t& level : vantor->learnedSkillLevels)
            level = -1;
        vantor->learnedSkillLevels[0] = 0;
        if (c.learnedCard != 0)
            vantor->learnedSkillLevels[c.learnedCard - 100] = 1;
        if (c.air) {
            vantor->SetAction(kActionFall);
            vantor->y = 400.0f;
        }
        // Down, down-forward, forward with the button: the quarter circle toward the opponent.
        std::vector<InputWord> script(harness.FramesRun(), 0);
        const InputWord downForward = Down | Right, fire = Right | c.button;
        script.insert(script.end(), {Down, Down, downForward, downForward, Right, fire});
        harness.SetInputScript(0, script);
        bool started = false;
        for (int frame = 0; frame < 12 && !started; ++frame) {
            harness.Step();
            started = vantor->action == c.action;
        }
        ASSERT_TRUE(started) << "running " << vantor->action;
        const FanRun run = Run(c.action, c.orb);
        EXPECT_EQ(vantor->skillIndex, (c.orb - 810) * 4) << "the card whose level scales the fan";
        EXPECT_FALSE(run.orbs.empty());
        EXPECT_EQ(run.level, 0) << "let go at once";
        vantor->objects->ReleaseAll();
    }
}

TEST_F(FanSkills, TheFirstSlotsSkillCardStartsItsFanAndIsSpent) {
    for (bool air : {false, true}) {
        SCOPED_TRACE(air ? "air" : "floor");
        Start(air ? kActionFall : kActionStand, air ? 400.0f : 0.0f, 0, 0);
        vantor->hand = {HandCard{100, 1, {}}, HandCard{0, 1, {}}};
        vantor->cardsInHand = 2;
        std::vector<InputWord> script(harness.FramesRun(), 0);
        script.push_back(input_bits::Button(6));
        harness.SetInputScript(0, script);
        harness.Step();
        EXPECT_EQ(vantor->action, air ? 502 : 500);
        EXPECT_EQ(vantor->hand.size(), 1u);
    }
}

TEST_F(FanSkills, AGroundFormInTheAirFalls) {
    Start(510, 100.0f, 0, 0);
    harness.Step();
    EXPECT_EQ(vantor->action, kActionFall);
}

// The whole way in a match run by the game's battle manager: the motion, the charge, the fan, and
// the hit resolution deciding the orbs' contacts.
using FanInAMatch = VantorInAMatch;

TEST_F(FanInAMatch, HomingOrbsOfAQuarterCircleWithBHitTheOpponentStandingAcrossTheStage) {
    using namespace input_bits;
    const InputWord forward = Side(0).direction > 0 ? Right : Left;
    const InputWord downForward = Down | forward, fire = forward | kB;
    const Outcome outcome = RunUntilOpponentHurt({Down, Down, downForward, downForward, forward, fire}, 500);
    EXPECT_TRUE(outcome.started);
    EXPECT_TRUE(outcome.hurt) << "the orbs slowed, stopped and homed in on the opponent";
}

}  // namespace
}  // namespace vantor_test
