#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The manifest of a fighter pattern file (".pat" under "data/character/<folder>/") and its
// writer. A manifest is a C++ table: textures, then actions, each a chain of sequences of frames;
// aliases are written after the actions (the game resolves them after the whole file anyway).

struct PatternBox {
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;
    int32_t bottom = 0;
};

struct PatternEdges {
    int32_t x1 = 0;
    int32_t y1 = 0;
    int32_t x2 = 0;
    int32_t y2 = 0;
};

struct PatternAttackBox {
    PatternBox box;
    std::optional<PatternEdges> edges;  // the box's own edge vectors (a rotated attack)
};

// The render block of a render kind 2 frame, as the file stores it.
struct PatternRenderBlock {
    int16_t blend = 0;  // 0 alpha, 1 additive, 2 subtractive
    uint32_t colour = 0xFFFFFFFFu;
    int16_t scaleX = 100;  // hundredths
    int16_t scaleY = 100;  // written from version 5 on
    int16_t rotationX = 0;  // degrees
    int16_t rotationY = 0;
    int16_t rotationZ = 0;
};

// The attack values of a frame, in file order.
struct PatternAttack {
    int16_t damage = 0;
    int16_t proration = 0;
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
    int16_t groundHitAction = 0;
};

// A frame's hitEffect that stands for the spark of its hit level: effect 1 + level (1 to 4).
constexpr int16_t kHitSparkOfLevel = -1;
constexpr int16_t kFirstHitSpark = 1;
constexpr int16_t kLastHitSpark = 4;
struct PatternFrame {
    int32_t texture = 0;  // index into the file's own textures
    int16_t rectX = 0;
    int16_t rectY = 0;
    int16_t rectWidth = 0;
    int16_t rectHeight = 0;
    int16_t offsetX = 0;
    int16_t offsetY = 0;
    int16_t duration = 1;
    uint8_t renderKind = 1;
    PatternRenderBlock render;  // written for render kind 2 only
    PatternAttack attack;
    int16_t pushSpeedX = 0;  // hundredths
    int16_t pushSpeedY = 0;
    int16_t hitSound = 0;
    // The battle effect a hit spawns; by default the spark of the hit's strength (a light hit's
    // small spark up to the heaviest's burst), each of which plays out and ends. Effect 0 has no
    // behaviour in the battle and would stay on the screen for the rest of the battle.
    int16_t hitEffect = kHitSparkOfLevel;
    uint16_t hitLevel = 0;
    uint8_t comboFlags = 0;
    uint32_t stateFlags = 0;
    uint32_t attackFlags = 0;
    std::optional<PatternBox> body;  // the frame's extra box: push-apart and grabs
    std::vector<PatternBox> hurtBoxes;
    std::vector<PatternAttackBox> attackBoxes;
    int32_t params[6] = {};       // written from version 4 on
    int16_t shortParams[3] = {};
};

// The battle effect that a frame's hit spawns, as written into the pattern.
int16_t WrittenHitEffect(const PatternFrame& frame);

struct PatternSequence {
    int16_t level = 0;
    int16_t cancelLevel = 0;
    uint8_t loop = 0;
    std::vector<PatternFrame> frames;
};

struct PatternAction {
    int32_t id = 0;
    std::vector<PatternSequence> sequences;  // at least one
};

struct PatternAlias {
    int32_t alias = 0;
    int32_t target = 0;
};

struct PatternManifest {
    uint8_t version = 5;
    std::vector<std::string> textures;  // file names beside the pattern, e.g. "body.bmp"
    std::vector<PatternAction> actions;
    std::vector<PatternAlias> aliases;
};

// The pattern file's bytes. Throws DataKitError for what the game could not read back: an action
// without sequences, a texture name of 128 bytes or more, an id outside 0..32767, more than five
// boxes of a kind in a frame, more than 32767 textures.
std::vector<uint8_t> WriteCharacterPattern(const PatternManifest& manifest);
