// The state hash is what replays, network peers and the determinism tests compare frame by frame:
// a field that the match's update writes but the hash leaves out lets two runs part unseen until
// the difference reaches a hashed field, often hundreds of frames later. Every data member that the
// framework's classes declare, and every one that a fighter class or a fighter's object class adds,
// is read from the headers here and must be hashed (by the framework's hash functions in
// battle/state_hash.cpp, or by the class's own HashOwnState), or be listed below with the
// reason it is not.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "support/build_paths.h"
#include "support/source_tokens.h"

namespace fs = std::filesystem;

namespace {

std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A framework class and the functions of battle/state_hash.cpp that hash its fields.
struct FrameworkClass {
    const char* header;
    const char* name;
    std::vector<const char*> hashedBy;
};

const FrameworkClass kFrameworkClasses[] = {
    {"engine/effect/animation_object.h", "AnimationObjectBase", {"HashAnimationObject"}},
    {"engine/effect/animation_object.h", "AnimationObject", {"HashAnimationObject"}},
    {"engine/effect/animation_object.h", "CMaskSprite", {"HashMask"}},
    {"engine/effect/object_base.h", "CObjectBase", {"HashCharacterObject"}},
    {"fighter/attack_object.h", "AttackBoxExtra", {"HashExtraAttackBox"}},
    {"fighter/attack_object.h", "AttackObject", {"HashAttackObject"}},
    {"fighter/ribbon_trail.h", "CRibbonTrail", {"HashTrail"}},
    {"fighter/character_object.h", "CharacterObject", {"HashCharacterObject"}},
    {"fighter/character_object.h", "CharacterObjectExBase", {"HashCharacterObject"}},
    {"fighter/character.h", "Character", {"HashCharacter"}},
    {"fighter/character_ex.h", "CharacterEx", {"HashCharacterEx"}},
};

// Fields the hash leaves out, and why: draw-only state, pattern and resource data that a match
// reads but never writes, and links whose other end is hashed.
struct NotHashed {
    const char* className;
    const char* field;
    const char* why;
};

const NotHashed kNotHashed[] = {
    {"AnimationObjectBase", "sprite", "the drawn quad, rebuilt from the frame and the transform for drawing"},
    {"AnimationObject", "textureList", "the owner's loaded pictures"},
    {"CMaskSprite", "quad", "the mask's picture, from the pattern"},
    {"AttackObject", "actionMap", "the owner's pattern, which a match reads and never writes"},
    {"AttackObject", "ownMask", "the storage of maskSprite, which is hashed through it"},
    {"CRibbonTrail", "texture", "a picture of the owner's texture list"},
    {"CRibbonTrail", "vertices", "the drawn strip, rebuilt from the band at every draw"},
    {"Character", "faceTexture", "the face picture of the HUD"},
    {"Character", "faceSprite", "the face picture of the HUD"},
    {"Character", "cutIn", "the spell card's cut-in picture, drawn over the battle"},
    {"Character", "actions", "the loaded pattern's action map"},
    {"Character", "textures", "the loaded pictures"},
    {"Character", "ownSequences", "the loaded pattern's sequences"},
    {"Character", "commonTextureCount", "how many of the pictures are the shared pattern's"},
    {"Character", "afterimages", "the drawn afterimages (whether they are captured, afterimageCapture, is hashed)"},
    {"Character", "spellBackgrounds", "the loaded spell card backgrounds"},
    {"Character", "soundSlots", "the loaded sounds"},
    {"Character", "inputBinding",
     "the device a player's input comes from (its words are hashed as stickX, buttons...)"},
};

// The same for the fields of the fighters' classes and of the test fighter.
const NotHashed kNotHashedOwn[] = {
    {"TestFighter", "dataFolder", "the pattern's folder"},
    {"TestFighter", "computerInputs", "a count of calls that tests read"},
    {"TestFighter", "storyComputerInputs", "a count of calls that tests read"},
    {"TestFighter", "lastScenarioCode", "what the scenario codes passed on, for tests"},
    {"TestFighterObject", "draws", "a count of draws that tests read"},
    {"Drummel", "limitMode", "a setting read once at construction: how he is drawn"},
    {"Drummel", "backTexture", "a loaded picture, drawn only"},
};

template <size_t N>
bool Listed(const NotHashed (&table)[N], const std::string& className, const std::string& field) {
    return std::any_of(std::begin(table), std::end(table),
                       [&](const NotHashed& n) { return className == n.className && field == n.field; });
}

// Read directly, or through its getter (currentSequence as CurrentSequence()).
bool Read(const std::set<std::string>& identifiers, const std::string& field) {
    std::string getter = field;
    getter[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(getter[0])));
    return identifiers.count(field) != 0 || identifiers.count(getter) != 0;
}

// The classes a fighter's folder adds: its fighter class and its objects' class.
const char* const kFighterBases[] = {"CharacterEx", "CharacterObjectEx"};

}  // namespace

TEST(StateHashFields, EveryFieldOfTheFrameworksClassesIsHashedOrListedWithItsReason) {
    const fs::path root = test_paths::SourceDir();
    const std::vector<source_tokens::Token> hashCode =
        source_tokens::Tokenize(ReadFile(root / "battle" / "state_hash.cpp"));
    std::set<std::string> seen;
    for (const FrameworkClass& c : kFrameworkClasses) {
        const std::vector<source_tokens::Member> members =
            source_tokens::DataMembers(source_tokens::Tokenize(ReadFile(root / c.header)), c.name);
        EXPECT_FALSE(members.empty()) << c.name << " was not found in " << c.header;
        std::set<std::string> hashed;
        for (const char* function : c.hashedBy) {
            const std::vector<std::string> names = source_tokens::FunctionBodyIdentifiers(hashCode, "", function);
            EXPECT_FALSE(names.empty()) << function << " was not found in battle/state_hash.cpp";
            hashed.insert(names.begin(), names.end());
        }
        for (const source_tokens::Member& member : members) {
            seen.insert(std::string(c.name) + "::" + member.name);
            if (!Listed(kNotHashed, c.name, member.name) && !Read(hashed, member.name))
                ADD_FAILURE() << c.header << ":" << member.line << ": " << c.name << "::" << member.name
                              << " is not in the state hash (" << c.hashedBy.front()
                              << " in battle/state_hash.cpp); hash it, or list it in kNotHashed with why";
        }
    }
    for (const NotHashed& n : kNotHashed)
        EXPECT_EQ(seen.count(std::string(n.className) + "::" + n.field), 1u)
            << n.className << "::" << n.field << " in kNotHashed is no field any more";
}

// A fighter class's and its object class's own fields go into the hash through their
// HashOwnState: every field a class in fighters/ (or the test fighter) declares must be read there.
TEST(StateHashFields, EveryFieldAFighterOrItsObjectsAddIsHashedByItsHashOwnState) {
    const fs::path root = test_paths::SourceDir();
    std::vector<fs::path> folders = {root / "tests" / "support"};
    for (const fs::directory_entry& entry : fs::directory_iterator(root / "fighters"))
        if (entry.is_directory())
            folders.push_back(entry.path());
    size_t classes = 0;
    std::set<std::string> seen;
    for (const fs::path& folder : folders) {
        std::vector<std::vector<source_tokens::Token>> files;
        std::vector<std::string> names;
        for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
            const std::string extension = entry.path().extension().string();
            if (extension == ".h" || extension == ".cpp") {
                files.push_back(source_tokens::Tokenize(ReadFile(entry.path())));
                names.push_back(entry.path().lexically_relative(root).generic_string());
            }
        }
        for (size_t f = 0; f < files.size(); ++f) {
            for (const char* base : kFighterBases) {
                for (const std::string& name : source_tokens::ClassesDerivedFrom(files[f], base)) {
                    ++classes;
                    std::set<std::string> hashed;
                    for (const auto& file : files) {
                        const std::vector<std::string> body =
                            source_tokens::FunctionBodyIdentifiers(file, name, "HashOwnState");
                        hashed.insert(body.begin(), body.end());
                    }
                    for (const source_tokens::Member& member : source_tokens::DataMembers(files[f], name)) {
                        seen.insert(name + "::" + member.name);
                        if (!Listed(kNotHashedOwn, name, member.name) && !Read(hashed, member.name))
                            ADD_FAILURE() << names[f] << ":" << member.line << ": " << name << "::" << member.name
                                          << " is not hashed by " << name
                                          << "::HashOwnState; hash it there, or list it in kNotHashedOwn with why";
                    }
                }
            }
        }
    }
    EXPECT_GE(classes, 10u) << "the fighter classes were not found under " << root;
    for (const NotHashed& n : kNotHashedOwn)
        EXPECT_EQ(seen.count(std::string(n.className) + "::" + n.field), 1u)
            << n.className << "::" << n.field << " in kNotHashedOwn is no field any more";
}
