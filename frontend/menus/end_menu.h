#pragma once

// The menu that closes a match (and follows the ending at the title, without a battle): it lists
// the spell cards won, deals with the replay as the settings' replay-save policy says (asking
// when the policy is "ask", and saying truthfully whether the save worked), and then asks the
// battle to leave towards the select screen (the title after a spell-card challenge), or the title
// to take over. It never closes itself.

#include <cstdint>

#include "engine/gfx/design_base.h"
#include "frontend/menus/replay_notices.h"
#include "frontend/system/menu.h"

class CBattleManagerBase;

// The end menu's question.
inline constexpr const char* kAskSaveReplayText = "确定保存游戏录像？";

class CMenuEnd : public Menu {
public:
    // kFinished is ours: once the menu has finished, a key pressed again before the scene leaves
    // (the title fades out after the ending's menu) must not save the match's replay a second
    // time, as it would from the state the menu finished in.
    enum State : int8_t { kWaiting = 0, kAsk = 1, kAsking = 2, kNotice = 3, kFinished = 4 };

    // `manager` may be null (opened by the title after the ending).
    explicit CMenuEnd(CBattleManagerBase* manager);
    ~CMenuEnd() override;

    bool Update() override;
    void Draw() override;

    State GetState() const { return state_; }
    int32_t NewCardCount() const;

private:
    // Saves the recorded match; a failure is shown (and must be confirmed) before leaving.
    void SaveAtOnce();
    void ShowSaveNotice(bool saved);
    void Finish(int32_t battleResult);

    State state_ = kWaiting;
    CDesignBase design_;
    CBattleManagerBase* manager_;
};
