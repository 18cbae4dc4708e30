/*
 * Reads a pattern file from memory into a neutral form, then merges that form into a fighter's
 * action map, sequence store and texture list. The parser walks the bytes once from front to back,
 * and the first failed read or check stops it with a message naming the entry and frame. Reading
 * leaves texture indexes relative to the file and sequences unlinked; merging shifts the indexes,
 * builds each action's circular chain and resolves the aliases last. Sequences are moved out
 * during the merge, so a file can be merged only once.
 */
#include "fighter/character_pattern_file.h"

#include <cstring>
#include <utility>

#include "engine/io/byte_reader.h"

namespace {

// Bytes a frame takes at the least (no render block, no boxes, no frame parameters: the record,
// attack values, push speeds, sound and effect, hit level, combo flags, flag words and three
// presence or count bytes); bounds the frame count a truncated file may claim before any frame
// is made.
constexpr size_t kMinFrameBytes = sizeof(PatternFrameRecord) + 30 + 4 + 4 + 2 + 1 + 8 + 3;
// Bytes an entry takes at the least (an alias entry).
constexpr size_t kMinEntryBytes = 12;

// The file's blend value as a renderer blend mode; an unknown value blends as alpha.
int32_t BlendModeOf(int16_t blend) {
    // The range is tested before the table is indexed, because the value comes straight from the
    // file.
    return blend >= 0 && blend < kPatternBlendCount ? kBlendModeOfFileBlend[blend] : kBlendModeOfFileBlend[0];
}

// Good for one pass over one file. A failed Parse leaves the output partly filled, and the caller
// has to discard it.
class PatternParser {
public:
    PatternParser(const void* data, size_t size, std::string& error) : in_(data, size), error_(error) {}

    bool Parse(CharacterPatternFile& file) {
        if (!Need(in_.Read(file.version), "header"))
            return false;
        int16_t textureCount = 0;
        if (!Need(in_.Read(textureCount), "header"))
            return false;
        if (textureCount < 0)
            return Fail("negative texture count " + std::to_string(textureCount));
        // Kept for ParseFrame, which checks each frame's texture index against it.
        textureCount_ = textureCount;
        for (int i = 0; i < textureCount; ++i) {
            char name[kTextureNameSize];
            if (!Need(in_.ReadBytes(name, sizeof name), "texture names"))
                return false;
            // The search stays inside the buffer, so a name without a zero is refused instead of
            // being read past its end. Bytes after the zero are dropped.
            const void* end = std::memchr(name, 0, sizeof name);
            if (end == nullptr)
                return Fail("texture name " + std::to_string(i) + " has no terminating zero");
            file.textureNames.emplace_back(static_cast<const char*>(name), static_cast<const char*>(end));
        }

        int32_t entryCount = 0;
        if (!Need(in_.Read(entryCount), "entry count"))
            return false;
        if (entryCount < 0)
            return Fail("negative entry count " + std::to_string(entryCount));
        // Dividing the remaining bytes avoids the overflow a multiplication could have. With 100
        // bytes left, 100 / 12 = 8, so a count of 9 is refused. This is only a lower bound; the
        // reads below still check for the end.
        if (static_cast<size_t>(entryCount) > in_.Remaining() / kMinEntryBytes)
            return Fail(std::to_string(entryCount) + " entries do not fit in the file");

        bool actionStarted = false;
        for (int32_t e = 0; e < entryCount; ++e) {
            entry_ = e;
            int32_t id = 0;
            if (!Need(in_.Read(id), "entry id"))
                return false;
            // Aliases are set aside, not resolved, so one may precede its target in the file. They
            // leave actionStarted alone: a continuation after an alias still belongs to the last
            // action before it.
            if (id == kAliasEntry) {
                CharacterPatternFile::Alias alias;
                if (!Need(in_.Read(alias.alias) && in_.Read(alias.target), "alias"))
                    return false;
                file.aliases.push_back(alias);
                continue;
            }
            if (id == kContinuationEntry) {
                if (!actionStarted)
                    return Fail("a continuation comes before any action");
            } else if (id < 0 || id > kMaxActionId) {
                return Fail("entry id " + std::to_string(id) + " is neither an action nor an alias or continuation");
            }
            actionStarted = true;
            // Appended before parsing so the frames are filled in place. When parsing fails, the
            // half-read entry goes away with the rest of the file.
            file.sequences.push_back({id, CharacterSequence{}});
            if (!ParseSequence(file.version, file.sequences.back().sequence))
                return false;
        }
        return true;
    }

private:
    bool ParseSequence(uint8_t version, CharacterSequence& sequence) {
        int32_t frameCount = 0;
        if (!Need(in_.Read(sequence.level) && in_.Read(sequence.cancelLevel) && in_.Read(sequence.loop) &&
                      in_.Read(frameCount),
                  "sequence header"))
            return false;
        if (frameCount < 0)
            return Fail("negative frame count " + std::to_string(frameCount));
        // Must come before the resize, or a damaged count could ask for an enormous allocation.
        if (static_cast<size_t>(frameCount) > in_.Remaining() / kMinFrameBytes)
            return Fail(std::to_string(frameCount) + " frames do not fit in the file");
        sequence.frames.resize(static_cast<size_t>(frameCount));
        for (int32_t f = 0; f < frameCount; ++f) {
            frame_ = f;
            if (!ParseFrame(version, sequence.frames[static_cast<size_t>(f)]))
                return false;
        }
        // Back to no frame, so an error in the next entry's header is not blamed on this entry's
        // last frame.
        frame_ = -1;
        return true;
    }

    bool ParseFrame(uint8_t version, CharacterFrameData& frame) {
        PatternFrameRecord record{};
        if (!Need(in_.Read(record), "frame"))
            return false;
        // An index outside the file's list becomes -1, no picture, and does not fail the file:
        // with 3 textures, 0 to 2 are kept and 3 turns into -1.
        frame.textureIndex = record.textureIndex >= 0 && record.textureIndex < textureCount_
                                 ? static_cast<int16_t>(record.textureIndex)
                                 : int16_t{-1};
        CopyFrameRecord(record, frame);

        // The block exists in the file only for this render kind and sits between the record and
        // the attack values, so it has to be read at this point.
        if (frame.renderKind == kRenderWithBlock && !ParseRenderBlock(version, frame))
            return false;

        int16_t pushX = 0, pushY = 0;
        uint16_t hitLevel = 0;
        // The && chain reads strictly left to right and stops at the first failure, so the order
        // of the operands is the byte order of the file. Swapping two of them would put values in
        // the wrong fields.
        if (!Need(in_.Read(frame.damage) && in_.Read(frame.proration) && in_.Read(frame.chipDamage) &&
                      in_.Read(frame.spiritDamage) && in_.Read(frame.hitStun) && in_.Read(frame.armourBreak) &&
                      in_.Read(frame.comboLimitGain) && in_.Read(frame.attackerHitStop) &&
                      in_.Read(frame.targetHitStop) && in_.Read(frame.attackerGuardStop) &&
                      in_.Read(frame.targetGuardStop) && in_.Read(frame.cardGainOnHit) &&
                      in_.Read(frame.cardGainOnGuard) && in_.Read(frame.airHitAction) &&
                      in_.Read(frame.groundHitAction) && in_.Read(pushX) && in_.Read(pushY) &&
                      in_.Read(frame.hitSound) && in_.Read(frame.hitEffect) && in_.Read(hitLevel) &&
                      in_.Read(frame.comboFlagBits) && in_.Read(frame.stateFlags) && in_.Read(frame.attackFlags),
                  "frame attack values"))
            return false;
        // Stored in hundredths: 250 becomes a speed of 2.5.
        frame.pushSpeedX = static_cast<float>(pushX) / 100.0f;
        frame.pushSpeedY = static_cast<float>(pushY) / 100.0f;
        // The file spends two bytes on the level but only the low one counts: 0x0102 gives 2.
        frame.hitLevel = static_cast<uint8_t>(hitLevel & 0xFF);

        uint8_t extraPresent = 0;
        if (!Need(in_.Read(extraPresent), "extra box"))
            return false;
        if (extraPresent != 0) {
            frame.extraBox = std::make_unique<CharacterBox>();
            if (!Need(in_.Read(*frame.extraBox), "extra box"))
                return false;
        }

        int8_t hurtCount = 0;
        // The count is signed, so a byte of 200 reads as -56 and is refused. The check has to
        // precede the resize, where a negative count would become a huge size.
        if (!Need(in_.Read(hurtCount), "hurt boxes") || !CheckBoxCount(hurtCount, "hurt"))
            return false;
        frame.hurtBoxes.resize(static_cast<size_t>(hurtCount));
        for (CharacterBox& box : frame.hurtBoxes)
            if (!Need(in_.Read(box), "hurt boxes"))
                return false;

        int8_t attackCount = 0;
        if (!Need(in_.Read(attackCount), "attack boxes") || !CheckBoxCount(attackCount, "attack"))
            return false;
        frame.attackBoxes.resize(static_cast<size_t>(attackCount));
        // Sized together with the boxes, so a box without edge vectors keeps a null entry at its
        // own index.
        frame.attackBoxEdges.resize(static_cast<size_t>(attackCount));
        for (int i = 0; i < attackCount; ++i) {
            uint8_t edgesPresent = 0;
            if (!Need(in_.Read(frame.attackBoxes[static_cast<size_t>(i)]) && in_.Read(edgesPresent), "attack boxes"))
                return false;
            if (edgesPresent != 0) {
                auto edges = std::make_unique<EdgeVectors>();
                if (!Need(in_.Read(*edges), "edge vectors"))
                    return false;
                frame.attackBoxEdges[static_cast<size_t>(i)] = std::move(edges);
            }
        }
        // Replaces the hurt boxes read above, which still had to be read to move past their bytes.
        // It can only happen once the attack boxes are complete.
        if ((frame.stateFlags & kFrameAttackBoxesHurt) != 0)
            frame.hurtBoxes = frame.attackBoxes;

        // Files below version 4 end the frame here, and the parameters keep their zeros.
        if (version >= 4) {
            for (int32_t& value : frame.frameParams)
                if (!Need(in_.Read(value), "frame parameters"))
                    return false;
            for (int16_t& value : frame.frameShortParams)
                if (!Need(in_.Read(value), "frame parameters"))
                    return false;
        }
        return true;
    }

    bool ParseRenderBlock(uint8_t version, CharacterFrameData& frame) {
        int16_t blend = 0, scaleX = 0, scaleY = 0, rotationX = 0, rotationY = 0, rotationZ = 0;
        uint8_t argb[4] = {};
        if (!Need(in_.Read(blend) && in_.ReadBytes(argb, 4) && in_.Read(scaleX), "render block"))
            return false;
        // Older versions store one scale for both axes; from kTwoScaleVersion on, a second value
        // follows and overwrites this copy.
        scaleY = scaleX;
        if (version >= static_cast<uint8_t>(kTwoScaleVersion) && !Need(in_.Read(scaleY), "render block"))
            return false;
        if (!Need(in_.Read(rotationX) && in_.Read(rotationY) && in_.Read(rotationZ), "render block"))
            return false;
        auto state = std::make_unique<FrameRenderState>();
        state->blendMode = BlendModeOf(blend);
        // The bytes are in the order alpha, red, green, blue. Shifting them gives the same result
        // on any byte order: 80 FF 00 40 becomes 0x80FF0040.
        state->colour = static_cast<uint32_t>(argb[0]) << 24 | static_cast<uint32_t>(argb[1]) << 16 |
                        static_cast<uint32_t>(argb[2]) << 8 | argb[3];
        // Scales are percentages: 150 becomes 1.5.
        state->scaleX = static_cast<float>(scaleX) / 100.0f;
        state->scaleY = static_cast<float>(scaleY) / 100.0f;
        state->rotationX = rotationX;
        state->rotationY = rotationY;
        state->rotationZ = rotationZ;
        frame.renderState = std::move(state);
        return true;
    }

    bool CheckBoxCount(int8_t count, const char* kind) {
        if (count < 0 || count > kMaxFrameBoxes)
            return Fail(std::to_string(count) + " " + kind + " boxes (0 to " + std::to_string(kMaxFrameBoxes) +
                        " fit)");
        return true;
    }

    // Passes a good result through and turns a failed read into an error message, so callers need
    // only return false.
    bool Need(bool ok, const char* what) { return ok || Fail(std::string("file ends inside the ") + what); }

    // Returns false in every case, so a caller can report and leave in one statement. In entry 12,
    // frame 3, the message ends in "(entry 12, frame 3)"; before the first entry nothing is
    // appended.
    bool Fail(const std::string& reason) {
        error_ = reason;
        if (entry_ >= 0) {
            error_ += " (entry " + std::to_string(entry_);
            if (frame_ >= 0)
                error_ += ", frame " + std::to_string(frame_);
            error_ += ")";
        }
        return false;
    }

    ByteReader in_;
    std::string& error_;
    int32_t textureCount_ = 0;
    // -1 means not inside an entry, or for frame_ not inside a frame; Fail then leaves that part
    // out.
    int32_t entry_ = -1;
    int32_t frame_ = -1;
};

}  // namespace

// On failure the caller gets an empty file, never a partly read one. The error text is written
// only on failure, so after a success it still holds whatever it held before.
bool ReadCharacterPatternFile(const void* data, size_t size, CharacterPatternFile& file, std::string& error) {
    file = CharacterPatternFile{};
    PatternParser parser(data, size, error);
    if (parser.Parse(file))
        return true;
    file = CharacterPatternFile{};
    return false;
}

bool MergeCharacterPattern(CharacterPatternFile&& file, const std::vector<ManagedHandle>& textureHandles,
                           CharacterActionMap& actions, CharacterSequenceStore& sequences, TextureList& textures) {
    const size_t base = textures.size();
    // Tested before anything is changed, so a refusal leaves the map, store and list as they were.
    // The limit keeps the shifted indexes within int16_t.
    if (textureHandles.size() != file.textureNames.size() || base + textureHandles.size() > 32767)
        return false;
    textures.insert(textures.end(), textureHandles.begin(), textureHandles.end());

    CharacterSequence* first = nullptr;
    for (CharacterPatternFile::Sequence& entry : file.sequences) {
        // Indexes move from the file's list to the merged one: with 40 textures already present,
        // index 2 becomes 42. A -1 must stay negative, or it would start naming a picture.
        for (CharacterFrameData& frame : entry.sequence.frames)
            if (frame.textureIndex >= 0)
                frame.textureIndex = static_cast<int16_t>(frame.textureIndex + static_cast<int32_t>(base));
        if (entry.id == kContinuationEntry) {
            if (first == nullptr)
                continue;  // a continuation without its action (the reader never gives one)
            // The newest sequence in the store is the current action's last, since nothing else is
            // appended in between. Appending to a deque does not move its elements, so this
            // pointer and first remain valid.
            CharacterSequence* last = &sequences.back();
            sequences.push_back(std::move(entry.sequence));
            CharacterSequence* added = &sequences.back();
            // Adding B to a lone A turns A -> A into A -> B -> A; adding C then gives A -> B -> C
            // -> A. The first sequence's previous link stays null, which marks the start.
            last->next = added;
            added->previous = last;
            added->next = first;
        } else {
            // A later definition of an id wins. Only the map entry goes: the replaced sequence
            // stays in its store, and aliases entered by an earlier merge keep pointing to it.
            actions.erase(static_cast<int16_t>(entry.id));
            sequences.push_back(std::move(entry.sequence));
            first = &sequences.back();
            first->previous = nullptr;
            first->next = first;
            actions[static_cast<int16_t>(entry.id)] = first;
        }
    }

    // Runs after all sequences are entered, so a target may stand anywhere in the file or come
    // from an earlier merge. An alias of an alias works only if the other one was entered first.
    for (const CharacterPatternFile::Alias& alias : file.aliases) {
        // Ids out of range are skipped before the casts to 16 bits, and a bad alias does not fail
        // the merge.
        if (alias.alias < 0 || alias.alias > kMaxActionId || alias.target < 0 || alias.target > kMaxActionId)
            continue;
        auto target = actions.find(static_cast<int16_t>(alias.target));
        if (target == actions.end())
            continue;
        // An id that already has an action keeps it, and of two aliases for one free id the first
        // wins.
        actions.emplace(static_cast<int16_t>(alias.alias), target->second);  // never replaces
    }
    return true;
}
