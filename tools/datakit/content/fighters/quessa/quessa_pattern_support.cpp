// The guard glint 998 and the scenario object 999: neither hits nor can be hit.
#include "tools/datakit/content/fighters/quessa/quessa_pattern.h"

using namespace quessa_pattern;

void AddQuessaSupportObjects(PatternManifest& manifest) {
    // The guard glint stays while the guard lasts (0) and fades once it ends (1).
    manifest.actions.push_back(Object(998, {{{3, 3}, kLoop, nullptr}, {{3, 3}, kLoop, nullptr}}));
    // The scenario object: carrying her, it rests (0), then flies off the stage (1); its sequence
    // 4 is the flight its creator launches; the others play through.
    const Shape through{{4, 4}, kOnce, nullptr};
    manifest.actions.push_back(Object(999, {{{30, 30}, kOnce, nullptr},
                                            {{4, 4}, kLoop, nullptr},
                                            through,
                                            through,
                                            through,
                                            through,
                                            through,
                                            through,
                                            through}));
}
