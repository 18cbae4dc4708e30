#pragma once

// A fighter's story as the story mode reads it: the story table ("data/csv/<folder>/story.cv1"),
// one stage script per stage ("data/scenario/<folder>/%03d.cv0") with its dialogue in the message
// window and in speech balloons, portraits, pictures, music, sounds and the fighters' scenario
// codes, the ending script that hands over to the staff roll ("ed.cv0"), and the story's own
// pictures: the title picture of every stage (a climb of steps under a moon, with the story's
// title), the background of the outcome scenes, the spark over the greeting and the ending's
// picture. Each fighter's story is one file in its data folder that fills a StoryBook.
#include <cstdint>
#include <string>
#include <vector>

#include "tools/datakit/content_registry.h"

// One phase of a stage's opponent: its story card at difficulties 0 to 3 (one group of four, by
// which the opponent's story computer player picks its pattern) and the code handed to the battle
// when the phase ends: up to 9 a round end, above 9 the intermission of that number (a label
// "Intermission<code>" of the stage script); the last phase's code counts only when the player's
// lives run out there (3 to 5: "Timeout").
struct StoryPhase {
    int cards[4];
    int code;
};

struct StoryStage {
    const char* opponent;  // the opponent's folder
    int stageId;
    const char* music;
    const char* hello;      // the opponent's first words
    const char* challenge;  // the player's answer
    const char* taunt;      // the opponent at the first intermission
    const char* yield;      // the opponent beaten
    std::vector<StoryPhase> phases;
    // Script lines run once the stage's title has shown, before the first words (a camera pan).
    std::string opening = "";
    // Script lines run after the greeting, before the fight is called: the fighters' scenario
    // codes ("Action:<name>,<code>") that bring them in, pose them and show their weather.
    std::string scene = "";
    // The name the scripts give the opponent: a mirror match names its opponent apart from the
    // player ("Character:<rival>", the opponent's portraits in "data/character/<rival>/stand/").
    const char* rival = nullptr;
};

struct StoryBook {
    const char* folder;     // the story fighter's folder
    const char* title;      // the stage title picture's caption
    const char* firstLine;  // the player's first line of every stage (goes on in the same page)
    const char* secondLine;
    uint32_t skyTop, skyBottom;  // the colours of the story's pictures
    std::vector<StoryStage> stages;
    std::vector<const char*> ending;  // the ending's pages before the staff roll
    const char* endingCaption;        // the ending picture's caption
};

// Writes the story's table, scripts and pictures into archive B.
void AddStory(DataSetBuilder& builder, const StoryBook& book);
