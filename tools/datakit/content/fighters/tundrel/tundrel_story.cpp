// Tundrel's story, a short stand-in: one stage against his own reflection, a story computer Tundrel
// who fights through every group of his story cards: the vortices (0..3), the boulder barrage
// (4..7), the giant form (8..11), the chase (12..15), each followed by an intermission, and the leap
// and slam (16..19). The stage opens with the camera's pan; before the fight the reflection jumps in
// at 800 and comes down onto the player, turns in its scene pose and shows its weather.
#include "tools/datakit/content/story_writer.h"

namespace {

StoryBook TundrelStory() {
    StoryBook book{"tundrel",
                   "THE STONE GIANT",
                   "The mountain moved in the night.",
                   "Rocks do not walk. Usually.",
                   0xFF302418u,
                   0xFF9A8060u,
                   {},
                   {"The mountain sat down again.", "My reflection sank into the stone.",
                    "Next time I bring a lighter rock."},
                   "QUIET STONE"};
    book.stages = {
        {"tundrel",
         10,
         "data/bgm/st00.ogg",
         "Every stone here answers to me.",
         "Then I will answer for them.",
         "The ground is only waking up.",
         "...The stones are tired.",
         {{{0, 1, 2, 3}, 12}, {{4, 5, 6, 7}, 12}, {{8, 9, 10, 11}, 12}, {{12, 13, 14, 15}, 12}, {{16, 17, 18, 19}, 3}},
         "Action:shadow,1\nAction:shadow,2\nAction:shadow,11\nAction:shadow,3\n",
         "Action:shadow,101\nAction:shadow,102\nAction:shadow,107\nAction:shadow,111\n"
         "Action:shadow,105\nAction:shadow,106\nAction:shadow,107\nAction:shadow,111\n"
         "Action:shadow,110\nAction:shadow,111\nAction:shadow,103\nAction:shadow,113\nAction:shadow,4\n"
         "Action:shadow,3\n",
         "shadow"},
    };
    return book;
}

}  // namespace

DATAKIT_CONTENT(TundrelStory) {
    AddStory(builder, TundrelStory());
}
