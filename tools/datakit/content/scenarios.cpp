// The story data the story mode reads: the story table, the stage scripts and the ending of the
// test fighter the test harness fights with (in its own folder "testfighter", under an id outside
// the roster's; Vantor's story is vantor_story.cpp), and a win quote for every fighter and the test
// fighter with the labels the win-quote pick counts.
#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/id_maps.h"
#include "tools/datakit/content/stand_in_story.h"
#include "tools/datakit/content_registry.h"

namespace {

// Two stages. The first opponent has three phases: after its first card a round end (phase 1),
// after its second an intermission (phase 12), and its last card ends the stage; the codes after
// the last card only matter when the player is finally knocked out there (3: "Timeout"). The
// second opponent has one phase of a round end with the quick notice (0), then its last card.
// Card columns are difficulties 0 to 3, each entry one group of four of the story cards every
// fighter's story card table lists: the group the opponent's story computer player picks its
// pattern by. The tests make the opponent of any built class, so only the groups 0..3, 4..7 and
// 8..11 that every story player declares for are dealt.
constexpr const char* kStoryTable =
    "2\n"
    "0,testfighter,3\n"
    "0,1,2,3,1\n"
    "4,5,6,7,12\n"
    "8,9,10,11,3\n"
    "1,testfighter,2\n"
    "4,5,6,7,0\n"
    "8,9,10,11,4\n";

constexpr const char* kTestFolder = "testfighter";

// The folders that have a win quote: every fighter's and the test fighter's.
std::vector<std::string> QuoteFolders() {
    std::vector<std::string> folders;
    for (int32_t character = 0; character < kCharacterIdCount; ++character)
        if (GetCharacterName(character)[0] != '\0')
            folders.push_back(GetCharacterName(character));
    folders.push_back(kTestFolder);
    return folders;
}

// The win quote of a winner: for every loser its own labels ("<loser>0", "<loser>1", and one
// "<loser>U0"), and the common labels used when a chosen group has none.
std::string WinQuote(const std::string& winner) {
    std::string script = "# Win quotes of " + winner + "\n";
    const auto quote = [&script](const std::string& label, const std::string& text) {
        script += "Label:" + label + "\nFace:win,win\n" + text + "\\\nEnd:\n";
    };
    for (const std::string& loser : QuoteFolders()) {
        // Labels name the loser's folder; the text names the fighter as a player reads the name.
        std::string name = loser;
        name[0] = static_cast<char>(name[0] - 'a' + 'A');
        quote(loser + "0", "Well fought " + name + ".");
        quote(loser + "1", "Again whenever you like " + name + ".");
        quote(loser + "U0", "That was close " + name + ".");
    }
    for (int i = 0; i < 4; ++i)
        quote("common" + std::to_string(i), "Victory " + std::to_string(i) + ".");
    return script;
}

}  // namespace

DATAKIT_CONTENT(Scenarios) {
    const std::string folder = kTestFolder;
    builder.AddTable(Archive::B, "data/csv/" + folder + "/story.cv1", kStoryTable);
    for (int stage = 0; stage < 2; ++stage) {
        char name[64];
        std::snprintf(name, sizeof name, "data/scenario/%s/%03d.cv0", folder.c_str(), stage);
        builder.AddText(Archive::B, name, StandInStageScript(folder, stage));
    }
    builder.AddText(Archive::B, "data/scenario/" + folder + "/ed.cv0", StandInEndingScript(folder));
    for (const std::string& winner : QuoteFolders())
        builder.AddText(Archive::B, "data/scenario/" + winner + "/win.cv0", WinQuote(winner));
}

std::string StandInStageScript(const std::string& folder, int stage) {
    // Stages are counted from 1 where a player reads them.
    const std::string name = "Stage " + std::to_string(stage + 1);
    return "# " + name + " of the " + folder + " story\n"
           "Character:" + folder + ",160,0,0,FFFFFF\n"
           "Character:rival,160,0,1,FFC0C0\n"
           "Stage:" + std::to_string(10 + stage) + ",0\n"
           "Bgm:data/bgm/st0" + std::to_string(stage) + ".ogg\n"
           "Label:Start\n"
           "Face:" + folder + ",normal\n" +
           name + " begins.@\n"
           "Face:rival,normal\n"
           "Show me what you have.\\\n"
           // The talk is over: the portraits slide out and the window closes while the scene plays.
           "Hide:1\n"
           "Sleep:20\n"
           "End:\n"
           "Label:Intermission12\n"
           "Face:rival,normal\n"
           "Not bad. Now the next card.\\\n"
           "Hide:1\n"
           "Sleep:10\n"
           "End:\n"
           "Label:Win\n"
           "Face:rival,lose\n"
           "I yield.\\\n"
           "Result:\n"
           "End:\n"
           "Label:Lose\n"
           "Face:" + folder + ",lose\n"
           "Not this time.\\\n"
           "End:\n"
           "Label:Timeout\n"
           "Time ran out.\\\n"
           "End:\n"
           "Label:Continue\n"
           "Face:" + folder + ",normal\n"
           "Once more\n"
           "End:\n";
}

std::string StandInEndingScript(const std::string& folder) {
    return "Character:" + folder + ",160,0,0,FFFFFF\n"
           "Face:" + folder + ",normal\n"
           "The story of " + folder + " ends here.\\\n"
           "StaffRoll:\n"
           "Thank you for playing.\\\n"
           "End:\n";
}

namespace {

// A stand-in stage script whose marker line has moved would otherwise lose a fighter's scenes
// without a word: the data kit stops instead.
void ReplaceOnce(std::string& text, const std::string& from, const std::string& to) {
    const size_t at = text.find(from);
    if (at == std::string::npos)
        throw std::logic_error("the stand-in stage script has no line \"" + from + "\" to put scenes at");
    text.replace(at, from.size(), to);
}

void AddStoryFiles(DataSetBuilder& builder, const std::string& folder, const char* storyTable,
                   const std::string& stageScript) {
    builder.AddTable(Archive::B, "data/csv/" + folder + "/story.cv1", storyTable);
    builder.AddText(Archive::B, "data/scenario/" + folder + "/000.cv0", stageScript);
    builder.AddText(Archive::B, "data/scenario/" + folder + "/ed.cv0", StandInEndingScript(folder));
}

}  // namespace

std::string StandInStageScript(const std::string& folder, const StandInStageScenes& scenes) {
    std::string script = StandInStageScript(folder, 0);
    ReplaceOnce(script, "Stage:10,0\n", "Stage:" + std::to_string(scenes.stageId) + ",0\n");
    ReplaceOnce(script, "Label:Start\n", "Label:Start\n" + scenes.opening);
    ReplaceOnce(script, "Sleep:20\nEnd:\n", "Sleep:20\n" + scenes.scene + "End:\n");
    ReplaceOnce(script, "Sleep:10\nEnd:\n", "Sleep:10\n" + scenes.intermission + "End:\n");
    return script;
}

void AddOneStageStandInStory(DataSetBuilder& builder, const std::string& folder, const char* storyTable) {
    AddStoryFiles(builder, folder, storyTable, StandInStageScript(folder, 0));
}

void AddOneStageStandInStory(DataSetBuilder& builder, const std::string& folder, const char* storyTable,
                             const StandInStageScenes& scenes) {
    AddStoryFiles(builder, folder, storyTable, StandInStageScript(folder, scenes));
}
