// Quessa's story: four stages (Ombrel, Zaphine, Dorrick, Vantor) and her ending. Her first stage
// opens with the camera's pan; Ombrel drops in from above and shows his weather, Zaphine walks in
// from the left, Dorrick comes down from the sky and shows his weather, and Vantor, met last, rides
// the scenario's prop down and waits on it until the script lets it go.
#include "tools/datakit/content/story_writer.h"

namespace {

StoryBook QuessaStory() {
    StoryBook book{"quessa",
                   "THE SWIFT ROAD",
                   "The wind is up. Good.",
                   "Faster than yesterday.",
                   0xFF182810u,
                   0xFF507040u,
                   {},
                   {"The road ends at the sky vault.", "Nobody caught me. Nobody even came close.",
                    "Tomorrow I will run it again."},
                   "THE FINISH"};
    book.stages = {
        {"ombrel",
         12,
         "data/bgm/st02.ogg",
         "You run loud. The shadows heard you coming.",
         "Then they know I am fast.",
         "Still loud. Still fast.",
         "Go on. Run.",
         {{{0, 1, 2, 3}, 1}, {{4, 5, 6, 7}, 12}, {{8, 9, 10, 11}, 3}},
         "Action:quessa,1\nAction:quessa,2\nAction:quessa,3\n",
         "Action:ombrel,50\nSleep:60\nAction:ombrel,113\n"},
        {"zaphine",
         15,
         "data/bgm/st00.ogg",
         "A runner! Stay a while. Stay for ever.",
         "No time. Sorry.",
         "You are slipping. I can see it.",
         "Fine. Leave. Everybody does.",
         {{{0, 1, 2, 3}, 1}, {{4, 5, 6, 7}, 12}, {{12, 13, 14, 15}, 3}},
         "",
         "Action:zaphine,9\nSleep:60\nAction:zaphine,103\n"},
        {"dorrick",
         14,
         "data/bgm/st03.ogg",
         "The mountain does not race.",
         "Then the mountain loses.",
         "You are a pebble in my boot.",
         "...Go. Quickly, then.",
         {{{8, 9, 10, 11}, 12}, {{12, 13, 14, 15}, 4}},
         "",
         "Action:dorrick,101\nSleep:60\nAction:dorrick,104\n"},
        {"vantor",
         11,
         "data/bgm/st01.ogg",
         "The vault is mine to climb, Quessa.",
         "Then climb faster.",
         "Your feet are quick. Your cards are not.",
         "...Take the lead, then.",
         {{{8, 9, 10, 11}, 12}, {{0, 1, 2, 3}, 13}, {{12, 13, 14, 15}, 3}},
         "",
         "Action:vantor,8\nSleep:150\nAction:vantor,190\nSleep:40\nAction:vantor,101\nSleep:60\n"},
    };
    return book;
}

}  // namespace

DATAKIT_CONTENT(QuessaStory) {
    AddStory(builder, QuessaStory());
}
