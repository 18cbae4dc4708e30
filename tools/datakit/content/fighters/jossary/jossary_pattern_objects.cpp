// Jossary's objects of the normals: the piece 848 (0 a mark on her, 1 riding beside her, 2 a free
// particle, each played once) and the guard flash 998 (0 beside her while she guards, 1 fading).
#include "tools/datakit/content/fighters/jossary/jossary_pattern.h"

using namespace jossary_pattern;

void AddJossaryObjectActions(PatternManifest& manifest) {
    manifest.actions.push_back(
        {848,
         {ObjectSequence({4, 4}, kLoop), ObjectSequence({4, 4}, kLoop), ObjectSequence({3, 3, 3, 3, 3, 3}, kLoop)}});
    // 998: 0 beside her while she guards, 1 fading out.
    manifest.actions.push_back({998, {ObjectSequence({3, 3, 3}, kLoop), ObjectSequence({3, 3, 3}, kLoop)}});
}
