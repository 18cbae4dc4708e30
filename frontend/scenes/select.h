#pragma once

#include <cstdint>
#include <vector>

#include "engine/effect/effect_manager.h"
#include "engine/effect/effect_object_base.h"
#include "engine/gfx/design_base.h"
#include "engine/gfx/sprite.h"
#include "engine/gfx/tile.h"
#include "engine/input/input_manager.h"
#include "frontend/menus/guide_bar.h"
#include "frontend/menus/menu_cursor.h"
#include "frontend/scenes/scene_ids.h"
#include "frontend/scenes/select_lists.h"

struct MatchSettings;

// A fighter's stand animation on the select screen, placed in screen pixels: the chosen pose
// (action 1) runs once and goes on in action 2.
class CSelectObject : public EffectObjectBase {
public:
    CSelectObject();
    void Update() override;
    void BuildTransform() override;
};

enum SelectPhase : int32_t {
    kSelectPlayers = 0,
    kSelectStageAndMusic = 1,
};

enum SelectPlayerState : uint8_t {
    kChooseCharacter = 0,
    kChooseOptions = 1,
    kChooseDeckByDirection = 2,
    kSelectReady = 3,
};

// The character-select scene: each player picks a fighter, a palette and a deck, then either
// player picks the stage and the music; the match record is filled and the loading scene follows.
// The network select scenes derive from it and drive UpdateSelection once per released input
// frame.
class CSelect : public CSceneBase {
public:
    static constexpr int32_t kDeckRows = 5;  // decks 0..3 and the random deck
    static constexpr int32_t kRandomDeckRow = 4;

    CSelect();
    ~CSelect() override;
    CSelect(const CSelect&) = delete;
    CSelect& operator=(const CSelect&) = delete;

    SceneId Update() override;
    bool Draw() override;
    void OnEnter(SceneId previous) override;
    void OnLeave(SceneId next) override;
    // One selection step: the loading scene's id once the stage is confirmed (the match record is
    // complete), the title's when a player cancelled out of the fighter choice, else the select's.
    virtual SceneId UpdateSelection();
    // Drawn over the screen, last (the network select's waiting line).
    virtual void DrawOverlay() {}

    void SetPortrait(int32_t player, int32_t character);
    void SetStandAnimation(int32_t player, int32_t character, int32_t palette, bool reloadCircle);
    // The player's stand animation; null before the first fighter is decided.
    const CSelectObject* StandObject(int32_t player) const { return standObjects_[player]; }

    int32_t phase = kSelectPlayers;
    MatchSettings* match = nullptr;
    CInputManager* playerInput[2] = {nullptr, nullptr};
    CInputManagerCluster mergedInput;
    uint8_t panelShown[2] = {1, 1};
    uint8_t waitingFor2P = 1;
    SelectLists lists;
    CMenuCursor characterCursor[2];
    CMenuCursor deckCursor[2];
    CMenuCursor paletteCursor[2];
    CMenuCursor stageCursor;
    CMenuCursor musicCursor;
    uint8_t playerState[2] = {kChooseCharacter, kChooseCharacter};
    uint8_t randomDeck[2] = {0, 0};
    int32_t stagePanelLevel = 0;
    float stageSlideOffset = 0.0f;

private:
    struct PlayerPictures {
        ManagedHandle portraitTexture = 0;
        CSprite portrait;
        ManagedHandle circleTexture = 0;
        CSprite circle;
        ManagedHandle wheelTexture = 0;
        CSprite wheel;
    };
    struct TexturedSprite {
        ManagedHandle texture = 0;
        CSprite sprite;
    };

    SceneId UpdatePlayers();
    SceneId UpdateStageSelect();
    void CommitSelection();
    void ApplyPaletteRule(int32_t p, int32_t direction);
    void BindInputs();
    void Present();
    void DrawPlayers();
    void DrawStagePanel();
    CDesignObjectBase* Object(int32_t id) const;
    CDesignObjectBase* StageObject(int32_t id) const;
    static void LoadPicture(TexturedSprite& picture, const char* name, bool originTopRight);
    static void ReleasePicture(ManagedHandle& texture);

    CDesignBase layout_;
    CDesignBase stageLayout_;
    ManagedHandle deckIconTexture_ = 0;
    CTile deckIcons_;
    std::vector<TexturedSprite> rosterPictures_;
    std::vector<TexturedSprite> namePictures_;  // by fighter id, 21 + 1 entries
    std::vector<TexturedSprite> stagePictures_;
    std::vector<TexturedSprite> stageNames_;
    std::vector<TexturedSprite> musicTitles_;
    PlayerPictures players_[2];
    CEffectManager<CSelectObject> standManagers_[2];
    CSelectObject* standObjects_[2] = {nullptr, nullptr};
    CSprite* nameLabels_[2] = {nullptr, nullptr};
    int32_t nameSlideTimer_[2] = {0, 0};
    int32_t portraitOutTimer_[2] = {0, 0};
    int32_t standOutTimer_[2] = {0, 0};
    int32_t optionsPanelTimer_[2] = {0, 0};
    int32_t deckRingTimer_[2] = {0, 0};
    float wheelAngle_[2] = {0.0f, 0.0f};
    int32_t introTimer_ = 15;
    int32_t frameCounter_ = 0;
    int32_t stageSlideTimer_ = 0;
    float stageSlideStart_ = 0.0f;
    float listItemWidth_ = 0.0f;
    float listLeftMargin_ = 0.0f;
    CGuideBar guides_[2];
    bool leaveRequested_[2] = {false, false};
};
