#pragma once

#include <cstdint>

#include "engine/input/input_manager.h"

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
