#pragma once

// Quessa playing her spell cards from the hand against the test fighter, the objects each frame
// made noted as they appear.

#include <set>
#include <vector>

#include "battle/battle_state.h"
#include "fighters/quessa/quessa_object.h"
#include "quessa_fixture.h"
#include "support/hit_arena.h"
#include "support/spell_card_run.h"
#include "support/stub_battle_manager.h"

namespace quessa_test {

// An object as it appeared, seen after the frame that made it.
struct Made {
    int16_t action;
    int16_t sequence;
    float p0, p1, p2;
    float dx, dy;  // from Quessa, in her facing
    uint8_t layer;
    int frame;  // frames since the card started
};

struct QuessaSpellCards : QuessaFixture {
    void SetUp() override {
        BattleEffectManager = &effects;
        Start();
        harness.ResolveHitsWith(&manager);
        harness.Step(2);
    }
    void TearDown() override { BattleEffectManager = nullptr; }

    // Standing (or falling from 300) at x 400 facing right, unturned, the opponent at opponentX
    // with full life, nothing on the stage, nothing noted yet.
    void Ready(bool air = false) {
        Quessa& q = *fighter;
        harness.SetInputScript(0, {});
        q.SetAction(air ? kActionFall : kActionStand);
        q.x = 400.0f;
        q.y = air ? 300.0f : 0.0f;
        q.ClearMotion();
        q.direction = 1;
        q.hitResult = 0;
        q.rotationZ = 0.0f;
        dummy->x = opponentX;
        dummy->life = dummy->maxLife;
        for (CharacterObjectExBase* o : Objects(-1))
            o->alive = 0;
        harness.Step();
        effects.created.clear();
        made.clear();
        seen.clear();
        frames = 0;
    }

    // Ready, the card at the head of the hand (another behind it), pressed.
    void PlayFromHand(int16_t card, bool air = false) {
        Ready(air);
        test_support::PressCardButton(*fighter, {card, 100});
    }

    std::vector<CharacterObjectExBase*> Objects(int16_t action) const {
        std::vector<CharacterObjectExBase*> all;
        fighter->objects->GetObjects(all);
        std::vector<CharacterObjectExBase*> found;
        for (CharacterObjectExBase* o : all)
            if (o->alive != 0 && (action < 0 || o->action == action))
                found.push_back(o);
        return found;
    }

    // The live object of the handle, or null once it ended (the pool destroys an ended object, so
    // a test reads an object only through this).
    CharacterObjectExBase* Live(ManagedHandle handle) const {
        for (CharacterObjectExBase* o : Objects(-1))
            if (static_cast<CObjectBase&>(*o).handle == handle)
                return o;
        return nullptr;
    }
    static ManagedHandle HandleOf(CharacterObjectExBase* o) { return static_cast<CObjectBase&>(*o).handle; }

    // One frame; what it made (objects without a parent) is noted.
    void Step() {
        const Quessa& q = *fighter;
        const float x = q.x;
        const float y = q.y;
        harness.Step();
        ++frames;
        for (CharacterObjectExBase* o : Objects(-1))
            if (seen.insert(static_cast<CObjectBase&>(*o).handle).second && o->parentObject == nullptr)
                made.push_back({o->action, o->sequenceIndex, o->Param(0), o->Param(1), o->Param(2),
                                (o->x - x) * static_cast<float>(q.direction), o->y - y, o->layer, frames});
    }

    // Steps while the action runs; the frames on which the head card left the hand.
    std::vector<int> RunCard(int16_t action, int limit = 600) {
        std::vector<int> spent;
        size_t before = fighter->hand.size();
        for (int frame = 0; frame < limit && fighter->action == action; ++frame) {
            Step();
            if (fighter->hand.size() < before)
                spent.push_back(frames);
            before = fighter->hand.size();
        }
        return spent;
    }

    std::vector<Made> Of(int16_t action, int16_t sequence = -1) const {
        std::vector<Made> found;
        for (const Made& m : made)
            if (m.action == action && (sequence < 0 || m.sequence == sequence))
                found.push_back(m);
        return found;
    }

    float opponentX = 1200.0f;
    StubBattleManager manager;
    RecordingEffects effects;
    std::set<ManagedHandle> seen;
    std::vector<Made> made;
    int frames = 0;
};

}  // namespace quessa_test
