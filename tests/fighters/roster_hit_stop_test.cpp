// Every registered fighter in hit-stop, and held still by its opponent's freeze: its frame still
// runs the steps before the hit-stop test (pivots, timers, story cards, guard flash), but none of
// its actions moves on, its own or the shared ones (hurt, guard, system cards). Computer matches of
// each fighter against itself are watched frame by frame: on a frame that begins with the fighter
// in hit-stop or under the opponent's freeze, and that leaves it in the same action, the action's
// place in its animation and its speeds must come out of the frame as they went in. A held frame
// whose action changed (a round ending, a grab) or on which a hit landed on the held fighter
// (starting its hurt action afresh) is counted beside them; a fighter that was never held in one of
// its own actions and in a shared one fails, since then nothing of that kind was watched.

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <sstream>
#include <string>

#include "battle/battle_manager_base.h"
#include "fighter/character_ex.h"
#include "game/game_mode.h"
#include "game/match_settings.h"
#include "game/save/default_deck.h"
#include "support/battle_harness.h"
#include "support/roster.h"

namespace {

constexpr uint32_t kTicks = 5400;

std::string ClassName(const testing::TestParamInfo<int32_t>& info) {
    return test_support::FighterName(info.param);
}

// What a frame of the action's own code would move.
struct ActionPlace {
    int16_t action = 0;
    int16_t sequence = 0;
    int16_t frame = 0;
    int16_t timer = 0;
    int32_t elapsed = 0;
    float vx = 0.0f;
    float vy = 0.0f;
    float gravity = 0.0f;
    bool operator==(const ActionPlace&) const = default;
};

ActionPlace PlaceOf(const Character& f) {
    return {f.action, f.sequenceIndex, f.frameIndex, f.frameTimer, f.sequenceElapsed, f.vx, f.vy, f.ay};
}

std::ostream& operator<<(std::ostream& out, const ActionPlace& p) {
    return out << "action " << p.action << " sequence " << p.sequence << " frame " << p.frame << " timer " << p.timer
               << " time " << p.elapsed << " speeds " << p.vx << ", " << p.vy << " gravity " << p.gravity;
}

bool Held(const Character& f) {
    return f.hitStop != 0 || (f.target != nullptr && f.target->opponentFreeze != 0);
}

struct RosterHitStop : testing::TestWithParam<int32_t> {
    void SetUp() override {
        if (!BattleHarness::DataAvailable())
            GTEST_FAIL() << "the stand-in data set is missing from " << BattleHarness::DataFolder();
    }
};

}  // namespace

TEST_P(RosterHitStop, NoActionOfItsOwnMovesOnWhileHeld) {
    const int32_t id = GetParam();
    bool offered = false;
    for (int32_t selectable : test_support::SelectableFighterIds())
        offered = offered || selectable == id;
    int heldFrames = 0;
    int heldFramesOfSharedActions = 0;
    int heldFramesTakenOver = 0;
    int faults = 0;
    for (const uint32_t seed : {11u, 4242u, 90001u}) {
        BattleHarness harness;
        harness.StartBattleSystem();
        harness.PrepareMatch(kModeVersusComputer, seed, nullptr);
        MatchSettings& match = *GetMatchSettings();
        match.difficulty = 3;
        match.stageId = static_cast<uint8_t>(seed % 10);
        for (MatchPlayer& player : match.players) {
            // A story boss stands until he is hit: the player's side takes Vantor against him.
            player.characterId = &player == &match.players[0] && !offered ? 0 : id;
            player.control = kControlComputer;
            player.inputBinding = nullptr;
            LoadDefaultDeck(player.deck, player.characterId);
        }
        harness.LoadMatch();
        for (uint32_t tick = 0; tick < kTicks; ++tick) {
            ActionPlace before[2];
            bool held[2];
            int32_t lifeBefore[2];
            int32_t hitStopBefore[2];
            for (int side = 0; side < 2; ++side) {
                lifeBefore[side] = harness.Fighter(side).life;
                hitStopBefore[side] = harness.Fighter(side).hitStop;
                before[side] = PlaceOf(harness.Fighter(side));
                held[side] = Held(harness.Fighter(side));
            }
            if (harness.Tick() != kBattleContinue || harness.Manager()->state == kBattleFinished)
                break;
            for (int side = 0; side < 2; ++side) {
                const auto* fighter = dynamic_cast<const CharacterEx*>(&harness.Fighter(side));
                if (!held[side] || fighter == nullptr || fighter->characterId != id)
                    continue;
                // A hit landing on the held fighter (its life falls, or its hit-stop starts again)
                // starts its hurt or guard action afresh: the battle's doing, not the action's.
                const bool hitLanded = fighter->life < lifeBefore[side] || fighter->hitStop > hitStopBefore[side];
                if (fighter->action != before[side].action || hitLanded) {
                    ++heldFramesTakenOver;
                    continue;
                }
                ++heldFrames;
                if (!(fighter->RunsOwnAction(fighter->action) || fighter->HasActionCode(fighter->action)))
                    ++heldFramesOfSharedActions;
                const ActionPlace after = PlaceOf(*fighter);
                if (after != before[side] && ++faults <= 5)
                    ADD_FAILURE() << "seed " << seed << " tick " << tick << " side " << side << ": " << before[side]
                                  << " became " << after;
            }
        }
    }
    EXPECT_EQ(faults, 0);
    EXPECT_GT(heldFrames - heldFramesOfSharedActions, 0) << "never held in one of its own actions";
    EXPECT_GT(heldFramesOfSharedActions, 0) << "never held in a shared action";
    RecordProperty("heldFrames", heldFrames);
    RecordProperty("heldFramesOfSharedActions", heldFramesOfSharedActions);
    RecordProperty("heldFramesTakenOver", heldFramesTakenOver);
}

INSTANTIATE_TEST_SUITE_P(Roster, RosterHitStop, testing::ValuesIn(test_support::RegisteredFighterIds()), ClassName);
