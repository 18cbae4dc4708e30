// Jossary's story, a short stand-in: one stage against her own reflection, a story computer Jossary
// that fights through her story cards: first a card of the group 0..3 (her rushes, leap, jumps and
// dashes), with a round end after it (phase 1), then one of 4..7 (her alternating bursts), whose
// last knock-out of the player ends in the time-out scene (3). The stage's scripts and the ending
// are the stand-in ones.
#include "tools/datakit/content/stand_in_story.h"
#include "tools/datakit/content_registry.h"

namespace {

constexpr const char* kFolder = "jossary";
constexpr const char* kStoryTable =
    "1\n"
    "0,jossary,2\n"
    "0,1,2,3,1\n"
    "4,5,6,7,3\n";

}  // namespace

DATAKIT_CONTENT(JossaryStory) {
    AddOneStageStandInStory(builder, kFolder, kStoryTable);
}
