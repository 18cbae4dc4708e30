// Vantor's story: eight stages against the fighters built so far (Quessa, Lirrow, Nimbel, Dorrick,
// Hestra, Gessamy, Bellweth, then Vantor's own reflection) and his ending. The first stage opens
// with the camera's pan across the stage; Bellweth comes in from the right, idles in her story pose
// and shows her weather; Hestra watches the last fight.
#include "tools/datakit/content/story_writer.h"

namespace {

// Card columns are difficulties 0 to 3, each entry one group of four story cards (0..3, 4..7,
// 8..11, 12..15).
StoryBook VantorStory() {
    StoryBook book{
        "vantor",
        "THE CLIMB",
        "The sky vault. One more gate.",
        "Then the next.",
        0xFF101828u,
        0xFF405070u,
        {},
        {"The top of the sky vault.", "Nothing here but wind and light.", "And every card I played to get here."},
        "THE SUMMIT"};
    book.stages = {
        {"quessa",
         11,
         "data/bgm/st01.ogg",
         "The sky vault is closed today, Vantor.",
         "Then I will open it myself.",
         "You are quicker than I thought.",
         "Fine, fine. Go on up.",
         {{{0, 1, 2, 3}, 1}, {{8, 9, 10, 11}, 3}},
         "Action:vantor,1\nAction:vantor,2\nAction:vantor,3\n"},
        {"lirrow",
         12,
         "data/bgm/st02.ogg",
         "Nobody passes the wind gate without a song.",
         "I only brought my cards.",
         "Hm! Then hear the second verse!",
         "The gate is yours. Mind the gusts.",
         {{{0, 1, 2, 3}, 0}, {{4, 5, 6, 7}, 12}, {{12, 13, 14, 15}, 4}}},
        {"nimbel",
         17,
         "data/bgm/st01.ogg",
         "My strikers have watched you since the first gate.",
         "Then let them watch this.",
         "Two rings missed. The third never does.",
         "Call them back, then. All of them.",
         {{{0, 1, 2, 3}, 1}, {{8, 9, 10, 11}, 12}, {{12, 13, 14, 15}, 4}}},
        {"dorrick",
         14,
         "data/bgm/st03.ogg",
         "Stone does not move for talk.",
         "Then I will not talk.",
         "You cracked the first wall. There are more.",
         "...Pass. And walk softly.",
         {{{0, 1, 2, 3}, 12}, {{4, 5, 6, 7}, 3}}},
        {"hestra",
         15,
         "data/bgm/st00.ogg",
         "I have watched you climb. Was it worth it?",
         "Ask me at the top.",
         "Your cards burn brighter than mine. Why?",
         "Go. Someone waits for you up there.",
         {{{0, 1, 2, 3}, 1}, {{4, 5, 6, 7}, 12}, {{12, 13, 14, 15}, 5}}},
        {"gessamy",
         13,
         "data/bgm/st02.ogg",
         "You found the gap in the sky. I sew it shut.",
         "Then I will cut it open.",
         "Mind your step. The floor is only a rumour here.",
         "Go through, then. It closes behind you.",
         {{{4, 5, 6, 7}, 1}, {{8, 9, 10, 11}, 12}, {{12, 13, 14, 15}, 3}}},
        {"bellweth",
         16,
         "data/bgm/st01.ogg",
         "Every climber pays the ferry toll.",
         "I brought cards, not coins.",
         "The river keeps what it takes. Mind your footing.",
         "The toll is paid. Cross.",
         {{{0, 1, 2, 3}, 1}, {{4, 5, 6, 7}, 12}, {{8, 9, 10, 11}, 3}},
         "",
         // She comes in from the right and slides to her mark, waits until she idles in her story
         // pose and shows her weather with its sparkles.
         "Action:bellweth,101\nAction:bellweth,102\nAction:bellweth,103\n"},
        {"vantor",
         10,
         "data/bgm/st03.ogg",
         "At last. I am what you left behind.",
         "Then I have come to take it back.",
         "We are the same, you and I.",
         "...Then carry me with you.",
         {{{0, 1, 2, 3}, 1}, {{4, 5, 6, 7}, 13}, {{12, 13, 14, 15}, 3}},
         "",
         // A witness from the earlier climb: Hestra steps in beside them (battle slot 3).
         "Character:hestra,120,0,3,C0FFC0\nAction:hestra,100\nFace:hestra,normal\nI will watch this one.\\\n",
         // The reflection is a Vantor of battle slot 1, named apart from the player's portrait.
         "shadow"},
    };
    return book;
}

}  // namespace

DATAKIT_CONTENT(VantorStory) {
    AddStory(builder, VantorStory());
}
