/*
 * Gives the global effect-pool pointer its storage, starting at null.
 */
#include "battle/effect/effect_object_standin.h"

CEffectManager<EffectObject>* BattleEffectManager = nullptr;
