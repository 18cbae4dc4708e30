/*
 * Owns the story session and lends the battle system plain functions that make the story manager
 * and begin, end, query and advance that session. They take no context, so the session lives at
 * file level.
 */
#include "script/story_battles.h"

#include <memory>

#include "battle/battle_system.h"
#include "game/match_settings.h"
#include "script/battle_manager_story.h"
#include "script/story_session.h"

namespace {

std::unique_ptr<CStorySession> storySession;

CBattleManagerBase* MakeStoryManager() { return new CBattleManagerStory(); }

// The new session has an empty table until CStorySession::Init runs; before that, each battle read
// gives opponent 0 without cards.
void BeginStorySession() {
    storySession = std::make_unique<CStorySession>();
    CStorySessionInstance = storySession.get();
}

// The published pointer goes null before the session is deleted, so nothing reaches a half-gone
// session through it.
void EndStorySession() {
    CStorySessionInstance = nullptr;
    storySession.reset();
}

bool HasSession() { return CStorySessionInstance != nullptr; }

// Without a session the opponent's block stays as it was.
void ReadNextBattle(MatchPlayer* opponent) {
    if (CStorySessionInstance != nullptr)
        CStorySessionInstance->ReadNextBattle(opponent);
}

}  // namespace

void InstallStoryServices() {
    StoryBattles story;
    story.makeManager = &MakeStoryManager;
    story.beginSession = &BeginStorySession;
    story.endSession = &EndStorySession;
    story.hasSession = &HasSession;
    story.readNextBattle = &ReadNextBattle;
    InstallStoryBattles(story);
}
