#pragma once

// The title: the opening after the logo, then the main menu of twelve items over a slowly moving
// backdrop of five layers. It begins the game modes, opens the option menus on the menu stack and
// serves the scene requests those menus leave.

#include <array>
#include <cstdint>

#include "engine/gfx/design_base.h"
#include "engine/gfx/sprite.h"
#include "engine/gfx/trimmed_sprite.h"
#include "engine/util/handle_manager.h"
#include "frontend/menus/menu_cursor.h"
#include "frontend/scenes/scene_ids.h"
#include "script/timeline_player.h"

class CTitle : public CSceneBase {
public:
    enum State : int32_t { kOpening = 0, kWaitingForKey = 1, kMenu = 2 };
    enum Item : int32_t {
        kItemStory = 0,
        kItemArcade,
        kItemVersusComputer,
        kItemVersusPlayers,
        kItemNetwork,
        kItemPractice,
        kItemReplay,
        kItemMusicRoom,
        kItemRecords,
        kItemProfile,
        kItemOptions,
        kItemQuit,
        kItemCount
    };
    static constexpr int kLayerCount = 5;
    // The menu takes input once it has been shown this many frames.
    static constexpr int32_t kMenuInputFrame = 16;
    // With nothing pressed after the ending, the end menu opens after this many frames.
    static constexpr int32_t kAfterEndingFrames = 300;

    CTitle();
    ~CTitle() override;

    SceneId Update() override;
    bool Draw() override;
    void OnEnter(SceneId previous) override;
    void OnLeave(SceneId next) override;

    State GetState() const { return state_; }
    int32_t CursorIndex() const { return cursor_.index; }
    bool AfterEnding() const { return afterEnding_ != 0; }
    float RowHeight() const { return rowHeight_; }
    // The opening's player (tests give it their clock).
    CTimelinePlayer& Opening() { return opening_; }
    // The item's name as the menu shows it.
    static const char* ItemName(int32_t item);

private:
    void Animate();
    SceneId ServeSceneRequest(bool& served);
    SceneId UpdateAfterEnding();
    SceneId Decide(int32_t item);
    void ShowDecorations();
    void DrawBackdrop();
    void DrawMenu();

    CTimelinePlayer opening_;
    CDesignBase layout_;
    // Pictures 15 (farthest) to 11 (nearest) and the layout objects placing them.
    std::array<ManagedHandle, kLayerCount> layerTextures_{};
    // The layers over the sky are mostly clear: only what they show is drawn.
    std::array<CTrimmedSprite, kLayerCount> layers_;
    std::array<CDesignObjectBase*, kLayerCount> layerPlaces_{};
    // The plain and the highlighted sheet of item names, a row per item.
    std::array<ManagedHandle, 2> letterTextures_{};
    std::array<std::array<CSprite, kItemCount>, 2> letters_;
    float rowHeight_ = 0.0f;
    ManagedHandle gearTexture_ = 0;
    CSprite gear_;
    CDesignObjectBase* gearPlace_ = nullptr;
    CDesignObjectBase* gearOffset_ = nullptr;
    CDesignObjectBase* letterPlace_ = nullptr;
    std::array<CDesignObjectBase*, 3> decorations_{};
    CMenuCursor cursor_;

    State state_ = kOpening;
    int32_t frameCounter_ = 0;
    int32_t menuCounter_ = 0;
    float slide_ = 0.0f;
    float scrollFar_ = 0.0f;
    float scrollMiddle_ = 0.0f;
    float scrollNear_ = 0.0f;
    float bob_ = 0.0f;
    uint8_t afterEnding_ = 0;
    int32_t afterEndingCounter_ = 0;
};
