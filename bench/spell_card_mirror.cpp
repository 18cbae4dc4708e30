#include "bench/spell_card_mirror.h"

#include <ctime>

#include "battle/battle_manager_base.h"
#include "fighter/card_table.h"
#include "fighter/character.h"
#include "game/game_mode.h"
#include "support/roster.h"
#include "support/scoped_data_set.h"
#include "support/spell_card_run.h"

namespace bench_support {

namespace {
constexpr float kAirHeight = 160.0f;
}  // namespace

std::vector<uint16_t> SpellCardsOf(int32_t id) {
    std::vector<uint16_t> cards;
    CardTable table;
    {
        const test_support::ScopedDataSet data;
        if (MakerOf(id) == nullptr || !table.LoadCharacterCards(id, false, false))
            return cards;
    }
    for (const auto& [card, record] : table.records)
        if (card >= kFirstSpellCardId && record.type != kCardTypeSkill)
            cards.push_back(card);
    return cards;
}

CharacterMaker MakerOf(int32_t id) {
    CharacterMaker make = nullptr;
    for (const CharacterClass& entry : BuiltCharacterClasses())
        make = entry.id == id ? entry.make : make;
    return make;
}

bool StartCardInMirror(BattleHarness& harness, CharacterMaker make, uint16_t card, bool air) {
    harness.BeginMatch(kModeVersusPlayers, 7, make);
    for (int frame = 0; frame < 400 && harness.Manager()->state != kBattleFight; ++frame)
        harness.Tick();
    if (harness.Manager()->state != kBattleFight)
        return false;
    for (int side = 0; side < 2; ++side) {
        Character& fighter = harness.Fighter(side);
        fighter.x = side == 0 ? 480.0f : 800.0f;
        fighter.spirit = 1000;
        if (air) {
            fighter.y = kAirHeight;
            fighter.SetAction(kActionFall);
        }
    }
    if (air)
        harness.Tick();
    for (int side = 0; side < 2; ++side)
        test_support::PressCardButton(harness.Fighter(side), {static_cast<int16_t>(card)});
    return true;
}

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
