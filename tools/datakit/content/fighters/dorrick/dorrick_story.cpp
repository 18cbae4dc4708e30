// Dorrick's story: four stages (Hestra, Ferrow, Bellweth, Nimbel) and his ending. His first stage
// opens with the camera's pan; Hestra rides the scenario's prop down and waits on it until the
// script lets it go, Ferrow jumps in from the left and shows her weather, Bellweth jumps in from
// the left, lies down on her carrier, which waits once it has landed until the script lets it go,
// and Nimbel drops in from the left, poses and shows his weather.
#include "tools/datakit/content/story_writer.h"

namespace {

StoryBook DorrickStory() {
    StoryBook book{
        "dorrick",
        "THE STONE PATH",
        "The path is stone.",
        "So am I.",
        0xFF201818u,
        0xFF605050u,
        {},
        {"The sky vault has a stone floor.", "It held. It always holds.", "Stone does not move. But it does climb."},
        "THE HIGH STONE"};
    book.stages = {
        {"hestra",
         15,
         "data/bgm/st00.ogg",
         "A mountain that walks. How odd.",
         "Mountains climb too.",
         "You are warmer than you look.",
         "Go. The summit is cold.",
         {{{8, 9, 10, 11}, 12}, {{0, 1, 2, 3}, 3}},
         "Action:dorrick,1\nAction:dorrick,2\nAction:dorrick,3\n",
         "Action:hestra,9\nSleep:60\nAction:hestra,8\nSleep:200\nAction:hestra,190\nSleep:40\nAction:hestra,101\nSleep:"
         "60\n"},
        {"ferrow",
         14,
         "data/bgm/st03.ogg",
         "Halt. Stone is not on my list.",
         "Add it.",
         "My gunners cannot dent you. Noted.",
         "...Pass. I will file a report.",
         {{{4, 5, 6, 7}, 1}, {{8, 9, 10, 11}, 12}, {{0, 1, 2, 3}, 3}},
         "",
         "Action:ferrow,50\nSleep:80\nAction:ferrow,113\n"},
        {"bellweth",
         16,
         "data/bgm/st01.ogg",
         "Heavy passengers pay double.",
         "I do not float.",
         "The ferry creaks under you.",
         "Cross, then. Carefully.",
         {{{16, 17, 18, 19}, 12}, {{12, 13, 14, 15}, 3}},
         "",
         "Action:bellweth,50\nSleep:60\nAction:bellweth,8\nSleep:150\nAction:bellweth,190\nSleep:40\n"},
        {"nimbel",
         17,
         "data/bgm/st02.ogg",
         "Strikers! A boulder on the path!",
         "A boulder with cards.",
         "Rings do not crack stone. Noted.",
         "Fly around him, strikers. All of you.",
         {{{16, 17, 18, 19}, 12}, {{4, 5, 6, 7}, 3}},
         "",
         "Action:nimbel,9\nSleep:60\nAction:nimbel,30\nAction:nimbel,400\nAction:nimbel,401\nSleep:20\nAction:nimbel,"
         "103\n"},
    };
    return book;
}

}  // namespace

DATAKIT_CONTENT(DorrickStory) {
    AddStory(builder, DorrickStory());
}
