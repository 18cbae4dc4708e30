#include "tools/datakit/content/vantor_pattern.h"

using namespace vantor_pattern;

void AddVantorWindowAirActions(PatternManifest& manifest) {
    // The hit window's finisher: a short flourish.
    manifest.actions.push_back(PlainAction(669, 3, kPoseStand, 3, 6));
}
