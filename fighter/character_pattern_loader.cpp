/*
 * Reads a pattern file whole, parses it into a local CharacterPatternFile, makes one texture for
 * each name and only then merges everything into the caller's containers, so an earlier failure
 * leaves them as they were. Texture making depends on the global CharacterPalette, which is why
 * the palette load and the pictures made from it share one critical section. The common pattern
 * takes the same path, with its own containers as the destination.
 */
#include "fighter/character_pattern_loader.h"

#include <cstdio>
#include <mutex>
#include <string>
#include <vector>

#include "engine/gfx/texture_manager.h"
#include "engine/io/file_reader.h"
#include "engine/io/palette_data.h"
#include "engine/io/resource_loaders.h"
#include "fighter/character_pattern_file.h"
#include "fighter/fighter_log.h"
#include "game/id_maps.h"
#include "platform/os/ini.h"
#include "platform/os/paths.h"

namespace {

// The character with the alternative palette set, and the ini key that selects it.
constexpr int32_t kAlternatePaletteCharacter = 18;
constexpr const char* kSiblingIni = "configexzq.ini";

// CharacterPalette is one global that the texture loader reads: a fighter's palette and the
// textures made through it are loaded under this lock, so two fighters loading at once (the
// fighter loader and the next-opponent preload) cannot swap palettes under each other.
std::mutex characterPaletteLock;

}  // namespace

std::string CharacterPaletteName(const char* folder, int8_t palette) {
    // The tests run cheapest first: the ini file is looked for and read only when the folder is
    // that one character's, so other fighters cost no file access here.
    const bool alternate = std::string(folder) == GetCharacterName(kAlternatePaletteCharacter) &&
                           platform::FileExists(kSiblingIni) &&
                           platform::ReadIniInt(kSiblingIni, "etc", "limit", 0) == 1;
    char name[160];
    // The cast through uint8_t keeps a negative palette number from printing a minus sign: 3 gives
    // palette003.bmp and -1 gives palette255.bmp.
    std::snprintf(name, sizeof name, alternate ? "data/character/%s/palette%03db.bmp" : "data/character/%s/palette%03d.bmp",
                  folder, static_cast<int>(static_cast<uint8_t>(palette)));
    return name;
}

bool LoadCharacterPattern(const char* folder, int8_t palette, CharacterActionMap& actions,
                          CharacterSequenceStore& sequences, TextureList& textures) {
    const std::string path = std::string("data/character/") + folder + "/" + folder + ".pat";
    std::vector<uint8_t> bytes;
    if (!ReadWholeFile(path, bytes))
        return false;
    CharacterPatternFile file;
    std::string error;
    if (!ReadCharacterPatternFile(bytes.data(), bytes.size(), file, error)) {
        LogFighterProblem("%s: %s; the pattern is not loaded", path.c_str(), error.c_str());
        return false;
    }

    std::vector<ManagedHandle> handles;
    handles.reserve(file.textureNames.size());
    {
        std::lock_guard<std::mutex> guard(characterPaletteLock);
        // Has to come before the first CreateFromFile. The result is not checked, so the textures
        // are made even when the palette cannot be read.
        LoadPaletteResource(CharacterPaletteName(folder, palette), CharacterPalette, 16);
        for (const std::string& name : file.textureNames) {
            const std::string picture = std::string("data/character/") + folder + "/" + name;
            ManagedHandle handle = 0;
            if (!CTextureManagerInstance.CreateFromFile(handle, picture.c_str(), nullptr, nullptr))
                handle = 0;  // frames with a missing picture draw untextured
            // A failed picture is pushed as 0 instead of being skipped: handle i must belong to
            // texture name i, and the merge refuses a list of another length.
            handles.push_back(handle);
        }
    }
    // After a successful merge the handles belong to the texture list. A refused merge has taken
    // none of them, so they are released here, or nothing would hold them any more.
    if (!MergeCharacterPattern(std::move(file), handles, actions, sequences, textures)) {
        LogFighterProblem("%s: more textures than a pattern can index; the pattern is not loaded", path.c_str());
        for (ManagedHandle handle : handles)
            if (handle != 0)
                CTextureManagerInstance.Release(handle);
        return false;
    }
    return true;
}

bool WithCharacterPalette(std::initializer_list<std::string> paletteNames, const std::function<void()>& makeTextures) {
    std::lock_guard<std::mutex> guard(characterPaletteLock);
    bool loaded = false;
    for (const std::string& name : paletteNames)
        if ((loaded = LoadPaletteResource(name, CharacterPalette, 16)))
            break;
    // Runs with the lock still held. The mutex is not recursive, so the callback must not call
    // LoadCharacterPattern or this function again.
    makeTextures();
    return loaded;
}

bool LoadCommonPattern() {
    return LoadCharacterPattern("common", 0, CommonPattern.actions, CommonPattern.sequences, CommonPattern.textures);
}

void UnloadCommonPattern() {
    // The list holds plain handles, so they are released before clear() drops them; 0 marks a
    // picture that could not be made.
    for (ManagedHandle handle : CommonPattern.textures)
        if (handle != 0)
            CTextureManagerInstance.Release(handle);
    CommonPattern.textures.clear();
    CommonPattern.actions.clear();
    CommonPattern.sequences.clear();
}
