/*
 * Adds no actions: the manifest passed in is left as it was.
 */
#include "tools/datakit/content/vantor_pattern.h"

using namespace vantor_pattern;

void AddVantorSpellCardObjects(PatternManifest&) {}
