// Nimbel's story: four stages (Lirrow, Dorrick, Gessamy, Bellweth) and his ending. His first stage
// opens with the camera's pan; Lirrow rides the scenario's prop down and waits on it until the
// script lets it go, Dorrick comes down from the sky and shows his weather, Gessamy walks in and
// shows her weather, and Bellweth holds the camera on her pan, drops in from the left and shows
// her weather.
#include "tools/datakit/content/story_writer.h"

namespace {

StoryBook NimbelStory() {
    StoryBook book{
        "nimbel",
        "THE PATROL",
        "Strikers, form up.",
        "We fly the long way round.",
        0xFF201810u,
        0xFF706040u,
        {},
        {"The patrol reaches the sky vault.", "Every striker came home.", "Even the big one. Especially the big one."},
        "HOME AGAIN"};
    book.stages = {
        {"lirrow",
         12,
         "data/bgm/st02.ogg",
         "Your strikers hum out of tune.",
         "They hum in formation.",
         "The wind knows your rings by now.",
         "Fine. Fly through. Softly.",
         {{{8, 9, 10, 11}, 12}, {{0, 1, 2, 3}, 3}},
         "Action:nimbel,1\nAction:nimbel,2\nAction:nimbel,3\n",
         "Action:lirrow,9\nSleep:60\nAction:lirrow,8\nSleep:200\nAction:lirrow,190\nSleep:40\nAction:lirrow,101\nSleep:"
         "60\n"},
        {"dorrick",
         14,
         "data/bgm/st03.ogg",
         "Small wings. Big noise.",
         "Big rocks. Small talk.",
         "The last wall is the thickest.",
         "...The mountain lets you pass.",
         // His last cards (16..19) leave him standing once declared, with no move of his own, and
         // from difficulty 2 on a computer guards every blow it can: there the card could only be
         // chipped to its last point, so difficulties 2 and 3 deal his phase cards instead.
         {{{16, 17, 14, 15}, 12}, {{8, 9, 10, 11}, 3}},
         "",
         "Action:dorrick,101\nSleep:60\nAction:dorrick,104\nAction:dorrick,30\n"},
        {"gessamy",
         13,
         "data/bgm/st01.ogg",
         "Every ring you fly through, I sew shut.",
         "Then I fly around them.",
         "My needle has one more stitch.",
         "The seam is yours. Mind the edges.",
         {{{0, 1, 2, 3}, 12}, {{16, 17, 18, 19}, 3}},
         "",
         "Action:gessamy,50\nSleep:60\nAction:gessamy,104\nAction:gessamy,155\nAction:gessamy,156\n"},
        {"bellweth",
         16,
         "data/bgm/st00.ogg",
         "Strikers pay the toll too.",
         "They pay in rings.",
         "The river rises. Mind your wings.",
         "The toll is paid. Fly on.",
         {{{12, 13, 14, 15}, 1}, {{16, 17, 18, 19}, 3}},
         "",
         "Action:bellweth,1\nAction:bellweth,2\nAction:bellweth,3\nAction:bellweth,9\nSleep:60\nAction:bellweth,103\n"},
    };
    return book;
}

}  // namespace

DATAKIT_CONTENT(NimbelStory) {
    AddStory(builder, NimbelStory());
}
