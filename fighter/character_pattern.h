#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <vector>

#include "engine/effect/frame_data.h"

// The records of a fighter pattern: frames with their attack data and boxes, sequences chained
// per action, the action map, the sequence store and the texture list.

// A box in frame coordinates (relative to the object's position, y down).
struct CharacterBox {
    int32_t left;
    int32_t top;
    int32_t right;
    int32_t bottom;
};
static_assert(sizeof(CharacterBox) == 16);

// The two edge vectors of a rotated attack box, as the pattern file stores them.
struct EdgeVectors {
    int32_t x1;
    int32_t y1;
    int32_t x2;
    int32_t y2;
};
static_assert(sizeof(EdgeVectors) == 16);

// Bits of a frame's first flag word (stateFlags) that the framework reads.
enum FrameStateFlag : uint32_t {
    kFrameCanGuard = 0x10,
    kFrameGuardPoint = 0x200,
    kFrameNoAirRecovery = 0x100000,
    kFrameRotatedAttackBoxes = 0x400000,
    kFrameRotatedHurtBoxes = 0x800000,
    kFrameAttackBoxesHurt = 0x1000000,  // the attack boxes are also the hurt boxes
};

// Bits of a frame's second flag word (attackFlags) that the framework reads.
enum FrameAttackFlag : uint32_t {
    kAttackSkillFactorB = 0x800,
    kAttackSkillFactorA = 0x1000,
    kAttackProjectile = 0x400000,
};

// The world box store holds this many boxes of each kind per frame.
constexpr int kMaxFrameBoxes = 5;

// One frame of a fighter pattern. A copy duplicates the render state, the extra box and the edge
// vectors it owns.
struct CharacterFrameData : FrameData {
    CharacterFrameData() = default;
    CharacterFrameData(const CharacterFrameData& other);
    CharacterFrameData& operator=(const CharacterFrameData& other);
    CharacterFrameData(CharacterFrameData&&) noexcept = default;
    CharacterFrameData& operator=(CharacterFrameData&&) noexcept = default;
    ~CharacterFrameData() override = default;

    // Attack values, in file order.
    int16_t damage = 0;
    int16_t proration = 0;  // permille
    int16_t chipDamage = 0;
    int16_t spiritDamage = 0;
    int16_t hitStun = 0;
    int16_t armourBreak = 0;
    int16_t comboLimitGain = 0;
    int16_t attackerHitStop = 0;
    int16_t targetHitStop = 0;
    int16_t attackerGuardStop = 0;
    int16_t targetGuardStop = 0;
    int16_t cardGainOnHit = 0;
    int16_t cardGainOnGuard = 0;
    int16_t airHitAction = 0;
    int16_t groundHitAction = 0;  // 0: the hit level chooses

    float pushSpeedX = 0.0f;  // speeds given to the target on a hit or guard
    float pushSpeedY = 0.0f;
    int16_t hitSound = 0;
    int16_t hitEffect = 0;
    uint8_t hitLevel = 0;
    uint8_t comboFlagBits = 0;
    uint32_t stateFlags = 0;   // flags 1 (FrameStateFlag)
    uint32_t attackFlags = 0;  // flags 2 (FrameAttackFlag)

    // The frame's optional extra box: the body box that push-apart and grabs test (world box 20).
    std::unique_ptr<CharacterBox> extraBox;
    std::vector<CharacterBox> hurtBoxes;
    std::vector<CharacterBox> attackBoxes;
    // One entry per attack box: its own edge vectors, or null.
    std::vector<std::unique_ptr<EdgeVectors>> attackBoxEdges;

    // Values the fighter classes read for their own moves ([4], [5]: the frame's effect point).
    int32_t frameParams[6] = {};
    int16_t frameShortParams[3] = {};
};

// One sequence of an action. The sequences of an action form a circular chain: the first has no
// previous link, the last links forward to the first (a single sequence to itself).
struct CharacterSequence {
    std::vector<CharacterFrameData> frames;
    int16_t level = 0;        // of the first sequence: the action's level
    int16_t cancelLevel = 0;
    uint8_t loop = 0;
    CharacterSequence* previous = nullptr;
    CharacterSequence* next = nullptr;
};

// Action id -> the action's first sequence; aliases map several ids to one sequence.
using CharacterActionMap = std::map<int16_t, CharacterSequence*>;
// Owns the sequences; entries never move once appended, so the map and the links point into it.
using CharacterSequenceStore = std::deque<CharacterSequence>;

// A loaded pattern: the texture list, the sequence store and the action map.
struct CharacterPattern {
    TextureList textures;
    CharacterSequenceStore sequences;
    CharacterActionMap actions;
};

// The shared pattern of the folder "common": loaded once by the battle system's initialisation,
// emptied at its shut-down; every fighter's action map and texture list start as copies of it.
extern CharacterPattern CommonPattern;

// A one-frame, duration-1, non-looping sequence without picture or boxes: what an object plays
// when its pattern lacks the action it was given, so that it reports the action's end at once
// instead of stopping.
const CharacterSequence* GetPlaceholderSequence();

// The first sequence of the action, or null when the map lacks it.
inline const CharacterSequence* FindAction(const CharacterActionMap& map, int16_t action) {
    auto it = map.find(action);
    return it != map.end() ? it->second : nullptr;
}
