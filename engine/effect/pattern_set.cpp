#include "engine/effect/pattern_set.h"

#include <limits>
#include <utility>
#include <vector>

#include "engine/effect/effect_log.h"
#include "engine/gfx/texture_manager.h"
#include "engine/io/file_reader.h"
#include "engine/io/module_folder.h"

PatternData* ActionMap::Find(int32_t id) const {
    const auto found = entries_.find(id);
    return found != entries_.end() ? found->second : nullptr;
}

void ActionMap::ReportOnce(int32_t id, const char* problem) const {
    if (reported_.insert(id).second)
        LogEffectProblem("action %d: %s", id, problem);
}

void ActionMap::Clear() {
    entries_.clear();
    reported_.clear();
}

bool PatternSet::LoadFile(const std::string& path) {
    CFileReaderHolder reader;
    if (!reader.Open(path))
        return false;
    std::vector<uint8_t> bytes;
    if (!ReadWholeFile(*reader, bytes)) {
        LogEffectProblem("pattern file %s could not be read whole", path.c_str());
        return false;
    }
    std::string folder;
    SplitPath(path, &folder, nullptr);
    return LoadFromMemory(bytes.data(), bytes.size(), folder, path);
}

bool PatternSet::LoadFromMemory(const uint8_t* data, size_t size, const std::string& folder,
                                const std::string& nameForLog) {
    EffectPatternFile file;
    const PatternParseResult parsed = ParseEffectPatternFile(data, size, file);
    if (!parsed.complete)
        LogEffectProblem("pattern file %s: %s", nameForLog.c_str(), parsed.error.c_str());
    if (!parsed.headerRead)
        return false;
    // Frames keep their texture index in 16 bits.
    if (textures.size() + file.textureNames.size() > static_cast<size_t>(std::numeric_limits<int16_t>::max())) {
        LogEffectProblem("pattern file %s: too many textures in one pattern set", nameForLog.c_str());
        return false;
    }

    TextureList handles;
    handles.reserve(file.textureNames.size());
    for (const std::string& name : file.textureNames) {
        // A picture that cannot be made leaves handle 0: its frames draw untextured.
        ManagedHandle handle = 0;
        if (!CTextureManagerInstance.CreateFromFile(handle, (folder + name).c_str(), nullptr, nullptr))
            handle = 0;
        handles.push_back(handle);
    }
    AddFile(std::move(file), handles);
    return parsed.complete;
}

void PatternSet::AddFile(EffectPatternFile&& file, const TextureList& textureHandles) {
    const auto textureBase = static_cast<int16_t>(textures.size());
    // A file read into a set that already holds one adds its pictures after the others instead of
    // writing over them from the first: the earlier actions keep their own pictures, and no handle
    // is lost before Unload releases it.
    textures.insert(textures.end(), textureHandles.begin(), textureHandles.end());

    PatternData* actionFirst = nullptr;
    std::vector<std::pair<int32_t, int32_t>> pendingAliases;
    for (EffectPatternEntry& entry : file.entries) {
        if (entry.id == kAliasEntry) {
            pendingAliases.emplace_back(entry.aliasId, entry.targetId);
            continue;
        }
        if (entry.id == kContinuationEntry && actionFirst == nullptr)
            continue;  // the parser refuses these; nothing to continue
        for (FrameData& frame : entry.frames)
            frame.textureIndex = static_cast<int16_t>(frame.textureIndex + textureBase);

        PatternData& sequence = sequences.emplace_back();
        sequence.frames = std::move(entry.frames);
        sequence.loop = entry.loop;
        if (entry.id == kContinuationEntry) {
            PatternData& last = sequences[sequences.size() - 2];
            sequence.previous = &last;
            last.next = &sequence;
            sequence.next = actionFirst;
        } else {
            actions.Erase(entry.id);
            sequence.previous = nullptr;
            sequence.next = &sequence;
            actionFirst = &sequence;
            actions.Insert(entry.id, &sequence);
        }
    }

    // An alias may name an action of the file or an alias resolved before it; it never replaces
    // an id that is already defined, and one whose target is missing is dropped.
    for (const auto& [aliasId, targetId] : pendingAliases) {
        if (actions.Contains(aliasId) || !actions.Contains(targetId))
            continue;
        actions.Insert(aliasId, actions.Find(targetId));
    }
}

void PatternSet::Unload() {
    for (ManagedHandle texture : textures) {
        if (texture != 0)
            CTextureManagerInstance.Release(texture);
    }
    textures.clear();
    actions.Clear();
    sequences.clear();
}
