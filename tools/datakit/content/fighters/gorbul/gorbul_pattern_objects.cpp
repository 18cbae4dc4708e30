// Gorbul's objects of his basic actions: the debris 971 (0 the flying piece, fading by itself; 1
// a piece that only plays through) and the guard spark 998 (beside his guard, then fading).
#include "tools/datakit/content/fighters/gorbul/gorbul_pattern.h"

using namespace stand_in_pattern;

namespace {

constexpr bool kLoop = true;
constexpr bool kOnce = false;

}  // namespace

void AddGorbulObjectActions(PatternManifest& manifest) {
    manifest.actions.push_back({971, {ObjectSequence({3, 3}, kLoop), ObjectSequence({3, 3, 3}, kOnce)}});
    manifest.actions.push_back({998, {ObjectSequence({3, 3, 3, 3, 3, 3}, kLoop), ObjectSequence({3, 3, 3, 3}, kLoop)}});
}
