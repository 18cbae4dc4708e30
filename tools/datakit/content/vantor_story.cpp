// Vantor's story: eight stages against the fighters built so far (Quessa, Lirrow, Nimbel, Dorrick,
// Hestra, Gessamy, Bellweth, then Vantor's own reflection), each a scenario script with dialogue in the
// message window and in speech balloons, portraits, background and full-screen pictures, music,
// sounds and fighter actions; the story table with the opponents' story cards and phase codes;
// the ending script that hands over to the staff roll; and the pictures the scripts show.
#include <cstdio>
#include <string>
#include <vector>

#include "tools/datakit/content_registry.h"

namespace {

// Card columns are difficulties 0 to 3; each entry holds one group of four story cards (0..3,
// 4..7, 8..11, 12..15), the group by which the opponent's story computer player picks its pattern
// and declares the card. Quessa's story player knows three groups, the others four (Nimbel and
// Gessamy five, of which the table's cards hold four). Phase codes:
// up to 9 a round end, above 9 the intermission of that number; the last entry's code counts only
// when the player's lives run out there (3 to 5: "Timeout").
constexpr const char* kStoryTable =
    "8\n"
    "0,quessa,2\n"
    "0,1,2,3,1\n"
    "8,9,10,11,3\n"
    "1,lirrow,3\n"
    "0,1,2,3,0\n"
    "4,5,6,7,12\n"
    "12,13,14,15,4\n"
    "2,nimbel,3\n"
    "0,1,2,3,1\n"
    "8,9,10,11,12\n"
    "12,13,14,15,4\n"
    "3,dorrick,2\n"
    "0,1,2,3,12\n"
    "4,5,6,7,3\n"
    "4,hestra,3\n"
    "0,1,2,3,1\n"
    "4,5,6,7,12\n"
    "12,13,14,15,5\n"
    "5,gessamy,3\n"
    "4,5,6,7,1\n"
    "8,9,10,11,12\n"
    "12,13,14,15,3\n"
    "6,bellweth,3\n"
    "0,1,2,3,1\n"
    "4,5,6,7,12\n"
    "8,9,10,11,3\n"
    "7,vantor,3\n"
    "0,1,2,3,12\n"
    "4,5,6,7,13\n"
    "12,13,14,15,3\n";

struct Stage {
    const char* opponent;
    int stageId;
    const char* music;
    const char* hello;      // the opponent's first words
    const char* challenge;  // Vantor's answer
    const char* taunt;      // the opponent at the intermission
    const char* yield;      // the opponent beaten
    // Scenario codes the opponent is sent before the fight, one "Action" line each (none: "").
    const char* entrance = "";
};

constexpr Stage kStages[] = {
    {"quessa", 11, "data/bgm/st01.ogg", "The sky vault is closed today, Vantor.", "Then I will open it myself.",
     "You are quicker than I thought.", "Fine, fine. Go on up."},
    {"lirrow", 12, "data/bgm/st02.ogg", "Nobody passes the wind gate without a song.", "I only brought my cards.",
     "Hm! Then hear the second verse!", "The gate is yours. Mind the gusts."},
    {"nimbel", 17, "data/bgm/st01.ogg", "My strikers have watched you since the first gate.",
     "Then let them watch this.", "Two rings missed. The third never does.", "Call them back, then. All of them."},
    {"dorrick", 14, "data/bgm/st03.ogg", "Stone does not move for talk.", "Then I will not talk.",
     "You cracked the first wall. There are more.", "...Pass. And walk softly."},
    {"hestra", 15, "data/bgm/st00.ogg", "I have watched you climb. Was it worth it?", "Ask me at the top.",
     "Your cards burn brighter than mine. Why?", "Go. Someone waits for you up there."},
    {"gessamy", 13, "data/bgm/st02.ogg", "You found the gap in the sky. I sew it shut.", "Then I will cut it open.",
     "Mind your step. The floor is only a rumour here.", "Go through, then. It closes behind you."},
    {"bellweth", 16, "data/bgm/st01.ogg", "Every climber pays the ferry toll.", "I brought cards, not coins.",
     "The river keeps what it takes. Mind your footing.", "The toll is paid. Cross.",
     // She comes in from the right and slides to her mark, waits until she idles in her story pose
     // and shows her weather with its sparkles.
     "Action:bellweth,101\nAction:bellweth,102\nAction:bellweth,103\n"},
    {"vantor", 10, "data/bgm/st03.ogg", "At last. I am what you left behind.", "Then I have come to take it back.",
     "We are the same, you and I.", "...Then carry me with you."},
};

// The opponent's name in the scripts; the mirror of the last stage is "shadow" (Vantor's folder).
std::string OpponentName(const Stage& stage) {
    return std::string(stage.opponent) == "vantor" ? "shadow" : stage.opponent;
}

std::string StageScript(int index, const Stage& stage) {
    const std::string rival = OpponentName(stage);
    const std::string number = std::to_string(index + 1);
    std::string s = "# Vantor's story, stage " + number + " against " + stage.opponent + "\n";
    // Set-up before Start: portraits, stage, music, the picture behind the first lines.
    s += "Character:vantor,160,0,0,A0C0FF\n";
    if (rival == "shadow") {
        // The reflection is a Vantor of battle slot 1, named apart from the player's portrait.
        s += "Character:shadow,160,0,1,FF6060\n";
    } else {
        s += "Character:" + rival + ",160,0,1,FFE0A0\n";
    }
    s += "Stage:" + std::to_string(stage.stageId) + ",0\n";
    s += "Bgm:" + std::string(stage.music) + "\n";
    s += "Label:Start\n";
    // The intro: the stage's title over the picture of the climb, which fades in, holds and goes.
    s += "Object:data/scenario/vantor/climb.bmp,0,0,0\n";
    s += "Sleep:20\n";
    s += "WindowColor:0,0,0,0\n";
    s += "Color:FFE080\n";
    s += "Stage " + number + "\\\n";
    s += "Color:End\n";
    s += "WindowColor:128,0,0,0\n";
    if (index == 0) {
        // The first stage opens with the camera's pan across the stage.
        s += "Action:vantor,1\n";
        s += "Action:vantor,2\n";
        s += "Action:vantor,3\n";
    }
    s += "Face:vantor,normal\n";
    s += "The sky vault. One more gate.@\n";
    s += "PlaySE:vantor,0\n";
    s += "Then the next.\\\n";
    s += "Object:data/scenario/vantor/spark.bmp,1,300,120\n";
    s += "Face:" + rival + ",normal\n";
    s += "Balloon:" + rival + ",1,0,-180\n";
    s += std::string(stage.hello) + "\\\n";
    s += "Balloon:vantor,2,0,-180\n";
    s += std::string(stage.challenge) + "\\\n";
    s += "Balloon:nobody,0,0,0\n";
    if (index == static_cast<int>(std::size(kStages)) - 1) {
        // A witness from the earlier climb: Hestra steps in beside them (battle slot 3).
        s += "Character:hestra,120,0,3,C0FFC0\n";
        s += "Action:hestra,100\n";
        s += "Face:hestra,normal\n";
        s += "I will watch this one.\\\n";
    }
    s += stage.entrance;
    s += "Next:90\n";
    s += "Face:" + rival + ",win\n";
    s += "Here I come!\\\n";
    s += "Hide:1\n";
    s += "End:\n";
    // Between two cards.
    for (int code : {12, 13}) {
        s += "Label:Intermission" + std::to_string(code) + "\n";
        s += "Face:" + rival + ",lose\n";
        s += std::string(code == 12 ? stage.taunt : "Not yet. Not yet!") + "@\n";
        s += "PlaySE:" + rival + ",1\n";
        s += "Face:vantor,normal\n";
        s += "Again, then.\\\n";
        s += "End:\n";
    }
    // The outcomes.
    s += "Label:Win\n";
    s += "Background:data/scenario/vantor/sky.bmp\n";
    s += "Face:" + rival + ",lose\n";
    s += std::string(stage.yield) + "\\\n";
    s += "Face:vantor,win\n";
    s += "Balloon:vantor,1,0,-180\n";
    s += "Onward.\\\n";
    s += "Hide:1\n";
    s += "Result:\n";
    s += "End:\n";
    s += "Label:Lose\n";
    s += "FadeBgm:1000,30\n";
    s += "Face:vantor,lose\n";
    s += "Not... this time.\\\n";
    s += "Face:" + rival + ",win\n";
    s += "Come back when you are stronger.\\\n";
    s += "End:\n";
    s += "Label:Timeout\n";
    s += "Face:" + rival + ",win\n";
    s += "Time is up, Vantor.\\\n";
    s += "End:\n";
    // Runs through without waiting: the battle runs it in one go.
    s += "Label:Continue\n";
    s += "Face:vantor,normal\n";
    s += "Bgm:" + std::string(stage.music) + "\n";
    s += "End:\n";
    return s;
}

std::string EndingScript() {
    std::string s = "# Vantor's ending; the staff roll's beat carries the last line on\n";
    s += "Character:vantor,200,0,0,A0C0FF\n";
    s += "CrossFadeBgm:data/bgm/op2.ogg,2000,0\n";
    s += "CG:data/scenario/vantor/summit.bmp,0,0,30\n";
    s += "Sleep:40\n";
    s += "Face:vantor,normal\n";
    s += "The top of the sky vault.@\n";
    s += "Nothing here but wind and light.\\\n";
    s += "Face:vantor,win\n";
    s += "Color:FFE080\n";
    s += "And every card I played to get here.\\\n";
    s += "Color:End\n";
    s += "Hide:1\n";
    s += "StaffRoll:\n";
    s += "WindowPos:8,40\n";
    s += "Hide:0\n";
    s += "Thank you for climbing with me.\\\n";
    s += "CG:BLACK,0,0,60\n";
    s += "End:\n";
    return s;
}

constexpr uint32_t kClear = 0x00000000u;

Picture Sky() {
    Canvas canvas(640, 480, 0xFF000000u);
    canvas.VerticalGradient(0, 0, 640, 480, 0xFF203060u, 0xFF80A0D0u);
    for (int i = 0; i < 7; ++i)
        canvas.FillCircle(60 + i * 90, 380 + (i % 3) * 20, 50, 0xC0F0F0F8u);
    return canvas.GetPicture();
}

Picture Climb() {
    Canvas canvas(640, 480, 0xFF101828u);
    canvas.VerticalGradient(0, 0, 640, 480, 0xFF101828u, 0xFF405070u);
    for (int step = 0; step < 8; ++step)
        canvas.FillRect(80 + step * 60, 420 - step * 45, 90, 16, 0xFFC0B090u);
    canvas.FillCircle(560, 70, 40, 0xFFFFF0C0u);
    canvas.DrawText(320 - Canvas::TextWidth("THE CLIMB", 4) / 2, 30, "THE CLIMB", 4, 0xFFFFFFFFu);
    return canvas.GetPicture();
}

Picture Summit() {
    Canvas canvas(640, 480, 0xFF000000u);
    canvas.VerticalGradient(0, 0, 640, 480, 0xFFF0C080u, 0xFF6080C0u);
    canvas.FillCircle(320, 520, 260, 0xFF404860u);
    canvas.FillCircle(320, 160, 60, 0xFFFFF8E0u);
    canvas.DrawText(320 - Canvas::TextWidth("THE SUMMIT", 4) / 2, 30, "THE SUMMIT", 4, 0xFF202020u);
    return canvas.GetPicture();
}

Picture Spark() {
    Canvas canvas(64, 64, kClear);
    canvas.FillCircle(32, 32, 30, 0x60FFF0A0u);
    canvas.FillCircle(32, 32, 16, 0xC0FFFFE0u);
    canvas.FillRect(30, 0, 4, 64, 0xA0FFFFFFu);
    canvas.FillRect(0, 30, 64, 4, 0xA0FFFFFFu);
    return canvas.GetPicture();
}

}  // namespace

DATAKIT_CONTENT(VantorStory) {
    builder.AddTable(Archive::B, "data/csv/vantor/story.cv1", kStoryTable);
    for (int index = 0; index < static_cast<int>(std::size(kStages)); ++index) {
        char name[64];
        std::snprintf(name, sizeof name, "data/scenario/vantor/%03d.cv0", index);
        builder.AddText(Archive::B, name, StageScript(index, kStages[index]));
    }
    builder.AddText(Archive::B, "data/scenario/vantor/ed.cv0", EndingScript());
    builder.AddPicture(Archive::B, "data/scenario/vantor/sky.cv2", Sky(), 24, true);
    builder.AddPicture(Archive::B, "data/scenario/vantor/climb.cv2", Climb(), 24, true);
    builder.AddPicture(Archive::B, "data/scenario/vantor/summit.cv2", Summit(), 24, true);
    builder.AddPicture(Archive::B, "data/scenario/vantor/spark.cv2", Spark(), 32, true);
}
