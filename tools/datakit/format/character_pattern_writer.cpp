/*
 * Flattens a fighter pattern manifest into the bytes of its file: version, texture names, then one
 * flat list of entries for sequences and aliases. WriteCharacterPattern walks actions, sequences
 * and frames in order and hands each level to a helper that appends to the same byte vector, so
 * the order of the append calls is the file layout. The `where` string grows on the way down, so
 * that an error names the action, sequence and frame. Version and render kind decide which
 * optional fields a frame has.
 */
#include "tools/datakit/format/character_pattern_writer.h"

#include <algorithm>
#include <cstring>

#include "tools/datakit/format/byte_writer.h"
#include "tools/datakit/format/datakit_error.h"

namespace {

constexpr size_t kNameField = 128;
constexpr size_t kMaxBoxes = 5;

// Boxes and edge vectors are four i32 each.
void AppendFour(std::vector<uint8_t>& out, int32_t a, int32_t b, int32_t c, int32_t d) {
    for (int32_t value : {a, b, c, d})
        AppendBytes(out, value);
}

void AppendBox(std::vector<uint8_t>& out, const PatternBox& box) { AppendFour(out, box.left, box.top, box.right, box.bottom); }

void AppendFrame(std::vector<uint8_t>& out, uint8_t version, const PatternFrame& frame, const std::string& where) {
    // Checked before anything of the frame is appended; it also keeps both counts within the
    // single byte they are stored in.
    if (frame.hurtBoxes.size() > kMaxBoxes || frame.attackBoxes.size() > kMaxBoxes)
        throw DataKitError(where + ": more than five boxes of a kind");
    AppendBytes(out, frame.texture);
    for (int16_t value : {frame.rectX, frame.rectY, frame.rectWidth, frame.rectHeight, frame.offsetX, frame.offsetY,
                          frame.duration})
        AppendBytes(out, value);
    AppendBytes(out, frame.renderKind);
    // The block has no presence byte of its own: the render kind just written is what tells a
    // reader that it follows.
    if (frame.renderKind == 2) {
        const PatternRenderBlock& r = frame.render;
        AppendBytes(out, r.blend);
        // Highest byte first, so 0x80FF4020 is stored as 80 FF 40 20.
        for (int shift : {24, 16, 8, 0})
            out.push_back(static_cast<uint8_t>(r.colour >> shift));
        AppendBytes(out, r.scaleX);
        // Below version 5 the vertical scale is dropped without an error, so scaleX is the only
        // scale in the file.
        if (version >= 5)
            AppendBytes(out, r.scaleY);
        for (int16_t value : {r.rotationX, r.rotationY, r.rotationZ})
            AppendBytes(out, value);
    }
    const PatternAttack& a = frame.attack;
    for (int16_t value : {a.damage, a.proration, a.chipDamage, a.spiritDamage, a.hitStun, a.armourBreak,
                          a.comboLimitGain, a.attackerHitStop, a.targetHitStop, a.attackerGuardStop, a.targetGuardStop,
                          a.cardGainOnHit, a.cardGainOnGuard, a.airHitAction, a.groundHitAction})
        AppendBytes(out, value);
    for (int16_t value : {frame.pushSpeedX, frame.pushSpeedY, frame.hitSound, WrittenHitEffect(frame)})
        AppendBytes(out, value);
    AppendBytes(out, frame.hitLevel);
    AppendBytes(out, frame.comboFlags);
    AppendBytes(out, frame.stateFlags);
    AppendBytes(out, frame.attackFlags);
    // Optional parts are led by a 0 or 1 byte, and nothing follows a 0. The edges of an attack box
    // below work the same way.
    out.push_back(frame.body ? 1 : 0);
    if (frame.body)
        AppendBox(out, *frame.body);
    out.push_back(static_cast<uint8_t>(frame.hurtBoxes.size()));
    for (const PatternBox& box : frame.hurtBoxes)
        AppendBox(out, box);
    out.push_back(static_cast<uint8_t>(frame.attackBoxes.size()));
    for (const PatternAttackBox& box : frame.attackBoxes) {
        AppendBox(out, box.box);
        out.push_back(box.edges ? 1 : 0);
        if (box.edges)
            AppendFour(out, box.edges->x1, box.edges->y1, box.edges->x2, box.edges->y2);
    }
    // A version 3 file ends the frame at its attack boxes, and values set in these two arrays are
    // not stored.
    if (version >= 4) {
        for (int32_t value : frame.params)
            AppendBytes(out, value);
        for (int16_t value : frame.shortParams)
            AppendBytes(out, value);
    }
}

void AppendSequence(std::vector<uint8_t>& out, uint8_t version, int32_t id, const PatternSequence& sequence,
                    const std::string& where) {
    AppendBytes(out, id);
    AppendBytes(out, sequence.level);
    AppendBytes(out, sequence.cancelLevel);
    AppendBytes(out, sequence.loop);
    AppendBytes(out, static_cast<int32_t>(sequence.frames.size()));
    for (size_t f = 0; f < sequence.frames.size(); ++f)
        AppendFrame(out, version, sequence.frames[f], where + " frame " + std::to_string(f));
}

}  // namespace

int16_t WrittenHitEffect(const PatternFrame& frame) {
    // An explicit effect, 0 included, passes through unchanged; only the marker value is replaced.
    if (frame.hitEffect != kHitSparkOfLevel)
        return frame.hitEffect;
    // Level 2 gives effect 3, while level 7 would give 8 and is held at 4. The sum is made in 32
    // bits, so even level 65535 cannot wrap before the limit applies.
    return static_cast<int16_t>(std::min<int32_t>(kFirstHitSpark + frame.hitLevel, kLastHitSpark));
}

std::vector<uint8_t> WriteCharacterPattern(const PatternManifest& manifest) {
    // The count is stored as a signed 16-bit value.
    if (manifest.textures.size() > 32767)
        throw DataKitError("pattern: too many textures");
    std::vector<uint8_t> out;
    AppendBytes(out, manifest.version);
    AppendBytes(out, static_cast<int16_t>(manifest.textures.size()));
    for (const std::string& name : manifest.textures) {
        // A name of 127 bytes is the longest accepted, which leaves at least one zero byte to end
        // it in the zero-filled field.
        if (name.size() >= kNameField)
            throw DataKitError("pattern: texture name too long: " + name);
        char field[kNameField] = {};
        std::memcpy(field, name.data(), name.size());
        out.insert(out.end(), field, field + kNameField);
    }
    // The stored count is of sequences plus aliases, not of actions: two actions with 3 and 1
    // sequences and two aliases make 6. It must match what the two loops below append.
    size_t entries = manifest.aliases.size();
    for (const PatternAction& action : manifest.actions)
        entries += action.sequences.size();
    AppendBytes(out, static_cast<int32_t>(entries));
    for (const PatternAction& action : manifest.actions) {
        const std::string where = "pattern action " + std::to_string(action.id);
        if (action.id < 0 || action.id > 32767)
            throw DataKitError(where + ": id outside 0..32767");
        if (action.sequences.empty())
            throw DataKitError(where + ": no sequence");
        // Only the first sequence carries the action's id; -2 marks a continuation. Action 300
        // with three sequences is written with ids 300, -2, -2, so the order of the sequences must
        // be kept.
        for (size_t s = 0; s < action.sequences.size(); ++s)
            AppendSequence(out, manifest.version, s == 0 ? action.id : -2, action.sequences[s],
                           where + " sequence " + std::to_string(s));
    }
    for (const PatternAlias& alias : manifest.aliases) {
        // Action ids below 0 were refused above, so -1 cannot be mistaken for an action.
        AppendBytes(out, int32_t{-1});
        AppendBytes(out, alias.alias);
        AppendBytes(out, alias.target);
    }
    return out;
}
