#pragma once

// Stand-in for the battle effects until the battle system is built: an effect with no behaviour
// of its own plays its action through once and ends, and the battle's effect pool, which the
// battle system makes at its start (null until then).

#include "engine/effect/effect_manager.h"

class EffectObject : public EffectObjectBase {
public:
    void Update() override {
        if (StepAnimation())
            alive = 0;
    }
};

extern CEffectManager<EffectObject>* BattleEffectManager;
