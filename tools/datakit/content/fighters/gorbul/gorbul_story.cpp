// The stories that end at Gorbul, the boss the select screens never offer, two short stand-ins on
// his own stage: Bellweth's, whose one battle takes him through the groups of his story cards: the
// leap slam (0..3), the dive (4..7), the tail sweep and stomp burst (8..11) and the cannonade
// (12..15), each followed by an intermission; and Ferrow's, whose one battle (the final one) is his
// final phase (16..19): a minute of leaps and meteor rains, whose running out ends the stage on
// time. Both open with his camera codes; in Bellweth's he drops in onto the stage before the fight,
// is laid down and stood up, and plays every drop, pose and wait his scenario codes start, shows his
// weather, and a code he does not know passes.
#include "tools/datakit/content/story_writer.h"

namespace {

constexpr const char* kOpening = "Action:gorbul,1\nAction:gorbul,2\nAction:gorbul,3\n";

// Each move is waited for: the drop-in 400 until he idles (401); laid on the scenario's prop (8)
// where he landed, which carries him off; the stand at the stage's origin (5); the slide in from
// the right (101, 102); the drop from the left (9, 106); the drop behind the player (105, 111); the
// drop in the middle (50, waited for with 7 and 51); the scene poses (6 until he stands; 120 and
// 110 until he idles with 121 and 111); his weather with its sparkles (103, 113); the camera
// pinned and let go (11, 4, 3); and an unknown code, which is done at once.
constexpr const char* kScene =
    "Action:gorbul,400\n"
    "Action:gorbul,401\n"
    "Action:gorbul,8\n"
    "Sleep:60\n"
    "Action:gorbul,5\n"
    "Action:gorbul,7\n"
    "Action:gorbul,101\n"
    "Action:gorbul,102\n"
    "Action:gorbul,9\n"
    "Action:gorbul,106\n"
    "Action:gorbul,105\n"
    "Action:gorbul,111\n"
    "Action:gorbul,50\n"
    "Action:gorbul,7\n"
    "Action:gorbul,51\n"
    "Action:gorbul,6\n"
    "Action:gorbul,7\n"
    "Action:gorbul,120\n"
    "Action:gorbul,121\n"
    "Action:gorbul,110\n"
    "Action:gorbul,111\n"
    "Action:gorbul,103\n"
    "Action:gorbul,113\n"
    "Action:gorbul,11\n"
    "Action:gorbul,4\n"
    "Action:gorbul,3\n"
    "Action:gorbul,12345\n";

// Bellweth's story: one stage against Gorbul through his four attack groups, each ended by an
// intermission; the last of them running out on the player ends it on time.
StoryBook BellwethStory() {
    StoryBook book{"bellweth",
                   "THE STONE GATE",
                   "Something heavy sits at the top of the vault.",
                   "I can hear it breathing from here.",
                   0xFF281C14u,
                   0xFF806040u,
                   {},
                   {"The stone gate stands open.", "He only went up to sit somewhere higher."},
                   "AN OPEN GATE"};
    book.stages = {
        {"gorbul",
         38,
         "data/bgm/st03.ogg",
         "You climbed all this way to knock on my gate?",
         "I climbed to see who was behind it.",
         "The stone is only warming up.",
         "...Go on up, then. I will be waiting at the top.",
         {{{0, 1, 2, 3}, 12}, {{4, 5, 6, 7}, 12}, {{8, 9, 10, 11}, 12}, {{12, 13, 14, 15}, 3}},
         kOpening,
         kScene},
    };
    return book;
}

// Ferrow's story: its one battle, the final one, against Gorbul's last card: the final phase, whose
// minute running out ends the stage on time ("Timeout") and the story with it.
StoryBook FerrowStory() {
    StoryBook book{
        "ferrow",
        "THE STONE THRONE",
        "The top of the vault. And a throne of stone.",
        "Someone is sitting in it.",
        0xFF281C14u,
        0xFF806040u,
        {},
        {"The stone throne is empty.", "The minute ran out, and so did he.", "Even bosses get tired of sitting."},
        "AN EMPTY SEAT"};
    book.stages = {
        {"gorbul",
         38,
         "data/bgm/st03.ogg",
         "One minute. Last one standing keeps the chair.",
         "I only came for the view.",
         "Not yet.",
         "...The chair is yours. It is cold anyway.",
         {{{16, 17, 18, 19}, 3}},
         kOpening,
         "Action:gorbul,101\nAction:gorbul,102\nAction:gorbul,103\n"},
    };
    return book;
}

}  // namespace

DATAKIT_CONTENT(GorbulStory) {
    AddStory(builder, BellwethStory());
    AddStory(builder, FerrowStory());
}
