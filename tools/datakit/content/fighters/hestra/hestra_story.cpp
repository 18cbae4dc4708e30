// Hestra's story: four stages (Zaphine, Ombrel, Dorrick, Vantor) and her ending. Her first stage
// opens with the camera's pan; Zaphine drops in from the left, Ombrel comes down from above and
// shows his weather, Dorrick jumps in and poses, and Vantor rides the scenario's prop down and waits
// on it until the script lets it go, then bounces in.
#include "tools/datakit/content/story_writer.h"

namespace {

StoryBook HestraStory() {
    StoryBook book{"hestra",
                   "THE EMBER WALK",
                   "The embers point upward.",
                   "I will follow them.",
                   0xFF281008u,
                   0xFF904020u,
                   {},
                   {"The embers end at the sky vault.", "Everyone I met burned brighter than me.",
                    "Maybe that is why I kept climbing."},
                   "THE LAST EMBER"};
    book.stages = {
        {"zaphine",
         15,
         "data/bgm/st00.ogg",
         "A little flame! Come closer. Closer.",
         "Not that close.",
         "You flicker. I like it.",
         "Burn elsewhere, then.",
         {{{4, 5, 6, 7}, 1}, {{12, 13, 14, 15}, 12}, {{8, 9, 10, 11}, 3}},
         "Action:hestra,1\nAction:hestra,2\nAction:hestra,3\n",
         "Action:zaphine,50\nSleep:60\nAction:zaphine,103\n"},
        {"ombrel",
         12,
         "data/bgm/st02.ogg",
         "Light is not welcome here.",
         "I am only passing.",
         "Your light hurts my eyes.",
         "Pass. And take the light with you.",
         {{{8, 9, 10, 11}, 12}, {{0, 1, 2, 3}, 3}},
         "",
         "Action:ombrel,101\nSleep:60\nAction:ombrel,103\n"},
        {"dorrick",
         14,
         "data/bgm/st03.ogg",
         "Fire does not melt this mountain.",
         "I only want to cross it.",
         "The second wall is warm now. Strange.",
         "...Warm stone. Go on.",
         {{{12, 13, 14, 15}, 12}, {{16, 17, 18, 19}, 3}},
         "",
         "Action:dorrick,9\nSleep:60\nAction:dorrick,400\nAction:dorrick,401\nSleep:20\nAction:dorrick,30\n"},
        {"vantor",
         10,
         "data/bgm/st01.ogg",
         "You climb well for someone who watches.",
         "I learned from watching you.",
         "Your cards burn. Mine answer.",
         "...Then we climb together.",
         {{{8, 9, 10, 11}, 12}, {{12, 13, 14, 15}, 3}},
         "",
         "Action:vantor,8\nSleep:150\nAction:vantor,190\nSleep:40\nAction:vantor,9\nSleep:60\n"},
    };
    return book;
}

}  // namespace

DATAKIT_CONTENT(HestraStory) {
    AddStory(builder, HestraStory());
}
