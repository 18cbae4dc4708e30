#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/gfx/design_base.h"
#include "engine/gfx/sprite.h"
#include "engine/gfx/tile.h"
#include "frontend/menus/guide_bar.h"
#include "frontend/menus/menu_cursor.h"
#include "frontend/scenes/scene_ids.h"

class CInputManager;
class CScoreData;
struct MatchSettings;

struct ScenarioListSource {
    int32_t mode = 0;  // story or arcade
    const CScoreData* score = nullptr;
    // Whether a fighter id has a class in this build; fighters without one are never offered.
    std::function<bool(int32_t)> fighterBuilt;
    // Whether the data holds a fighter's story table.
    std::function<bool(int32_t)> storyWritten;
};

// The fighters the one-player select offers. Story: 15, then 16 and 17 once their stories are
// open; then, beyond the three story fighters, every built fighter whose story is in the data, in
// id order (each fighter's own short story, where its story actions and objects are seen, is
// played from here). Arcade: the unlocked fighters 0..19 in id order.
std::vector<int32_t> BuildScenarioList(const ScenarioListSource& source);
// True when "data/csv/<folder>/story.csv" of the fighter can be read.
bool IsStoryWritten(int32_t id);

enum ScenarioSelectPhase : int32_t {
    kScenarioChooseFighter = 0,
    kScenarioChooseOptions = 1,
};

// The select scene of story and arcade: one player picks a fighter from a vertical list, then the
// difficulty and the deck slot; decide fills the match record and the loading scene follows.
class CSelectScenario : public CSceneBase {
public:
    CSelectScenario();
    ~CSelectScenario() override;
    CSelectScenario(const CSelectScenario&) = delete;
    CSelectScenario& operator=(const CSelectScenario&) = delete;

    SceneId Update() override;
    bool Draw() override;
    void OnEnter(SceneId previous) override;
    void OnLeave(SceneId next) override;
    virtual SceneId UpdateSelection();
    // The fighter's stand picture; none for the random pick (20).
    void SetStandPicture(int32_t character);
    // Replaces the offered fighters (before OnEnter), reloading their name pictures.
    void SetList(std::vector<int32_t> ids);

    MatchSettings* match = nullptr;
    CInputManager* input = nullptr;
    std::vector<int32_t> list;
    int32_t count = 0;
    CMenuCursor characterCursor;
    CMenuCursor columnCursor;
    CMenuCursor difficultyCursor;
    CMenuCursor deckCursor;
    int32_t phase = kScenarioChooseFighter;
    int32_t slideTimer = 0;
    float slideOffset = 0.0f;
    float slideStart = 0.0f;

private:
    struct Picture {
        ManagedHandle texture = 0;
        CSprite sprite;
    };
    static void LoadPicture(Picture& picture, const char* name, int32_t originX);
    static void ReleasePicture(Picture& picture);
    CDesignObjectBase* Object(int32_t id) const { return layout_.FindObject(id); }

    int32_t mode_ = 0;
    CDesignBase layout_;
    std::vector<Picture> namePictures_;  // by fighter id
    Picture stand_;
    Picture listSeat_;
    Picture optionWords_;
    Picture difficultyNames_[4];
    Picture clearMark_;
    ManagedHandle deckIconTexture_ = 0;
    CTile deckIcons_;
    CGuideBar guides_[2];
};
