#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <set>
#include <string>

#include "engine/effect/effect_pattern_file.h"
#include "engine/effect/frame_data.h"

// Action id -> the action's first sequence. Several ids may name the same sequence (aliases).
class ActionMap {
public:
    // The action's first sequence, or null when the map lacks it.
    PatternData* Find(int32_t id) const;
    // Logs a problem with an action once per id until the map is cleared: a broken action would
    // otherwise be reported by every object that tries it.
    void ReportOnce(int32_t id, const char* problem) const;
    bool Contains(int32_t id) const { return entries_.count(id) != 0; }
    void Insert(int32_t id, PatternData* first) { entries_.insert_or_assign(id, first); }
    void Erase(int32_t id) { entries_.erase(id); }
    void Clear();
    size_t Size() const { return entries_.size(); }

private:
    std::map<int32_t, PatternData*> entries_;
    mutable std::set<int32_t> reported_;
};

// The pictures and animations one effect pool plays: the texture list, the sequence store (its
// elements never move, so the links, the action map and the objects point into it) and the
// action map.
class PatternSet {
public:
    PatternSet() = default;
    PatternSet(const PatternSet&) = delete;
    PatternSet& operator=(const PatternSet&) = delete;

    // Reads a pattern file through the archives and adds it (AddFile): its textures are created
    // from the file's folder. A file that cannot be opened changes nothing and is not reported;
    // a damaged one is logged and adds what came before the damage. True when the file was read
    // whole.
    bool LoadFile(const std::string& path);
    // The same for a file already in memory; folder is put before every texture name.
    bool LoadFromMemory(const uint8_t* data, size_t size, const std::string& folder, const std::string& nameForLog);

    // Adds a parsed file whose textures were created as textureHandles (one per name). Its
    // textures are appended to the texture list and its frames' texture indices moved past those
    // already there. A new action replaces an earlier one of its id (the earlier sequences stay in
    // the store unreferenced); aliases are resolved after all entries and never replace an id.
    void AddFile(EffectPatternFile&& file, const TextureList& textureHandles);

    // Releases every texture and empties the list, the store and the map.
    void Unload();

    TextureList textures;
    std::deque<PatternData> sequences;
    ActionMap actions;
};
