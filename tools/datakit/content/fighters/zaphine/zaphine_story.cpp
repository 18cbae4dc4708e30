// Zaphine's story: four stages (Quessa, Gessamy, Lirrow, Ferrow) and her ending. Her first stage
// opens with the camera's pan; Quessa comes in from the right and shows her weather, Gessamy comes
// in from the right, Lirrow drops in from the left and shows her weather, and Ferrow leaps in
// from the left and shows her weather.
#include "tools/datakit/content/story_writer.h"

namespace {

StoryBook ZaphineStory() {
    StoryBook book{"zaphine",
                   "THE LONG FALL UP",
                   "So many visitors today.",
                   "Let us see who stays.",
                   0xFF180820u,
                   0xFF603070u,
                   {},
                   {"The sky vault is empty.", "They all left. They always leave.", "Then I will go and find them."},
                   "THE EMPTY VAULT"};
    book.stages = {
        {"quessa",
         11,
         "data/bgm/st01.ogg",
         "Whoa. You float. That is cheating.",
         "Stay and complain, then.",
         "Your lances are slow. Mostly.",
         "I am going. Do not follow.",
         {{{0, 1, 2, 3}, 1}, {{4, 5, 6, 7}, 12}, {{8, 9, 10, 11}, 3}},
         "Action:zaphine,1\nAction:zaphine,2\nAction:zaphine,3\n",
         "Action:quessa,101\nSleep:60\nAction:quessa,103\n"},
        {"gessamy",
         13,
         "data/bgm/st02.ogg",
         "You tore a hole in my sky.",
         "It looked lonely.",
         "Every stitch I sew, you pull.",
         "Keep the thread, then.",
         {{{0, 1, 2, 3}, 1}, {{16, 17, 18, 19}, 3}},
         "",
         "Action:gessamy,101\nSleep:60\nAction:gessamy,103\n"},
        {"lirrow",
         12,
         "data/bgm/st00.ogg",
         "Do not come closer. I mean it.",
         "Sing me something.",
         "The second verse is for you. Sorry.",
         "...Stay, then. For one song.",
         {{{8, 9, 10, 11}, 12}, {{12, 13, 14, 15}, 3}},
         "",
         "Action:lirrow,50\nSleep:60\nAction:lirrow,103\n"},
        {"ferrow",
         16,
         "data/bgm/st03.ogg",
         "Unregistered flyer. Land at once.",
         "Make me.",
         "The gunners say you are not here.",
         "Fine. You were never here.",
         {{{0, 1, 2, 3}, 12}, {{8, 9, 10, 11}, 3}},
         "",
         "Action:ferrow,120\nSleep:60\nAction:ferrow,103\n"},
    };
    return book;
}

}  // namespace

DATAKIT_CONTENT(ZaphineStory) {
    AddStory(builder, ZaphineStory());
}
