#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "battle/battle_state.h"
#include "battle/effect/effect_object.h"
#include "battle/camera.h"
#include "battle/environment.h"
#include "fighter/character_object_manager.h"
#include "fighter/two_fighter_fixture.h"
#include "engine/util/random.h"
#include "game/game_system.h"

namespace {

struct CharacterExFixture : TwoFighterFixture {
    // The objects of a fighter's pool playing the action.
    static int CountObjects(const Character& fighter, int16_t objectAction) {
        std::vector<CharacterObjectExBase*> live;
        fighter.objects->GetObjects(live);
        int count = 0;
        for (const CharacterObjectExBase* object : live)
            count += object->action == objectAction && object->alive ? 1 : 0;
        return count;
    }

    // The fighter's weather for this frame, as the bookkeeping pass would have set it.
    static void SetWeather(TestFighter& fighter, int32_t weather) {
        BattleStateInstance.weather = weather;
        fighter.weather = weather;
    }
};

// The values the weather rules change, compared as a whole.
struct Modifiers {
    float cardGain, damage, defence, skillA, skillB, armour, moveSpeed, drain, cardSteal;
    uint8_t grazeAll, guardBreaker, allSkills, counterWindow, handNotice, hardLanding;
    int16_t noArmourGuard, swayDistance, skillChain;
    uint8_t skillSlot;
    bool operator==(const Modifiers&) const = default;
};

Modifiers Read(const CharacterEx& f) {
    return {f.cardGainFactor,  f.damageFactor,    f.defenceFactor,
            f.skillFactorA,    f.skillFactorB,    f.armourFactor,
            f.moveSpeedFactor, f.drainFactor,     f.cardStealFactor,
            f.grazeAll,        f.guardBreaker,    f.allSkills,
            f.counterWindow,   f.weather11Notice, f.hardLanding,
            f.weather13Guard,  f.swayDistance,    static_cast<int16_t>(f.skillChainCount),
            f.skillSlotUsed[0]};
}

// No weather: every factor neutral, the skill slots marked used, the sway at rest.
const Modifiers kNeutral = {1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 0.0f, 0.0f, 0, 0, 0, 0, 0, 0, 0, 480, 0, 1};

struct WeatherCase {
    int32_t weather;
    void (*change)(Modifiers&);
};

const WeatherCase kWeatherCases[] = {
    {0, [](Modifiers&) {}},
    {1, [](Modifiers& m) { m.skillA = 1.25f; }},
    {2, [](Modifiers& m) { m.cardGain = 2.0f; }},
    {3, [](Modifiers& m) { m.skillSlot = 0; }},
    {4, [](Modifiers& m) { m.skillB = 1.25f; }},
    {5, [](Modifiers& m) { m.grazeAll = 1; }},
    {6, [](Modifiers& m) { m.drain = 0.5f; }},
    {7, [](Modifiers& m) { m.cardSteal = 0.5f; }},
    {8, [](Modifiers& m) { m.guardBreaker = 1; }},
    {9, [](Modifiers& m) { m.allSkills = 1; }},
    {10, [](Modifiers& m) { m.moveSpeed = 1.4f; }},
    {11, [](Modifiers& m) { m.handNotice = 1; }},
    {12, [](Modifiers&) {}},  // the sway starts at its centre distance
    {13,
     [](Modifiers& m) {
         m.armour = 0.0f;
         m.noArmourGuard = 1;
     }},
    {14, [](Modifiers&) {}},  // nothing while the opponent is not hurt
    {15, [](Modifiers&) {}},
    {16, [](Modifiers& m) { m.counterWindow = 1; }},
    {17, [](Modifiers&) {}},  // nothing on the ground
    {18, [](Modifiers& m) { m.hardLanding = 1; }},
    {19, [](Modifiers&) {}},
    {kWeatherNone, [](Modifiers&) {}},
};

}  // namespace

TEST_F(CharacterExFixture, EachWeatherChangesItsOwnModifierForOneFrame) {
    for (const WeatherCase& c : kWeatherCases) {
        SetWeather(*p1, c.weather);
        p1->weatherSuppress = 0;
        p1->skillChainCount = 2;
        p1->PreUpdate();
        Modifiers expected = kNeutral;
        c.change(expected);
        EXPECT_TRUE(Read(*p1) == expected) << "weather " << c.weather;
    }
    // The modifiers of the last weather do not outlive it.
    SetWeather(*p1, 8);
    p1->PreUpdate();
    SetWeather(*p1, 0);
    p1->PreUpdate();
    EXPECT_TRUE(Read(*p1) == kNeutral);
}

TEST_F(CharacterExFixture, AFighterUnderWeatherSuppressionGetsNoModifierButTheSparkle) {
    p1->weatherSuppress = 400;
    for (const WeatherCase& c : kWeatherCases) {
        SetWeather(*p1, c.weather);
        p1->PreUpdate();
        EXPECT_TRUE(Read(*p1) == kNeutral) << "weather " << c.weather;
    }
    // The sparkle emitter runs while the suppression does: one sparkle at once, the next 60 to
    // 119 frames later.
    EXPECT_EQ(CountObjects(*p1, 980), 1);
    p1->ambientSparkleDelay = 0;
    p1->PreUpdate();
    EXPECT_EQ(CountObjects(*p1, 980), 2);
    // When the suppression ends, so does the emitter, unless its timer keeps it running: 120
    // frames give two sparkles.
    p1->weatherSuppress = 0;
    for (int frame = 0; frame < 240; ++frame)
        p1->PreUpdate();
    EXPECT_EQ(CountObjects(*p1, 980), 2);
    EXPECT_FALSE(p1->HandleScenarioCommand(170));
    for (int frame = 0; frame < 240; ++frame)
        p1->PreUpdate();
    EXPECT_EQ(CountObjects(*p1, 980), 4);
    EXPECT_EQ(p1->ambientSparkle, 0);
}

TEST_F(CharacterExFixture, WeatherThreeSparesTheSkillChainOnlyInsideASkillAction) {
    SetWeather(*p1, 3);
    p1->skillChainCount = 2;
    p1->SetAction(500);
    p1->PreUpdate();
    EXPECT_EQ(p1->skillChainCount, 2);
    p1->SetAction(kActionStand);
    p1->PreUpdate();
    EXPECT_EQ(p1->skillChainCount, 0);
    EXPECT_EQ(p1->skillSlotUsed[4], 0);
}

TEST_F(CharacterExFixture, WeatherElevenRedrawsTheHandOncePerWeather) {
    SetWeather(*p1, 11);
    p1->PreUpdate();
    EXPECT_EQ(p1->weather11Once, 1);
    p1->PreUpdate();
    EXPECT_EQ(p1->weather11Once, 1);
    SetWeather(*p1, 0);
    p1->PreUpdate();
    EXPECT_EQ(p1->weather11Once, 0);
}

TEST_F(CharacterExFixture, WeatherTwelveDriftsTheFightersTowardTheSwayDistance) {
    SetWeather(*p1, 12);
    SetWeather(*p2, 12);
    p1->x = 480.0f;
    p2->x = 800.0f;
    p1->PreUpdate();
    // Phase 0: the distance to keep is 480; 320 apart, the fighter is pushed back by 1.6.
    EXPECT_EQ(p1->swayDistance, 480);
    EXPECT_FLOAT_EQ(p2->pushOpponentX, -1.6f);
    EXPECT_FLOAT_EQ(p1->swayPhase, 1.0f);
    // Player 2 follows player 1's distance.
    p1->swayDistance = 700;
    p2->PreUpdate();
    EXPECT_EQ(p2->swayDistance, 700);
    // No drift during a skill move.
    p1->SetAction(500);
    p2->pushOpponentX = 0.0f;
    p1->PreUpdate();
    EXPECT_FLOAT_EQ(p2->pushOpponentX, 0.0f);
}

TEST_F(CharacterExFixture, WeatherFourteenStealsLifeEveryTenthFrameWhileTheOpponentIsHurt) {
    SetWeather(*p1, 14);
    BattleStateInstance.weatherCounter = 500;
    BattleStateInstance.frameCount = 10;
    p1->life = 5000;
    p2->SetAction(50);
    p1->PreUpdate();
    EXPECT_EQ(p1->weather14Active, 1);
    EXPECT_EQ(p1->weather14Amount, 3);
    EXPECT_EQ(p2->weather14Amount, 3);
    EXPECT_EQ(BattleStateInstance.weatherCounter, 450);
    EXPECT_EQ(CountObjects(*p1, 1110), 1);
    EXPECT_EQ(p1->life, 5008);
    // Not on other frames, and capped at 10000 rather than the life maximum.
    BattleStateInstance.frameCount = 11;
    p1->PreUpdate();
    EXPECT_EQ(p1->life, 5008);
    BattleStateInstance.frameCount = 20;
    p1->maxLife = 5000;
    p1->life = 9999;
    p1->PreUpdate();
    EXPECT_EQ(p1->life, 10000);
    // Hurt itself, the steal is disarmed.
    p1->SetAction(50);
    p1->PreUpdate();
    EXPECT_EQ(p1->weather14Active, 0);
}

TEST_F(CharacterExFixture, WeatherSeventeenPaysForHeight) {
    SetWeather(*p1, 17);
    const struct {
        float y;
        bool hurt;
        int16_t lifeAfter;
        int16_t gaugeAfter;
        float damage;
    } cases[] = {
        {100.0f, false, 5000, 0, 1.0f},
        {400.0f, false, 4995, 2, 1.175f},
        {400.0f, true, 4999, 2, 1.175f},   // a quarter of the loss while hurt
        {2000.0f, false, 4990, 5, 1.35f},  // the height counts up to 600
    };
    for (const auto& c : cases) {
        p1->SetAction(c.hurt ? 50 : kActionStand);
        p1->y = c.y;
        p1->life = 5000;
        p1->cardGauge = 0;
        p1->PreUpdate();
        EXPECT_EQ(p1->life, c.lifeAfter) << c.y;
        EXPECT_EQ(p1->cardGauge, c.gaugeAfter) << c.y;
        EXPECT_FLOAT_EQ(p1->damageFactor, c.damage) << c.y;
    }
    // The life never falls below 1 and the gauge never wraps.
    p1->y = 700.0f;
    p1->life = 3;
    p1->cardGauge = 32767;
    p1->PreUpdate();
    EXPECT_EQ(p1->life, 1);
    EXPECT_EQ(p1->cardGauge, 32767);
}

TEST_F(CharacterExFixture, BoostLevelsAndTheStoryDifficultyScaleTheDamageFactors) {
    const struct {
        float attackUp, defenceUp;
        uint8_t control;
        int32_t difficulty;
        float damage, defence;
    } cases[] = {
        {0, 0, 0, 3, 1.0f, 1.0f},
        {4, 4, 0, 0, 1.4f, 1.04f},
        {1, 1, 0, 0, 1.1f, 1.075f * 0.97f},
        {0, 2, 0, 0, 1.0f, 0.93f},
        {0, 3, 0, 0, 1.0f, 0.88f},
        {0, 9, 0, 0, 1.0f, 0.8f},
        {0, 0, kControlStoryComputer, 0, 0.95f, 1.0f},
        {0, 0, kControlStoryComputer, 3, 1.5f, 1.0f},
        {2, 0, kControlStoryComputer, 2, 1.2f * 1.2f, 1.15f},
        {0, 0, kControlStoryComputer, 7, 1.0f, 1.0f},  // an unknown difficulty leaves the factor
    };
    for (const auto& c : cases) {
        p1->attackUpLevel = c.attackUp;
        p1->defenceUpLevel = c.defenceUp;
        p1->controlMode = c.control;
        BattleStateInstance.difficulty = c.difficulty;
        p1->PreUpdate();
        EXPECT_FLOAT_EQ(p1->damageFactor, c.damage) << c.attackUp << " " << c.defenceUp << " " << c.difficulty;
        EXPECT_FLOAT_EQ(p1->defenceFactor, c.defence) << c.attackUp << " " << c.defenceUp << " " << c.difficulty;
    }
}

TEST_F(CharacterExFixture, StatusTimersRunDownInPreUpdate) {
    // Regeneration: 4 life a frame; a hurt fighter's stops after this frame, its timer cut to 0
    // and then counted down with the frame, to -1, where it stays.
    p1->life = 5000;
    p1->regenTimer = 30;
    p1->PreUpdate();
    EXPECT_EQ(p1->life, 5004);
    EXPECT_EQ(p1->regenTimer, 29);
    p1->SetAction(50);
    p1->PreUpdate();
    EXPECT_EQ(p1->life, 5008);
    EXPECT_EQ(p1->regenTimer, -1);
    p1->PreUpdate();
    EXPECT_EQ(p1->life, 5008);
    EXPECT_EQ(p1->regenTimer, -1);
    p1->SetAction(kActionStand);

    // Time stop: the opponent frozen and grey until it ends.
    p1->timeStopTimer = 2;
    p1->PreUpdate();
    EXPECT_EQ(p1->opponentFreeze, 2);
    EXPECT_EQ(p2->filterMode, 1);
    p1->PreUpdate();
    EXPECT_EQ(p1->timeStopTimer, 0);
    EXPECT_EQ(p2->filterMode, 0);

    // Red tint: half the armour gain and a pulsing tint.
    p1->redTintTimer = 2;
    p1->PreUpdate();
    EXPECT_FLOAT_EQ(p1->armourFactor, 0.5f);
    EXPECT_EQ(p1->filterMode, 3);
    EXPECT_EQ(p1->filterColour & 0xFFFFFFu, 0x000202u);  // 64 - 64 cos 16 degrees
    p1->PreUpdate();
    EXPECT_EQ(p1->filterMode, 0);

    // Invincibility: invulnerable, faster, and the stack of uses cleared at its end; it does not
    // run down while the system card that started it is still in use.
    p1->invincibleUses = 3;
    p1->invincibleTimer = 2;
    p1->SetAction(691);
    p1->PreUpdate();
    EXPECT_EQ(p1->invincibleTimer, 2);
    p1->SetAction(kActionStand);
    p1->PreUpdate();
    EXPECT_GE(p1->strikeInvulnerable, 1);
    EXPECT_GE(p1->projectileInvulnerable, 1);
    EXPECT_FLOAT_EQ(p1->moveSpeedFactor, 1.2f);
    p1->PreUpdate();
    EXPECT_EQ(p1->invincibleTimer, 0);
    EXPECT_EQ(p1->invincibleUses, 0);
    EXPECT_EQ(p1->filterMode, 0);

    // Spirit regeneration, 10 a frame up to the maximum.
    p1->spiritRegenTimer = 2.0f;
    p1->spirit = 995;
    p1->PreUpdate();
    EXPECT_EQ(p1->spirit, 1000);

    // The slide of the push-guard card pushes the opponent away and slows.
    p1->slideBack = 3.0f;
    p1->pushOpponentX = 0.0f;
    p1->PreUpdate();
    EXPECT_FLOAT_EQ(p1->pushOpponentX, -3.0f);
    EXPECT_FLOAT_EQ(p1->slideBack, 2.0f);

    // A spell card holds the card gauge gain at 0 for 120 frames.
    p1->SetAction(600);
    p1->PreUpdate();
    EXPECT_EQ(p1->cardGaugeBlock, 119);
    EXPECT_FLOAT_EQ(p1->cardGainFactor, 0.0f);
    // A negative block (none is made) holds the gain too, and counts up to 0 instead of down
    // through the counter's range.
    p1->SetAction(kActionStand);
    p1->cardGaugeBlock = -2;
    p1->PreUpdate();
    EXPECT_EQ(p1->cardGaugeBlock, -1);
    EXPECT_FLOAT_EQ(p1->cardGainFactor, 0.0f);
    p1->PreUpdate();
    EXPECT_EQ(p1->cardGaugeBlock, 0);
}

// The dash dust of every fighter is one shared helper, so its two draws decide where the dust of
// twenty fighters lands: the first gives the height (mod 200), the second the place along (mod
// 100). Swapped, each number lands on the other axis and a replay or a network peer that draws
// in the other order shows its dust elsewhere from the first dash on.
TEST_F(CharacterExFixture, DashDustTakesItsHeightFromTheFirstDrawAndItsPlaceFromTheSecond) {
    struct Recorder : CEffectManager<EffectObject> {
        EffectObject* Create(int32_t id, float atX, float atY, int32_t facing, int32_t layer,
                             AnimationObject*) override {
            made.push_back({id, atX, atY, facing, layer});
            return nullptr;
        }
        struct Made {
            int32_t id;
            float x;
            float y;
            int32_t direction;
            int32_t layer;
        };
        std::vector<Made> made;
    } recorder;
    CEffectManager<EffectObject>* const previous = BattleEffectManager;
    BattleEffectManager = &recorder;
    const struct {
        uint32_t seed;
        bool back;
    } cases[] = {{1, false}, {7, true}, {20260101, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seed);
        SeedRandom(c.seed);
        const uint32_t first = RandomU32();
        const uint32_t second = RandomU32();
        ASSERT_NE(first % 100, second % 100) << "a seed whose two draws tell the axes apart";
        SeedRandom(c.seed);
        p1->x = 400.0f;
        p1->y = 30.0f;
        p1->direction = 1;
        recorder.made.clear();
        p1->RaiseDashDust(124, c.back);
        ASSERT_EQ(recorder.made.size(), 1u);
        EXPECT_EQ(recorder.made[0].id, 124);
        EXPECT_FLOAT_EQ(recorder.made[0].y, 30.0f + static_cast<float>(first % 200));
        EXPECT_FLOAT_EQ(recorder.made[0].x, 450.0f - static_cast<float>(second % 100));
        EXPECT_EQ(recorder.made[0].direction, c.back ? -1 : 1);
        EXPECT_EQ(recorder.made[0].layer, 1);
    }
    BattleEffectManager = previous;
}

TEST_F(CharacterExFixture, TheMarkShowsEveryFifteenFramesAndEndsWithEitherLife) {
    p1->markTimer = 30;
    p1->PreUpdate();
    EXPECT_EQ(CountObjects(*p1, 1260), 1);
    p1->markTimer = 29;
    p1->PreUpdate();
    EXPECT_EQ(CountObjects(*p1, 1260), 1);
    p2->life = 0;
    p1->markTimer = 14;
    p1->weatherSuppress = 10;
    p1->PreUpdate();
    EXPECT_EQ(p1->markTimer, 0);
    EXPECT_EQ(p1->weatherSuppress, 0);
    EXPECT_EQ(CountObjects(*p1, 1260), 1);
}

TEST_F(CharacterExFixture, AFullComboLimitShowsItsMarksOnce) {
    p1->comboLimit = 100;
    p1->SetAction(50);
    p1->PreUpdate();
    EXPECT_EQ(p1->recoveryMarkShown, 1);
    p1->SetAction(kActionStand);
    p1->PreUpdate();
    EXPECT_EQ(p1->recoveryMarkShown, 0);
}

// The floor that objects raise (the story slabs set it again only after the fighters' update)
// stays under every weather: a fighter standing on it keeps standing there, frame after frame.
TEST_F(CharacterExFixture, AFighterStandingOnARaisedFloorStaysOnItUnderEveryWeather) {
    for (const int32_t weather : {0, 18, 21}) {
        SCOPED_TRACE(weather);
        Environment::SetFloorHeight(320.0f, 479.0f, 60.0f);
        p1->x = 400.0f;
        p1->y = 60.0f;
        p1->vx = p1->vy = 0.0f;
        p1->SetAction(kActionStand);
        for (int frame = 0; frame < 5; ++frame) {
            SetWeather(*p1, weather);
            harness->Step();
        }
        EXPECT_EQ(BattleStateInstance.floorHeights[400], 60.0f);
        EXPECT_EQ(BattleStateInstance.floorHeights[100], 0.0f);
        EXPECT_EQ(p1->y, 60.0f);
        EXPECT_EQ(p1->action, kActionStand) << "no fall from a floor flattened under it";
    }
}

TEST_F(CharacterExFixture, AStoryOpponentsFloatingModeHoldsTheFighterAloft) {
    p2->controlMode = kControlStoryComputer;
    p1->floorExempt = 1;
    p1->y = 0.0f;
    p1->PreUpdate();
    // Drawn toward the hover height 240 by at most 12 a frame.
    EXPECT_FLOAT_EQ(p1->y, 6.0f);
    EXPECT_EQ(p1->snapToFloor, 0);
    // Knocked far below the stage, a living fighter is put back into its fall and the frame's
    // remaining work does not run.
    p1->SetAction(50);
    p1->y = -700.0f;
    p1->skillIndex = 5;
    p1->PreUpdate();
    EXPECT_EQ(p1->action, kActionFall);
    EXPECT_EQ(p1->comboLimit, 100);
    EXPECT_EQ(p1->skillIndex, 5);
    // Getting up against a story opponent gives 60 frames of invulnerability.
    p1->floorExempt = 0;
    p1->SetAction(197);
    p1->PreUpdate();
    EXPECT_EQ(p1->recoveryInvulnerable, 59);
    EXPECT_EQ(p1->strikeInvulnerable, 2);
}

TEST_F(CharacterExFixture, ResetClearsTheExtendedStateAndKeepsTheStartingSkillCards) {
    p1->actionCounters[4] = 9;
    p1->fighterCounters[5] = 3;
    p1->invincibleTimer = 40;
    p1->speedUpLevel = 4;
    p1->storyJump[2] = 1.5f;
    p1->tintPhase = 30.0f;
    p1->moveSpeedFactor = 2.0f;
    p1->markTimer = 5;
    p1->floorExempt = 1;
    p1->learnedSkillLevels[0] = 4;
    p1->learnedSkillLevels[9] = 2;
    p1->Reset();
    EXPECT_EQ(p1->actionCounters[4], 0);
    EXPECT_EQ(p1->fighterCounters[5], 0);
    EXPECT_EQ(p1->invincibleTimer, 0);
    EXPECT_EQ(p1->speedUpLevel, 0);
    EXPECT_EQ(p1->storyJump[2], 0.0f);
    EXPECT_EQ(p1->tintPhase, 0.0f);
    EXPECT_EQ(p1->moveSpeedFactor, 1.0f);
    EXPECT_EQ(p1->markTimer, 0);
    EXPECT_EQ(p1->floorExempt, 0);
    EXPECT_EQ(p1->learnedSkillLevels[0], 0);
    EXPECT_EQ(p1->learnedSkillLevels[3], 0);
    EXPECT_EQ(p1->learnedSkillLevels[9], -1);
}

// ---- Scenario codes ----

struct ScenarioCase {
    int32_t code;
    void (*setUp)(TestFighter&);
    bool busy;
    bool (*done)(const TestFighter&);
};

const ScenarioCase kScenarioCases[] = {
    {100, nullptr, false, [](const TestFighter& f) { return f.x == 1280.0f && f.action == 700; }},
    {151, nullptr, false, [](const TestFighter& f) { return f.action == 790; }},
    {152, nullptr, false, [](const TestFighter& f) { return f.returnToStand == 1; }},
    {154, nullptr, false, [](const TestFighter& f) { return f.stayDown == 1; }},
    {170, nullptr, false,
     [](const TestFighter& f) {
         return f.ambientSparkle == 1 && f.ambientSparkleTimer == 120 && f.ambientSparkleDelay == 0;
     }},
    {171, [](TestFighter& f) { f.ambientSparkle = 1; }, false,
     [](const TestFighter& f) { return f.ambientSparkle == 0; }},
    {200, nullptr, true, nullptr},
    {200, [](TestFighter& f) { f.SetActionSequence(99, 2); }, false, nullptr},
    {201, nullptr, false, [](const TestFighter& f) { return f.action == 99 && f.sequenceIndex == 3; }},
    {202, [](TestFighter& f) { f.SetAction(50); }, true, nullptr},
    {202, [](TestFighter& f) { f.SetAction(700); }, false, nullptr},
    {202, nullptr, false, nullptr},
    {203,
     [](TestFighter& f) {
         f.SetAction(50);
         f.fighterCounters[2] = 7;
         f.fighterFlag = 1;
         f.storyEngaged = 1;
         f.clampToStage = 0;
     },
     false,
     [](const TestFighter& f) {
         return f.action == 0 && f.fighterCounters[2] == 0 && f.fighterFlag == 0 && f.storyEngaged == 0 &&
                f.clampToStage == 1;
     }},
    {206, nullptr, false, [](const TestFighter& f) { return f.action == 700 && f.snapToFloor == 1; }},
    {204,
     [](TestFighter& f) {
         f.vx = 5.0f;
         f.y = 50.0f;
         f.direction = -1;
     },
     false,
     [](const TestFighter& f) {
         return f.x == 480.0f && f.y == 0.0f && f.vx == 0.0f && f.direction == 1 && f.action == 0;
     }},
    {205, nullptr, false,
     [](const TestFighter& f) { return f.x == 800.0f && f.direction == -1 && f.action == 99 && f.sequenceIndex == 2; }},
    {210,
     [](TestFighter& f) {
         f.knockedOut = 2;
         f.fighterFlag = 1;
         f.storyEngaged = 1;
     },
     false,
     [](const TestFighter& f) {
         return f.knockedOut == 0 && f.readyForNextRound == 1 && f.fighterFlag == 0 && f.storyEngaged == 0;
     }},
    // Codes neither the framework nor the fighter knows are done at once.
    {999, nullptr, false, [](const TestFighter& f) { return f.lastScenarioCode == 999; }},
    {-5, nullptr, false, [](const TestFighter& f) { return f.lastScenarioCode == -5; }},
};

TEST_F(CharacterExFixture, ScenarioCodesAnswerBusyOnlyWhileTheyWait) {
    for (const ScenarioCase& c : kScenarioCases) {
        p1->Reset();
        p1->lastScenarioCode = -1;
        if (c.setUp != nullptr)
            c.setUp(*p1);
        EXPECT_EQ(p1->HandleScenarioCommand(c.code), c.busy) << "code " << c.code;
        if (c.done != nullptr) {
            EXPECT_TRUE(c.done(*p1)) << "code " << c.code;
        }
        if (c.code != 999 && c.code != -5) {
            EXPECT_EQ(p1->lastScenarioCode, -1) << "code " << c.code << " is the framework's own";
        }
    }
}

TEST_F(CharacterExFixture, ScenarioCodesForTheCameraFadesAndWeather) {
    p1->actionCounters[0] = -120;
    EXPECT_FALSE(p1->HandleScenarioCommand(150));
    EXPECT_EQ(p1->action, 799);
    EXPECT_EQ(CCameraInstance.forceXEnabled, 1);
    EXPECT_EQ(CCameraInstance.forcedX, 640.0f);
    EXPECT_EQ(CCameraInstance.forcedY, -120.0f);
    EXPECT_EQ(CCameraInstance.forcedScale, 1.0f);

    EXPECT_FALSE(p1->HandleScenarioCommand(160));
    EXPECT_TRUE(IsScreenFadingToColour());
    EXPECT_FALSE(p1->HandleScenarioCommand(161));
    EXPECT_FALSE(IsScreenFadingToColour());

    BattleStateInstance.shownWeather = 4;
    EXPECT_FALSE(p1->HandleScenarioCommand(153));
    EXPECT_EQ(BattleStateInstance.shownWeather, kWeatherNone);

    // The stage switch without a background manager only moves the offset.
    EXPECT_FALSE(p1->HandleScenarioCommand(180));
}
