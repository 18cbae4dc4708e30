#pragma once

// The menu after a lost story battle while continues remain: the match's replay is dealt with
// the first time the battle is lost (as the settings' replay-save policy says, asking when it is
// "ask"), then the player is asked whether to continue. Yes restarts the lost battle behind a fade
// to black with one continue fewer; No or cancel stops the recording and opens the end menu over
// this one.

#include <cstdint>

#include "engine/gfx/design_base.h"
#include "frontend/system/menu.h"

class CBattleManagerStory;

// "Continue the game?           %d left." (eleven blanks between the two sentences).
inline constexpr const char* kContinueQuestionFormat = "续关继续游戏？           还剩%d次。";

class CMenuContinue : public Menu {
public:
    enum State : int8_t {
        kAskReplay = 0,
        kAskingReplay = 1,
        kReplayNotice = 2,
        kAskContinue = 10,
        kAskingContinue = 11,
        kFadeOut = 12,
        kFading = 13,
    };

    explicit CMenuContinue(CBattleManagerStory* manager);
    ~CMenuContinue() override;

    bool Update() override;
    void Draw() override;

    State GetState() const { return state_; }

private:
    State state_ = kAskContinue;
    CDesignBase design_;
    CBattleManagerStory* manager_;
};
