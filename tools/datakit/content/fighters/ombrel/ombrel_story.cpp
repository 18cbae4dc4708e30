// Ombrel's story: four stages (Nimbel, Hestra, Zaphine, Gessamy) and his ending. His first stage
// opens with the camera's pan; Nimbel bounces in from the left and poses, Hestra rides the
// scenario's prop down and waits on it until the script lets it go, Zaphine walks in from the
// left, and Gessamy leaps in from the left and shows her weather.
#include "tools/datakit/content/story_writer.h"

namespace {

StoryBook OmbrelStory() {
    StoryBook book{
        "ombrel",
        "THE SHADE",
        "The light is loud up here.",
        "I will walk in its shadow.",
        0xFF080810u,
        0xFF302840u,
        {},
        {"Even the sky vault casts a shadow.", "I stood in it and it was quiet.", "For a while, nobody was watching."},
        "THE QUIET"};
    book.stages = {
        {"nimbel",
         17,
         "data/bgm/st03.ogg",
         "Strikers! Something moves in the dark!",
         "Only me.",
         "Big one, wake up! We need you!",
         "Fine, fine. Strikers, stand down.",
         {{{4, 5, 6, 7}, 1}, {{12, 13, 14, 15}, 3}},
         "Action:ombrel,1\nAction:ombrel,2\nAction:ombrel,3\n",
         "Action:nimbel,120\nSleep:60\nAction:nimbel,400\nAction:nimbel,402\nAction:nimbel,403\n"},
        {"hestra",
         15,
         "data/bgm/st00.ogg",
         "Your shadow is long tonight.",
         "Your fire made it.",
         "Come into the light. Just once.",
         "Keep your dark, then.",
         {{{8, 9, 10, 11}, 12}, {{12, 13, 14, 15}, 3}},
         "",
         "Action:hestra,9\nSleep:60\nAction:hestra,8\nSleep:200\nAction:hestra,190\nSleep:40\nAction:hestra,120\nSleep:"
         "60\n"},
        {"zaphine",
         15,
         "data/bgm/st02.ogg",
         "Another lonely one. Stay with me.",
         "I am never alone. I have my shadow.",
         "Your shadow looks tired.",
         "Go, then. Both of you.",
         {{{0, 1, 2, 3}, 12}, {{12, 13, 14, 15}, 3}},
         "",
         "Action:zaphine,50\nSleep:60\n"},
        {"gessamy",
         13,
         "data/bgm/st01.ogg",
         "Shadows slip through my seams.",
         "That is what shadows do.",
         "My last stitch is made of light.",
         "...The seam is open. Go.",
         {{{16, 17, 18, 19}, 12}, {{4, 5, 6, 7}, 3}},
         "",
         "Action:gessamy,9\nSleep:60\nAction:gessamy,113\n"},
    };
    return book;
}

}  // namespace

DATAKIT_CONTENT(OmbrelStory) {
    AddStory(builder, OmbrelStory());
}
