// Whole matches of Hestra, run by the game's battle manager from the round call to the result,
// recorded into the replay store and played back from the replay.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "battle/battle_manager_base.h"
#include "fighters/hestra/hestra.h"
#include "game/game_mode.h"
#include "game/match_settings.h"
#include "hestra_fixture.h"
#include "support/battle_harness.h"
#include "support/recorded_match.h"
#include "support/spell_card_run.h"

namespace hestra_test {
namespace {

using test_support::MatchPlayerKind;
using test_support::MatchRun;
using test_support::MatchSetup;

constexpr MatchPlayerKind kComputer = MatchPlayerKind::kOwnComputer;
constexpr MatchPlayerKind kMasher = MatchPlayerKind::kMasher;
constexpr uint32_t kMaxTicks = 60000;
constexpr int32_t kVantor = 0;
constexpr int32_t kHestra = Hestra::kCharacterId;

struct SideRecord {
    std::set<int16_t> actions;
    std::set<int16_t> objectActions;  // her objects that hurt the opponent
    bool dealtDamage = false;
};

struct Observed {
    std::vector<uint64_t> hashes;
    SideRecord sides[2];
    bool ended = false;
    size_t matchEndOverAt = 0;
    int8_t roundWins[2] = {};
    std::vector<uint8_t> replay;
};

Observed Observe(const MatchSetup& setup) {
    MatchRun run(setup, kMaxTicks);
    Observed seen;
    BattleHarness& harness = run.Harness();
    for (uint32_t tick = 0; tick < kMaxTicks && !run.Ended(); ++tick) {
        int16_t lifeBefore[2];
        for (int side = 0; side < 2; ++side)
            lifeBefore[side] = harness.Fighter(side).life;
        run.Tick();
        seen.hashes.push_back(run.StateHash());
        if (seen.matchEndOverAt == 0 && harness.Manager()->state > kBattleMatchEnd)
            seen.matchEndOverAt = seen.hashes.size() - 1;
        for (int side = 0; side < 2; ++side) {
            Character& self = harness.Fighter(side);
            seen.sides[side].actions.insert(self.action);
            if (harness.Fighter(1 - side).life >= lifeBefore[1 - side])
                continue;
            seen.sides[side].dealtDamage = true;
            std::vector<CharacterObjectExBase*> objects;
            if (self.objects)
                self.objects->GetObjects(objects);
            for (CharacterObjectExBase* object : objects)
                if (object->alive != 0 && object->hitResult != 0)
                    seen.sides[side].objectActions.insert(object->action);
        }
    }
    seen.ended = run.Ended();
    for (int side = 0; side < 2; ++side)
        seen.roundWins[side] = harness.Fighter(side).roundWins;
    seen.replay = run.Replay();
    return seen;
}

bool RanAnyOf(const SideRecord& side, int16_t first, int16_t last) {
    const auto it = side.actions.lower_bound(first);
    return it != side.actions.end() && *it <= last;
}

struct HestraMatch : ::testing::Test {
    void SetUp() override {
        if (!BattleHarness::DataAvailable())
            GTEST_FAIL() << "the stand-in data set is missing from " << BattleHarness::DataFolder();
    }
};

// Computer against computer: Hestra against herself and against Vantor in both orders. Each match
// reaches a result, runs alike a second time and through its replay.
TEST_F(HestraMatch, ComputerMatchesReachAResultAlikeEveryRunAndThroughTheReplay) {
    struct Case {
        int32_t left;
        int32_t right;
        uint32_t seed;
    };
    for (const Case c : {Case{kHestra, kHestra, 21}, Case{kHestra, kVantor, 5}, Case{kVantor, kHestra, 5}}) {
        SCOPED_TRACE(testing::Message() << c.left << " against " << c.right);
        MatchSetup setup{kModeVersusComputer, c.seed, 3, {kComputer, kComputer}};
        setup.characterIds[0] = c.left;
        setup.characterIds[1] = c.right;
        const Observed first = Observe(setup);
        ASSERT_TRUE(first.ended) << "no result in " << kMaxTicks << " ticks";
        EXPECT_EQ(std::max(first.roundWins[0], first.roundWins[1]), 2) << "a winner of two rounds";
        const int hestraSide = c.left == kHestra ? 0 : 1;
        const SideRecord& hestra = first.sides[hestraSide];
        EXPECT_TRUE(RanAnyOf(hestra, 300, 330)) << "melee normals";
        EXPECT_TRUE(hestra.dealtDamage);

        const Observed second = Observe(setup);
        ASSERT_EQ(second.hashes.size(), first.hashes.size());
        for (size_t tick = 0; tick < first.hashes.size(); ++tick)
            ASSERT_EQ(second.hashes[tick], first.hashes[tick]) << "first difference at tick " << tick;

        // A replay of two computer players holds no input: it plays back from the set-up alone.
        const std::vector<uint64_t> played = test_support::PlayBackMatch(first.replay, first.hashes.size());
        ASSERT_EQ(played.size(), first.matchEndOverAt) << "the playback runs to the end of the match end";
        for (size_t tick = 0; tick < played.size(); ++tick)
            ASSERT_EQ(played[tick], first.hashes[tick]) << "first difference at tick " << tick;
    }
}

// A scripted Hestra (pseudo-random presses) against a computer Vantor: the match reaches a result,
// and its replay plays back alike.
TEST_F(HestraMatch, AScriptedHestraAgainstAComputerVantorReachesAResultAndPlaysBackAlike) {
    MatchSetup setup{kModeVersusPlayers, 8, 3, {kMasher, kComputer}};
    setup.characterIds[0] = kHestra;
    setup.characterIds[1] = kVantor;
    const Observed recorded = Observe(setup);
    ASSERT_TRUE(recorded.ended) << "no result in " << kMaxTicks << " ticks";
    const std::vector<uint64_t> played = test_support::PlayBackMatch(recorded.replay, recorded.hashes.size());
    ASSERT_LE(played.size(), recorded.hashes.size());
    ASSERT_GT(played.size(), recorded.hashes.size() / 2) << "the replay ended early (or was refused)";
    for (size_t tick = 0; tick < played.size(); ++tick)
        ASSERT_EQ(played[tick], recorded.hashes[tick]) << "first difference at tick " << tick;
}

}  // namespace
}  // namespace hestra_test

namespace hestra_test {
namespace {

// In a mirror match run by the game's battle manager from the fight call on, her volley and the
// companion's dash hurt the opponent through the battle's own hit resolution.
struct HestraInAMatch : HestraFixture {
    void SetUp() override {
        HestraFixture::SetUp();
        harness.BeginMatch(kModeVersusPlayers, 7, &MakeCharacter<Hestra>);
        for (int frame = 0; frame < 400 && harness.Manager()->state != kBattleFight; ++frame)
            harness.Tick();
        ASSERT_EQ(harness.Manager()->state, kBattleFight);
    }

    Hestra& Side(int side) { return static_cast<Hestra&>(harness.Fighter(side)); }

    // Ticks until the opponent loses life (at most 200 ticks); her objects of `action` that hit
    // (action 0: she herself, her own frames or the hold she throws from).
    bool OpponentHurtBy(int16_t action) {
        const int16_t before = Side(1).life;
        for (int tick = 0; tick < 200; ++tick) {
            harness.Tick();
            if (Side(1).life >= before)
                continue;
            if (action == 0)
                return true;
            for (HestraObject* o : Objects(Side(0), action))
                if (o->hitResult != 0)
                    return true;
        }
        return false;
    }
};

TEST_F(HestraInAMatch, HerVolleyHurtsTheOpponent) {
    Hestra& f = Side(0);
    Side(1).x = f.x + 300.0f * f.direction;
    f.SetAction(401);
    EXPECT_TRUE(OpponentHurtBy(800));
}

TEST_F(HestraInAMatch, HerCompanionsDashHurtsTheOpponent) {
    Hestra& f = Side(0);
    harness.Tick();
    HestraObject* companion = Companion(f);
    ASSERT_NE(companion, nullptr);
    Side(1).x = companion->x + 250.0f * f.direction;
    f.SetAction(411);
    EXPECT_TRUE(OpponentHurtBy(Hestra::kCompanion));
}

TEST_F(HestraInAMatch, EachSkillHurtsTheOpponent) {
    struct Case {
        int16_t action;
        int card;  // learned at level 1 (-1 none)
        float distance;
        int16_t hurtBy;  // her object that hits, 0 herself
    };
    const Case cases[] = {
        {500, -1, 60.0f, 810}, {505, 4, 250.0f, 815}, {510, 8, 150.0f, 820}, {520, -1, 60.0f, 0},
        {521, -1, 150.0f, 0},  {525, 5, 60.0f, 0},    {530, 9, 150.0f, 0},   {540, -1, 80.0f, 0},
        {545, 6, 200.0f, 817}, {550, 10, 250.0f, 0},
    };
    Hestra& f = Side(0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        // Both back on their feet, the last skill's objects gone (the companion stays).
        for (int tick = 0; tick < 600 && (f.action > kActionStandAlt || Side(1).action > kActionStandAlt); ++tick)
            harness.Tick();
        for (HestraObject* o : Objects(f, -1))
            if (o->action != Hestra::kCompanion)
                o->alive = 0;
        Side(1).life = Side(1).maxLife;
        f.x = 400.0f;
        f.direction = 1;
        if (c.card >= 0) {
            f.learnedSkillLevels[c.card] = 1;
            f.UpdateSkillLevels();
        }
        f.spirit = f.maxSpirit;
        Side(1).x = f.x + c.distance * static_cast<float>(f.direction);
        f.SetAction(c.action);
        if (c.action == 530) {
            // The stance catches what its frames meet; here it has caught.
            harness.Tick();
            f.hitResult = 3;
        }
        EXPECT_TRUE(OpponentHurtBy(c.hurtBy));
    }
}

// Each spell card played from the hand; the counter 608 catches (its stance is answered at once),
// the lasting 602 and 605 hurt through the companion's copy of a strike of hers (the opponent
// steps in after her own strike is over), and 606's slashes fall where her dash began.
TEST_F(HestraInAMatch, EachSpellCardFromTheHandHurtsTheOpponent) {
    struct Case {
        int16_t card;
        float distance;
        int16_t hurtBy;  // her object that hits, 0 any
    };
    const Case cases[] = {
        {200, 150.0f, 0},   {201, 100.0f, 0},   {202, 400.0f, 899}, {203, 150.0f, 0}, {204, 100.0f, 0},
        {205, 400.0f, 899}, {206, 400.0f, 856}, {207, 100.0f, 857}, {208, 80.0f, 0},  {212, 100.0f, 0},
    };
    Hestra& f = Side(0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.card);
        for (int tick = 0; tick < 900 && (f.action > kActionStandAlt || Side(1).action > kActionStandAlt); ++tick)
            harness.Tick();
        for (HestraObject* o : Objects(f, -1))
            if (o->action != Hestra::kCompanion)
                o->alive = 0;
        Side(1).life = Side(1).maxLife;
        f.x = 400.0f;
        f.direction = 1;
        Side(1).x = f.x + c.distance;
        test_support::PressCardButton(f, {c.card});
        ASSERT_EQ(f.action, c.card == 212 ? 612 : c.card + 400);
        if (c.card == 208) {
            harness.Tick();
            f.hitResult = 3;
        }
        if (c.card == 202 || c.card == 205) {
            for (int tick = 0; tick < 300 && f.action == c.card + 400; ++tick)
                harness.Tick();
            ASSERT_GT(f.spellTimer, 0);
            f.SetAction(300);
            for (int tick = 0; tick < 10; ++tick)
                harness.Tick();
            Side(1).x = f.x + 60.0f;
        }
        if (c.card == 206) {
            for (int tick = 0; tick < 60 && Objects(f, 856, 5).empty(); ++tick)
                harness.Tick();
            ASSERT_FALSE(Objects(f, 856, 5).empty());
            HestraObject* timer = Objects(f, 856, 5).front();
            while (timer->sequenceElapsed < 40)
                harness.Tick();
            Side(1).x = timer->x;
        }
        EXPECT_TRUE(OpponentHurtBy(c.hurtBy));
        f.spellTimer = 0;
    }
}

TEST_F(HestraInAMatch, TheCountersFiveBladesCloseInTogetherAndEachStrikesOnce) {
    Hestra& f = Side(0);
    Side(1).x = f.x + 80.0f * static_cast<float>(f.direction);
    test_support::PressCardButton(f, {208});
    ASSERT_EQ(f.action, 608);
    harness.Tick();
    f.hitResult = 3;
    const auto blades = [&] {
        std::vector<HestraObject*> out;
        for (HestraObject* o : Objects(f, 858))
            if (o->sequenceIndex <= 3)
                out.push_back(o);
        return out;
    };
    for (int tick = 0; tick < 100 && blades().size() < 5; ++tick)
        harness.Tick();
    ASSERT_EQ(blades().size(), 5u) << "the answer connected and the blades came out";
    const int16_t before = Side(1).life;
    int passed = 0;
    for (int tick = 0; tick < 300 && passed == 0; ++tick) {
        harness.Tick();
        for (HestraObject* blade : blades())
            passed += blade->objectCounters[2];
    }
    EXPECT_EQ(passed, 5) << "all five pass her centre in the same frame";
    EXPECT_LT(Side(1).life, before);
    EXPECT_EQ(Side(1).action, 72);
    EXPECT_GT(Side(1).hitStop, 0);
    for (int tick = 0; tick < 5; ++tick) {
        const int16_t life = Side(1).life;
        harness.Tick();
        EXPECT_EQ(Side(1).life, life) << "each blade strikes once";
    }
}

// The slash lines of her card 606, played from the hand, are clipped by a mask made where each
// line is drawn: scale 10 by 10, at the line's own place, facing her way.
TEST_F(HestraInAMatch, TheSlashCardsLinesCarryTheirMaskWhereTheyAreDrawn) {
    Hestra& f = Side(0);
    Side(1).x = f.x + 200.0f * static_cast<float>(f.direction);
    test_support::PressCardButton(f, {206});
    ASSERT_EQ(f.action, 606);
    int lines = 0;
    for (int tick = 0; tick < 120 && f.action == 606; ++tick) {
        harness.Tick();
        for (HestraObject* line : Objects(f, 856, 2)) {
            if (line->sequenceElapsed != 0 || line->frameTimer != 0)
                continue;
            ++lines;
            ASSERT_NE(line->maskSprite, nullptr);
            EXPECT_FLOAT_EQ(line->maskSprite->x, line->x);
            EXPECT_FLOAT_EQ(line->maskSprite->y, line->y);
            EXPECT_FLOAT_EQ(line->maskSprite->scaleX, 10.0f);
            EXPECT_FLOAT_EQ(line->maskSprite->scaleY, 10.0f);
            EXPECT_EQ(line->maskSprite->direction, f.direction);
        }
    }
    EXPECT_GT(lines, 0);
}

// The flashes the blades leave where they strike swell while her counter holds its answer, and on
// the frame the counter reaches its sequence 4 they are let go and already grow and fade (255 less
// 10) in that frame.
TEST_F(HestraInAMatch, TheCountersStrikeFlashFadesFromTheFrameItIsLetGo) {
    Hestra& f = Side(0);
    Side(1).x = f.x + 80.0f * static_cast<float>(f.direction);
    test_support::PressCardButton(f, {208});
    ASSERT_EQ(f.action, 608);
    harness.Tick();
    f.hitResult = 3;
    for (int tick = 0; tick < 400 && Objects(f, 858, 6).empty(); ++tick)
        harness.Tick();
    ASSERT_EQ(Objects(f, 858, 6).size(), 5u) << "a flash for each blade";
    HestraObject& flash = *Objects(f, 858, 6).front();
    float scale = flash.scaleX;
    for (int tick = 0; tick < 400 && flash.alive != 0 && flash.objectCounters[0] == 0; ++tick) {
        scale = flash.scaleX;
        harness.Tick();
    }
    ASSERT_NE(flash.alive, 0);
    ASSERT_EQ(flash.objectCounters[0], 1) << "let go";
    EXPECT_EQ(f.sequenceIndex, 4);
    EXPECT_EQ(flash.colour >> 24, 245u) << "faded in the frame it was let go";
    EXPECT_GT(flash.scaleX, scale + 0.09f);
}

}  // namespace
}  // namespace hestra_test
