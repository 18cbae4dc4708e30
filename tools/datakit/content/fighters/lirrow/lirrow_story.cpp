// Lirrow's story: four stages (Zaphine, Ferrow, Nimbel, Quessa) and her ending. Her first stage
// opens with the camera's pan; Zaphine comes in from the right, Ferrow slides in from the right,
// idles in her story pose and shows her weather, Nimbel rides the scenario's prop down and waits on
// it until the script lets it go, and Quessa drops in from the left.
#include "tools/datakit/content/story_writer.h"

namespace {

StoryBook LirrowStory() {
    StoryBook book{"lirrow",
                   "THE WIND SONG",
                   "The wind gate hums today.",
                   "Someone is singing along.",
                   0xFF102030u,
                   0xFF407090u,
                   {},
                   {"The song reaches the sky vault.", "Every gate I passed hummed along.",
                    "Next time, I will sing the whole verse."},
                   "THE LAST VERSE"};
    book.stages = {
        {"zaphine",
         12,
         "data/bgm/st02.ogg",
         "Sing for me, little bird. Sing and stay.",
         "I only sing for the wind.",
         "Your song is sour now. Good.",
         "Go on, then. Take your song.",
         {{{8, 9, 10, 11}, 1}, {{0, 1, 2, 3}, 12}, {{4, 5, 6, 7}, 3}},
         "Action:lirrow,1\nAction:lirrow,2\nAction:lirrow,3\n",
         "Action:zaphine,101\nSleep:60\nAction:zaphine,113\n"},
        {"ferrow",
         16,
         "data/bgm/st01.ogg",
         "Trespassers are handled. Quietly.",
         "Then handle me loudly.",
         "My gunners are patient. Are you?",
         "The patrol reports nothing. Pass.",
         {{{0, 1, 2, 3}, 1}, {{4, 5, 6, 7}, 12}, {{8, 9, 10, 11}, 3}},
         "",
         "Action:ferrow,101\nAction:ferrow,102\nAction:ferrow,104\nAction:ferrow,103\n"},
        {"nimbel",
         17,
         "data/bgm/st03.ogg",
         "Strikers, up! A singer at the gate.",
         "Let them listen.",
         "The big one is still waking up.",
         "Call them in. The gate is yours.",
         {{{4, 5, 6, 7}, 12}, {{16, 17, 18, 19}, 4}},
         "",
         "Action:nimbel,8\nSleep:150\nAction:nimbel,190\nSleep:40\nAction:nimbel,101\nSleep:60\n"},
        {"quessa",
         11,
         "data/bgm/st00.ogg",
         "You again! Race you to the top.",
         "I would rather sing.",
         "Fast feet, slow cards. Mine, not yours.",
         "Fine. You win this one.",
         {{{4, 5, 6, 7}, 1}, {{0, 1, 2, 3}, 0}, {{8, 9, 10, 11}, 3}},
         "",
         "Action:quessa,9\nSleep:60\nAction:quessa,107\nAction:quessa,103\n"},
    };
    return book;
}

}  // namespace

DATAKIT_CONTENT(LirrowStory) {
    AddStory(builder, LirrowStory());
}
