#pragma once

// The menu over a paused offline battle: resume, the players' key configuration, back to the
// character select, back to the title. Leaving deals with the match's replay as the settings'
// replay-save policy says (asking when the policy is "ask", and saying truthfully whether the
// save worked) and then sets the battle's exit request; the menu stays until the battle goes.

#include <cstdint>
#include <vector>

#include "engine/gfx/design_base.h"
#include "frontend/menus/menu_cursor.h"
#include "frontend/system/menu.h"

class CBattleManagerBase;

inline constexpr const char* kAskSaveBeforeSelectText = "即将返回人物选择画面。是否保存游戏录像？";
inline constexpr const char* kAskSaveBeforeTitleText = "即将返回标题画面。是否保存游戏录像？";

class CMenuBattle : public Menu {
public:
    enum Item : int32_t { kResume = 0, kKeyConfig1 = 1, kKeyConfig2 = 2, kToSelect = 3, kToTitle = 4 };
    enum State : int8_t {
        kList = 0,
        kAskBeforeSelect = 30,
        kNoticeBeforeSelect = 31,
        kAskBeforeTitle = 40,
        kNoticeBeforeTitle = 41
    };

    explicit CMenuBattle(CBattleManagerBase* manager);
    ~CMenuBattle() override;

    bool Update() override;
    void Draw() override;

    const std::vector<int32_t>& Items() const { return items_; }
    int32_t Row() const { return cursor_.index; }
    int8_t GetState() const { return state_; }

private:
    void Leave(int32_t item);
    void SetRequest(int32_t item);

    CBattleManagerBase* manager_;
    int8_t state_ = kList;
    CDesignBase design_;
    std::vector<CDesignObjectBase*> rowObjects_;
    CMenuCursor cursor_;
    std::vector<int32_t> items_;
};
