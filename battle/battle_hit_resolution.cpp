#include "battle/battle_manager_base.h"

uint8_t wallHolderRight = 255;
uint8_t wallHolderLeft = 255;

void ResetWallHolders() {
    wallHolderRight = 255;
    wallHolderLeft = 255;
}

void CBattleManagerBase::ApplyDamage(AttackObject*, Character*, int32_t, int32_t, int32_t, bool) {}
