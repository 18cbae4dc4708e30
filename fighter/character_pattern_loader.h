#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>

#include "fighter/character_pattern.h"

// Reads "data/character/<folder>/<folder>.pat" into the three containers, which may already hold
// entries (a fighter starts from the common pattern's): loads the folder's palette
// "palette%03d" into CharacterPalette, makes the file's textures through it and adds the
// file's actions (Merge rules of character_pattern_file.h). A file that cannot be opened, or
// that breaks the format, leaves everything unchanged and returns false; a broken file is
// reported once in the log. Runs on a loader thread.
bool LoadCharacterPattern(const char* folder, int8_t palette, CharacterActionMap& actions,
                          CharacterSequenceStore& sequences, TextureList& textures);

// "data/character/<folder>/palette%03d.bmp"; the fighter with character id 18 takes the
// "palette%03db.bmp" set instead when "configexzq.ini" in the working folder has [etc] limit=1.
std::string CharacterPaletteName(const char* folder, int8_t palette);

// Loads the first of the palettes that can be read into CharacterPalette (16-bit entries) and
// runs makeTextures with it, under the lock the fighters' pattern loads take: the 8-bit pictures
// it makes take that palette's colours. makeTextures runs also when none could be read (the
// palette is then the one loaded last); false in that case.
bool WithCharacterPalette(std::initializer_list<std::string> paletteNames, const std::function<void()>& makeTextures);

// Fills CommonPattern from the folder "common"; the battle system's initialisation calls it once.
bool LoadCommonPattern();
// Releases CommonPattern's textures and empties it; the battle system's shut-down calls it.
void UnloadCommonPattern();
