/*
 * Brings a battle harness to the point where the fight has begun and then has both sides play a
 * spell card. The match is set up either from a character maker or from two fighter ids, and both
 * ways wait for the fight before a card button is pressed. A false result means that the fight was
 * not reached and no card was pressed. After a true result the caller ticks the harness on.
 */
#include "bench/spell_card_mirror.h"

#include <ctime>

#include "battle/battle_manager_base.h"
#include "fighter/character.h"
#include "game/game_mode.h"
#include "game/match_settings.h"
#include "support/roster.h"
#include "support/roster_cards.h"
#include "support/spell_card_run.h"

namespace bench_support {

namespace {
constexpr float kAirHeight = 160.0f;
}  // namespace

namespace {

// Works in separate loops so that both sides stay in step: first the fighters who need it are put
// in the air, then one shared tick runs, then both buttons are pressed with no tick between them.
void PressCards(BattleHarness& harness, const std::array<PlayedCard, 2>& cards) {
    for (int side = 0; side < 2; ++side) {
        if (cards[static_cast<size_t>(side)].air) {
            harness.Fighter(side).y = kAirHeight;
            harness.Fighter(side).SetAction(kActionFall);
        }
    }
    // The tick moves the whole match, so a fighter on the ground also advances if the other is in
    // the air; with both on the ground none is run.
    if (cards[0].air || cards[1].air)
        harness.Tick();
    for (int side = 0; side < 2; ++side)
        test_support::PressCardButton(harness.Fighter(side),
                                      {static_cast<int16_t>(cards[static_cast<size_t>(side)].card)});
}

}  // namespace

bool StartCardInMirror(BattleHarness& harness, CharacterMaker make, uint16_t card, bool air) {
    harness.BeginMatch(kModeVersusPlayers, 7, make);
    if (!test_support::ReachTheFight(harness))
        return false;
    PressCards(harness, {PlayedCard{card, air}, PlayedCard{card, air}});
    return true;
}

bool BeginFight(BattleHarness& harness, const std::array<int32_t, 2>& ids) {
    harness.StartBattleSystem();
    harness.PrepareMatch(kModeVersusPlayers, 7, nullptr);
    // The ids are written after the match is prepared and before it is loaded, so LoadMatch finds
    // them in the settings.
    for (size_t side = 0; side < 2; ++side)
        GetMatchSettings()->players[side].characterId = ids[side];
    harness.LoadMatch();
    return test_support::ReachTheFight(harness);
}

bool StartCardsCrossed(BattleHarness& harness, const std::array<int32_t, 2>& ids,
                       const std::array<PlayedCard, 2>& cards) {
    if (!BeginFight(harness, ids))
        return false;
    PressCards(harness, cards);
    return true;
}

// Processor time of the calling thread, meant for differences: 2 s and 500 ns read as 2,000,000.5.
double ThreadMicroseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e6 + static_cast<double>(now.tv_nsec) / 1e3;
}

void OnEveryRegisteredFighter(benchmark::internal::Benchmark* benchmark) {
    for (const int32_t id : test_support::RegisteredFighterIds())
        benchmark->Arg(id);
}

}  // namespace bench_support
