#pragma once

// Lends the battle system the story battles: the story and challenge battles' manager
// (CBattleManagerStory) and the story session a story battle plays, which this layer owns. The
// program installs it at start-up (InstallGameHooks).
void InstallStoryServices();
