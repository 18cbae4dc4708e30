// Gessamy's story: four stages (Ombrel, Dorrick, Bellweth, Ferrow) and her ending. Her first stage
// opens with the camera's pan; Ombrel comes down from above and shows his weather, Dorrick comes
// down from the sky and shows his weather, Bellweth leaps in from the left, lies down on her
// carrier, which waits once it has landed until the script lets it go, and Ferrow pans the camera
// down, leaps in from the left and shows her weather.
#include "tools/datakit/content/story_writer.h"

namespace {

StoryBook GessamyStory() {
    StoryBook book{"gessamy",
                   "THE SEAMSTRESS",
                   "The sky has holes again.",
                   "Needle, thread. Up we go.",
                   0xFF201020u,
                   0xFF705060u,
                   {},
                   {"The last hole was at the sky vault.", "I sewed it with every card I had.",
                    "It will hold. Until someone climbs again."},
                   "THE LAST STITCH"};
    book.stages = {
        {"ombrel",
         12,
         "data/bgm/st02.ogg",
         "You sew shadows shut. I live in them.",
         "Then move.",
         "Your needle cannot find me.",
         "...Sew, then. I will find another.",
         {{{4, 5, 6, 7}, 12}, {{8, 9, 10, 11}, 3}},
         "Action:gessamy,1\nAction:gessamy,2\nAction:gessamy,3\n",
         "Action:ombrel,101\nSleep:60\nAction:ombrel,103\n"},
        {"dorrick",
         14,
         "data/bgm/st03.ogg",
         "Needles break on stone.",
         "Mine are patient.",
         "A crack. Only one.",
         "...Stitch the crack, then. Carefully.",
         {{{8, 9, 10, 11}, 12}, {{16, 17, 18, 19}, 3}},
         "",
         "Action:dorrick,101\nSleep:60\nAction:dorrick,113\n"},
        {"bellweth",
         16,
         "data/bgm/st01.ogg",
         "The river has no seams.",
         "Every river has a bank.",
         "The current pulls at your thread.",
         "Cross, seamstress.",
         {{{12, 13, 14, 15}, 1}, {{16, 17, 18, 19}, 3}},
         "",
         "Action:bellweth,120\nSleep:60\nAction:bellweth,8\nSleep:150\nAction:bellweth,190\nSleep:40\n"},
        {"ferrow",
         16,
         "data/bgm/st00.ogg",
         "Sewing on a patrol route? Forbidden.",
         "Write me a ticket.",
         "The ticket is a gunner. Two gunners.",
         "Route closed. Go around it.",
         {{{4, 5, 6, 7}, 12}, {{0, 1, 2, 3}, 3}},
         "",
         "Action:ferrow,1\nAction:ferrow,2\nAction:ferrow,3\nAction:ferrow,9\nSleep:60\nAction:ferrow,103\n"},
    };
    return book;
}

}  // namespace

DATAKIT_CONTENT(GessamyStory) {
    AddStory(builder, GessamyStory());
}
