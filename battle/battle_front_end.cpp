/*
 * Holds one table of function pointers and forwards the requests of a battle or story to it. Each
 * forwarding function tests only the pointer it needs, so a partly filled table works. An empty
 * entry makes a menu request do nothing and a query answer no or idle.
 */
#include "battle/battle_front_end.h"

namespace {
BattleFrontEnd installedFrontEnd;
}  // namespace

// Replaces the table whole: an entry left null in the new one switches that operation off.
void InstallBattleFrontEnd(const BattleFrontEnd& frontEnd) { installedFrontEnd = frontEnd; }

namespace battle_front_end {

void OpenPauseMenu(CBattleManagerBase* manager) {
    if (installedFrontEnd.openPauseMenu != nullptr)
        installedFrontEnd.openPauseMenu(manager);
}

void OpenPracticeMenu(CBattleManagerBase* manager) {
    if (installedFrontEnd.openPracticeMenu != nullptr)
        installedFrontEnd.openPracticeMenu(manager);
}

void OpenEndMenu(CBattleManagerBase* manager) {
    if (installedFrontEnd.openEndMenu != nullptr)
        installedFrontEnd.openEndMenu(manager);
}

void OpenContinueMenu(CBattleManagerStory* manager) {
    if (installedFrontEnd.openContinueMenu != nullptr)
        installedFrontEnd.openContinueMenu(manager);
}

bool IsMenuOpen() { return installedFrontEnd.isMenuOpen != nullptr && installedFrontEnd.isMenuOpen(); }

void SlideMenuGears(uint8_t level) {
    if (installedFrontEnd.slideMenuGears != nullptr)
        installedFrontEnd.slideMenuGears(level);
}

// False also when no loader is installed.
bool StartLoaderJob(int32_t job) {
    return installedFrontEnd.startLoaderJob != nullptr && installedFrontEnd.startLoaderJob(job);
}

int32_t LoaderJob() { return installedFrontEnd.loaderJob != nullptr ? installedFrontEnd.loaderJob() : kJobIdle; }

}  // namespace battle_front_end
