#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "battle/effect/effect_object.h"
#include "fighter/character_object_manager.h"
#include "fighters/vantor/vantor.h"
#include "support/battle_harness.h"
#include "support/frame_builder.h"
#include "support/hit_arena.h"
#include "support/test_fighter.h"

// Vantor with every move of its pattern counted as coded: the card rules of moves whose handlers
// are still to come.
class CodedVantor : public Vantor {
public:
    using Vantor::Vantor;
    bool HasActionCode(int16_t id) const override { return HasAction(id); }
};

// Vantor (player 1, at x 400 facing right) against a test fighter (player 2, at x 480), with the
// actions the move starter may start given one frame each at a level the cases choose, and the
// battle effects recorded.
struct VantorStartFixture : ::testing::Test {
    // The fighter class of player 1.
    virtual Vantor& AddVantor() { return harness->AddFighter<Vantor>(0, "vantor"); }

    static constexpr int16_t kActionLevel = 50;

    void SetUp() override {
        if (!BattleHarness::DataAvailable())
            GTEST_FAIL() << "the stand-in data set is missing from " << BattleHarness::DataFolder();
        harness = std::make_unique<BattleHarness>();
        vantor = &AddVantor();
        opponent = &harness->AddFighter<TestFighter>(1, "testfighter");
        harness->StartBattle(7);
        BattleEffectManager = &effects;
        for (int16_t id : StartedActions())
            Give(id, kActionLevel);
        Place(false);
    }

    void TearDown() override { BattleEffectManager = nullptr; }

    // Every action the move starter starts, and the ones it starts from.
    static std::vector<int16_t> StartedActions() {
        std::vector<int16_t> ids = {0,   9,   150, 158, 200, 201, 202, 203, 208,
                                    209, 210, 214, 220, 222, 223, 224, 225, 226};
        for (int16_t id = 300; id <= 322; ++id)
            ids.push_back(id);
        for (int16_t id : {330, 400, 401, 402, 404, 406, 408, 410, 412, 414, 416, 418})
            ids.push_back(id);
        for (int16_t id = 500; id <= 573; ++id)
            ids.push_back(id);
        for (int16_t id :
             {600, 601, 604, 606, 607, 608, 609, 610, 614, 619, 650, 651, 657, 658, 690, 691, 695, 696, 710})
            ids.push_back(id);
        return ids;
    }

    // The action as the fighter's pattern holds it: one frame with these flags.
    void Give(int16_t id, int16_t level, int16_t cancelLevel = 0, uint32_t flags = 0) {
        book.Put(vantor->actions, id, FrameBuilder().State(flags), level, cancelLevel);
    }

    // On the floor or in the air, facing the opponent, nothing held, nothing in hand.
    void Place(bool air, int8_t facing = 1) {
        vantor->Reset();
        vantor->x = facing > 0 ? 400.0f : 480.0f;
        opponent->x = facing > 0 ? 480.0f : 400.0f;
        vantor->direction = facing;
        vantor->y = air ? 200.0f : 0.0f;
        vantor->vy = air ? -1.0f : 0.0f;
        vantor->stickX = 0;
        vantor->stickY = 0;
        for (int32_t& button : vantor->buttons)
            button = 0;
        for (int32_t& released : vantor->releasedButtons)
            released = 0;
        vantor->ClearButtonBuffer();
        vantor->specialCommands = 0;
        vantor->movementCommands = 0;
        vantor->hand.clear();
        vantor->cardsInHand = 0;
        vantor->weather = kWeatherNone;
        effects.created.clear();
    }

    int CountObjects(int16_t objectAction) const {
        std::vector<CharacterObjectExBase*> live;
        vantor->objects->GetObjects(live);
        int count = 0;
        for (const CharacterObjectExBase* object : live)
            count += object->action == objectAction && object->alive ? 1 : 0;
        return count;
    }

    std::unique_ptr<BattleHarness> harness;
    Vantor* vantor = nullptr;
    TestFighter* opponent = nullptr;
    FrameBook book;
    RecordingEffects effects;
};
