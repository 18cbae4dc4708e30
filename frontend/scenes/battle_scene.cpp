/*
 * Advances the current battle once per Update and turns its result code into the next scene,
 * staying in the battle on any other code. Draw puts the overlay after the battle inside one scene
 * of the renderer.
 */
#include "frontend/scenes/battle_scene.h"

#include "battle/battle_system.h"
#include "engine/gfx/renderer.h"
#include "frontend/system/loader_jobs.h"
#include "frontend/system/menu_layer.h"
#include "game/game_mode.h"
#include "game/game_system.h"
#include "game/save/config.h"

namespace {
// Results of the battle manager's update.
constexpr int32_t kBattleOver = 1;
constexpr int32_t kBattleToTitle = 2;
constexpr int32_t kBattleToEnding = 3;
}  // namespace

CBattle::~CBattle() { StartLoaderJob(kJobUnloadBattle); }

SceneId CBattle::Update() {
    switch (UpdateCurrentBattle()) {
    case kBattleOver:
        // Tested before the mode, so a finished playback goes to the title even if a story or
        // arcade battle was recorded.
        if (GetReplayState() == kReplayPlayback)
            return kSceneTitle;
        return GetGameMode() == kModeStory || GetGameMode() == kModeArcade ? kSceneSelectScenario : kSceneSelect;
    case kBattleToTitle:
        return kSceneTitle;
    case kBattleToEnding:
        return kSceneEnding;
    default:
        return kSceneBattle;
    }
}

bool CBattle::Draw() {
    if (GetConfig()->halfRateBattleDraw == 1) {
        // The toggle starts at 0, so the first call is skipped and the second one draws.
        const uint8_t before = drawToggle_;
        drawToggle_ ^= 1;
        if (before == 0)
            return false;
    }
    if (!CRendererInstance.BeginScene())
        return false;
    DrawCurrentBattle();
    DrawOverlay();
    CRendererInstance.EndScene();
    return true;
}

void CBattle::OnLeave(SceneId /*next*/) {
    PopMenusToMark();
    FadeScreenFromColour(0, 0);
}
