#pragma once

#include <cstdint>

#include "battle/battle_manager_base.h"

// A battle manager without behaviour, for tests of the parts that reach the battle through its
// manager: it holds the two fighters and receives the fight signal.
class StubBattleManager : public CBattleManagerBase {
public:
    void Init(MatchSettings*) override {}
    int32_t Update() override { return 0; }
    int32_t UpdateIntro() override { return 0; }
    int32_t UpdateRoundCall() override { return 0; }
    int32_t UpdateFight() override { return 0; }
    int32_t UpdateRoundEnd() override { return 0; }
    int32_t UpdateMatchEnd() override { return 0; }
    int32_t UpdateResult() override { return 0; }
    int32_t UpdateFinished() override { return 0; }
    void OnKnockOut(Character*) override {}
    void CheckRoundEnd() override {}
    void SetState(int32_t) override {}
    void UpdateInput() override {}
};
