#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include "engine/util/math.h"
#include "fighter/character_object_manager.h"
#include "support/fighter_arena.h"
#include "support/hit_arena.h"
#include "vantor_fixture.h"
#include "vantor_test_ids.h"

namespace vantor_test {
namespace {

using test_support::pad::kCard;

constexpr uint8_t kFront = 1;

// An object the fighter itself spawned, as its action gave it.
struct CardSpawn {
    int16_t action;
    float p[4];
    float dx;  // from the fighter at that moment, in its facing direction
    float dy;
    uint8_t layer;
    int frame;  // the test's frame count when it appeared
};

// Vantor's pool with a note of every object his actions spawn. Objects spawned by objects (while
// the pool steps them, or from an object's start) are not noted.
class NotingPool : public ICharacterObjectManager {
public:
    NotingPool(std::unique_ptr<ICharacterObjectManager> pool, const Character& fighter, const int& frame)
        : pool_(std::move(pool)), fighter_(fighter), frame_(frame) {}

    CharacterObjectExBase* CreateObject(CharacterObjectExBase* parent, Character* spawner, int16_t action, float x,
                                        float y, int8_t direction, uint8_t layer, const float* values,
                                        int32_t count) override {
        if (depth_ == 0 && parent == nullptr) {
            CardSpawn s{action, {}, (x - fighter_.x) * static_cast<float>(fighter_.direction), y - fighter_.y, layer,
                        frame_};
            for (int32_t i = 0; i < std::min(count, 4); ++i)
                s.p[i] = values[i];
            spawns.push_back(s);
        }
        ++depth_;
        CharacterObjectExBase* made = pool_->CreateObject(parent, spawner, action, x, y, direction, layer, values, count);
        --depth_;
        return made;
    }
    void ReleaseAll() override { pool_->ReleaseAll(); }
    void PreUpdate() override { Nested([this] { pool_->PreUpdate(); }); }
    void Update() override { Nested([this] { pool_->Update(); }); }
    void Draw(uint8_t layer) override { pool_->Draw(layer); }
    void DrawShadows() override { pool_->DrawShadows(); }
    void DrawCollisionBoxes() override { pool_->DrawCollisionBoxes(); }
    void ReplaceOpponent(Character* old, Character* now) override { pool_->ReplaceOpponent(old, now); }
    void GetObjects(std::vector<CharacterObjectExBase*>& out) const override { pool_->GetObjects(out); }
    size_t ObjectCount() const override { return pool_->ObjectCount(); }
    RibbonTrailPtr TakeTrail() override { return pool_->TakeTrail(); }

    std::vector<CardSpawn> spawns;

private:
    void Nested(const std::function<void()>& run) {
        ++depth_;
        run();
        --depth_;
    }

    std::unique_ptr<ICharacterObjectManager> pool_;
    const Character& fighter_;
    const int& frame_;
    int depth_ = 0;
};

struct WindowAirCards : VantorFixture {
    void SetUp() override {
        VantorFixture::SetUp();
        BattleEffectManager = &effects;
        StartVersusDummy();
        auto noting = std::make_unique<NotingPool>(std::move(vantor->objects), *vantor, frame);
        pool = noting.get();
        vantor->objects = std::move(noting);
    }
    void TearDown() override { BattleEffectManager = nullptr; }

    // Vantor at x 400 and the given height facing the distant dummy, in the action, nothing noted.
    void Place(int16_t action, float height) {
        vantor->objects->ReleaseAll();
        pool->spawns.clear();
        effects.created.clear();
        vantor->usedCards.clear();
        vantor->x = 400.0f;
        vantor->y = height;
        vantor->vx = vantor->vy = vantor->ay = 0.0f;
        vantor->direction = 1;
        dummy->x = 1100.0f;
        harness.SetInputScript(0, std::vector<InputWord>(harness.FramesRun(), 0));
        vantor->SetAction(action);
    }

    // The card on top of the hand (another under it) used by the card button in the next frame.
    void UseCard(int16_t card) {
        vantor->hand = {HandCard{card, 1, {}}, HandCard{0, 1, {}}};
        vantor->cardsInHand = 2;
        std::vector<InputWord> script(harness.FramesRun(), 0);
        script.push_back(kCard);
        harness.SetInputScript(0, script);
        Step();
    }

    // One frame; a freeze of the opponent that starts in it is noted.
    void Step() {
        const int16_t before = vantor->opponentFreeze;
        ++frame;
        harness.Step();
        if (vantor->opponentFreeze > before) {
            freezeFrame = frame;
            freeze = vantor->opponentFreeze;
        }
    }

    // Steps while the action runs (at most `limit` frames); the frames run.
    int RunWhile(int16_t action, int limit = 600) {
        int frames = 0;
        while (vantor->action == action && frames < limit) {
            Step();
            ++frames;
        }
        return frames;
    }

    std::vector<CardSpawn> Of(int16_t action) const {
        std::vector<CardSpawn> out;
        for (const CardSpawn& s : pool->spawns)
            if (s.action == action)
                out.push_back(s);
        return out;
    }

    int Used(int16_t card) const {
        return static_cast<int>(std::count(vantor->usedCards.begin(), vantor->usedCards.end(), card));
    }

    // The effects of the declarations, in order.
    std::vector<CreatedEffect> Declarations() const {
        std::vector<CreatedEffect> out;
        for (const CreatedEffect& e : effects.created)
            if (e.id == 115)
                out.push_back(e);
        return out;
    }

    // The window's orbs still circling the fighter.
    long Circling() const {
        std::vector<CharacterObjectExBase*> live;
        vantor->objects->GetObjects(live);
        return std::count_if(live.begin(), live.end(), [](const CharacterObjectExBase* o) {
            return o->action == 869 && o->alive && o->sequenceIndex == 0;
        });
    }

    // One hit counted by the window: a fresh attack's contact.
    void Hit() {
        vantor->hitWindowCounted = 0;
        vantor->hitResult = 1;
        Step();
        vantor->hitResult = 0;
    }

    RecordingEffects effects;
    NotingPool* pool = nullptr;
    int frame = 0;
    int freezeFrame = -1;
    int16_t freeze = 0;
};

void ExpectSpawn(const CardSpawn& s, int16_t action, std::initializer_list<float> p, float dx, float dy) {
    EXPECT_EQ(s.action, action);
    int i = 0;
    for (float value : p)
        EXPECT_NEAR(s.p[i++], value, 1e-3f) << "parameter " << i - 1;
    EXPECT_NEAR(s.dx, dx, 1e-3f);
    EXPECT_NEAR(s.dy, dy, 1e-3f);
}

TEST_F(WindowAirCards, Card219ArmsTheWindowWithSevenOrbsOnceForOneCard) {
    Place(kActionStand, 0.0f);
    UseCard(219);
    ASSERT_EQ(vantor->action, 619);
    RunWhile(619, 200);
    EXPECT_EQ(vantor->action, kActionStand);

    EXPECT_EQ(vantor->hand.size(), 1u) << "one card paid";
    EXPECT_EQ(Used(219), 1);
    const std::vector<CreatedEffect> declared = Declarations();
    ASSERT_EQ(declared.size(), 1u);
    EXPECT_FLOAT_EQ(declared[0].x, 400.0f);
    EXPECT_FLOAT_EQ(declared[0].y, 120.0f);
    EXPECT_EQ(freeze, 40);

    const std::vector<CardSpawn> orbs = Of(869);
    ASSERT_EQ(orbs.size(), 7u);
    ASSERT_EQ(pool->spawns.size(), 7u);
    // Round the ring; the orbs on its far half start behind the fighter.
    const uint8_t layers[] = {kFront, kBehind, kBehind, kBehind, kFront, kFront, kFront};
    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE(i);
        ExpectSpawn(orbs[i], 869, {51.4f * static_cast<float>(i), 0.0f, 0.0f, static_cast<float>(i)}, 0.0f, 150.0f);
        EXPECT_EQ(orbs[i].layer, layers[i]);
        EXPECT_EQ(orbs[i].frame, orbs[0].frame);
    }
    EXPECT_EQ(vantor->hitWindowTimer, 900 - (frame - orbs[0].frame)) << "900 from the orbs on";
    EXPECT_EQ(vantor->hitWindowCount, 0);

    // A second card restarts the window: the count is gone at once, the timer is set anew.
    Hit();
    Hit();
    ASSERT_EQ(vantor->hitWindowCount, 2);
    UseCard(219);
    ASSERT_EQ(vantor->action, 619);
    EXPECT_EQ(vantor->hitWindowTimer, 0);
    EXPECT_EQ(vantor->hitWindowCount, 0);
    RunWhile(619, 200);
    EXPECT_EQ(Used(219), 2);
    EXPECT_EQ(Declarations().size(), 2u);
    ASSERT_EQ(Of(869).size(), 14u);
    EXPECT_EQ(vantor->hitWindowTimer, 900 - (frame - Of(869).back().frame));
}

TEST_F(WindowAirCards, SevenHitsInTheWindowStartTheFinisherWhichClosesItAndSpendsNothing) {
    Place(619, 0.0f);
    RunWhile(619, 200);
    ASSERT_GT(vantor->hitWindowTimer, 800);
    vantor->hand = {HandCard{200, 1, {}}};
    vantor->cardsInHand = 1;
    pool->spawns.clear();
    effects.created.clear();
    freezeFrame = -1;
    for (int hit = 1; hit <= 6; ++hit) {
        Hit();
        EXPECT_EQ(vantor->action, kActionStand) << "hit " << hit;
    }
    Hit();
    ASSERT_EQ(vantor->action, 669) << "at the seventh hit";

    const int started = frame;
    int closedAt = -1;
    while (vantor->action == 669 && frame - started < 600) {
        Step();
        if (closedAt < 0 && vantor->hitWindowTimer == 0)
            closedAt = frame;
        if (vantor->action == 669 && vantor->sequenceIndex < 2) {
            ASSERT_EQ(Circling(), 7) << "the window's orbs wait for the throw";
        }
    }
    EXPECT_EQ(Circling(), 0) << "thrown out";
    EXPECT_EQ(vantor->action, kActionStand);
    EXPECT_FLOAT_EQ(vantor->y, 0.0f) << "landed";

    const std::vector<CreatedEffect> declared = Declarations();
    ASSERT_EQ(declared.size(), 1u);
    EXPECT_FLOAT_EQ(declared[0].y, 120.0f);
    EXPECT_EQ(freezeFrame, closedAt) << "the window closes with the freeze";
    EXPECT_EQ(freeze, 70);
    EXPECT_EQ(vantor->hitWindowCount, 0);
    EXPECT_EQ(vantor->hitWindowCounted, 0);
    EXPECT_EQ(vantor->hand.size(), 1u) << "no card used";
    EXPECT_TRUE(vantor->usedCards.empty());

    // Three kinds of orbs: the rotating bursts every other frame (seven each), one every 8 frames
    // and one every 10 frames, all for the first 181 frames of sequence 1.
    std::vector<CardSpawn> bursts, steady, scattered;
    for (const CardSpawn& s : pool->spawns) {
        ASSERT_EQ(s.action, 869);
        (s.p[2] == 3.0f ? bursts : s.p[2] == 4.0f ? steady : scattered).push_back(s);
    }
    EXPECT_EQ(bursts.size(), 91u * 7u);
    EXPECT_EQ(steady.size(), 23u);
    EXPECT_EQ(scattered.size(), 19u);
    EXPECT_EQ(bursts.back().frame - bursts.front().frame, 180);
    EXPECT_EQ(bursts[7].frame - bursts[0].frame, 2);
    EXPECT_EQ(steady[1].frame - steady[0].frame, 8);
    EXPECT_EQ(scattered[1].frame - scattered[0].frame, 10);
    EXPECT_EQ(steady[0].frame, bursts[0].frame);
    // Three angles turning forward, four backward, 4 degrees further each burst.
    const float angles[2][7] = {{0, 120, 240, 0, 90, 180, 270}, {4, 124, 244, -4, 86, 176, 266}};
    for (int b = 0; b < 2; ++b)
        for (int i = 0; i < 7; ++i) {
            SCOPED_TRACE(testing::Message() << "burst " << b << " orb " << i);
            const float a = angles[b][i];
            ExpectSpawn(bursts[7 * b + i], 869, {a, 30.0f, 3.0f}, CosDeg(-a) * 80.0f, 100.0f + SinDeg(-a) * 80.0f);
        }
    ExpectSpawn(steady[0], 869, {0.0f, 0.0f, 4.0f}, 0.0f, 100.0f);
    for (const CardSpawn& s : scattered) {
        ExpectSpawn(s, 869, {s.p[0], 0.0f, 5.0f}, 0.0f, 100.0f);
        EXPECT_TRUE(s.p[0] >= 0.0f && s.p[0] < 360.0f && std::floor(s.p[0]) == s.p[0]) << s.p[0];
    }
}

// The orbs the card spawns circle the fighter while the window is open and go with it.
TEST_F(WindowAirCards, TheWindowsOrbsCircleWhileItIsOpenAndGoWhenItCloses) {
    Place(kActionStand, 0.0f);
    UseCard(219);
    RunWhile(619, 200);
    EXPECT_EQ(Circling(), 7);
    while (vantor->hitWindowTimer > 0 && frame < 2000) {
        Step();
        ASSERT_EQ(Circling(), vantor->hitWindowTimer > 0 ? 7 : 0);
    }
}

TEST_F(WindowAirCards, TheWindowRunsOutAfter900FramesWithoutTheFinisher) {
    Place(619, 0.0f);
    RunWhile(619, 200);
    const std::vector<CardSpawn> orbs = Of(869);
    ASSERT_EQ(orbs.size(), 7u);
    for (int hit = 0; hit < 6; ++hit)
        Hit();
    while (vantor->hitWindowTimer > 0 && frame - orbs[0].frame < 1000) {
        Step();
        ASSERT_NE(vantor->action, 669);
    }
    EXPECT_EQ(frame - orbs[0].frame, 900);
    Hit();
    Step();
    EXPECT_EQ(vantor->action, kActionStand) << "a seventh hit after the window starts nothing";
    EXPECT_EQ(vantor->hitWindowCount, 6);
}

// Each air card from its card in the air: one card, one declaration, the ground card's barrage from
// the air, then the landing.
struct AirCase {
    const char* name;
    int16_t card;
    int16_t action;
    float declarationDx, declarationDy;
    // The volleys: each the objects it spawns, in order; and the frames between two volleys.
    std::function<std::vector<CardSpawn>(int)> volley;
    size_t volleys;
    int interval;
    float dropGravity;  // once sequence 1 is over
};

CardSpawn ExpectedSpawn(int16_t action, float p0, float p1, float p2, float dx, float dy) {
    return {action, {p0, p1, p2, 0.0f}, dx, dy, kFront, 0};
}

TEST_F(WindowAirCards, EachAirCardPaysDeclaresFiresAndLands) {
    const AirCase cases[] = {
        {"650 from card 200", 200, 650, -2.0f, 120.0f,
         [](int c) {
             const float a = 30.0f * static_cast<float>(c);
             const float colour = static_cast<float>(c % 3) + 3.0f;
             return std::vector<CardSpawn>{ExpectedSpawn(850, a - 225.0f, 15.0f, colour, 18.0f, 120.0f),
                                           ExpectedSpawn(850, 225.0f - a, 15.0f, colour, 18.0f, 120.0f)};
         },
         5, 5, 0.25f},
        {"651 from card 201", 201, 651, -2.0f, 120.0f,
         [](int c) {
             const float colour = static_cast<float>(c % 3);
             return std::vector<CardSpawn>{
                 ExpectedSpawn(853, static_cast<float>(c) * -45.0f, 0.0f, colour, 18.0f, 120.0f),
                 ExpectedSpawn(890, 0.0f, 0.0f, colour, 18.0f, 120.0f)};
         },
         10, 5, 0.25f},
        {"657 from card 207", 207, 657, -2.0f, 120.0f,
         [](int v) {
             std::vector<CardSpawn> four;
             for (int i = 0; i < 4; ++i)
                 four.push_back(ExpectedSpawn(857, 25.0f * static_cast<float>(v) + 90.0f * static_cast<float>(i),
                                              15.0f * static_cast<float>(v) + 10.0f, 0.0f, 18.0f, 120.0f));
             return four;
         },
         15, 5, 0.5f},
        {"658 from card 208", 208, 658, 24.0f, 144.0f,
         [](int k) {
             return std::vector<CardSpawn>{
                 ExpectedSpawn(858, 10.0f * static_cast<float>(k) - 80.0f, 0.0f, 0.0f, 78.0f, 120.0f),
                 ExpectedSpawn(858, 0.0f, 0.0f, 2.0f, 78.0f, 120.0f)};
         },
         3, 6, 0.3f},
    };
    for (const AirCase& c : cases) {
        SCOPED_TRACE(c.name);
        Place(kActionFall, 150.0f);
        freezeFrame = -1;
        UseCard(c.card);
        ASSERT_EQ(vantor->action, c.action);
        const float x0 = vantor->x, y0 = vantor->y;
        float dropGravity = -1.0f;
        for (int i = 0; i < 600 && vantor->action == c.action; ++i) {
            Step();
            if (vantor->action == c.action && vantor->sequenceIndex == 2 && dropGravity < 0.0f)
                dropGravity = vantor->ay;
        }
        EXPECT_FLOAT_EQ(dropGravity, c.dropGravity);
        EXPECT_EQ(vantor->action, kActionStand) << "landed and stood up";
        EXPECT_FLOAT_EQ(vantor->y, vantor->GetFloorHeight());

        EXPECT_EQ(vantor->hand.size(), 1u);
        EXPECT_EQ(Used(c.card), 1);
        const std::vector<CreatedEffect> declared = Declarations();
        ASSERT_EQ(declared.size(), 1u);
        EXPECT_FLOAT_EQ(declared[0].x, x0 + c.declarationDx);
        EXPECT_FLOAT_EQ(declared[0].y, y0 + c.declarationDy);
        EXPECT_EQ(freeze, 40);

        const size_t perVolley = c.volley(0).size();
        ASSERT_EQ(pool->spawns.size(), c.volleys * perVolley);
        for (size_t v = 0; v < c.volleys; ++v) {
            const std::vector<CardSpawn> expected = c.volley(static_cast<int>(v));
            for (size_t i = 0; i < perVolley; ++i) {
                SCOPED_TRACE(testing::Message() << "volley " << v << " object " << i);
                const CardSpawn& got = pool->spawns[v * perVolley + i];
                const CardSpawn& want = expected[i];
                ExpectSpawn(got, want.action, {want.p[0], want.p[1], want.p[2]}, want.dx, want.dy);
                EXPECT_EQ(got.layer, kFront);
                EXPECT_EQ(got.frame, pool->spawns[0].frame + static_cast<int>(v) * c.interval);
            }
        }
        EXPECT_GT(pool->spawns[0].frame, freezeFrame) << "the barrage follows the declaration";
    }
}

TEST_F(WindowAirCards, AnAirCardThatHasNotLandedWhenItsDropEndsFalls) {
    // 650 and 658 start the fall the moment their animation reaches the landing sequence; 651 and
    // 657 play into it and lose the floor there on the next frame.
    struct Case {
        int16_t card;
        int16_t action;
        int16_t lastSequence;  // the last sequence seen in the card's action
    };
    for (const Case& c : {Case{200, 650, 3}, Case{201, 651, 4}, Case{207, 657, 4}, Case{208, 658, 2}}) {
        SCOPED_TRACE(c.action);
        Place(kActionFall, 900.0f);
        UseCard(c.card);
        ASSERT_EQ(vantor->action, c.action);
        int16_t lastSequence = -1;
        for (int i = 0; i < 600 && vantor->action == c.action; ++i) {
            lastSequence = vantor->sequenceIndex;
            Step();
        }
        EXPECT_EQ(lastSequence, c.lastSequence);
        EXPECT_EQ(vantor->action, kActionFall);
        EXPECT_GT(vantor->y, vantor->GetFloorHeight() + 100.0f);
    }
}

// The whole way in a match run by the game's battle manager: a jump, the card in the air, and the
// battle's hit resolution deciding the barrage's contacts.
using AirCardsInAMatch = VantorInAMatch;

TEST_F(AirCardsInAMatch, EachAirCardUsedInAJumpHurtsTheOpponent) {
    for (const auto& [card, action] : {std::pair{200, 650}, {201, 651}, {207, 657}, {208, 658}}) {
        SCOPED_TRACE(action);
        Vantor& player = Side(0);
        player.hand = {HandCard{static_cast<int16_t>(card), 1, {}}, HandCard{0, 1, {}}};
        player.cardsInHand = 2;
        const Outcome outcome =
            RunUntilOpponentHurt(Script({{input_bits::Up, 2}, {0, 8}, {kCard, 1}}), static_cast<int16_t>(action), 400);
        EXPECT_TRUE(outcome.started);
        EXPECT_TRUE(outcome.hurt);
        // Both back on their feet, nothing left flying, for the next card.
        player.objects->ReleaseAll();
        for (int frame = 0; frame < 400 && (player.action != kActionStand || Side(1).action != kActionStand); ++frame)
            harness.Tick();
    }
}

}  // namespace
}  // namespace vantor_test
