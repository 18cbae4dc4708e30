#pragma once

// Stand-in of the story continue menu until the front end's menus are built; the front end
// replaces it. It keeps what the story battle relies on: the replay is dealt with the first time
// a story battle is lost, decide continues (one continue fewer, the screen to black, the lost
// stage restarted, the screen back from black) and cancel or Esc stops the recording and opens
// the end menu. It draws nothing and never asks about the replay: the "ask" policy saves
// nothing.

#include <cstdint>

#include "frontend/system/menu.h"

class CBattleManagerStory;

class CMenuContinue : public Menu {
public:
    explicit CMenuContinue(CBattleManagerStory* manager);
    bool Update() override;
    void Draw() override {}

    // The player's answer, as decide (true) or cancel would give it.
    void Answer(bool continueGame);

private:
    enum State : int8_t { kAsking = 11, kFading = 13, kDeclined = 20 };

    CBattleManagerStory* manager_;
    State state_ = kAsking;
};
