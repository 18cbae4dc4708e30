#include "engine/io/resource_loaders.h"

#include "engine/io/bitmap_file.h"
#include "engine/io/image_data.h"
#include "engine/io/palette_data.h"
#include "engine/io/text_file.h"
#include "engine/io/wave_data.h"

std::atomic<bool> UsePackagedData{true};

namespace {

bool Packaged() { return UsePackagedData.load(std::memory_order_relaxed); }

}  // namespace

std::string PackagedName(std::string_view name, std::string_view packagedExtension) {
    constexpr size_t kExtension = 4;
    if (name.size() <= kExtension || name[name.size() - kExtension] != '.')
        return {};
    std::string packaged(name.substr(0, name.size() - kExtension));
    packaged += packagedExtension;
    return packaged;
}

bool LoadTextResource(FileBuffer& buffer, const std::string& name) {
    if (!Packaged())
        return ReadTextFile(buffer, name);
    const std::string path = PackagedName(name, kPackagedText);
    return !path.empty() && ReadConvertedText(buffer, path);
}

bool LoadCsvResource(FileBuffer& buffer, const std::string& name) {
    if (!Packaged())
        return ReadTextFile(buffer, name);
    const std::string path = PackagedName(name, kPackagedTable);
    return !path.empty() && ReadConvertedText(buffer, path);
}

bool LoadImageResource(ImageData& image, const std::string& name) {
    if (!Packaged())
        return ReadBitmapFile(image, name);
    const std::string path = PackagedName(name, kPackagedImage);
    return !path.empty() && ReadConvertedImage(image, path);
}

bool LoadSoundResource(WaveData& sound, const std::string& name) {
    if (!Packaged())
        return ReadWaveFile(sound, name);
    const std::string path = PackagedName(name, kPackagedSound);
    return !path.empty() && ReadConvertedSound(sound, path);
}

bool LoadPaletteResource(const std::string& name, PaletteData& palette, uint8_t depth) {
    if (!Packaged())
        return ReadBitmapPalette(palette, name, depth);
    const std::string path = PackagedName(name, kPackagedPalette);
    return !path.empty() && ReadPaletteFile(palette, path);
}
