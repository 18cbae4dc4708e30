/*
 * Registers Vantor's plain actions between 197 and 226 in runs that share a pose; 205 to 207, 213,
 * 216, 218 and 219 are left out.
 */
#include "tools/datakit/content/vantor_pattern.h"

using namespace vantor_pattern;

void AddVantorMovementActions(PatternManifest& manifest) {
    AddPlainActions(manifest, 197, 199, 2, kPoseStand, 0);
    AddPlainActions(manifest, 200, 204, 3, kPoseWalk, 1);
    AddPlainActions(manifest, 208, 212, 3, kPoseJump, 1);
    AddPlainActions(manifest, 214, 215, 3, kPoseJump, 1);
    AddPlainActions(manifest, 217, 217, 3, kPoseJump, 1);
    AddPlainActions(manifest, 220, 226, 3, kPoseWalk, 1);
}
