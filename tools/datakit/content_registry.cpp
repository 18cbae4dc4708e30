/*
 * Content groups and fighter card makers enter themselves into two maps while static objects are
 * constructed, and the build reads those maps afterwards. WriteAllContent passes one builder to
 * each registered group; the builder's typed Add methods encode their input and hand the bytes to
 * AddFile, which checks the name and queues the entry for its archive. Entries then gives back
 * what was queued, in the order it was added.
 */
#include "tools/datakit/content_registry.h"

#include <map>

#include "tools/datakit/format/converted_text.h"
#include "tools/datakit/format/datakit_error.h"
#include "tools/datakit/format/palette_writer.h"

namespace {

// Built on first use: registrations run during static initialisation in any order.
std::map<std::string, ContentWriter>& Registry() {
    static std::map<std::string, ContentWriter> writers;
    return writers;
}

// Folds only ASCII A to Z, whatever the locale, and leaves other bytes alone: "BGM/St00" becomes
// "bgm/st00".
std::string Lower(std::string_view name) {
    std::string lower(name);
    for (char& c : lower)
        c = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    return lower;
}

}  // namespace

ContentRegistration::ContentRegistration(const char* name, ContentWriter writer) { Registry()[name] = writer; }

namespace {
// Makers are kept and called on first look-up, after static initialisation.
std::map<int32_t, FighterCardSetMaker>& FighterCardMakers() {
    static std::map<int32_t, FighterCardSetMaker> makers;
    return makers;
}
}  // namespace

FighterCardRegistration::FighterCardRegistration(int32_t character, FighterCardSetMaker maker) {
    // emplace keeps the maker already stored and reports false, so a second set for a character is
    // refused. Thrown during static initialisation, this cannot be caught in main and ends the
    // program.
    if (!FighterCardMakers().emplace(character, maker).second)
        throw DataKitError("two card sets for character " + std::to_string(character));
}

const FighterCardSet* FindFighterCardSet(int32_t character) {
    static std::map<int32_t, FighterCardSet> made;
    const auto maker = FighterCardMakers().find(character);
    if (maker == FighterCardMakers().end())
        return nullptr;
    // try_emplace tells whether the character is new here, so its maker runs on the first look-up
    // and later ones reuse the set. Map nodes do not move, so returned pointers stay valid as sets
    // are added.
    auto [set, fresh] = made.try_emplace(character);
    if (fresh)
        set->second = maker->second();
    return &set->second;
}

void WriteAllContent(DataSetBuilder& builder) {
    for (const auto& [name, writer] : Registry())
        writer(builder);
}

void DataSetBuilder::AddFile(Archive archive, std::string name, std::vector<uint8_t> data) {
    // One name set serves every archive, so "data/A.cv2" in one and "data/a.cv2" in another also
    // collide. The entry itself keeps its original spelling.
    if (!lowerNames_.insert(Lower(name)).second)
        throw DataKitError("entry written twice: " + name);
    archives_[static_cast<int>(archive)].push_back(ArchiveEntryData{std::move(name), std::move(data)});
}

void DataSetBuilder::AddPicture(Archive archive, std::string name, const Picture& picture, uint8_t depth, bool packed) {
    AddFile(archive, std::move(name), EncodeConvertedImage(picture, depth, packed));
}

void DataSetBuilder::AddSound(Archive archive, std::string name, const WaveFormat& format,
                              const std::vector<uint8_t>& samples) {
    AddFile(archive, std::move(name), EncodeConvertedSound(format, samples));
}

void DataSetBuilder::AddTable(Archive archive, std::string name, std::string_view csvText) {
    AddFile(archive, std::move(name), EncodeCsvTable(csvText));
}

void DataSetBuilder::AddText(Archive archive, std::string name, std::string_view text) {
    AddFile(archive, std::move(name), EncodeConvertedText(text));
}

void DataSetBuilder::AddPalette(Archive archive, std::string name, uint8_t depth, const std::vector<uint32_t>& colors) {
    AddFile(archive, std::move(name), EncodePaletteFile(depth, colors));
}

const std::vector<ArchiveEntryData>& DataSetBuilder::Entries(Archive archive) const {
    return archives_[static_cast<int>(archive)];
}
