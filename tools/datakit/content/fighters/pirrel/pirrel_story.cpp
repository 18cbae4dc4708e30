// Pirrel's story, a short stand-in: one stage against her own reflection, a story computer Pirrel
// who plays each of her groups of story cards in turn (the charge 0..3, the ring volleys 4..7, the
// spiral and tornado 8..11 and the long barrage 12..15), an intermission between each two and the
// time-out scene after the last. The stage opens with the camera's pan; the reflection poses (791
// until its streak and ring), drops onto her mark from above (798), waits there and shows her
// weather with its sparkles.
#include "tools/datakit/content/story_writer.h"

namespace {

StoryBook PirrelStory() {
    StoryBook book{"pirrel",
                   "THE WIND'S MIRROR",
                   "The wind turned around.",
                   "Something is coming back along it.",
                   0xFF102038u,
                   0xFF4080B0u,
                   {},
                   {"The wind blows one way again.", "Whatever that was, it had my face.",
                    "Next time I will ask it where it was going."},
                   "THE STILL AIR"};
    book.stages = {
        {"pirrel",
         10,
         "data/bgm/st02.ogg",
         "You blow where I blow. Get out of my sky.",
         "Your sky? I was here first.",
         "The storm is only warming up.",
         "...Fine. The wind is yours. For now.",
         {{{0, 1, 2, 3}, 12}, {{4, 5, 6, 7}, 13}, {{8, 9, 10, 11}, 14}, {{12, 13, 14, 15}, 3}},
         "Action:rival,1\nAction:rival,2\nAction:rival,3\n",
         "Action:rival,52\nAction:rival,53\nAction:rival,101\nAction:rival,102\nAction:rival,103\nSleep:40\n",
         "rival"},
    };
    return book;
}

}  // namespace

DATAKIT_CONTENT(PirrelStory) {
    AddStory(builder, PirrelStory());
}
