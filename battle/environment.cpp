#include "battle/environment.h"

#include "battle/battle_state.h"

void Environment::SetFloorHeight(float x0, float x1, float height) { FillFloorHeight(x0, x1, height); }
