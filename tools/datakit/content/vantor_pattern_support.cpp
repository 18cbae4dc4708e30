/*
 * Appends the single action 998, in the object pose, to the manifest.
 */
#include "tools/datakit/content/vantor_pattern.h"

using namespace vantor_pattern;

void AddVantorSupportObjects(PatternManifest& manifest) {
    // The guard-contact effect.
    manifest.actions.push_back(PlainAction(998, 1, kPoseObject, 0, 3));
}
