#pragma once

// Dorrick's skills run in the harness against the test fighter: they start as the move starter
// starts them (a motion command or the hand's head card), and the objects each frame made and the
// spirit and card gauge each frame paid are recorded.

#include <gtest/gtest.h>

#include <initializer_list>
#include <set>
#include <utility>
#include <vector>

#include "dorrick_fixture.h"
#include "engine/input/input_types.h"

namespace dorrick_test {

// An object as it appeared, seen right after the frame that made it.
struct SkillSpawn {
    int16_t action;
    float p[4];
    float dx;  // from Dorrick, in his facing direction
    float dy;
    int16_t layer;
    int8_t direction;
    int16_t ownerSequence;
    int32_t ownerElapsed;
};

// A change of spirit or card gauge, and where the move was when it happened.
struct SkillPayment {
    int32_t spirit;
    int32_t gauge;
    int16_t sequence;
    int16_t frame;
};

struct DorrickSkillFixture : DorrickFixture {
    void SetUp() override {
        DorrickFixture::SetUp();
        Start();
    }

    // Standing at x 400 (or falling from `height`), facing the opponent at opponentX, full
    // spirit, an empty card gauge, the cards 100 + k at the levels given and no others, nothing
    // pressed and nothing on the stage.
    void Prepare(float height, std::initializer_list<std::pair<int, int8_t>> levels = {}) {
        Dorrick& d = *dorrick;
        d.objects->ReleaseAll();
        seen.clear();
        spawned.clear();
        payments.clear();
        for (int8_t& level : d.learnedSkillLevels)
            level = -1;
        for (const auto& [card, level] : levels)
            d.learnedSkillLevels[card] = level;
        d.UpdateSkillLevels();
        for (uint8_t& used : d.skillSlotUsed)
            used = 0;
        d.skillChainCount = 0;
        d.SetAction(height > 0.0f ? kActionFall : kActionStand);
        d.x = 400.0f;
        d.y = height;
        d.vx = d.vy = d.ay = 0.0f;
        d.direction = 1;
        d.hitResult = 0;
        d.protectionTimer = 0;
        d.object817Count = 0;
        d.opponentPush = 0.0f;
        d.objectHitSignal = 0;
        dummy->x = opponentX;
        dummy->y = 0.0f;
        d.spirit = 1000;
        d.spiritDelay = 0;
        d.cardGauge = 0;
        d.hand.clear();
        d.cardsInHand = 0;
        Hold({});
    }

    // These buttons (0 A, 1 B, 2 C) held now (as when the move started) and from the next frame
    // on for `frames` frames.
    void Hold(std::initializer_list<int> buttons, int frames = 0) {
        InputWord word = 0;
        for (int32_t& held : dorrick->buttons)
            held = 0;
        for (int button : buttons) {
            word |= input_bits::Button(button + 1);
            dorrick->buttons[button] = 1;
        }
        std::vector<InputWord> script(harness.FramesRun(), 0);
        script.insert(script.end(), static_cast<size_t>(frames), word);
        harness.SetInputScript(0, script);
    }

    // The move starter sees the motion command (a bit of the special-command word) with the
    // button pressed; the action it started (0: none).
    int16_t Motion(uint32_t command, int button) {
        Dorrick& d = *dorrick;
        for (int32_t& held : d.buttons)
            held = 0;
        d.ClearButtonBuffer();
        d.buttons[button] = 1;
        d.specialCommands = command;
        d.movementCommands = 0;
        d.stickX = 0;
        d.stickY = 0;
        d.HandleInput();
        d.specialCommands = 0;
        d.buttons[button] = 0;
        return d.action;
    }

    // The card at the head of the hand, used with the card button.
    int16_t Card(int16_t id) {
        Dorrick& d = *dorrick;
        HandCard card;
        card.id = id;
        card.cost = 1;
        d.hand.push_back(card);
        d.cardsInHand = static_cast<int8_t>(d.hand.size());
        for (int32_t& held : d.buttons)
            held = 0;
        d.ClearButtonBuffer();
        d.buttons[5] = 1;
        d.specialCommands = 0;
        d.stickX = 0;
        d.stickY = 0;
        d.HandleInput();
        d.buttons[5] = 0;
        return d.action;
    }

    // One battle frame; what appeared and what was paid in it are recorded.
    void Step() {
        Dorrick& d = *dorrick;
        const int32_t spirit = d.spirit;
        const int32_t gauge = d.cardGauge;
        harness.Step();
        if (d.spirit < spirit || d.cardGauge != gauge)
            payments.push_back({d.spirit - spirit, d.cardGauge - gauge, d.sequenceIndex, d.frameIndex});
        std::vector<CharacterObjectExBase*> live;
        d.objects->GetObjects(live);
        const auto facing = static_cast<float>(d.direction);
        for (CharacterObjectExBase* object : live) {
            if (!seen.insert(object->handle).second)
                continue;
            spawned.push_back({object->action,
                               {object->Param(0), object->Param(1), object->Param(2), object->Param(3)},
                               (object->x - d.x) * facing,
                               object->y - d.y,
                               static_cast<int16_t>(static_cast<int8_t>(object->layer)),
                               object->direction,
                               d.sequenceIndex,
                               d.sequenceElapsed});
        }
    }

    // Steps while the action runs (at most `limit` frames); the frames run.
    int RunWhile(int16_t action, int limit = 600) {
        int frames = 0;
        while (dorrick->action == action && frames < limit) {
            Step();
            ++frames;
        }
        return frames;
    }

    // The recorded objects of the action (and start sequence, unless -1).
    std::vector<SkillSpawn> Of(int16_t action, float sequence = -1.0f) const {
        std::vector<SkillSpawn> out;
        for (const SkillSpawn& s : spawned)
            if (s.action == action && (sequence < 0.0f || s.p[2] == sequence))
                out.push_back(s);
        return out;
    }

    float opponentX = 1100.0f;
    std::set<ManagedHandle> seen;
    std::vector<SkillSpawn> spawned;
    std::vector<SkillPayment> payments;
};

}  // namespace dorrick_test
