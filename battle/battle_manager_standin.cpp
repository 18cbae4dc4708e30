/*
 * Holds the single definition of the battle manager pointer, null from program start.
 */
#include "battle/battle_manager_standin.h"

CBattleManagerBase* CBattleManagerBaseInstance = nullptr;
