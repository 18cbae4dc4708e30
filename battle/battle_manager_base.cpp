#include "battle/battle_manager_base.h"

CBattleManagerBase* CBattleManagerBaseInstance = nullptr;

CBattleManagerBase::~CBattleManagerBase() = default;

void CBattleManagerBase::Draw() {}

void CBattleManagerBase::UpdateCommon() {}

void SetFightSignal(int32_t value) {
    if (CBattleManagerBaseInstance != nullptr)
        CBattleManagerBaseInstance->fightSignal = value;
}
