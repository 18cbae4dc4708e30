// Clovan's story, a short stand-in: two stages against her own reflection, a story computer Clovan
// that plays every group of her story cards (0..3 her blades and jumps, 4..7 her lightning storm,
// 8..11 the chase under her thunder cloud, 12..15 her bullet phase). The first stage opens with
// the camera's pan; in its scene the reflection stands at the stage's edge under a lifted
// background while pictures fall over the screen, the background settles back, and she leaps in
// from the left, drops in behind the player and shows her weather. In the second the reflection
// comes down circling x 800 in her aura and sets down, the pictures fall again while the
// background settles, and she leaps out from the left and in again from the right, turns and
// shows her weather before the camera is let go.
#include "tools/datakit/content/story_writer.h"

namespace {

StoryBook ClovanStory() {
    StoryBook book{"clovan",
                   "THE STORM HAT",
                   "The wind turned green this morning.",
                   "Hat on. Cards out.",
                   0xFF103020u,
                   0xFF60A070u,
                   {},
                   {"The green wind settled on the vault.", "My reflection went with it.",
                    "Next storm, I will bring a bigger hat."},
                   "CLEAR SKIES"};
    book.stages = {
        {"clovan",
         11,
         "data/bgm/st01.ogg",
         "You wear my hat. Badly.",
         "Then take it from me.",
         "The storm is only warming up.",
         "...Keep the hat.",
         {{{0, 1, 2, 3}, 1}, {{4, 5, 6, 7}, 12}, {{8, 9, 10, 11}, 3}},
         "Action:shadow,1\nAction:shadow,2\nAction:shadow,3\n",
         "Action:shadow,138\nAction:shadow,134\nSleep:90\nAction:shadow,135\nAction:shadow,102\n"
         "Action:shadow,9\nSleep:120\nAction:shadow,105\nAction:shadow,102\nAction:shadow,103\nAction:shadow,3\n",
         "shadow"},
        {"clovan",
         13,
         "data/bgm/st02.ogg",
         "Look up. The storm has an eye.",
         "And I have cards.",
         "Count the beams, if you can.",
         "...The eye closes.",
         {{{8, 9, 10, 11}, 12}, {{12, 13, 14, 15}, 3}},
         "",
         "Action:shadow,139\nAction:shadow,130\nSleep:200\nAction:shadow,131\nSleep:60\nAction:shadow,132\n"
         "Action:shadow,102\nAction:shadow,134\nSleep:90\nAction:shadow,135\nAction:shadow,102\nAction:shadow,133\n"
         "Action:shadow,50\nSleep:120\nAction:shadow,101\nSleep:120\nAction:shadow,110\nAction:shadow,113\n"
         "Action:shadow,3\n",
         "shadow"},
    };
    return book;
}

}  // namespace

DATAKIT_CONTENT(ClovanStory) {
    AddStory(builder, ClovanStory());
}
