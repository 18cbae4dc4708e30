/*
 * Turns one StoryBook into the files of a fighter's story. AddStory is the way in and alone
 * touches the builder; the other functions work out a text or a picture from what they are given
 * and hand it back, so they share no state. Their results fit together through names and numbers:
 * a stage's index gives both its row in the table and its script's file name, a phase code above 9
 * in the table is a label in the script, and the pictures the scripts ask for are the ones
 * AddStory adds.
 */
#include "tools/datakit/content/story_writer.h"

#include <cstdio>
#include <set>
#include <string>

namespace {

constexpr uint32_t kClear = 0x00000000u;

// Works on its own copy, so the folder name used in paths keeps its case. Only a first letter from
// a to z changes ("vantor" gives "Vantor"); an empty name or another first character comes back as
// it was.
std::string Capitalised(std::string name) {
    if (!name.empty() && name[0] >= 'a' && name[0] <= 'z')
        name[0] = static_cast<char>(name[0] - 'a' + 'A');
    return name;
}

// The counts come from the vectors themselves, so they agree with the rows that follow. One stage
// against quessa, with a single phase of cards 1, 2, 3, 4 and code 5, gives the lines "1",
// "0,quessa,1" and "1,2,3,4,5".
std::string StoryTable(const StoryBook& book) {
    std::string table = std::to_string(book.stages.size()) + "\n";
    for (size_t index = 0; index < book.stages.size(); ++index) {
        const StoryStage& stage = book.stages[index];
        table += std::to_string(index) + "," + stage.opponent + "," + std::to_string(stage.phases.size()) + "\n";
        for (const StoryPhase& phase : stage.phases) {
            for (int card : phase.cards)
                table += std::to_string(card) + ",";
            table += std::to_string(phase.code) + "\n";
        }
    }
    return table;
}

std::string StageScript(const StoryBook& book, size_t index) {
    const StoryStage& stage = book.stages[index];
    const std::string player = book.folder;
    // The script's commands call the opponent by this name alone, which keeps the two portraits
    // apart in a mirror match; the table still carries the opponent's folder.
    const std::string rival = stage.rival != nullptr ? stage.rival : stage.opponent;
    const std::string pictures = "data/scenario/" + player + "/";
    // Counted from one for the player, while the table and the file name count from zero: script
    // 000 shows "Stage 1".
    const std::string number = std::to_string(index + 1);
    std::string s = "# " + Capitalised(player) + "'s story, stage " + number + " against " + stage.opponent + "\n";
    // Set-up before Start: portraits, stage, music.
    s += "Character:" + player + ",160,0,0,A0C0FF\n";
    s += "Character:" + rival + ",160,0,1," + (stage.rival != nullptr ? "FF6060" : "FFE0A0") + "\n";
    s += "Stage:" + std::to_string(stage.stageId) + ",0\n";
    s += "Bgm:" + std::string(stage.music) + "\n";
    s += "Label:Start\n";
    // The intro: the stage's title over the story's picture, which fades in, holds and goes.
    s += "Object:" + pictures + "climb.bmp,0,0,0\n";
    s += "Sleep:20\n";
    s += "WindowColor:0,0,0,0\n";
    s += "Color:FFE080\n";
    s += "Stage " + number + "\\\n";
    s += "Color:End\n";
    s += "WindowColor:128,0,0,0\n";
    // Pasted in as it stands, like the scene further down: it must be empty or end with a line
    // break, or the next command would run on from its last line.
    s += stage.opening;
    s += "Face:" + player + ",normal\n";
    // The @ lets the second line go on in the same page, where a backslash ends the page; the
    // doubled backslash in these literals writes a single one.
    s += std::string(book.firstLine) + "@\n";
    s += "PlaySE:" + player + ",0\n";
    s += std::string(book.secondLine) + "\\\n";
    s += "Object:" + pictures + "spark.bmp,1,300,120\n";
    s += "Face:" + rival + ",normal\n";
    s += "Balloon:" + rival + ",1,0,-180\n";
    s += std::string(stage.hello) + "\\\n";
    s += "Balloon:" + player + ",2,0,-180\n";
    s += std::string(stage.challenge) + "\\\n";
    s += "Balloon:nobody,0,0,0\n";
    s += stage.scene;
    s += "Next:90\n";
    s += "Face:" + rival + ",win\n";
    s += "Here I come!\\\n";
    s += "Hide:1\n";
    s += "End:\n";
    // Between two cards: every intermission code of the stage (12 and 13 at least).
    std::set<int> intermissions = {12, 13};
    // The set drops repeats: phases with codes 14, 12, 14 and 5 give the labels 12, 13 and 14, as
    // 5 is a round end and needs no scene.
    for (const StoryPhase& phase : stage.phases)
        if (phase.code > 9)
            intermissions.insert(phase.code);
    for (int code : intermissions) {
        s += "Label:Intermission" + std::to_string(code) + "\n";
        s += "Face:" + rival + ",lose\n";
        // The taunt belongs to code 12, whichever phase carries it; the other codes share the
        // fixed line.
        s += std::string(code == 12 ? stage.taunt : "Not yet. Not yet!") + "@\n";
        s += "PlaySE:" + rival + ",1\n";
        s += "Face:" + player + ",normal\n";
        s += "Again, then.\\\n";
        s += "End:\n";
    }
    // The outcomes.
    s += "Label:Win\n";
    s += "Background:" + pictures + "sky.bmp\n";
    s += "Face:" + rival + ",lose\n";
    s += std::string(stage.yield) + "\\\n";
    s += "Face:" + player + ",win\n";
    s += "Balloon:" + player + ",1,0,-180\n";
    s += "Onward.\\\n";
    s += "Hide:1\n";
    s += "Result:\n";
    s += "End:\n";
    s += "Label:Lose\n";
    s += "FadeBgm:1000,30\n";
    s += "Face:" + player + ",lose\n";
    s += "Not... this time.\\\n";
    s += "Face:" + rival + ",win\n";
    s += "Come back when you are stronger.\\\n";
    s += "End:\n";
    s += "Label:Timeout\n";
    s += "Face:" + rival + ",win\n";
    s += "Time is up, " + Capitalised(player) + ".\\\n";
    s += "End:\n";
    // Runs through without waiting: the battle runs it in one go.
    s += "Label:Continue\n";
    s += "Face:" + player + ",normal\n";
    // The Lose scene fades the music, so going on names the stage's track again.
    s += "Bgm:" + std::string(stage.music) + "\n";
    s += "End:\n";
    return s;
}

// The ending; the staff roll's beat carries the last line on.
std::string EndingScript(const StoryBook& book) {
    const std::string player = book.folder;
    std::string s = "# " + Capitalised(player) + "'s ending; the staff roll's beat carries the last line on\n";
    s += "Character:" + player + ",200,0,0,A0C0FF\n";
    s += "CrossFadeBgm:data/bgm/op2.ogg,2000,0\n";
    s += "CG:data/scenario/" + player + "/summit.bmp,0,0,30\n";
    s += "Sleep:40\n";
    s += "Face:" + player + ",normal\n";
    for (size_t page = 0; page < book.ending.size(); ++page) {
        const bool last = page + 1 == book.ending.size();
        // The last page alone gets the winning face and the gold text, and the colour is closed
        // after its words. An empty ending skips the loop and goes straight on to the staff roll.
        if (last) {
            s += "Face:" + player + ",win\n";
            s += "Color:FFE080\n";
        }
        s += std::string(book.ending[page]) + (page == 0 ? "@\n" : "\\\n");
        if (last)
            s += "Color:End\n";
    }
    s += "Hide:1\n";
    s += "StaffRoll:\n";
    s += "WindowPos:8,40\n";
    s += "Hide:0\n";
    s += "Thank you for climbing with me.\\\n";
    s += "CG:BLACK,0,0,60\n";
    s += "End:\n";
    return s;
}

Picture Sky() {
    Canvas canvas(640, 480, 0xFF000000u);
    canvas.VerticalGradient(0, 0, 640, 480, 0xFF203060u, 0xFF80A0D0u);
    for (int i = 0; i < 7; ++i)
        canvas.FillCircle(60 + i * 90, 380 + (i % 3) * 20, 50, 0xC0F0F0F8u);
    return canvas.GetPicture();
}

// The steps of the climb under the moon (top right), the story's title above them.
Picture Climb(const StoryBook& book) {
    Canvas canvas(640, 480, book.skyTop);
    canvas.VerticalGradient(0, 0, 640, 480, book.skyTop, book.skyBottom);
    // Steps are 90 wide but 60 apart, so neighbours overlap by 30 pixels; the last one starts at
    // 500, 105.
    for (int step = 0; step < 8; ++step)
        canvas.FillRect(80 + step * 60, 420 - step * 45, 90, 16, 0xFFC0B090u);
    canvas.FillCircle(560, 70, 40, 0xFFFFF0C0u);
    canvas.DrawText(320 - Canvas::TextWidth(book.title, 4) / 2, 30, book.title, 4, 0xFFFFFFFFu);
    return canvas.GetPicture();
}

Picture Summit(const StoryBook& book) {
    Canvas canvas(640, 480, 0xFF000000u);
    canvas.VerticalGradient(0, 0, 640, 480, 0xFFF0C080u, 0xFF6080C0u);
    // The centre lies below the picture's bottom edge, so only the top of the circle shows, as a
    // hill rising to y 260.
    canvas.FillCircle(320, 520, 260, 0xFF404860u);
    canvas.FillCircle(320, 160, 60, 0xFFFFF8E0u);
    canvas.DrawText(320 - Canvas::TextWidth(book.endingCaption, 4) / 2, 30, book.endingCaption, 4, 0xFF202020u);
    return canvas.GetPicture();
}

// Starts from a clear canvas, unlike the other pictures here, as it is shown over the scene.
Picture Spark() {
    Canvas canvas(64, 64, kClear);
    canvas.FillCircle(32, 32, 30, 0x60FFF0A0u);
    canvas.FillCircle(32, 32, 16, 0xC0FFFFE0u);
    canvas.FillRect(30, 0, 4, 64, 0xA0FFFFFFu);
    canvas.FillRect(0, 30, 64, 4, 0xA0FFFFFFu);
    return canvas.GetPicture();
}

}  // namespace

void AddStory(DataSetBuilder& builder, const StoryBook& book) {
    const std::string folder = book.folder;
    builder.AddTable(Archive::B, "data/csv/" + folder + "/story.cv1", StoryTable(book));
    for (size_t index = 0; index < book.stages.size(); ++index) {
        char name[64];
        // Index 0 gives "000.cv0". With three digits the buffer holds a folder name of up to 41
        // characters; a longer one would be cut short.
        std::snprintf(name, sizeof name, "data/scenario/%s/%03zu.cv0", book.folder, index);
        builder.AddText(Archive::B, name, StageScript(book, index));
    }
    const std::string pictures = "data/scenario/" + folder + "/";
    builder.AddText(Archive::B, pictures + "ed.cv0", EndingScript(book));
    builder.AddPicture(Archive::B, pictures + "sky.cv2", Sky(), 24, true);
    builder.AddPicture(Archive::B, pictures + "climb.cv2", Climb(book), 24, true);
    builder.AddPicture(Archive::B, pictures + "summit.cv2", Summit(book), 24, true);
    builder.AddPicture(Archive::B, pictures + "spark.cv2", Spark(), 32, true);
}
