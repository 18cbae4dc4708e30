/*
 * Fills the manifest with plain actions from 300 to 418, by range or from a list.
 */
#include "tools/datakit/content/vantor_pattern.h"

using namespace vantor_pattern;

void AddVantorNormalActions(PatternManifest& manifest) {
    AddPlainActions(manifest, 300, 310, 2, kPoseStand, 1);
    AddPlainActions(manifest, 320, 322, 2, kPoseCrouch, 1);
    AddPlainActions(manifest, 330, 330, 2, kPoseStand, 1);
    // Ids below 410 take the jump pose: 408 jumps, 410 stands.
    for (int32_t id : {400, 401, 402, 404, 406, 408, 410, 412, 414, 416, 418})
        manifest.actions.push_back(PlainAction(id, 2, id < 410 ? kPoseJump : kPoseStand, 1));
}
