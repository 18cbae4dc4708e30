#pragma once

// Vantor alone on the stage for the movement and hurt tests: the test fighter stands far away,
// Vantor starts an action by hand and the battle runs frame by frame. Frame counts are battle
// frames from the one on which the action was set (frame 1 is the first Step after it).

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <random>
#include <vector>

#include "battle/battle_state.h"
#include "engine/input/input_types.h"
#include "engine/util/random.h"
#include "fighter/character_object.h"
#include "fighter/character_object_manager.h"
#include "fighters/vantor/vantor.h"
#include "fighters/vantor/vantor_fixture.h"
#include "platform/os/rounding.h"

namespace vantor_test {

struct VantorMovementFixture : VantorFixture {
    static constexpr uint32_t kDrawSeed = 77;

    // Vantor at (x, y) facing right, the test fighter standing at opponentX, the shared generator
    // reseeded so that draws can be counted from here.
    void Place(float x, float y, float opponentX = 1200.0f) {
        StartVersusDummy();
        vantor->x = x;
        vantor->y = y;
        vantor->direction = 1;
        dummy->x = opponentX;
        dummy->y = 0.0f;
        SeedRandom(kDrawSeed);
    }

    // Steps until the condition holds after a frame; the frame it held on, or -1.
    int StepUntil(const std::function<bool()>& done, int maxFrames = 400) {
        for (int frame = 1; frame <= maxFrames; ++frame) {
            harness.Step();
            if (done())
                return frame;
        }
        return -1;
    }

    // Vantor's own update and movement only (no input, timers or floor snap of the other
    // passes), until the action changes; the frame it changed on, or -1. The fighter is left as
    // the handler left it, before that frame's movement.
    int UpdateUntilActionChanges(int maxFrames = 400) {
        platform::ScopedRoundingUpward rounding;
        const int16_t start = vantor->action;
        for (int frame = 1; frame <= maxFrames; ++frame) {
            vantor->Update();
            if (vantor->action != start)
                return frame;
            vantor->ApplyMovement();
        }
        return -1;
    }

    // How many numbers the shared generator gave out since Place.
    static int DrawsSincePlace() {
        const uint32_t next = RandomU32();
        std::mt19937 reference(kDrawSeed);
        for (int draws = 0; draws < 100000; ++draws)
            if (static_cast<uint32_t>(reference()) == next)
                return draws;
        return -1;
    }

    struct Spawn {
        float x;
        float y;
        int8_t direction;
        uint8_t layer;
    };

    // One battle frame of Vantor's passes alone (the opponent stands still, no input); the
    // objects of the action that his update spawned, as they were before the pool stepped them
    // (an object without behaviour ends at its first step and is gone after the frame).
    std::vector<Spawn> StepCountingSpawns(int16_t objectAction) {
        platform::ScopedRoundingUpward rounding;
        vantor->PreUpdate();
        vantor->objects->PreUpdate();
        std::vector<CharacterObjectExBase*> before;
        vantor->objects->GetObjects(before);
        vantor->Update();
        std::vector<CharacterObjectExBase*> after;
        vantor->objects->GetObjects(after);
        std::vector<Spawn> spawned;
        for (const CharacterObjectExBase* object : after)
            if (object->action == objectAction && std::find(before.begin(), before.end(), object) == before.end())
                spawned.push_back({object->x, object->y, object->direction, object->layer});
        vantor->ProcessInput();
        vantor->objects->Update();
        vantor->ApplyMovement();
        vantor->UpdateFrameStatus();
        vantor->UpdateTimers();
        return spawned;
    }

    void Hold(InputWord word) { harness.SetInputScript(0, std::vector<InputWord>(1000, word)); }
};

}  // namespace vantor_test
