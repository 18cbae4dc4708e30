#pragma once

// The stand-in story scripts of the test fighter's story and of the fighters whose stories are
// short stand-ins: a stage (the set-up before "Start" with the two portraits, the stage and its
// music, the intro dialogue, then the scenes the battle jumps to: an intermission, the win, the
// loss, the time-out and the continue; every scene ends with End, the "Continue" scene never
// waits, as the battle runs it through) and the ending that hands over to the staff roll.

#include <string>

class DataSetBuilder;

std::string StandInStageScript(const std::string& folder, int stage);
std::string StandInEndingScript(const std::string& folder);

// A fighter's short stand-in story: its story table and one stand-in stage (000) with the stand-in
// ending, in the fighter's scenario folder.
void AddOneStageStandInStory(DataSetBuilder& builder, const std::string& folder, const char* storyTable);
// The same stage on a stage of the fighter's own, with script lines (the opponent's scenario codes,
// "Action:rival,<code>") run before the first words, before the fight is called, and in the
// intermission between two cards.
struct StandInStageScenes {
    int stageId;
    std::string opening;
    std::string scene;
    std::string intermission;
};
std::string StandInStageScript(const std::string& folder, const StandInStageScenes& scenes);
void AddOneStageStandInStory(DataSetBuilder& builder, const std::string& folder, const char* storyTable,
                             const StandInStageScenes& scenes);
