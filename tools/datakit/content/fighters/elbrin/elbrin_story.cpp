// Elbrin's story, a short stand-in: one stage against his own reflection, a story computer Elbrin
// who plays each of his groups of story cards in turn (the barrages 0..3, the ring volleys 4..7,
// the attacks between jumps 8..11), an intermission between each two and the time-out scene after
// the last. Before the first words the camera pans down to the reflection, which sways, strikes
// its poses, rises with the camera, falls and rises again, launches itself and drops back in; after
// them it plays its marks and entries, the shared poses, a fade to black and back, a lie on the
// scenario's prop, its weather with its sparkles and the camera's pins.
#include "tools/datakit/content/story_writer.h"

namespace {

constexpr const char* kOpening =
    "Action:rival,1\nAction:rival,2\n"
    "Action:rival,300\nSleep:30\nAction:rival,301\n"
    "Action:rival,302\nSleep:10\nAction:rival,303\nSleep:10\nAction:rival,305\nSleep:10\nAction:rival,309\nSleep:10\n"
    "Action:rival,307\nAction:rival,308\nAction:rival,4\nAction:rival,3\n"
    "Action:rival,310\nAction:rival,311\nAction:rival,312\nAction:rival,313\n"
    "Action:rival,314\nAction:rival,102\nAction:rival,315\nAction:rival,106\n"
    "Action:rival,304\nAction:rival,102\nAction:rival,105\nAction:rival,102\n";

constexpr const char* kScene =
    "Action:rival,400\nSleep:30\nAction:rival,401\n"
    "Action:rival,402\nSleep:8\nAction:rival,403\nSleep:8\nAction:rival,404\nSleep:8\n"
    "Action:rival,405\nSleep:8\nAction:rival,406\nSleep:8\nAction:rival,407\nSleep:8\n"
    "Action:rival,5\nAction:rival,20\n"
    "Action:rival,9\nAction:rival,102\nAction:rival,50\nAction:rival,7\nAction:rival,101\nAction:rival,121\n"
    "Action:rival,6\nAction:rival,51\nAction:rival,110\nAction:rival,111\nAction:rival,120\nAction:rival,111\n"
    "Action:rival,107\nAction:rival,306\nSleep:60\nAction:rival,161\nSleep:30\n"
    "Action:rival,8\nSleep:150\nAction:rival,9\nAction:rival,102\n"
    "Action:rival,103\nAction:rival,113\nAction:rival,11\nAction:rival,4\nAction:rival,3\nSleep:40\n";

StoryBook ElbrinStory() {
    StoryBook book{"elbrin",
                   "THE COLD MIRROR",
                   "The frost on the glass is drawing shapes.",
                   "One of them is wearing my hat.",
                   0xFF0C1830u,
                   0xFF6A88C0u,
                   {},
                   {"The frost has let go of the glass.", "Whoever it was, it aimed as I aim.",
                    "Next winter I will be ready for it."},
                   "THE CLEAR GLASS"};
    book.stages = {
        {"elbrin",
         10,
         "data/bgm/st02.ogg",
         "Every shot you fire, I fire first.",
         "Then we will see whose hand is colder.",
         "That was only the first volley.",
         "...The glass is yours. For this winter.",
         {{{0, 1, 2, 3}, 12}, {{4, 5, 6, 7}, 13}, {{8, 9, 10, 11}, 3}},
         kOpening,
         kScene,
         "rival"},
    };
    return book;
}

}  // namespace

DATAKIT_CONTENT(ElbrinStory) {
    AddStory(builder, ElbrinStory());
}
