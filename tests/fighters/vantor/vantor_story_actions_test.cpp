#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <set>
#include <vector>

#include "battle/battle_state.h"
#include "battle/camera.h"
#include "battle/effect/effect_object.h"
#include "engine/util/math.h"
#include "fighter/character_object_manager.h"
#include "support/hit_arena.h"
#include "vantor_fixture.h"
#include "vantor_test_ids.h"

namespace vantor_test {
namespace {

// The shot point of the story moves' firing frames: 40 forward, 110 up.
constexpr float kHandForward = 40.0f;
constexpr float kHandUp = 110.0f;

// An object the fighter made in its own update (not one an object made as its child).
struct StorySpawn {
    int update;  // updates of the fighter since the action started, counting from 1
    int16_t action;
    float x, y;
    int8_t direction;
    uint8_t layer;
    float p[4];
    float fighterX, fighterY;  // where the fighter stood as it made it
};

// The fighter as its handler left it in one update.
struct Trace {
    int16_t action;
    int16_t sequence;
    int32_t elapsed;
    float x, y, vx, vy, ay;
    float aim;
};

struct StoryMoves : VantorFixture {
    void SetUp() override {
        VantorFixture::SetUp();
        StartVersusDummy(1, Control());
        BattleEffectManager = &effects;
        savedDifficulty = BattleStateInstance.difficulty;
        harness.afterFighterUpdates = [this] { Collect(); };
    }

    void TearDown() override {
        harness.afterFighterUpdates = nullptr;
        BattleEffectManager = nullptr;
        BattleStateInstance.difficulty = savedDifficulty;
    }

    virtual uint8_t Control() const { return kControlStoryComputer; }

    // Vantor on the floor at x facing `facing`, the test fighter standing at x 800.
    void Place(int32_t difficulty, float atX = 400.0f, int8_t facing = 1) {
        BattleStateInstance.difficulty = difficulty;
        std::memset(BattleStateInstance.floorHeights, 0, sizeof BattleStateInstance.floorHeights);
        vantor->objects->ReleaseAll();
        vantor->SetAction(kActionStoryIdle);
        vantor->x = atX;
        vantor->y = 0.0f;
        vantor->ClearMotion();
        vantor->direction = facing;
        vantor->clampToStage = 1;
        dummy->x = 800.0f;
        dummy->y = 0.0f;
        // No story card yet, none in hand.
        for (int16_t& counter : vantor->fighterCounters)
            counter = 0;
        vantor->fighterFlag = 0;
        vantor->storyCardPhase = 0;
        vantor->hand.clear();
        vantor->cardsInHand = 0;
        effects.created.clear();
        spawns.clear();
        trace.clear();
        seen.clear();
    }

    void Start(int16_t action, int16_t sequence = -1) {
        if (sequence < 0)
            vantor->SetAction(action);
        else
            vantor->SetActionSequence(action, sequence);
        Follow();
    }

    // Counts updates from here on, with the objects alive now as seen.
    void Follow() {
        update = 0;
        MarkSeen();
    }

    // One battle frame; the trace and the spawns of the fighter's update are recorded.
    void StepOnce() {
        ++update;
        harness.Step();
        MarkSeen();  // what the objects made in their own pass
    }

    // Steps while `more` holds, at most `limit` frames; the frames stepped.
    int StepWhile(const std::function<bool()>& more, int limit = 3000) {
        int frames = 0;
        while (frames < limit && more()) {
            StepOnce();
            ++frames;
        }
        return frames;
    }

    int StepWhileIn(int16_t action, int limit = 3000) {
        return StepWhile([this, action] { return vantor->action == action; }, limit);
    }

    void MarkSeen() {
        std::vector<CharacterObjectExBase*> live;
        vantor->objects->GetObjects(live);
        for (CharacterObjectExBase* object : live)
            seen.insert(object->handle);
    }

    void Collect() {
        trace.push_back({vantor->action, vantor->sequenceIndex, vantor->sequenceElapsed, vantor->x, vantor->y,
                         vantor->vx, vantor->vy, vantor->ay, vantor->aimAngle});
        std::vector<CharacterObjectExBase*> live;
        vantor->objects->GetObjects(live);
        for (CharacterObjectExBase* object : live) {
            if (!seen.insert(object->handle).second || object->parentObject != nullptr)
                continue;
            spawns.push_back({update,
                              object->action,
                              object->x,
                              object->y,
                              object->direction,
                              object->layer,
                              {object->Param(0), object->Param(1), object->Param(2), object->Param(3)},
                              vantor->x,
                              vantor->y});
        }
    }

    std::vector<StorySpawn> SpawnsOf(int16_t action) const {
        std::vector<StorySpawn> found;
        for (const StorySpawn& spawn : spawns)
            if (spawn.action == action)
                found.push_back(spawn);
        return found;
    }

    // The first update in which the handler left the fighter in the sequence; 0 if never.
    int FirstUpdateIn(int16_t action, int16_t sequence) const {
        for (size_t i = 0; i < trace.size(); ++i)
            if (trace[i].action == action && trace[i].sequence == sequence)
                return static_cast<int>(i) + 1;
        return 0;
    }

    int UpdatesIn(int16_t action, int16_t sequence) const {
        int count = 0;
        for (const Trace& t : trace)
            count += t.action == action && t.sequence == sequence ? 1 : 0;
        return count;
    }

    RecordingEffects effects;
    std::vector<StorySpawn> spawns;
    std::vector<Trace> trace;
    std::set<ManagedHandle> seen;
    int update = 0;
    int32_t savedDifficulty = 0;
};

// Points of the story moves relative to the hand: along the diagonal the angle's sine sets, and
// along the angle itself.
float HandX(const StorySpawn& s, float r, float angle) {
    return s.fighterX + static_cast<float>(s.direction) * (SinDeg(-angle) * r + kHandForward);
}
float HandY(const StorySpawn& s, float r, float angle) {
    return s.fighterY + kHandUp + SinDeg(-angle) * r;
}
float PolarX(const StorySpawn& s, float r, float angle) {
    return s.fighterX + static_cast<float>(s.direction) * (CosDeg(-angle) * r + kHandForward);
}
float PolarY(const StorySpawn& s, float r, float angle) {
    return s.fighterY + kHandUp + SinDeg(-angle) * r;
}

bool IsWhole(float v) { return v == std::trunc(v); }

// ---- The system cards, played by a human Vantor ----

struct SystemCards : StoryMoves {
    uint8_t Control() const override { return 0; }
};

TEST_F(SystemCards, TheirCardsArePlayedFromTheHandAndTheirActionsRunAndEnd) {
    struct Case {
        const char* what;
        int16_t card;
        int16_t cost;
        int16_t from;  // the action the card is played in
        int16_t action;
        int burstUpdate;  // 695: its effects
        int lungeUpdate;  // 696: its speed
        int endUpdate;    // back to standing
    };
    const Case cases[] = {
        {"card 0 bursts", 0, 1, kActionStand, 695, 18, 0, 34},
        {"card 13 counters a guard", 13, 2, 150, 696, 0, 9, 28},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Place(3);
        vantor->SetAction(c.from);
        vantor->hand = {HandCard{c.card, c.cost, {}}, HandCard{100, 1, {}}, HandCard{101, 1, {}}};
        vantor->cardsInHand = 3;
        ASSERT_TRUE(vantor->TryUseSystemCard(0));
        ASSERT_EQ(vantor->action, c.action);
        EXPECT_EQ(vantor->hand.size(), static_cast<size_t>(3 - c.cost)) << "the card's cost leaves the hand";
        EXPECT_EQ(vantor->hand.back().id, 101);
        Follow();
        effects.created.clear();
        const int frames = StepWhileIn(c.action, 200);
        EXPECT_EQ(frames, c.endUpdate);
        EXPECT_EQ(vantor->action, kActionStand);
        if (c.burstUpdate > 0) {
            // Three sparks and a ring above, a glow on the floor, both behind the body.
            ASSERT_EQ(effects.created.size(), 5u);
            const float x = trace[static_cast<size_t>(c.burstUpdate) - 1].x;
            const int32_t ids[] = {140, 140, 140, 141, 142};
            const float heights[] = {100, 100, 100, 100, 0};
            const int32_t layers[] = {1, 1, 1, -1, -1};
            for (size_t i = 0; i < 5; ++i) {
                EXPECT_EQ(effects.created[i].id, ids[i]);
                EXPECT_EQ(effects.created[i].x, x);
                EXPECT_EQ(effects.created[i].y, heights[i]);
                EXPECT_EQ(effects.created[i].layer, layers[i]);
            }
            EXPECT_EQ(trace[static_cast<size_t>(c.burstUpdate) - 1].elapsed, 18) << "frame 6 at 3 frames each";
        }
        if (c.lungeUpdate > 0) {
            const size_t lunge = static_cast<size_t>(c.lungeUpdate) - 1;
            EXPECT_EQ(trace[lunge - 1].vx, 0.0f);
            EXPECT_EQ(trace[lunge].vx, 20.0f);
            // The lunge loses 1.5 a frame and stops at 0.
            EXPECT_EQ(trace[lunge + 1].vx, 18.5f);
            EXPECT_EQ(trace[lunge + 13].vx, 0.5f);
            EXPECT_EQ(trace[lunge + 14].vx, 0.0f);
            EXPECT_GT(vantor->x, 500.0f) << "the lunge carried it forward";
        }
    }
}

TEST_F(SystemCards, TheCardButtonPlaysCardZeroFromStanding) {
    Place(3);
    vantor->SetAction(kActionStand);
    vantor->hand = {HandCard{0, 1, {}}, HandCard{100, 1, {}}};
    vantor->cardsInHand = 2;
    std::vector<InputWord> script(harness.FramesRun(), 0);
    for (InputWord word : Script({{0, 2}, {input_bits::Button(6), 1}, {0, 60}}))
        script.push_back(word);
    harness.SetInputScript(0, script);
    StepWhile([this] { return vantor->action != 695; }, 10);
    ASSERT_EQ(vantor->action, 695);
    ASSERT_EQ(vantor->hand.size(), 1u);
    EXPECT_EQ(vantor->hand.front().id, 100);
    EXPECT_EQ(StepWhileIn(695, 100), 34);
}

// ---- 710: the aimed fan ----

TEST_F(StoryMoves, AimedFanWaitsFiresItsFanAndRecoversByDifficulty) {
    struct Case {
        int32_t difficulty;
        int wait;
        int recovery;
        size_t shots;
        float step;
    };
    const Case cases[] = {{0, 30, 60, 3, 20}, {1, 30, 45, 4, 20}, {2, 20, 45, 6, 15}, {3, 10, 45, 8, 13}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.difficulty);
        // Facing away: it turns to the opponent as the wait ends.
        Place(c.difficulty, 400.0f, -1);
        Start(710);
        const int frames = StepWhileIn(710);
        // Wind-up 12, the wait, frame 2 of the fire sequence after 8, its 16, the recovery, 8.
        EXPECT_EQ(frames, 36 + c.wait + c.recovery);
        EXPECT_EQ(vantor->action, kActionStand);
        EXPECT_EQ(UpdatesIn(710, 1), c.wait);
        EXPECT_EQ(UpdatesIn(710, 3), c.recovery);
        const std::vector<StorySpawn> fan = SpawnsOf(900);
        ASSERT_EQ(fan.size(), c.shots);
        ASSERT_EQ(spawns.size(), c.shots);
        const float start = fan[0].p[0];
        EXPECT_TRUE(IsWhole(start) && start > -45.0f && start <= 45.0f) << start;
        for (size_t i = 0; i < fan.size(); ++i) {
            const StorySpawn& s = fan[i];
            EXPECT_EQ(s.update, 20 + c.wait);
            EXPECT_EQ(s.direction, 1);
            EXPECT_EQ(s.layer, 1);
            const float angle = start - static_cast<float>(i) * c.step;
            EXPECT_EQ(s.p[0], angle) << i;
            const float tenths = (s.p[1] - 7.5f) / 0.1f;
            EXPECT_NEAR(tenths, std::round(tenths), 1e-3f) << s.p[1];
            EXPECT_TRUE(std::round(tenths) >= 0 && std::round(tenths) <= 24) << s.p[1];
            EXPECT_EQ(s.p[2], 0.0f);
            EXPECT_TRUE(IsWhole(s.p[3]) && s.p[3] >= 20 && s.p[3] <= 39) << s.p[3];
            EXPECT_NEAR(s.x, HandX(s, 150, angle), 1e-3f);
            EXPECT_NEAR(s.y, HandY(s, 150, angle), 1e-3f);
        }
    }
}

TEST_F(StoryMoves, AimedFanOutsideTheDifficultiesKeepsTheValuesItHad) {
    Place(7);
    Start(710);
    vantor->actionCounters[0] = 5;
    vantor->actionCounters[1] = 7;
    vantor->actionValues[0] = 2.0f;
    vantor->actionValues[1] = 30.0f;
    StepWhileIn(710);
    EXPECT_EQ(UpdatesIn(710, 1), 5);
    EXPECT_EQ(UpdatesIn(710, 3), 7);
    const std::vector<StorySpawn> fan = SpawnsOf(900);
    ASSERT_EQ(fan.size(), 2u);
    EXPECT_EQ(fan[1].p[0], fan[0].p[0] - 30.0f);
}

// ---- 711: the leap and the aimed pair ----

TEST_F(StoryMoves, LeapHoversByDifficultyFiresAnAimedPairAndLands) {
    struct Case {
        int32_t difficulty;
        int hover;
    };
    const Case cases[] = {{0, 150}, {1, 120}, {2, 90}, {3, 60}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.difficulty);
        Place(c.difficulty, 400.0f, 1);
        vantor->storyJump[0] = 2.0f;
        vantor->storyJump[1] = 20.0f;
        vantor->storyJump[2] = 0.5f;
        Start(711);
        StepWhileIn(711);
        EXPECT_EQ(vantor->action, kActionStand);
        EXPECT_EQ(vantor->y, 0.0f);
        // The leap takes the prepared speeds; the hover a tenth of them, without gravity.
        const Trace& rise = trace[static_cast<size_t>(FirstUpdateIn(711, 1)) - 1];
        EXPECT_EQ(rise.vx, 2.0f);
        EXPECT_EQ(rise.vy, 20.0f);
        EXPECT_EQ(rise.ay, 0.5f);
        const int hoverStart = FirstUpdateIn(711, 3);
        const Trace& before = trace[static_cast<size_t>(hoverStart) - 2];
        const Trace& hover = trace[static_cast<size_t>(hoverStart) - 1];
        EXPECT_EQ(hover.ay, 0.0f);
        EXPECT_FLOAT_EQ(hover.vy, (before.vy - 0.5f) * 0.1f);
        EXPECT_EQ(UpdatesIn(711, 3), c.hover);
        // The pair when the drop ends, then the fall back.
        const std::vector<StorySpawn> pair = SpawnsOf(901);
        ASSERT_EQ(pair.size(), 2u);
        ASSERT_EQ(spawns.size(), 2u);
        const int fire = FirstUpdateIn(711, 5);
        const Trace& fall = trace[static_cast<size_t>(fire) - 1];
        EXPECT_EQ(fall.vx, -6.0f);
        EXPECT_EQ(fall.vy, 7.5f);
        EXPECT_EQ(fall.ay, 0.2f);
        // Aimed down at the opponent, within 25 and 75 degrees (the pieces steer on from there).
        const float aim = fall.aim;
        EXPECT_TRUE(aim >= 25.0f && aim <= 75.0f) << aim;
        for (size_t i = 0; i < 2; ++i) {
            const StorySpawn& s = pair[i];
            EXPECT_EQ(s.update, fire);
            EXPECT_EQ(s.direction, 1);
            EXPECT_EQ(s.p[0], pair[0].p[0]);
            EXPECT_EQ(s.p[1], pair[0].p[1]);
            EXPECT_EQ(s.p[2], static_cast<float>(i));
            EXPECT_NEAR(s.x, HandX(s, 100, aim), 1e-3f);
            EXPECT_NEAR(s.y, HandY(s, 100, aim), 1e-3f);
        }
        EXPECT_GT(UpdatesIn(711, 6), 0) << "it landed in its landing sequence";
    }
}

// ---- 720: the drifting ring ----

TEST_F(StoryMoves, DriftingRingOpensItsRingSpraysWhileItDriftsAndLands) {
    struct Case {
        int32_t difficulty;
        int drift;
        int size;
    };
    const Case cases[] = {{0, 480, 6}, {1, 480, 8}, {2, 420, 10}, {3, 420, 12}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.difficulty);
        Place(c.difficulty, 400.0f, 1);
        Start(720);
        StepWhileIn(720);
        EXPECT_EQ(vantor->action, kActionStand);
        EXPECT_EQ(vantor->y, 0.0f);
        // The drift lasts its time; the slowing 120 frames after it.
        EXPECT_EQ(UpdatesIn(720, 1), c.drift + 1);
        EXPECT_EQ(UpdatesIn(720, 2), 121);
        const std::vector<StorySpawn> ring = SpawnsOf(910);
        ASSERT_EQ(ring.size(), static_cast<size_t>(c.size));
        const int open = FirstUpdateIn(720, 1);
        for (int i = 0; i < c.size; ++i) {
            const StorySpawn& s = ring[static_cast<size_t>(i)];
            const float angle = 360.0f / static_cast<float>(c.size) * static_cast<float>(i);
            EXPECT_EQ(s.update, open);
            EXPECT_EQ(s.p[0], angle);
            EXPECT_EQ(s.p[1], 0.0f);
            EXPECT_EQ(s.p[2], static_cast<float>(i % 3 + 3));
            EXPECT_EQ(s.p[3], static_cast<float>(i % (c.size / 2) * 480 / c.size));
            EXPECT_NEAR(s.x, HandX(s, 100, angle), 1e-3f);
            EXPECT_NEAR(s.y, HandY(s, 100, angle), 1e-3f);
        }
        // The ring pushes off at a random whole speed.
        const Trace& pushed = trace[static_cast<size_t>(open) - 1];
        EXPECT_TRUE(IsWhole(pushed.vx) && pushed.vx >= -3.0f && pushed.vx <= 3.0f) << pushed.vx;
        EXPECT_TRUE(IsWhole(pushed.vy) && pushed.vy >= 0.0f && pushed.vy <= 3.0f) << pushed.vy;
        // Sparks every other frame of the drift until 60 frames before its end.
        const std::vector<StorySpawn> sparks = SpawnsOf(970);
        ASSERT_EQ(sparks.size(), static_cast<size_t>((c.drift - 60) / 2 + 1));
        EXPECT_EQ(sparks.front().update, open + 1);
        EXPECT_EQ(sparks.back().update, open + 1 + c.drift - 60);
        for (const StorySpawn& s : sparks) {
            EXPECT_TRUE(IsWhole(s.p[0]) && s.p[0] >= 0 && s.p[0] < 360) << s.p[0];
            EXPECT_TRUE(IsWhole(s.p[1]) && s.p[1] >= 200 && s.p[1] < 600) << s.p[1];
            EXPECT_TRUE(s.p[2] == 0 || s.p[2] == 1 || s.p[2] == 2) << s.p[2];
            EXPECT_NEAR(s.x, PolarX(s, s.p[1], s.p[0]), 1e-2f);
            EXPECT_NEAR(s.y, PolarY(s, s.p[1], s.p[0]), 1e-2f);
        }
        EXPECT_EQ(spawns.size(), ring.size() + sparks.size());
    }
}

TEST_F(StoryMoves, TheDriftTurnsTowardTheMiddleAndAHeightOf150WithinItsLimits) {
    struct Case {
        const char* what;
        float x, y;
        int8_t facing;
        float vx, vy;
        float nextVx, nextVy;
    };
    const Case cases[] = {
        {"left of the middle facing right, low", 300, 100, 1, 1.0f, 0.0f, 1.03f, 0.0125f},
        {"at the middle facing right, at 150", 640, 150, 1, 1.0f, 0.0f, 1.03f, -0.0125f},
        {"at the middle facing left", 640, 100, -1, 1.0f, 0.0f, 0.97f, 0.0125f},
        {"right of the middle facing left, high", 900, 300, -1, 1.0f, 0.0f, 1.03f, -0.0125f},
        {"right of the middle facing right", 900, 100, 1, 1.0f, 0.0f, 0.97f, 0.0125f},
        {"at the limits", 300, 100, 1, 6.0f, 2.5f, 6.0f, 2.5f},
        {"at the lower limits", 900, 300, 1, -6.0f, -2.5f, -6.0f, -2.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Place(3, c.x, c.facing);
        Start(720, 1);
        vantor->actionCounters[0] = 400;
        vantor->y = c.y;
        vantor->vx = c.vx;
        vantor->vy = c.vy;
        StepOnce();
        EXPECT_FLOAT_EQ(trace.back().vx, c.nextVx);
        EXPECT_FLOAT_EQ(trace.back().vy, c.nextVy);
    }
}

// ---- 730: the wrapping dash ----

TEST_F(StoryMoves, WrappingDashFiresItsVolleysByDifficultyAndStartsOverForGood) {
    struct Case {
        int32_t difficulty;
        int pause;
        float shotSpeed;
        float shotLife;
        size_t sprayFirst;
        size_t sprayAgain;
    };
    const Case cases[] = {
        {0, 120, 10, 180, 25, 0}, {1, 90, 15, 240, 50, 20}, {2, 60, 20, 300, 50, 40}, {3, 40, 30, 360, 60, 60}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.difficulty);
        Place(c.difficulty, 400.0f, 1);
        // The last move left a speed in the field the dash speeds up in.
        vantor->actionValues[1] = -40.0f;
        Start(730);
        int volleys = 0;
        StepWhile([&] {
            if (trace.size() >= 2 && trace[trace.size() - 1].sequence == 4 && trace[trace.size() - 2].sequence != 4)
                ++volleys;
            return volleys < 3 || vantor->sequenceIndex == 4;
        });
        ASSERT_EQ(vantor->action, 730) << "it never ends by itself";
        EXPECT_EQ(vantor->fighterCounters[Vantor::kAiCounter], 1);

        // The dash starts from rest and speeds up by 2 a frame, backward and a little up from
        // the floor.
        const int dash = FirstUpdateIn(730, 1);
        const Trace& first = trace[static_cast<size_t>(dash)];
        const float angle = std::atan2(-first.vy, first.vx) * 180.0f / 3.14159265f;
        EXPECT_NEAR(std::hypot(first.vx, first.vy), 2.0f, 1e-4f);
        EXPECT_TRUE(std::round(angle) <= -172 && std::round(angle) >= -177) << angle;

        // What the fighter made in one update, apart from the dash's trail.
        auto madeIn = [this](int when) {
            std::vector<StorySpawn> made;
            for (const StorySpawn& s : spawns)
                if (s.update == when && s.action != 921)
                    made.push_back(s);
            return made;
        };
        auto checkCross = [&](const std::vector<StorySpawn>& made, size_t from) {
            ASSERT_GE(made.size(), from + 4);
            for (size_t i = 0; i < 4; ++i) {
                const StorySpawn& s = made[from + i];
                EXPECT_EQ(s.action, 920);
                const float turn = s.p[0] - 90.0f * static_cast<float>(i);
                EXPECT_TRUE(IsWhole(turn) && turn >= 0 && turn < 360) << s.p[0];
                EXPECT_EQ(s.p[1], c.shotSpeed);
                EXPECT_EQ(s.p[2], 0.0f);
                EXPECT_EQ(s.p[3], c.shotLife);
                EXPECT_NEAR(s.x, s.fighterX + 18.0f, 1e-3f);
                EXPECT_NEAR(s.y, s.fighterY + 120.0f, 1e-3f);
            }
        };
        auto checkSpray = [&](const std::vector<StorySpawn>& made, size_t from, size_t count) {
            ASSERT_GE(made.size(), from + count);
            for (size_t i = 0; i < count; ++i) {
                const StorySpawn& s = made[from + i];
                EXPECT_EQ(s.action, 922);
                EXPECT_TRUE(IsWhole(s.p[0]) && s.p[0] >= 0 && s.p[0] < 360) << s.p[0];
                EXPECT_TRUE(IsWhole(s.p[1]) && s.p[1] >= 4 && s.p[1] <= 29) << s.p[1];
                EXPECT_TRUE(IsWhole(s.p[2]) && s.p[2] >= 0 && s.p[2] <= 3) << s.p[2];
                EXPECT_NEAR(s.x, s.fighterX + 18.0f, 1e-3f);
            }
        };
        // The volleys fire as the volley sequence begins: the first opens with the cross, the
        // later ones spray first and add the cross above the lowest difficulty; the highest
        // fires one more cross 40 frames in.
        std::vector<int> volleyStarts;
        for (size_t i = 1; i < trace.size(); ++i)
            if (trace[i].sequence == 4 && trace[i - 1].sequence != 4)
                volleyStarts.push_back(static_cast<int>(i) + 1);
        ASSERT_EQ(volleyStarts.size(), 3u);
        size_t made = 0;
        for (size_t volley = 0; volley < 3; ++volley) {
            SCOPED_TRACE(volley);
            const std::vector<StorySpawn> fired = madeIn(volleyStarts[volley]);
            if (volley == 0) {
                ASSERT_EQ(fired.size(), 4 + c.sprayFirst);
                checkCross(fired, 0);
                checkSpray(fired, 4, c.sprayFirst);
            } else {
                const size_t cross = c.difficulty > 0 ? 4 : 0;
                ASSERT_EQ(fired.size(), c.sprayAgain + cross);
                checkSpray(fired, 0, c.sprayAgain);
                if (cross > 0)
                    checkCross(fired, c.sprayAgain);
            }
            made += fired.size();
            if (c.difficulty == 3) {
                const std::vector<StorySpawn> extra = madeIn(volleyStarts[volley] + 40);
                ASSERT_EQ(extra.size(), 4u);
                checkCross(extra, 0);
                made += 4;
            }
        }
        EXPECT_EQ(made, spawns.size() - SpawnsOf(921).size()) << "nothing else was fired";
        // Each volley holds the pause, then the turn of 6 frames leads into the next dash.
        EXPECT_EQ(UpdatesIn(730, 4), 3 * (c.pause + 1));
        // The trail: a piece where the fighter is (before it wraps) on every other frame of the
        // dash, counted before the step (or as the dash ends in that frame).
        const std::vector<StorySpawn> trail = SpawnsOf(921);
        ASSERT_FALSE(trail.empty());
        for (const StorySpawn& s : trail) {
            const Trace& t = trace[static_cast<size_t>(s.update) - 1];
            EXPECT_TRUE(s.x == t.x || (t.x == 1380.0f && s.x < -100.0f)) << s.x << " " << t.x;
            EXPECT_EQ(s.y, t.y);
            EXPECT_EQ(s.p[0] + s.p[1] + s.p[2], 0.0f);
            if (t.sequence == 2)
                EXPECT_EQ(t.elapsed % 2, 1);
            else
                EXPECT_TRUE(t.sequence == 3 && t.elapsed == 0);
        }
    }
}

TEST_F(StoryMoves, WrappingDashComesBackInAtTheOtherSide) {
    struct Case {
        const char* what;
        int8_t facing;
        float x;
        float wrappedTo;
    };
    const Case cases[] = {
        {"facing right past the left end", 1, -101.0f, 1380.0f},
        {"facing left past the right end: 100 inside the left end", -1, 1381.0f, 100.0f},
        {"facing right within the stage", 1, -99.0f, -99.0f},
        {"facing left within the stage", -1, 1379.0f, 1379.0f},
        {"facing right at the left end exactly: not yet past it", 1, -100.0f, -100.0f},
        {"facing left at the right end exactly: not yet past it", -1, 1380.0f, 1380.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Place(3, 400.0f, c.facing);
        Start(730, 2);
        vantor->actionCounters[0] = 100;
        vantor->actionValues[0] = 180.0f;
        vantor->actionValues[1] = -2.0f;  // plus 2: standing still this frame
        vantor->x = c.x;
        StepOnce();
        EXPECT_EQ(trace.back().x, c.wrappedTo);
        EXPECT_EQ(vantor->clampToStage, 0);
    }
}

// Once its run is over the dash stops out of sight behind its side or past the middle: facing right
// below x 0 or above 640, facing left above 1280 or below 640; on those x exactly it runs on.
TEST_F(StoryMoves, WrappingDashStopsOnlyPastItsMarks) {
    struct Case {
        const char* what;
        int8_t facing;
        float x;
        bool stops;
    };
    const Case cases[] = {
        {"facing right at 0 exactly", 1, 0.0f, false},
        {"facing right a hair below 0", 1, -0.25f, true},
        {"facing right at 640 exactly", 1, 640.0f, false},
        {"facing right a hair past 640", 1, 640.25f, true},
        {"facing left at 1280 exactly", -1, 1280.0f, false},
        {"facing left a hair past 1280", -1, 1280.25f, true},
        {"facing left at 640 exactly", -1, 640.0f, false},
        {"facing left a hair below 640", -1, 639.75f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Place(3, 400.0f, c.facing);
        Start(730, 2);
        vantor->actionCounters[0] = 0;
        vantor->actionValues[0] = 180.0f;
        vantor->actionValues[1] = -2.0f;  // plus 2: standing still this frame
        vantor->x = c.x;
        StepOnce();
        EXPECT_EQ(vantor->sequenceIndex, c.stops ? 3 : 2);
    }
}

// The dash leaves backward a little down from above a height of 240, and a little up from 240 or
// below.
TEST_F(StoryMoves, WrappingDashAnglesDownOnlyFromAbove240) {
    for (const float height : {240.0f, 240.25f}) {
        SCOPED_TRACE(height);
        Place(3, 400.0f, 1);
        vantor->ay = 0.0f;
        vantor->y = height;
        Start(730);
        StepWhile([this] { return vantor->sequenceIndex == 0; });
        ASSERT_EQ(vantor->sequenceIndex, 1);
        ASSERT_EQ(vantor->y, height) << "nothing moved it before the dash";
        const float angle = vantor->actionValues[0];
        EXPECT_GE(std::abs(angle), 172.0f);
        EXPECT_LE(std::abs(angle), 177.0f);
        EXPECT_EQ(angle > 0.0f, height > 240.0f) << angle;
    }
}

// ---- 740: the drifting barrage ----

TEST_F(StoryMoves, DriftingBarrageStrikesWhileItsCountLastsAndRearmsWhileRested) {
    struct Case {
        int32_t difficulty;
        int spray;
        int strikes;
        int pause;
        int lastPause;
    };
    const Case cases[] = {{0, 180, 3, 14, 210}, {1, 180, 3, 14, 180}, {2, 120, 3, 9, 120}, {3, 120, 4, 4, 120}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.difficulty);
        Place(c.difficulty, 400.0f, 1);
        vantor->fighterCounters[Vantor::kAiTimer] = 30000;  // rested: no barrage
        Start(740);
        StepWhile([this] { return SpawnsOf(930).size() < 9; });
        ASSERT_EQ(vantor->action, 740);
        const std::vector<StorySpawn> strikes = SpawnsOf(930);
        EXPECT_EQ(strikes[0].update, 12) << "as the spray begins after the 12-frame wind-up";
        for (size_t i = 1; i < strikes.size(); ++i) {
            // A strike, its spray, the 9 frames of the throw, the pause (the last of a count the longer one), 6.
            const bool last = i % static_cast<size_t>(c.strikes) == 0;
            EXPECT_EQ(strikes[i].update - strikes[i - 1].update, 17 + c.spray + (last ? c.lastPause : c.pause)) << i;
        }
        for (const StorySpawn& s : strikes) {
            EXPECT_NEAR(s.x, s.fighterX + kHandForward, 1e-3f);
            EXPECT_NEAR(s.y, s.fighterY + kHandUp, 1e-3f);
            EXPECT_EQ(s.layer, 1);
            EXPECT_EQ(s.p[0] + s.p[1] + s.p[2], 0.0f);
        }
        // Sparks every other frame of each spray until 60 before its end.
        for (size_t i = 0; i + 1 < strikes.size(); ++i) {
            int sparks = 0;
            for (const StorySpawn& s : SpawnsOf(970))
                sparks += s.update > strikes[i].update && s.update < strikes[i + 1].update ? 1 : 0;
            EXPECT_EQ(sparks, (c.spray - 60) / 2 + 1) << i;
        }
        EXPECT_TRUE(SpawnsOf(931).empty() && SpawnsOf(932).empty() && SpawnsOf(933).empty());
    }
}

TEST_F(StoryMoves, DriftingBarrageFiresABarrageWheneverItsRestRanOut) {
    struct Case {
        int32_t difficulty;
        int16_t barrage;
        int firstSpray;   // the spray that follows the first barrage (0: it strikes first)
        int firstPause;
        int laterSpray;   // the spray of a barrage after the strikes
        int laterPause;
    };
    const Case cases[] = {
        {0, 931, 0, 0, 270, 180}, {1, 931, 240, 150, 240, 150}, {2, 932, 210, 120, 210, 120}, {3, 933, 180, 120, 180, 120}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.difficulty);
        Place(c.difficulty, 400.0f, 1);
        // A value an earlier move left behind must not become strikes.
        vantor->actionValues[0] = 9.0f;
        Start(740);
        StepWhile([this] { return spawns.empty() || spawns.back().update == update; }, 20);
        ASSERT_FALSE(spawns.empty());
        const StorySpawn opening = spawns.front();
        EXPECT_EQ(opening.update, 12);
        if (c.firstSpray == 0) {
            EXPECT_EQ(opening.action, 930) << "the lowest difficulty strikes first";
            continue;
        }
        EXPECT_EQ(opening.action, c.barrage);
        EXPECT_NEAR(opening.x, opening.fighterX + kHandForward, 1e-3f);
        EXPECT_NEAR(opening.y, opening.fighterY + kHandUp, 1e-3f);
        EXPECT_EQ(vantor->sequenceIndex, 2);
        EXPECT_GT(vantor->fighterCounters[Vantor::kAiTimer], 400) << "rested for 480 frames";
        // After the barrage's spray and pause it strikes, since it is rested now.
        StepWhile([this] { return SpawnsOf(930).empty(); });
        EXPECT_EQ(SpawnsOf(930).front().update - opening.update, 17 + c.firstSpray + c.firstPause);
    }
    // Strikes spent with the rest run out: the later barrage, on every difficulty.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.difficulty);
        Place(c.difficulty, 400.0f, 1);
        Start(740, 4);
        vantor->actionValues[0] = 0.0f;
        vantor->actionCounters[2] = 3;
        StepWhile([this] { return spawns.empty(); }, 40);
        ASSERT_EQ(spawns.size(), 1u);
        EXPECT_EQ(spawns[0].action, c.barrage);
        EXPECT_EQ(vantor->sequenceIndex, 2);
        EXPECT_EQ(vantor->actionCounters[0], c.laterSpray);
        EXPECT_EQ(vantor->actionCounters[2], c.laterPause);
    }
}

// ---- 770: the story spell card's declaration ----

TEST_F(StoryMoves, DeclarationArmsTheStoryCardOnItsFrame7AndStandsAgain) {
    Place(2, 500.0f, -1);
    vantor->life = 100;
    vantor->damageTally = 4000;
    vantor->fighterCounters[Vantor::kAiCounter] = 2;
    vantor->fighterCounters[Vantor::kAiRoll] = 5;
    vantor->fighterCounters[Vantor::kAiPlan] = 6;
    vantor->fighterCounters[Vantor::kAiTimer] = 7;
    vantor->fighterCounters[Vantor::kAiIdleRoll] = 8;
    Start(770);
    StepWhile([this] { return vantor->storyCardPhase == 0; }, 100);
    EXPECT_EQ(update, 21) << "frame 7 at 3 frames each";
    EXPECT_EQ(vantor->storyCardDeclared, 1);
    EXPECT_EQ(vantor->gaugeState, 1);
    EXPECT_EQ(vantor->life, vantor->maxLife);
    EXPECT_EQ(vantor->damageTally, 0);
    EXPECT_EQ(vantor->fighterFlag, 1) << "the story computer player is active";
    EXPECT_EQ(vantor->fighterCounters[Vantor::kAiStep], 1);
    EXPECT_EQ(vantor->fighterCounters[Vantor::kAiCounter], 2);
    for (int k : {Vantor::kAiRoll, Vantor::kAiPlan, Vantor::kAiIdleRoll})
        EXPECT_EQ(vantor->fighterCounters[k], 0) << k;
    EXPECT_LE(vantor->fighterCounters[Vantor::kAiTimer], 0);
    // The card's name (which brings its own bar in) and the gauge ornament under the fighter.
    ASSERT_EQ(spawns.size(), 3u);
    const StorySpawn& name = spawns[0];
    EXPECT_EQ(name.action, 1201);
    EXPECT_EQ(name.x, 180.0f);
    EXPECT_EQ(name.y, 130.0f);
    EXPECT_EQ(name.direction, 1);
    EXPECT_EQ(name.layer, 2);
    EXPECT_EQ(name.p[0] + name.p[1] + name.p[2], 0.0f);
    EXPECT_EQ(spawns[1].action, 1201);
    const StorySpawn& ornament = spawns[2];
    EXPECT_EQ(ornament.action, 1202);
    EXPECT_EQ(ornament.x, 500.0f);
    EXPECT_EQ(ornament.y, 100.0f);
    EXPECT_EQ(ornament.direction, -1);
    EXPECT_EQ(ornament.layer, kBehind);
    EXPECT_EQ(ornament.p[2], 1.0f);
    StepWhileIn(770);
    EXPECT_EQ(update, 39) << "27 frames of the declaration and 12 of its pose";
    EXPECT_EQ(vantor->action, kActionStoryIdle);
}

// ---- 780: the fall and bounce ----

TEST_F(StoryMoves, FallAndBounceBouncesByItsWholeLandingSpeedsAndLandsAtHeightZero) {
    Place(2, 800.0f, -1);
    // A raised floor: the fall lands on it, the bounce at height 0 regardless.
    FillFloorHeight(0.0f, 1279.0f, 30.0f);
    Start(780);
    vantor->y = 30.0f;
    vantor->vx = 3.9f;
    vantor->vy = -15.2f;
    vantor->ay = 0.5f;
    StepOnce();
    ASSERT_EQ(vantor->sequenceIndex, 1);
    EXPECT_EQ(trace.back().y, 30.0f);
    EXPECT_EQ(vantor->actionCounters[0], 300);
    EXPECT_EQ(vantor->actionCounters[1], -1500);
    EXPECT_EQ(trace.back().vx, 0.0f);
    ASSERT_EQ(effects.created.size(), 1u);
    EXPECT_EQ(effects.created[0].id, 58);
    EXPECT_EQ(effects.created[0].y, 30.0f);
    EXPECT_EQ(effects.created[0].layer, -1);
    StepWhile([this] { return vantor->sequenceIndex == 1; });
    const Trace& bounce = trace.back();
    EXPECT_EQ(bounce.sequence, 2);
    EXPECT_FLOAT_EQ(bounce.vx, 1.5f);
    EXPECT_FLOAT_EQ(bounce.vy, 7.5f);
    EXPECT_EQ(bounce.ay, 2.0f);
    StepWhile([this] { return vantor->sequenceIndex < 4; });
    EXPECT_EQ(trace.back().y, 0.0f);
    EXPECT_EQ(trace.back().vy, 0.0f);
    // The poses run on to the held one, which the scenario moves on.
    StepWhile([this] { return vantor->sequenceIndex < 7; });
    EXPECT_EQ(StepWhile([this] { return vantor->sequenceIndex == 7; }, 200), 200);
    vantor->SetSequence(8);
    EXPECT_EQ(StepWhileIn(780), 20);
    EXPECT_EQ(vantor->action, kActionStoryIdle);
}

// ---- 788: the stomp ----

TEST_F(StoryMoves, StompShakesAndThrowsDebrisPairsOnEveryOtherFrameThenStands) {
    Place(2, 600.0f, 1);
    Start(788, 9);
    CCameraInstance.SetShake(0.0f);
    StepOnce();
    EXPECT_GT(CCameraInstance.shakeAmplitude, 1.0f);
    EXPECT_EQ(StepWhileIn(788) + 1, 60);
    EXPECT_EQ(vantor->action, kActionStoryIdle);
    ASSERT_EQ(spawns.size(), 60u);
    for (size_t i = 0; i < spawns.size(); ++i) {
        const StorySpawn& s = spawns[i];
        EXPECT_EQ(s.update, static_cast<int>(i / 2) * 2 + 1) << i;
        EXPECT_EQ(s.action, 971);
        EXPECT_EQ(s.p[2], static_cast<float>(i % 2));
        EXPECT_TRUE(IsWhole(s.p[1]) && s.p[1] >= 6 && s.p[1] <= 15) << s.p[1];
        EXPECT_TRUE(IsWhole(s.x) && s.x >= 525 && s.x <= 674) << s.x;
        if (i % 2 == 0) {
            EXPECT_TRUE(IsWhole(s.p[0]) && s.p[0] <= -45 && s.p[0] >= -134) << s.p[0];
            EXPECT_TRUE(s.layer == 1 || s.layer == kBehind);
            EXPECT_TRUE(IsWhole(s.y) && s.y >= -25 && s.y <= 24) << s.y;
        } else {
            EXPECT_TRUE(IsWhole(s.p[0]) && s.p[0] <= 0 && s.p[0] >= -359) << s.p[0];
            EXPECT_EQ(s.layer, 1);
            EXPECT_EQ(s.y, 0.0f);
        }
    }
    // Its other poses: the one held for the scenario, and the one that hands back on its own.
    Start(788, 3);
    EXPECT_EQ(StepWhileIn(788, 100), 100);
    Start(788, 4);
    EXPECT_EQ(StepWhileIn(788, 100), 8);
    EXPECT_EQ(vantor->action, kActionStoryIdle);
}

// ---- Through the story computer player ----

TEST_F(StoryMoves, TheStoryOpponentDeclaresItsCardAndThenPlaysTheMoveOfItsCard) {
    struct Case {
        int16_t card;
        int16_t move;
        int16_t fires;  // the first object the move makes
    };
    const Case cases[] = {{2, 710, 900}, {5, 720, 910}, {9, 730, 920}, {13, 740, 930}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.card);
        Place(2, 400.0f, 1);
        vantor->hand = {HandCard{c.card, 1, {}}};
        vantor->cardsInHand = 1;
        Follow();
        StepWhile([&] { return SpawnsOf(c.fires).empty(); }, 1500);
        ASSERT_FALSE(SpawnsOf(c.fires).empty());
        const int declared = FirstUpdateIn(770, 0);
        const int moved = FirstUpdateIn(c.move, 0);
        ASSERT_GT(declared, 0);
        ASSERT_GT(moved, declared);
        EXPECT_EQ(vantor->storyCardPhase, 1);
        EXPECT_GE(SpawnsOf(c.fires).front().update, moved);
    }
}

// ---- The landings ----

TEST_F(StoryMoves, StoryLandingsFallLandInPlaceAndHandOn) {
    struct Case {
        int16_t action;
        float gravity;    // the fall's own, where it uses one
        float fallRate;   // speed lost per frame
        float landingX;   // where it stands after landing
        int16_t next;
    };
    const Case cases[] = {
        {795, 0.9f, 0.3f, 300.0f, kActionStoryIdle},
        {797, 0.5f, 0.5f, 480.0f, kActionStand},
        {798, 0.5f, 0.5f, 800.0f, kActionStoryIdle},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        Place(2, 300.0f, 1);
        // The floor is raised under x 800 only.
        FillFloorHeight(700.0f, 900.0f, 20.0f);
        Start(c.action);
        vantor->y = 240.0f;
        vantor->vx = 0.0f;
        vantor->vy = 0.0f;
        vantor->ay = c.gravity;
        StepOnce();
        EXPECT_FLOAT_EQ(trace.back().vy, -c.fallRate);
        StepWhile([this] { return vantor->sequenceIndex == 0; });
        EXPECT_EQ(vantor->sequenceIndex, 1);
        EXPECT_EQ(trace.back().x, c.landingX);
        EXPECT_EQ(trace.back().y, GetFloorHeightAtX(c.landingX));
        EXPECT_EQ(trace.back().vy, 0.0f);
        EXPECT_EQ(StepWhileIn(c.action), 12);
        EXPECT_EQ(vantor->action, c.next);
    }
}

}  // namespace
}  // namespace vantor_test
