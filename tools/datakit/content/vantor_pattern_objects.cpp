/*
 * Appends one plain action in the object pose for each listed id.
 */
#include "tools/datakit/content/vantor_pattern.h"

using namespace vantor_pattern;

void AddVantorObjectActions(PatternManifest& manifest) {
    for (int32_t id : {800, 801, 807, 808, 848})
        manifest.actions.push_back(PlainAction(id, 2, kPoseObject, 0));
}
