// Fighter pattern files: the reader must refuse or accept any bytes without reading out of
// bounds, and whatever it accepts must step and yield world boxes safely.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "fighter/attack_object.h"
#include "fighter/character_pattern_file.h"

namespace {

class FuzzObject : public AttackObject {
public:
    explicit FuzzObject(const CharacterPattern& pattern) {
        SetActionMap(&pattern.actions);
        textureList = &pattern.textures;
    }
    void Update() override { StepAnimation(); }
    void OnActionStart() override {}
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    CharacterPatternFile file;
    std::string error;
    if (!ReadCharacterPatternFile(data, size, file, error))
        return 0;
    CharacterPattern pattern;
    pattern.textures = {7, 8};  // as if common textures came first
    const std::vector<ManagedHandle> handles(file.textureNames.size(), 0);
    if (!MergeCharacterPattern(std::move(file), handles, pattern.actions, pattern.sequences, pattern.textures))
        return 0;

    FuzzObject object(pattern);
    object.extraAttackBox = AttackBoxExtra{{-5, -5, 5, 5}, 30, 1, 2};
    int8_t facing = 1;
    for (const auto& [id, first] : pattern.actions) {
        object.direction = facing;
        facing = static_cast<int8_t>(-facing);
        object.rotationZ = static_cast<float>(id % 360);
        object.x = 640.5f;
        object.y = static_cast<float>(id % 100);
        object.SetAction(id);
        for (int step = 0; step < 12; ++step) {
            object.Update();
            object.UpdateCollisionBoxes();
        }
        object.SetActionSequence(id, 7);
        object.PrevSequence();
        object.PrevFrame();
        object.NextSequence();
        object.SetFrame(3);
        object.UpdateCollisionBoxes();
    }
    return 0;
}
