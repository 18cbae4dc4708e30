#include "fighter/character_ex.h"

#include <algorithm>

#include "fighter/character_object_manager.h"
#include "fighter/motion_commands.h"

namespace {

constexpr int32_t kMaxChainShift = 15;

}  // namespace

CharacterObjectExBase* CharacterEx::SpawnObject(int16_t newAction, float atX, float atY, int8_t facing, uint8_t layer,
                                                const float* values, int32_t count) {
    if (!objects)
        return nullptr;
    return objects->CreateObject(nullptr, this, newAction, atX, atY, facing, layer, values, count);
}

void CharacterEx::ConsumeSpirit(int16_t amount, int16_t delay) {
    int32_t cost = amount;
    if (action >= kActionFirstSkill && action <= 599 && skillChainCount > 0)
        cost >>= std::min(skillChainCount - 1, kMaxChainShift);
    spirit = static_cast<int16_t>(std::max(0, spirit - cost));
    spiritDelay = std::max(spiritDelay, delay);
}

void CharacterEx::RecognizeCommands() {
    movementCommands = 0;
    specialCommands = 0;
    for (const MotionCommand& command : kMotionCommands) {
        const int8_t result = MatchCommand(command.pattern, command.length, command.window);
        if (result == 0)
            continue;
        if (command.special)
            specialCommands |= command.bits << (result - 1);
        else
            movementCommands |= command.bits;
    }
}
