#include "battle/hud/info_manager_standin.h"

CInfoManagerBase* CInfoManagerBaseInstance = nullptr;
