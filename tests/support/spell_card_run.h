#pragma once

// A spell card pressed from the hand and followed frame by frame: the frames in which its card left
// the hand and in which its declaration flash (battle effect 115) went up, and the objects of one
// action it made, for the tests that play each card of a fighter from the hand; and system card 0's
// burst (action 695) followed frame by frame in the same way.

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <set>
#include <vector>

#include "fighter/character_ex.h"
#include "fighter/character_object_manager.h"
#include "support/battle_harness.h"
#include "support/hit_arena.h"

namespace test_support {

// The hand holds these cards (the first at its head, each of cost 1) and the card button is
// pressed for one input handling, then let go.
inline void PressCardButton(Character& fighter, std::initializer_list<int16_t> hand) {
    fighter.hand.clear();
    for (const int16_t id : hand)
        fighter.hand.push_back(HandCard{id, 1, {}});
    fighter.cardsInHand = static_cast<int8_t>(fighter.hand.size());
    fighter.buttons[5] = 1;
    fighter.HandleInput();
    fighter.buttons[5] = 0;
}

// The fighter's live objects of the action.
inline std::vector<CharacterObjectExBase*> LiveObjectsOf(const CharacterEx& fighter, int16_t action) {
    std::vector<CharacterObjectExBase*> live;
    fighter.objects->GetObjects(live);
    std::vector<CharacterObjectExBase*> found;
    for (CharacterObjectExBase* object : live)
        if (object->alive != 0 && object->action == action)
            found.push_back(object);
    return found;
}

// One frame; the objects of `action` made in it (those not alive the frame before), oldest first,
// as the fighter's object class.
template <typename FObject = CharacterObjectExBase>
std::vector<FObject*> StepAndCollect(BattleHarness& harness, const CharacterEx& fighter, int16_t action) {
    std::set<CharacterObjectExBase*> before;
    for (CharacterObjectExBase* object : LiveObjectsOf(fighter, action))
        before.insert(object);
    harness.Step();
    std::vector<FObject*> made;
    for (CharacterObjectExBase* object : LiveObjectsOf(fighter, action))
        if (before.count(object) == 0)
            made.push_back(static_cast<FObject*>(object));
    return made;
}

struct SpellCardRun {
    std::vector<int> paid;      // frames in which the head card left the hand
    std::vector<int> declared;  // frames with a declaration flash
    int made = 0;               // objects of the family made
    int frames = 0;
};

// Steps while the fighter stays in `action` (at most `limit` frames).
inline SpellCardRun RunSpellCard(BattleHarness& harness, const CharacterEx& fighter, RecordingEffects& effects,
                                 int16_t action, int16_t family, int limit = 900) {
    constexpr int32_t kDeclarationFlash = 115;
    SpellCardRun run;
    for (; run.frames < limit && fighter.action == action; ++run.frames) {
        const size_t hand = fighter.hand.size();
        effects.created.clear();
        run.made += static_cast<int>(StepAndCollect<>(harness, fighter, family).size());
        if (fighter.hand.size() < hand)
            run.paid.push_back(run.frames);
        for (const CreatedEffect& effect : effects.created)
            if (effect.id == kDeclarationFlash) {
                run.declared.push_back(run.frames);
                break;
            }
    }
    return run;
}

// One frame of the burst in which sparks (battle effect 140) went up: the fighter's frame after it
// and the sparks, rings (141) and glows (142) made in it.
struct BurstFrame {
    int16_t frameIndex;
    size_t sparks;
    size_t rings;
    size_t glows;
};

struct BurstRun {
    std::vector<BurstFrame> bursts;

    std::vector<int16_t> FrameIndices() const {
        std::vector<int16_t> indices;
        for (const BurstFrame& burst : bursts)
            indices.push_back(burst.frameIndex);
        return indices;
    }
};

// Calls `step` (one frame) while the fighter stays in the burst, 695 (at most `limit` frames). The
// recorded effects are kept: only those each frame adds are counted.
template <typename Step>
BurstRun RunBurst(const Character& fighter, const RecordingEffects& effects, Step step, int limit = 200) {
    constexpr int16_t kBurst = 695;
    BurstRun run;
    for (int i = 0; i < limit && fighter.action == kBurst; ++i) {
        const size_t before = effects.created.size();
        step();
        BurstFrame frame{fighter.frameIndex, 0, 0, 0};
        for (size_t e = before; e < effects.created.size(); ++e) {
            const int32_t id = effects.created[e].id;
            frame.sparks += id == 140 ? 1 : 0;
            frame.rings += id == 141 ? 1 : 0;
            frame.glows += id == 142 ? 1 : 0;
        }
        if (frame.sparks > 0)
            run.bursts.push_back(frame);
    }
    return run;
}

}  // namespace test_support
