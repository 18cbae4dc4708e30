#pragma once

#include <cstdint>

class CBattleManagerBase;
class CBattleManagerStory;

// The system loader's jobs: one worker thread runs one numbered job at a time while the game
// thread keeps drawing; the job number returns to 0 when the job is done.
enum LoaderJobId : int32_t {
    kJobIdle = 0,
    kJobSystemResources = 1,
    kJobBattleManager = 2,
    kJobLoadMatch = 3,
    kJobPreloadOpponent = 4,
    kJobUnloadBattle = 5,
};

// What a battle and a story ask of the front end above them: the menus they open over the battle,
// whether a menu is open, the menu gears' slide behind a result panel, and the loader's jobs. The
// front end installs them at start-up (InstallGameHooks). While they are not installed no menu
// opens, none is open, and the loader is idle and starts nothing.
struct BattleFrontEnd {
    void (*openPauseMenu)(CBattleManagerBase* manager) = nullptr;
    void (*openPracticeMenu)(CBattleManagerBase* manager) = nullptr;
    void (*openEndMenu)(CBattleManagerBase* manager) = nullptr;
    void (*openContinueMenu)(CBattleManagerStory* manager) = nullptr;
    bool (*isMenuOpen)() = nullptr;
    void (*slideMenuGears)(uint8_t level) = nullptr;
    bool (*startLoaderJob)(int32_t job) = nullptr;
    int32_t (*loaderJob)() = nullptr;
};
void InstallBattleFrontEnd(const BattleFrontEnd& frontEnd);

// The installed front end's operations, as the battle and the story call them.
namespace battle_front_end {

void OpenPauseMenu(CBattleManagerBase* manager);
void OpenPracticeMenu(CBattleManagerBase* manager);
void OpenEndMenu(CBattleManagerBase* manager);
void OpenContinueMenu(CBattleManagerStory* manager);
bool IsMenuOpen();
void SlideMenuGears(uint8_t level);
// Starts a loader job; false when it could not start.
bool StartLoaderJob(int32_t job);
// The job now running, kJobIdle when none.
int32_t LoaderJob();

}  // namespace battle_front_end
