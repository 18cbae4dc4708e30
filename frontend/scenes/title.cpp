/*
 * Runs the title: a scrolling backdrop, an opening and a menu that starts game modes or pushes
 * further menus. Each Update animates first, then serves a scene asked for by a menu, and lets an
 * open menu, the wait after the ending or a waiting notice take the frame before it reads the
 * title's own input. state_ tells opening, waiting and menu apart, and menuCounter_ holds back the
 * items until the menu has slid in. Draw shows the offsets that Animate left.
 */
#include "frontend/scenes/title.h"

#include <cmath>
#include <cstdio>

#include "engine/gfx/renderer.h"
#include "engine/gfx/texture_manager.h"
#include "engine/util/math.h"
#include "frontend/menus/config_menu.h"
#include "frontend/menus/connect_menu.h"
#include "frontend/menus/end_menu.h"
#include "frontend/menus/menu_sounds.h"
#include "frontend/menus/music_room.h"
#include "frontend/menus/notice_menu.h"
#include "frontend/menus/profile_menu.h"
#include "frontend/menus/records_menu.h"
#include "frontend/menus/replay_menu.h"
#include "frontend/system/menu_layer.h"
#include "frontend/system/scene_request.h"
#include "game/game_mode.h"
#include "game/game_system.h"
#include "game/music_front.h"
#include "game/net_session.h"
#include "game/save/replay_store.h"
#include "game/system_input.h"

namespace {

constexpr const char* kTitleMusic = "data/bgm/op2.ogg";
constexpr int32_t kFarthestLayer = 15;
enum LayerIndex { kSky = 0, kFar = 1, kHill = 2, kMiddle = 3, kNear = 4 };

// The menu's items with what they begin: a game mode and the scene that follows, or (mode -1) a
// menu pushed over the title.
struct TitleItem {
    const char* name;
    int32_t mode;
    int32_t replayState;
    SceneId next;
};

// Decide, ItemName and the picture rows all use the item number as index, so the order here has to
// match the kItem constants and the rows of the letter sheets.
constexpr TitleItem kItems[CTitle::kItemCount] = {
    {"Story", kModeStory, kReplayRecording, kSceneSelectScenario},
    {"Arcade", kModeArcade, kReplayOff, kSceneSelectScenario},
    {"Versus computer", kModeVersusComputer, kReplayRecording, kSceneSelect},
    {"Versus player", kModeVersusPlayers, kReplayRecording, kSceneSelect},
    {"Network play", -1, 0, kSceneTitle},
    {"Practice", kModePractice, kReplayOff, kSceneSelect},
    {"Replays", -1, 0, kSceneTitle},
    {"Music room", -1, 0, kSceneTitle},
    {"Records", -1, 0, kSceneTitle},
    {"Profiles", -1, 0, kSceneTitle},
    {"Options", -1, 0, kSceneTitle},
    {"Quit", -1, 0, kSceneEnd},
};

// The item highlighted on entry follows the last game mode (the replays item after watching one).
int32_t FirstItem() {
    const int32_t mode = GetGameMode();
    // Tested before the mode, because a replay is played back under an ordinary game mode such as
    // versus players. A spectator session also counts as playback but belongs to network play, so
    // it goes on to the default below.
    if (GetReplayState() == kReplayPlayback && mode != kModeNetSpectator)
        return CTitle::kItemReplay;
    switch (mode) {
        case kModeStory:
            return CTitle::kItemStory;
        case kModeArcade:
            return CTitle::kItemArcade;
        case kModeVersusComputer:
            return CTitle::kItemVersusComputer;
        case kModeVersusPlayers:
            return CTitle::kItemVersusPlayers;
        case kModeChallenge:
            return CTitle::kItemRecords;
        case kModePractice:
            return CTitle::kItemPractice;
        default:
            return CTitle::kItemNetwork;
    }
}

bool DecidePressed(const SystemInput& input) {
    return input.buttons[0] == 1;
}
bool CancelPressed(const SystemInput& input) {
    return input.buttons[1] == 1 || IsKeyPressed(kMenuEscKey, false, false, false);
}

float Wrap(float value, float period) {
    // Subtracts one period at most, which is enough while the step is smaller than the period, and
    // keeps the surplus: 512.02 becomes 0.02 instead of 0.
    return value >= period ? value - period : value;
}

}  // namespace

const char* CTitle::ItemName(int32_t item) {
    return item >= 0 && item < kItemCount ? kItems[item].name : "";
}

CTitle::CTitle() {
    opening_.RegisterCommands();
    opening_.Load("data/scene/opening/opening.txt");
    layout_.Load("data/scene/title/title.dat");
    for (int i = 0; i < kLayerCount; ++i) {
        char name[64];
        // File and layout object share one number that falls as i rises: i = 0 takes 15_back.bmp
        // and object 150, i = 4 takes 11_back.bmp and object 110.
        std::snprintf(name, sizeof name, "data/scene/title/%02d_back.bmp", kFarthestLayer - i);
        uint32_t width = 0;
        uint32_t height = 0;
        CTextureManagerInstance.CreateFromFile(layerTextures_[i], name, &width, &height);
        const auto w = static_cast<int32_t>(width);
        const auto h = static_cast<int32_t>(height);
        // The hill, which Animate rotates, gets its origin at the bottom middle; the other layers
        // just scroll or stand still.
        if (i == kHill)
            layers_[i].Create(layerTextures_[i], 0, 0, w, h, w / 2, h);
        else
            layers_[i].CreateNoOrigin(layerTextures_[i], 0, 0, w, h);
        layerPlaces_[i] = layout_.FindObject(10 * (kFarthestLayer - i));
    }
    const char* sheets[2] = {"data/scene/title/2_menu_moji1.bmp", "data/scene/title/2_menu_moji2.bmp"};
    for (int s = 0; s < 2; ++s) {
        uint32_t width = 0;
        uint32_t height = 0;
        CTextureManagerInstance.CreateFromFile(letterTextures_[s], sheets[s], &width, &height);
        rowHeight_ = static_cast<float>(height) / static_cast<float>(kItemCount);
        for (int32_t row = 0; row < kItemCount; ++row) {
            // Both edges are cut down from the same fractional row height, so each row begins
            // where the last one ended. A sheet 200 high with 12 rows has a row height of 16.67:
            // row 0 covers 0 to 16 and row 1 covers 16 to 33.
            const auto top = static_cast<int32_t>(rowHeight_ * static_cast<float>(row));
            const auto bottom = static_cast<int32_t>(rowHeight_ * static_cast<float>(row + 1));
            letters_[s][row].CreateNoOrigin(letterTextures_[s], 0, top, static_cast<int32_t>(width), bottom - top);
        }
    }
    uint32_t gearWidth = 0;
    uint32_t gearHeight = 0;
    CTextureManagerInstance.CreateFromFile(gearTexture_, "data/scene/title/2_menu_gear.bmp", &gearWidth, &gearHeight);
    gear_.Create(gearTexture_, 0, 0, static_cast<int32_t>(gearWidth), static_cast<int32_t>(gearHeight),
                 static_cast<int32_t>(gearWidth / 2), static_cast<int32_t>(gearHeight / 2));

    gearPlace_ = layout_.FindObject(200);
    gearOffset_ = layout_.FindObject(210);
    letterPlace_ = layout_.FindObject(300);
    for (int i = 0; i < 3; ++i)
        decorations_[i] = layout_.FindObject(400 + 10 * i);
    // The gear starts far below and glides in; the letters and the last decoration slide in.
    if (gearOffset_ != nullptr)
        gearOffset_->offsetY = 65535.0f;
    // -160 is what Animate computes for slide_ = 0, so the first menu frames go on from here
    // without a jump.
    if (letterPlace_ != nullptr)
        letterPlace_->offsetX = -160.0f;
    if (decorations_[2] != nullptr)
        decorations_[2]->offsetX = -160.0f;

    cursor_.InitVertical(GetInputCluster(), kItemCount, 0);
    cursor_.index = FirstItem();
}

CTitle::~CTitle() {
    opening_.Clear();
    layout_.Clear();
    for (ManagedHandle texture : layerTextures_)
        CTextureManagerInstance.Release(texture);
    for (ManagedHandle texture : letterTextures_)
        CTextureManagerInstance.Release(texture);
    CTextureManagerInstance.Release(gearTexture_);
}

void CTitle::ShowDecorations() {
    for (CDesignObjectBase* decoration : decorations_)
        if (decoration != nullptr)
            decoration->visible = 1;
}

void CTitle::OnEnter(SceneId previous) {
    if (previous == kSceneLogo) {
        // The opening player's first Update starts the opening and its music.
        state_ = kOpening;
    } else if (previous == kSceneEnding) {
        ShowDecorations();
        state_ = kWaitingForKey;
        afterEnding_ = 1;
    } else if (previous == kSceneOpening || previous == kSceneSelectScenario) {
        state_ = kMenu;
    } else {
        PlayBgm(kTitleMusic);
        state_ = kMenu;
    }
    DeleteNetSession();
    // A menu left open when the title was left comes back.
    SetMenuMark(false);
}

void CTitle::OnLeave(SceneId /*next*/) {
    if (IsMenuOpen())
        SetMenuMark(true);
}

void CTitle::Animate() {
    if (state_ == kMenu) {
        ++menuCounter_;
        // Each menu frame keeps 0.8 of the offset and adds 0.2 of the chosen row's place, so the
        // gear closes a fifth of the gap. Towards row 0 the offset runs 65535, 52428, 41942.4.
        if (gearOffset_ != nullptr)
            gearOffset_->offsetY =
                0.2f * (static_cast<float>(cursor_.index) * rowHeight_) + 0.8f * gearOffset_->offsetY;
        const float n = static_cast<float>(menuCounter_);
        // The slide grows with the square of the counter: frame 4 gives 0.0625, frame 8 gives
        // 0.25, and from kMenuInputFrame on it stays at 1. At 0.25 the first two decorations stand
        // at 20 and the letters at -120.
        slide_ = menuCounter_ <= 0 ? 0.0f : menuCounter_ < kMenuInputFrame ? (n / 16.0f) * (n / 16.0f) : 1.0f;
        for (int i = 0; i < 2; ++i)
            if (decorations_[i] != nullptr)
                decorations_[i]->offsetX = 80.0f * slide_;
        if (decorations_[2] != nullptr)
            decorations_[2]->offsetX = 160.0f * (slide_ - 1.0f);
        if (letterPlace_ != nullptr)
            letterPlace_->offsetX = 160.0f * (slide_ - 1.0f);
        ShowDecorations();
    }
    // From here on the backdrop moves in every state, also under an open menu, as Update calls
    // Animate before anything else.
    ++frameCounter_;
    const float angle = static_cast<float>(frameCounter_);
    // The periods 512, 640 and 768 are the distances between the copies in DrawBackdrop; with
    // other values the layers would jump on wrapping.
    scrollFar_ = Wrap(scrollFar_ + 0.05f, 512.0f);
    bob_ = std::fabs(3.0f * SinDeg(angle));
    layers_[kHill].rotation = 3.0f * SinDeg(angle);
    scrollMiddle_ = Wrap(scrollMiddle_ + 0.1f, 640.0f);
    scrollNear_ = Wrap(scrollNear_ + 0.2f, 768.0f);
}

SceneId CTitle::ServeSceneRequest(bool& served) {
    served = true;
    switch (GetSceneRequest()) {
        case kSceneTitle:
            GetMenuLayer().Stack().PopTop();
            PlayBgm(kTitleMusic);
            // Ends at the bottom with served false, so after closing the top menu Update carries
            // on with the frame on the title.
            break;
        case kSceneLoading:
            // A challenge request keeps the game mode as it stands. Otherwise the mode comes from
            // the stored replay's header: story and challenge stay themselves and every other
            // mode, arcade for instance, is played back as versus players.
            if (GetSceneRequestMode() != kModeChallenge) {
                const int32_t stored = GetReplayStore()->header.gameMode;
                BeginGameMode(stored == kModeStory       ? kModeStory
                              : stored == kModeChallenge ? kModeChallenge
                                                         : kModeVersusPlayers,
                              kReplayPlayback);
            }
            FadeOutBgm(1000, 0);
            return kSceneLoading;
        case kSceneSelectSV:
            BeginGameMode(kModeNetHost, kReplayRecording);
            return kSceneSelectSV;
        case kSceneSelectCL:
            BeginGameMode(kModeNetClient, kReplayRecording);
            return kSceneSelectCL;
        case kSceneLoadingWatch:
            BeginGameMode(kModeNetSpectator, kReplayPlayback);
            return kSceneLoadingWatch;
        default:
            break;
    }
    served = false;
    return kSceneTitle;
}

SceneId CTitle::UpdateAfterEnding() {
    ++afterEndingCounter_;
    const SystemInput input = GetSystemInput();
    // The wait ends at the frame limit, on button 0 or 2, or on Escape. Clearing afterEnding_
    // below makes this happen once per return from the ending.
    if (afterEndingCounter_ > kAfterEndingFrames || input.buttons[0] == 1 || input.buttons[2] == 1 ||
        IsKeyPressed(kMenuEscKey, false, false, false)) {
        PlaySE(kTitleDecideSound);
        PushMenu(new CMenuEnd(nullptr));
        afterEnding_ = 0;
    }
    return kSceneTitle;
}

SceneId CTitle::Decide(int32_t item) {
    const TitleItem& entry = kItems[item];
    if (entry.mode >= 0) {
        BeginGameMode(entry.mode, entry.replayState);
        return entry.next;
    }
    if (item == kItemNetwork)
        PushMenu(new CMenuConnect());
    else if (item == kItemProfile)
        PushMenu(new CProfileMenu());
    else if (item == kItemOptions)
        PushMenu(new CMenuConfig());
    else if (item == kItemReplay)
        PushMenu(new CMenuReplay());
    else if (item == kItemMusicRoom)
        PushMenu(new CMenuMusic());
    else if (item == kItemRecords)
        PushMenu(new CMenuResult());
    // After pushing a menu this is kSceneTitle. Quit matches none of the tests above, pushes
    // nothing and returns kSceneEnd from its entry.
    return entry.next;
}

SceneId CTitle::Update() {
    Animate();
    bool served = false;
    const SceneId requested = ServeSceneRequest(served);
    if (served && requested != kSceneTitle)
        return requested;
    if (IsMenuOpen())
        return kSceneTitle;
    if (afterEnding_ != 0)
        return UpdateAfterEnding();
    // What no system dialog could show (a damaged save file without a display) is shown here.
    if (state_ != kOpening && OpenWaitingNotices())
        return kSceneTitle;

    const SystemInput input = GetSystemInput();
    // Decide in any state brings the menu in with the decide sound; the sound plays also while the
    // menu slides in and takes no item yet (the menu counter is below 16 then).
    if (DecidePressed(input)) {
        PlaySE(kTitleDecideSound);
        ShowDecorations();
        state_ = kMenu;
    }
    // A decide during the opening has already set kMenu above, so it skips the rest of the
    // opening. Otherwise the opening runs until its Update returns false, and then a key is
    // awaited.
    if (state_ == kOpening) {
        if (!opening_.Update()) {
            ShowDecorations();
            state_ = kWaitingForKey;
        }
        return kSceneTitle;
    }
    // The counter rises in the menu state alone, so this also ends the frame while a key is
    // awaited and the menu has not come in yet.
    if (menuCounter_ < kMenuInputFrame)
        return kSceneTitle;
    if (cursor_.Step())
        PlaySE(kTitleCursorSound);
    if (DecidePressed(input)) {
        PlaySE(kTitleDecideSound);
        return Decide(cursor_.index);
    }
    if (CancelPressed(input)) {
        PlaySE(kMenuCancelSound);
        // Cancel does not leave the game; it moves the cursor to the quit item, which then needs a
        // decide.
        cursor_.index = kItemQuit;
    }
    return kSceneTitle;
}

void CTitle::DrawBackdrop() {
    auto placeX = [this](int i) { return layerPlaces_[i] != nullptr ? layerPlaces_[i]->x : 0.0f; };
    auto placeY = [this](int i) { return layerPlaces_[i] != nullptr ? layerPlaces_[i]->y : 0.0f; };
    layers_[kSky].Draw(0.0f, 0.0f);
    const float farX = placeX(kFar) + scrollFar_;
    layers_[kFar].Draw(farX - 512.0f, placeY(kFar));
    layers_[kFar].Draw(farX, placeY(kFar));
    // The third copy begins 512 plus the scroll to the right of the layer's place; from a scroll
    // of 128 that is 640 or more, and it is left out.
    if (scrollFar_ < 128.0f)
        layers_[kFar].Draw(farX + 512.0f, placeY(kFar));
    layers_[kHill].Draw(placeX(kHill), placeY(kHill) + bob_);
    layers_[kMiddle].Draw(placeX(kMiddle) + scrollMiddle_, placeY(kMiddle));
    layers_[kMiddle].Draw(placeX(kMiddle) + scrollMiddle_ - 640.0f, placeY(kMiddle));
    layers_[kNear].Draw(placeX(kNear) + scrollNear_, placeY(kNear));
    layers_[kNear].Draw(placeX(kNear) + scrollNear_ - 768.0f, placeY(kNear));
}

void CTitle::DrawMenu() {
    if (gearPlace_ != nullptr && gearOffset_ != nullptr) {
        const float offset = gearOffset_->offsetY;
        // The turn follows the travel, so the gear rolls as it moves: an offset of 50 gives a
        // rotation of 60.
        gear_.rotation = 1.2f * offset;
        // Black and shifted by 4 for the shadow; the white pass has to follow, both to lie on top
        // and to set the colour back.
        gear_.SetColor(0xFF000000u);
        gear_.Draw(gearPlace_->x + 4.0f, gearPlace_->y + offset + 4.0f);
        gear_.SetColor(0xFFFFFFFFu);
        gear_.Draw(gearPlace_->x, gearPlace_->y + offset);
    }
    layout_.Draw();
    if (letterPlace_ == nullptr)
        return;
    const float x = letterPlace_->x + letterPlace_->offsetX;
    // Every row is drawn from the first sheet, then the chosen row once more from the second sheet
    // at the same spot, over the plain one.
    for (int32_t row = 0; row < kItemCount; ++row)
        letters_[0][row].Draw(x, letterPlace_->y + static_cast<float>(row) * rowHeight_);
    letters_[1][cursor_.index].Draw(x, letterPlace_->y + static_cast<float>(cursor_.index) * rowHeight_);
}

bool CTitle::Draw() {
    if (!CRendererInstance.BeginScene())
        return false;
    CRendererInstance.Clear();
    // Under a menu's closed curtain nothing of the title shows: its moving backdrop is not drawn
    // only to be covered (and would make every frame differ from the last).
    if (!GetMenuLayer().CoversScreen()) {
        CRendererInstance.SetFilterMode(2);
        DrawBackdrop();
        DrawMenu();
        if (state_ == kOpening)
            opening_.Draw();
        CRendererInstance.SetFilterMode(1);
    }
    CRendererInstance.EndScene();
    return true;
}
