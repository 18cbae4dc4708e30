/*
 * Builds a two-fighter battle in memory and puts frames on its fighters and objects for hit tests.
 * The constructor clears the global battle state, installs the effect recorder, creates both
 * fighters and hands them to the manager. Play, Arm and Spawn then register a frame in the book
 * and start the action that shows it. The battle state and effect manager are globals, so only one
 * arena should stand at a time.
 */
#include "support/hit_arena.h"

#include <algorithm>
#include <cstring>

#include "battle/battle_state.h"
#include "fighter/character_object_manager.h"

namespace {

constexpr int16_t kLastPlainAction = 199;

FrameBuilder PlainFrame() { return FrameBuilder().Hurt(-20, -100, 20, 0).Body(-15, -90, 15, 0); }

}  // namespace

int32_t RecordingEffects::Count(int32_t id) const {
    return static_cast<int32_t>(
        std::count_if(created.begin(), created.end(), [id](const CreatedEffect& e) { return e.id == id; }));
}

HitArena::HitArena() {
    std::memset(&BattleStateInstance, 0, sizeof BattleStateInstance);
    BattleStateInstance.weather = kWeatherNone;
    BattleEffectManager = &effects;
    ResetWallHolders();
    for (int side = 0; side < 2; ++side) {
        bindings_[side] = InputBinding{&inputs_[side], 0};
        // Each fighter reaches its input through its block, then the binding, then the input
        // manager, all members of the arena.
        blocks_[side].side = static_cast<uint8_t>(side);
        blocks_[side].inputBinding = &bindings_[side];
        fighters_[side] = std::make_unique<TestFighter>(blocks_[side]);
    }
    // A second loop is needed because each fighter's target is the other one, so both must exist
    // first.
    for (int side = 0; side < 2; ++side) {
        TestFighter& f = *fighters_[side];
        f.target = fighters_[1 - side].get();
        // The plain actions are registered before SetAction, so the stand action already has a
        // frame to show.
        for (int16_t action = 0; action <= kLastPlainAction; ++action)
            book_.Put(f.actions, action, PlainFrame());
        f.x = side == 0 ? kLeftX : kRightX;
        f.direction = side == 0 ? 1 : -1;
        f.maxLife = 10000;
        f.life = 10000;
        f.ResetSpirit();
        f.hand.clear();
        f.handCapacity = Character::kHandCapacity;
        f.SetAction(kActionStand);
    }
    manager.fighters[0] = fighters_[0].get();
    manager.fighters[1] = fighters_[1].get();
}

HitArena::~HitArena() {
    // The objects go with their fighters; nothing may point at the recorders afterwards.
    fighters_[0].reset();
    fighters_[1].reset();
    BattleEffectManager = nullptr;
    ResetWallHolders();
}

void HitArena::Play(Character& fighter, const FrameBuilder& frame, int16_t action) {
    // Put comes first so that the action starts on the new frame. An earlier frame under the same
    // action is replaced for this fighter only.
    book_.Put(fighter.actions, action, frame);
    fighter.SetAction(action);
}

void HitArena::Arm(Character& fighter, const FrameBuilder& frame, int16_t action) {
    Play(fighter, frame, action);
    fighter.hitResult = 0;
    fighter.hitCounter = 1;
}

TestFighterObject& HitArena::Spawn(int side, const FrameBuilder& frame, float x, float y, int16_t clashClass,
                                   int16_t clashStrength) {
    TestFighter& f = *fighters_[side];
    // Each object gets its own action number, 900, then 901 and so on, so a later spawn does not
    // replace the frame of an earlier one. The frame goes into the owner's action map.
    const int16_t action = nextObjectAction_++;
    book_.Put(f.actions, action, frame, clashClass, clashStrength);
    auto* object =
        static_cast<TestFighterObject*>(f.objects->CreateObject(nullptr, &f, action, x, y, f.direction, 1, nullptr, 0));
    object->hitCounter = 1;
    return *object;
}
