#pragma once

// The data kit's content groups.
//
// Adding content is adding one .cpp file to tools/datakit/content/ (the build picks it up; a
// fighter's files go in content/fighters/<name>/, its cards in one DATAKIT_FIGHTER_CARDS):
//
//     #include "tools/datakit/content_registry.h"
//
//     DATAKIT_CONTENT(MusicTracks) {
//         builder.AddFile(Archive::C, "data/bgm/st00.ogg", EncodeMyOgg(...));
//         builder.AddFile(Archive::C, "data/bgm/st00.sfl", EncodeLoopPoints(...));
//     }
//
// Each group writes named entries into the builder and picks the archive that holds each one:
// "varnoa.dat", "varnob.dat" or "varnoc.dat", or the sibling program's "beltoa.dat" or
// "beltob.dat" for what the program offers only with the sibling data set. Names are the packaged
// names the game opens (".cv0" scripts, ".cv1" tables, ".cv2" pictures, ".cv3" sounds, ".pal"
// palettes, and ".ogg", ".sfl", ".pat", ".dat" as they are). A name written twice fails the run.
// Groups run in the order of their names, so the archives come out the same on every build.
// Format writers that more than one group or the tests need belong in tools/datakit/format/ (a
// library the tests link too); a writer only one group needs may stay in that group's file.

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "tools/datakit/format/archive_writer.h"
#include "tools/datakit/format/canvas.h"
#include "tools/datakit/format/picture_writer.h"
#include "tools/datakit/format/sound_writer.h"

// The program's own archives, then the sibling program's, which the program mounts first so that
// an own entry of the same name wins.
enum class Archive { A, B, C, SiblingA, SiblingB };
inline constexpr int kArchiveCount = 5;

// Where each archive is written, below the output folder: the own ones beside the program, the
// sibling's in a folder of their own that "configexzq.ini" beside the program names.
inline constexpr const char* kArchiveFileNames[kArchiveCount] = {"varnoa.dat", "varnob.dat", "varnoc.dat",
                                                                 "belto/beltoa.dat", "belto/beltob.dat"};
inline constexpr char kSiblingFolder[] = "belto";

// Collects the entries of the archives.
class DataSetBuilder {
public:
    // Adds an entry as it is; throws DataKitError when the name was already written.
    void AddFile(Archive archive, std::string name, std::vector<uint8_t> data);
    // Encodes and adds a converted picture (.cv2), a converted sound (.cv3), a converted table
    // (.cv1), a converted script text (.cv0) or a palette (.pal).
    void AddPicture(Archive archive, std::string name, const Picture& picture, uint8_t depth, bool packed);
    void AddSound(Archive archive, std::string name, const WaveFormat& format, const std::vector<uint8_t>& samples);
    void AddTable(Archive archive, std::string name, std::string_view csvText);
    void AddText(Archive archive, std::string name, std::string_view text);
    void AddPalette(Archive archive, std::string name, uint8_t depth, const std::vector<uint32_t>& colors);

    const std::vector<ArchiveEntryData>& Entries(Archive archive) const;

private:
    std::vector<ArchiveEntryData> archives_[kArchiveCount];
    std::set<std::string> lowerNames_;  // names compare without case, as the game looks them up
};

using ContentWriter = void (*)(DataSetBuilder& builder);

// Registers a content group; used through DATAKIT_CONTENT.
struct ContentRegistration {
    ContentRegistration(const char* name, ContentWriter writer);
};

// Runs every registered group, in the order of their names.
void WriteAllContent(DataSetBuilder& builder);

// A fighter's own cards, declared in its data folder (content/fighters/<name>/) with
// DATAKIT_FIGHTER_CARDS: the skill cards 100.. of its card table, its spell-card ids and its
// default deck. The card tables and default decks write a fighter without one from a generic set.
struct FighterCardSet {
    int skillCardCount = 0;
    std::vector<int> spellCardIds;
    std::vector<int> defaultDeck;
    // The name of a card as its banner, the deck editor and the records show it, by card id; a
    // card left out gets a stand-in name ("Nimbel - Gale Step"), one of its own per card.
    std::map<int, std::string> cardNames;
};
using FighterCardSetMaker = FighterCardSet (*)();

struct FighterCardRegistration {
    FighterCardRegistration(int32_t character, FighterCardSetMaker maker);
};

// The declared card set of a character id, or null for the generic set.
const FighterCardSet* FindFighterCardSet(int32_t character);

#define DATAKIT_CONTENT(group)                                                          \
    static void group##_Write(DataSetBuilder& builder);                                \
    static const ContentRegistration group##_registration(#group, &group##_Write);     \
    static void group##_Write(DataSetBuilder& builder)

#define DATAKIT_FIGHTER_CARDS(fighter, character)                                              \
    static FighterCardSet fighter##_Cards();                                                    \
    static const FighterCardRegistration fighter##_cardRegistration(character, &fighter##_Cards); \
    static FighterCardSet fighter##_Cards()
