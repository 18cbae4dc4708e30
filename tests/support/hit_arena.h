#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "battle/battle_manager_base.h"
#include "battle/effect/effect_object.h"
#include "battle/hud/info_manager_base.h"
#include "engine/input/input_manager.h"
#include "game/save/input_binding.h"
#include "game/match_settings.h"
#include "platform/os/rounding.h"
#include "support/frame_builder.h"
#include "support/stub_battle_manager.h"
#include "support/test_fighter.h"

// A battle manager with the state handlers left empty, for tests of the hit resolution and the
// box geometry: its internal steps are open, and knock-outs are recorded.
class HitTestManager : public StubBattleManager {
public:
    int32_t UpdateFinished() override { return 1; }
    // Versus marks the fighter; practice marks nobody.
    void OnKnockOut(Character* knockedOutFighter) override {
        knockOuts.push_back(knockedOutFighter);
        if (!practice)
            knockedOutFighter->knockedOut = 1;
    }
    void SetState(int32_t newState) override {
        state = newState;
        stateFrame = 0;
    }

    using CBattleManagerBase::ApplyHit;
    using CBattleManagerBase::ClashObjects;
    using CBattleManagerBase::GuardCrush;
    using CBattleManagerBase::HitFighter;
    using CBattleManagerBase::ResolveAttack;
    using CBattleManagerBase::TryGraze;

    bool practice = false;
    std::vector<Character*> knockOuts;
};

// The battle effects created, in order.
struct CreatedEffect {
    int32_t id;
    float x;
    float y;
    int32_t direction;
    int32_t layer;
};

class RecordingEffects : public CEffectManager<EffectObject> {
public:
    EffectObject* Create(int32_t patternId, float x, float y, int32_t direction, int32_t layer,
                         AnimationObject*) override {
        created.push_back({patternId, x, y, direction, layer});
        return nullptr;
    }
    int32_t Count(int32_t id) const;

    std::vector<CreatedEffect> created;
};

// Two human test fighters on the floor, player 1 at x 400 facing right and player 2 at x 480
// facing left, each the other's opponent, at full life and spirit with no stick held; a manager
// holding both; the battle effects recorded. The fighters play frames made with FrameBuilder;
// every action from 0 to 199 they are not given otherwise shows a plain frame with a hurt box and
// a body box (so hurt and guard actions can be hit and pushed again).
class HitArena {
public:
    static constexpr float kLeftX = 400.0f;
    static constexpr float kRightX = 480.0f;

    HitArena();
    ~HitArena();
    HitArena(const HitArena&) = delete;
    HitArena& operator=(const HitArena&) = delete;

    TestFighter& Fighter(int side) { return *fighters_[side]; }
    // The fighter plays the frame as the action (an attack id unless a case needs another).
    void Play(Character& fighter, const FrameBuilder& frame, int16_t action = 300);
    // A new object of the side's pool playing the frame, armed for one hit.
    TestFighterObject& Spawn(int side, const FrameBuilder& frame, float x, float y, int16_t clashClass = 0,
                             int16_t clashStrength = 0);
    // The fighter plays the attack frame, armed for one hit (no result, counter 1).
    void Arm(Character& fighter, const FrameBuilder& frame, int16_t action = 300);

    platform::ScopedRoundingUpward rounding;
    HitTestManager manager;
    RecordingEffects effects;
    CInfoManagerBase hud;  // the match's HUD while the arena stands

private:
    CInputManagerEx inputs_[2];
    InputBinding bindings_[2];
    MatchPlayer blocks_[2];
    std::unique_ptr<TestFighter> fighters_[2];
    FrameBook book_;
    int16_t nextObjectAction_ = 900;
};
