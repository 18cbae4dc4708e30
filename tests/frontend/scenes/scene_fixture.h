#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "engine/input/input_manager.h"
#include "engine/util/random.h"
#include "frontend/scenes/scene_ids.h"
#include "frontend/system/menu_layer.h"
#include "game/system_input.h"
#include "support/recording_graphics.h"
#include "support/recording_music.h"
#include "support/scoped_data_set.h"

// The keys the scene tests press for one frame; a fixture derives from it to name them.
struct SceneKeys {
    enum Key { kNone, kLeft, kRight, kUp, kDown, kDecide, kCancel, kRandom };

    // The input's counter a key sets and the value it takes (1, or -1 for left and up); null for
    // no key.
    static int32_t* KeyCounter(CInputManager* input, Key key, int32_t& value) {
        value = key == kLeft || key == kUp ? -1 : 1;
        switch (key) {
            case kLeft:
            case kRight:
                return &input->horizontal;
            case kUp:
            case kDown:
                return &input->vertical;
            case kDecide:
                return &input->buttons[0];
            case kCancel:
                return &input->buttons[1];
            case kRandom:
                return &input->buttons[3];
            default:
                return nullptr;
        }
    }
};

// A select scene over the data set with the menu layer, 1P on the keyboard and the shared generator
// seeded; the scene goes (OnLeave first) at the end.
template <class Scene>
class SceneFixture : public ::testing::Test, protected SceneKeys {
protected:
    explicit SceneFixture(uint32_t seed) : seed_(seed) {}
    void SetUp() override {
        ASSERT_TRUE(data.Mounted());
        InitSystemInput(1);
        GetMenuLayer().Init(GetInputCluster());
        ClearPlayerInput(0);
        ClearPlayerInput(1);
        SetPlayerDevice(0, kDeviceKeyboard);
        SeedRandom(seed_);
    }
    void TearDown() override {
        if (scene)
            scene->OnLeave(kSceneTitle);
        scene.reset();
        GetMenuLayer().Release();
        ClearPlayerInput(0);
        ClearPlayerInput(1);
    }

    test_support::ScopedDataSet data;
    test_support::RecordingGraphics graphics;
    test_support::RecordingMusic music;
    std::unique_ptr<Scene> scene;

private:
    uint32_t seed_;
};
