/*
 * Builds the list of fighters offered in story or arcade and turns one player's choices into the
 * match record. The constructor loads pictures and layout and makes the list; OnEnter then ties
 * the cursors to the input and brings cursors and record into agreement, so SetList has to run
 * before it. Update goes through two phases, first the fighter, then difficulty and deck slot, and
 * writes changes to the record at once. Draw reads the cursors, phase and slide offset it left.
 */
#include "frontend/scenes/select_scenario.h"

#include <cmath>
#include <cstdio>
#include <string>
#include <utility>

#include "engine/gfx/renderer.h"
#include "engine/gfx/texture_manager.h"
#include "engine/input/input_manager.h"
#include "engine/io/csv_reader.h"
#include "engine/util/math.h"
#include "frontend/menus/menu_highlight.h"
#include "frontend/menus/menu_sounds.h"
#include "frontend/menus/select_menu.h"
#include "frontend/scenes/select_lists.h"
#include "frontend/system/menu_layer.h"
#include "frontend/system/scene_request.h"
#include "game/game_mode.h"
#include "game/game_system.h"
#include "game/id_maps.h"
#include "game/match_settings.h"
#include "game/music_front.h"
#include "game/save/profile.h"
#include "game/save/score_data.h"
#include "game/system_input.h"

namespace {

constexpr int32_t kConfirmSound = 61;
constexpr int32_t kSlideFrames = 10;
constexpr int32_t kDifficultyCount = 4;
constexpr int32_t kDeckSlots = 4;
constexpr int32_t kListedFighters = 20;
constexpr int32_t kStoryFighters[] = {15, 16, 17};
constexpr const char* kFolder = "data/scene/select/scenario/";

struct DifficultyName {
    const char* file;
    int32_t originX;
};
constexpr DifficultyName kDifficultyNames[kDifficultyCount] = {
    {"easy", 19}, {"normal", 24}, {"hard", 19}, {"lunatic", 27}};

bool Pressed(const CInputManager* input, int32_t button) {
    return input != nullptr && input->buttons[button] == 1;
}

}  // namespace

std::vector<int32_t> BuildScenarioList(const ScenarioListSource& source) {
    std::vector<int32_t> list;
    // An empty fighterBuilt lets every id through, whereas an empty storyWritten further down
    // keeps out all fighters beyond the three story ones.
    const auto built = [&source](int32_t id) { return !source.fighterBuilt || source.fighterBuilt(id); };
    if (source.mode == kModeStory) {
        for (int32_t id : kStoryFighters) {
            // 15 is open without any record; 16 and 17 need score data, so a null score leaves
            // just 15 of the three.
            const bool open = id == kStoryFighters[0] || (source.score != nullptr && source.score->storyAvailable[id]);
            if (open && built(id))
                list.push_back(id);
        }
        for (int32_t id = 0; id < kListedFighters; ++id) {
            if (id == kStoryFighters[0] || id == kStoryFighters[1] || id == kStoryFighters[2])
                continue;
            if (built(id) && source.storyWritten && source.storyWritten(id))
                list.push_back(id);
        }
        return list;
    }
    // Each mode other than story ends up here. A null score gives an empty list, so the scene
    // tests count before it indexes the list.
    for (int32_t id = 0; id < kListedFighters; ++id) {
        if (built(id) && source.score != nullptr && source.score->characterUnlocked[id] != 0)
            list.push_back(id);
    }
    return list;
}

bool IsStoryWritten(int32_t id) {
    const char* folder = GetCharacterName(id);
    if (folder[0] == '\0')
        return false;
    CCsvReader table;
    return table.Load(std::string("data/csv/") + folder + "/story.csv");
}

void CSelectScenario::LoadPicture(Picture& picture, const char* name, int32_t originX) {
    ReleasePicture(picture);
    uint32_t width = 0, height = 0;
    CTextureManagerInstance.CreateFromFile(picture.texture, name, &width, &height);
    const auto w = static_cast<int32_t>(width);
    const auto h = static_cast<int32_t>(height);
    if (originX != 0)
        picture.sprite.Create(picture.texture, 0, 0, w, h, originX, 0);
    else
        picture.sprite.CreateNoOrigin(picture.texture, 0, 0, w, h);
}

void CSelectScenario::ReleasePicture(Picture& picture) {
    if (picture.texture != 0)
        CTextureManagerInstance.Release(picture.texture);
    // Zero marks the slot as empty: a second release does nothing, and Draw leaves out the stand
    // picture. The sprite itself is not reset.
    picture.texture = 0;
}

CSelectScenario::CSelectScenario() {
    char name[128];
    mode_ = GetGameMode();
    std::snprintf(name, sizeof name, "%s2_list_seat.bmp", kFolder);
    LoadPicture(listSeat_, name, 0);
    std::snprintf(name, sizeof name, "%s2_moji.bmp", kFolder);
    LoadPicture(optionWords_, name, 0);
    for (int32_t d = 0; d < kDifficultyCount; ++d) {
        std::snprintf(name, sizeof name, "%s%s.bmp", kFolder, kDifficultyNames[d].file);
        LoadPicture(difficultyNames_[d], name, kDifficultyNames[d].originX);
    }
    std::snprintf(name, sizeof name, "%sstar.bmp", kFolder);
    LoadPicture(clearMark_, name, 0);
    uint32_t width = 0, height = 0;
    CTextureManagerInstance.CreateFromFile(deckIconTexture_, "data/scene/select/character/kidoairaku.bmp", &width,
                                           &height);
    deckIcons_.CreateNoOrigin(deckIconTexture_, 0, 0, 32, 32);

    ScenarioListSource source;
    source.mode = mode_;
    source.score = GetScoreData();
    source.fighterBuilt = IsFighterClassBuilt;
    source.storyWritten = IsStoryWritten;
    SetList(BuildScenarioList(source));

    std::snprintf(name, sizeof name, "%ssc.dat", kFolder);
    layout_.Load(name);
    // Story shows objects 300, 400 and 500, arcade 300, 401 and 500. This must follow the load,
    // since Object searches the loaded layout.
    for (int32_t id : {300, mode_ == kModeStory ? 400 : 401, 500})
        if (CDesignObjectBase* object = Object(id))
            object->visible = 1;
    guides_[0].Load(92);
    guides_[1].Load(93);
}

CSelectScenario::~CSelectScenario() {
    for (Picture& picture : namePictures_)
        ReleasePicture(picture);
    ReleasePicture(stand_);
    ReleasePicture(listSeat_);
    ReleasePicture(optionWords_);
    for (Picture& picture : difficultyNames_)
        ReleasePicture(picture);
    ReleasePicture(clearMark_);
    if (deckIconTexture_ != 0)
        CTextureManagerInstance.Release(deckIconTexture_);
    layout_.Clear();
}

void CSelectScenario::SetList(std::vector<int32_t> ids) {
    // The assign below overwrites these entries together with their handles, so the textures have
    // to be released first.
    for (Picture& picture : namePictures_)
        ReleasePicture(picture);
    list = std::move(ids);
    count = static_cast<int32_t>(list.size());
    // There is one slot per fighter id, not per list place: fighter 17 uses slot 17 even when
    // third in the list. Ids must lie in 0..19, as those from BuildScenarioList do.
    namePictures_.assign(kListedFighters, Picture());
    char name[128];
    for (int32_t id : list) {
        std::snprintf(name, sizeof name, "data/scene/select/character/01b_name/name_%02d.bmp", id);
        LoadPicture(namePictures_[static_cast<size_t>(id)], name, 0);
    }
}

void CSelectScenario::SetStandPicture(int32_t character) {
    // Released before the test, so the random pick ends with no picture instead of the previous
    // fighter's.
    ReleasePicture(stand_);
    if (character == kRandomCharacterId)
        return;
    const std::string name = std::string("data/stand/") + GetCharacterName(character) + ".bmp";
    LoadPicture(stand_, name.c_str(), 64);
}

void CSelectScenario::OnEnter(SceneId previous) {
    match = GetMatchSettings();
    // The title uses this same music file, so coming from there the music is left running.
    if (previous != kSceneTitle)
        PlayBgm("data/bgm/op2.ogg");
    input = GetPlayerInput(0);
    characterCursor.InitVertical(input, count, 0);
    columnCursor.InitVertical(input, 2, 0);
    difficultyCursor.InitHorizontal(input, kDifficultyCount, 0);
    deckCursor.InitHorizontal(input, kDeckSlots, 0);
    MatchPlayer& player = match->players[0];
    characterCursor.index = 0;
    bool listed = false;
    for (int32_t k = 0; k < count; ++k) {
        // Goes back to the fighter in the record if it is offered. With the list 15, 16, 17 a
        // record of 16 puts the cursor at 1; a record of 3 leaves it at 0 and the record becomes
        // 15.
        if (list[static_cast<size_t>(k)] == player.characterId) {
            characterCursor.index = k;
            listed = true;
            break;
        }
    }
    if (!listed && count > 0)
        player.characterId = list[0];
    player.palette = 0;
    // Records from other modes may hold values this screen cannot show; they start at the first.
    difficultyCursor.index = match->difficulty >= 0 && match->difficulty < kDifficultyCount ? match->difficulty : 0;
    match->difficulty = difficultyCursor.index;
    // A slot of 4 or more starts at 0, and the result is written back so that cursor and record
    // agree from the start.
    deckCursor.index = player.deckSlot < kDeckSlots ? player.deckSlot : 0;
    player.deckSlot = static_cast<uint8_t>(deckCursor.index);
    SetStandPicture(player.characterId);
    phase = kScenarioChooseFighter;
    if (CDesignObjectBase* arrow = Object(501))
        arrow->visible = mode_ == kModeArcade ? 1 : 0;
    if (CDesignObjectBase* arrow = Object(502))
        arrow->visible = mode_ == kModeStory && count > 1 ? 1 : 0;
}

void CSelectScenario::OnLeave(SceneId /*next*/) {
    PopMenusToMark();
}

SceneId CSelectScenario::Update() {
    if (IsMenuOpen())
        return GetSceneRequest() == kSceneTitle ? kSceneTitle : kSceneSelectScenario;
    if (Pressed(input, 2)) {
        PlaySE(kMenuDecideSound);
        PushMenu(new CMenuSelect());
        return kSceneSelectScenario;
    }
    if (IsKeyPressed(kMenuEscKey, false, false, false))
        return kSceneTitle;
    return UpdateSelection();
}

SceneId CSelectScenario::UpdateSelection() {
    guides_[0].Update();
    guides_[1].Update();
    // Runs ahead of the phase test, so a slide under way still finishes after the fighter has been
    // decided.
    if (slideTimer != 0) {
        --slideTimer;
        // Eases the offset from slideStart to 0 over half a cosine turn, 10 frames of 18 degrees:
        // timer 9 gives about 0.98 of the start, timer 5 gives 0.5 and timer 0 gives 0. The 18
        // belongs to kSlideFrames, as their product has to be 180.
        slideOffset = slideStart * (1.0f - CosDegI(slideTimer * 18)) * 0.5f;
    }
    MatchPlayer& player = match->players[0];
    if (phase == kScenarioChooseFighter) {
        guides_[0].shown = true;
        guides_[1].shown = false;
        // With nothing offered there is no fighter to play.
        if (Pressed(input, 0) && count > 0) {
            PlaySE(kMenuDecideSound);
            phase = kScenarioChooseOptions;
            return kSceneSelectScenario;
        }
        if (characterCursor.Step()) {
            PlaySE(kMenuCursorSound);
            if (count > 1) {
                player.characterId = list[static_cast<size_t>(characterCursor.index)];
                SetStandPicture(player.characterId);
                slideTimer = kSlideFrames;
                // The new fighter starts one place away from the middle and glides in. Adding to
                // the offset left over keeps a quick second step smooth: with 0.5 left, a step
                // with vertical above zero starts at 1.5.
                slideOffset = slideStart = slideOffset + (input->vertical > 0 ? 1.0f : -1.0f);
            }
            return kSceneSelectScenario;
        }
        if (Pressed(input, 1)) {
            PlaySE(kMenuCancelSound);
            return kSceneTitle;
        }
        // Every path of this phase returns, so the press that chose the fighter cannot confirm the
        // options in the same frame.
        return kSceneSelectScenario;
    }
    guides_[0].shown = false;
    guides_[1].shown = true;
    if (columnCursor.Step())
        PlaySE(kMenuCursorSound);
    if (columnCursor.index == 0) {
        if (difficultyCursor.Step()) {
            PlaySE(kMenuCursorSound);
            match->difficulty = difficultyCursor.index;
        }
    } else if (deckCursor.Step()) {
        PlaySE(kMenuCursorSound);
        player.deckSlot = static_cast<uint8_t>(deckCursor.index);
    }
    if (Pressed(input, 0)) {
        PlaySE(kConfirmSound);
        if (mode_ == kModeStory) {
            SetupScenarioMatch();
        } else {
            // The set-up takes the options' difficulty; an arcade run plays at the one the
            // player has just chosen here.
            const int32_t chosen = match->difficulty;
            SetupMatchForMode();
            match->difficulty = chosen;
        }
        FadeOutBgm(1000, 0);
        return kSceneLoading;
    }
    if (Pressed(input, 1)) {
        PlaySE(kMenuCancelSound);
        phase = kScenarioChooseFighter;
    }
    return kSceneSelectScenario;
}

bool CSelectScenario::Draw() {
    if (!CRendererInstance.BeginScene())
        return false;
    // The battle may leave the additive blend set.
    CRendererInstance.SetBlendMode(1);
    CRendererInstance.SetFilterMode(2);
    CRendererInstance.Clear();
    GetMenuLayer().DrawMenuDoors(255);
    // The names and the stand picture are drawn between this pass and the later layout_.Draw, so
    // whatever that one draws lies over them.
    layout_.DrawUpTo(501);

    const CDesignObjectBase* row = Object(200);
    if (row != nullptr && count > 0) {
        const float spacing = count > 3 ? 80.0f : 120.0f;
        // Seven rows are drawn with the cursor's fighter at i = 3; a single fighter gets that row
        // alone instead of seven copies.
        for (int32_t i = count == 1 ? 3 : 0; i < (count == 1 ? 4 : 7); ++i) {
            // Adding count * 3 keeps the dividend from going below zero when i is under 3. With 5
            // fighters, cursor 0 and i = 0 this is (15 + 0 + 0 - 3) % 5 = 2, three places back
            // round the end.
            const int32_t k = (count * 3 + characterCursor.index + i - 3) % count;
            const float o = (static_cast<float>(i - 3) + slideOffset) * spacing;
            // Names lose one step of alpha per unit of distance: 80 away gives 175, 240 gives 15.
            // Beyond 255 fmax holds the result at 0, since a negative float must not be converted
            // to unsigned.
            const auto alpha = static_cast<uint32_t>(std::fmax(0.0f, 255.0f - std::fabs(o)));
            Picture& name = namePictures_[static_cast<size_t>(list[static_cast<size_t>(k)])];
            name.sprite.SetColor(alpha << 24 | 0xFFFFFFu);
            name.sprite.Draw(row->x, row->y + o);
        }
    }
    GetMenuLayer().SlideMenuGears(static_cast<uint8_t>(255 - GetMenuLayer().Stack().CurtainLevel()));

    if (stand_.texture != 0)
        stand_.sprite.Draw(0.0f, 0.0f);
    layout_.Draw();
    const CDesignObjectBase* label = Object(300);
    if (label != nullptr)
        GetPlayerProfile(0)->nameLabelSprite.Draw(label->x + 88.0f, label->y + 10.0f);

    CRendererInstance.SetFilterMode(1);
    if (phase == kScenarioChooseOptions) {
        listSeat_.sprite.Draw(224.0f, 192.0f);
        DrawMenuCursor(258.0f, 217.0f + 32.0f * static_cast<float>(columnCursor.index), 160.0f);
        optionWords_.sprite.Draw(258.0f, 208.0f);
        difficultyNames_[difficultyCursor.index].sprite.Draw(376.0f, 212.0f);
        deckIcons_.DrawCell(360.0f, 240.0f, deckCursor.index, 0);
        const int32_t fighter = match->players[0].characterId;
        const CScoreData* score = GetScoreData();
        // storyCleared holds one bit per difficulty: a value of 5 marks difficulties 0 and 2. The
        // range test comes first because the fighter id is used as an index.
        if (mode_ == kModeStory && score != nullptr && fighter >= 0 && fighter < CScoreData::kFighterCount &&
            (score->storyCleared[fighter] >> match->difficulty & 1) != 0)
            clearMark_.sprite.Draw(332.0f, 211.0f);
    }
    guides_[0].Draw();
    guides_[1].Draw();
    CRendererInstance.EndScene();
    return true;
}
