// Hollen's story, a short stand-in: she is the story select's first fighter, so her story is
// there to be played. One stage against her own reflection, a story computer Hollen that fights
// through her story cards: first a card of the group 0..3, with a round end after it (phase 1),
// then one of 4..7, whose last knock-out of the player ends in the time-out scene (3). The
// stage's scripts and the ending are the stand-in ones.
#include "tools/datakit/content/stand_in_story.h"
#include "tools/datakit/content_registry.h"

namespace {

constexpr const char* kFolder = "hollen";
constexpr const char* kStoryTable =
    "1\n"
    "0,hollen,2\n"
    "0,1,2,3,1\n"
    "4,5,6,7,3\n";

}  // namespace

DATAKIT_CONTENT(HollenStory) {
    AddOneStageStandInStory(builder, kFolder, kStoryTable);
}
