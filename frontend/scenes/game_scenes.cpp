/*
 * Connects the layers at start-up by filling structures of function pointers and handing them to
 * the battle, the game modes and the display. The layers below can then open menus or start loader
 * jobs through these pointers. MakeGameSceneManager installs them first and then builds the
 * manager from the system hooks and the scene table.
 */
#include "frontend/scenes/game_scenes.h"

#include "battle/battle_front_end.h"
#include "battle/battle_services.h"
#include "frontend/menus/continue_menu.h"
#include "frontend/menus/end_menu.h"
#include "frontend/menus/pause_menu.h"
#include "frontend/menus/practice_menu.h"
#include "frontend/scenes/battle_scene.h"
#include "frontend/scenes/ending_scene.h"
#include "frontend/scenes/loading_scene.h"
#include "frontend/scenes/logo_scene.h"
#include "frontend/scenes/network_scenes.h"
#include "frontend/scenes/opening_scene.h"
#include "frontend/scenes/scene_ids.h"
#include "frontend/scenes/select.h"
#include "frontend/scenes/select_scenario.h"
#include "frontend/scenes/title.h"
#include "frontend/system/loader_jobs.h"
#include "frontend/system/menu_layer.h"
#include "frontend/system/system_display.h"
#include "frontend/system/system_lifecycle.h"
#include "game/game_mode.h"
#include "game/game_system.h"
#include "script/story_battles.h"

namespace {

// Gives every scene class a plain function of the same signature, so the table can hold its
// address. The scene is created only when that function is called, and needs a default
// constructor.
template <class Scene>
IScene* Build() {
    return new Scene();
}

const SceneTableEntry kGameScenes[] = {
    {kSceneLogo, &Build<CLogo>},
    {kSceneOpening, &Build<Opening>},
    {kSceneTitle, &Build<CTitle>},
    {kSceneSelect, &Build<CSelect>},
    {kSceneBattle, &Build<CBattle>},
    {kSceneLoading, &Build<CLoading>},
    {kSceneSelectSV, &Build<CSelectSV>},
    {kSceneSelectCL, &Build<CSelectCL>},
    {kSceneLoadingSV, &Build<CLoadingSV>},
    {kSceneLoadingCL, &Build<CLoadingCL>},
    {kSceneLoadingWatch, &Build<CLoadingWatch>},
    {kSceneBattleSV, &Build<CBattleSV>},
    {kSceneBattleCL, &Build<CBattleCL>},
    {kSceneBattleWatch, &Build<CBattleWatch>},
    {kSceneSelectScenario, &Build<CSelectScenario>},
    {kSceneEnding, &Build<Ending>},
};

// The hooks name both types, so that each address fits its manager: the continue menu takes the
// story manager, the others the base class.
template <class MenuClass, class Manager>
void OpenMenu(Manager* manager) {
    PushMenu(new MenuClass(manager));
}

// A plain function for the hook, since a member function of the menu layer cannot be stored in an
// ordinary function pointer.
void SlideMenuGears(uint8_t level) { GetMenuLayer().SlideMenuGears(level); }

void StartBattleLoading() {
    StartLoaderJob(kJobBattleManager);
}

bool StartGameSystem() {
    // The order matters: the resource job starts only after InitGameSystem has succeeded, and a
    // failure of either makes the start-up fail.
    return InitGameSystem() && StartLoaderJob(kJobSystemResources);
}

}  // namespace

void InstallGameHooks() {
    InstallBattleServices();
    InstallStoryServices();
    GameModeHooks mode;
    mode.startBattleLoading = &StartBattleLoading;
    InstallGameModeHooks(mode);
    GameDisplayHooks display;
    display.drawFrameRateInfo = &DrawSystemFrameRateInfo;
    InstallGameDisplayHooks(display);
    BattleFrontEnd battle;
    battle.openPauseMenu = &OpenMenu<CMenuBattle, CBattleManagerBase>;
    battle.openPracticeMenu = &OpenMenu<CMenuPractice, CBattleManagerBase>;
    battle.openEndMenu = &OpenMenu<CMenuEnd, CBattleManagerBase>;
    battle.openContinueMenu = &OpenMenu<CMenuContinue, CBattleManagerStory>;
    battle.isMenuOpen = &IsMenuOpen;
    battle.slideMenuGears = &SlideMenuGears;
    battle.startLoaderJob = &StartLoaderJob;
    battle.loaderJob = &GetLoaderJob;
    InstallBattleFrontEnd(battle);
}

std::unique_ptr<CSceneManager> MakeGameSceneManager() {
    // Done before the manager exists, so no scene it creates can run without the hooks.
    InstallGameHooks();
    GameSystemHooks system;
    system.init = &StartGameSystem;
    system.update = &UpdateGameSystem;
    system.draw = &DrawSystemOverlay;
    system.release = &ReleaseGameSystem;
    // The manager is handed a vector copied from the constant table.
    return std::make_unique<CSceneManager>(
        system, std::vector<SceneTableEntry>(std::begin(kGameScenes), std::end(kGameScenes)));
}
