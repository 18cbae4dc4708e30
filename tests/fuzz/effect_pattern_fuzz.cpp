// Effect pattern files from untrusted bytes: the parse must stop cleanly, and whatever it accepts
// must be playable without touching memory outside the pattern set.
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/effect/effect_object_base.h"
#include "engine/effect/effect_pattern_file.h"
#include "engine/effect/pattern_set.h"

namespace {

class FuzzEffect : public EffectObjectBase {
public:
    void Update() override {}
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    EffectPatternFile file;
    const PatternParseResult result = ParseEffectPatternFile(data, size, file);
    if (!result.headerRead)
        return 0;

    std::vector<int32_t> ids;
    for (const EffectPatternEntry& entry : file.entries) {
        ids.push_back(entry.id == kAliasEntry ? entry.aliasId : entry.id);
        if (!entry.frames.empty() && entry.frames[0].renderState)
            ids.push_back(entry.frames[0].rectWidth);  // some id the set may not hold
    }
    const TextureList textures(file.textureNames.size(), 0);
    PatternSet patterns;
    patterns.AddFile(std::move(file), textures);

    for (int32_t id : ids) {
        FuzzEffect object;
        object.actionMap = &patterns.actions;
        object.textureList = &patterns.textures;
        object.SetAction(static_cast<int16_t>(id));
        for (int step = 0; step < 40; ++step)
            object.StepAnimation();
        object.SetSequence(static_cast<int16_t>(id & 0x7));
        object.PrevSequence();
        object.PrevFrame();
        object.NextSequence();
        object.SetFrame(static_cast<int16_t>(id));
        object.Draw();
    }
    return 0;
}
