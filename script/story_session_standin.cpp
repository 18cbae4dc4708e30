/*
 * Keeps a stage counter and a queue of phase codes: ReadNextBattle refills the queue from its
 * saved copy, and PopPhaseCode takes codes off the front until none remain.
 */
#include "script/story_session_standin.h"

CStorySession* CStorySessionInstance = nullptr;

void CStorySession::Init(int32_t /*characterId*/, CInputManager* /*input*/, int32_t /*difficulty*/) {
    stageCounter = 0;
    stageCount = 0;
    phases.clear();
    savedPhases.clear();
}

void CStorySession::ReadNextBattle(MatchPlayer* /*opponent*/) { phases = savedPhases; }

void CStorySession::LoadNextStage() { ++stageCounter; }

uint8_t CStorySession::PopPhaseCode() {
    if (phases.empty())
        return 0;
    const uint8_t code = phases.front();
    phases.erase(phases.begin());
    return code;
}
