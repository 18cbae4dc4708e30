/*
 * Checks player profiles: keys, pad, chosen device and 80 decks, four for each of 20 fighters,
 * together with their file, display name and name label. SetDefaults fills a profile from the fake
 * CSV tables, Save and Load move it through the profile folder, and SetInputDevice copies the
 * chosen configuration into the input manager. Unlike the settings file, a profile is taken whole
 * or not at all: any cut is refused and the object keeps what it had.
 */
#include "game/save/profile.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/gfx/texture_manager.h"
#include "engine/input/direct_input.h"
#include "fake_game_tables.h"
#include "save_test_folder.h"
#include "support/recording_graphics.h"

namespace {
class Profile : public SaveFolderTest {
protected:
    void SetUp() override {
        SaveFolderTest::SetUp();
        // WriteTables writes below the current folder, so the base class has to set up the test's
        // folder first.
        tables_.WriteTables();
    }

    // Held by the fixture so that the fake card tables stay installed for the whole test.
    FakeGameTables tables_;
};

std::deque<uint16_t> Deck(std::initializer_list<uint16_t> cards) {
    return cards;
}
}  // namespace

TEST_F(Profile, DefaultsAreTheShippedKeysAndDefaultDecks) {
    CProfile profile;
    profile.SetDefaults();
    EXPECT_EQ(profile.keyboardConfig.device, 255);
    EXPECT_EQ(profile.keyboardConfig.up, 200);
    EXPECT_EQ(profile.keyboardConfig.buttons[6], 16);
    EXPECT_EQ(profile.padConfig.buttons[5], 5);
    EXPECT_EQ(profile.inputDevice, 255);
    // The binding has to point at this profile's own manager, or input would come from another
    // one.
    EXPECT_EQ(profile.inputBinding.manager, &profile.inputManager);
    // The fake deck.csv of fighter 0 has 8 cells: the other 12 cards are id 0.
    std::deque<uint16_t> deck = profile.GetDeck(nullptr, 0, 3);
    ASSERT_EQ(deck.size(), 20u);
    EXPECT_EQ(deck[0], 100);
    EXPECT_EQ(deck[7], 3);
    EXPECT_EQ(deck[19], 0);
    EXPECT_EQ(profile.GetDeck(nullptr, 12, 0).size(), 20u) << "a fighter without a table: 20 zero ids";
}

TEST_F(Profile, SavesAsThe3386ByteFileAndLoadsBack) {
    CProfile profile;
    profile.SetDefaults();
    profile.keyboardConfig.buttons[0] = 57;
    profile.padConfig.device = 0x1200;
    profile.inputBinding.comboMode = 1;
    profile.inputDevice = 1;
    // Decks are numbered fighter * 4 + slot: 14 is fighter 3, slot 2, and 79 is fighter 19, slot
    // 3, the last one.
    profile.decks[14] = Deck({1, 2, 3});
    profile.decks[79] = Deck({});
    ASSERT_TRUE(profile.Save("alice.pf")) << profile.LastError();
    EXPECT_EQ(profile.fileName, "alice.pf");
    EXPECT_EQ(profile.displayName, "alice");
    // A card takes 2 bytes and only the cards present are written. Deck 14 lacks 17 of its 20 and
    // deck 79 all 20, so the file is 74 bytes smaller.
    EXPECT_EQ(ReadBytes("profile/alice.pf").size(), 3386u - 17 * 2 - 20 * 2);

    CProfile read;
    ASSERT_TRUE(read.Load("alice.pf")) << read.LastError();
    EXPECT_EQ(read.Serialise(), profile.Serialise());
    EXPECT_EQ(read.displayName, "alice");
    EXPECT_EQ(read.GetDeck(nullptr, 3, 2), Deck({1, 2, 3}));
    EXPECT_TRUE(read.decks[79].empty());

    // Filling both short decks to 20 cards brings the size back to the full 3386.
    profile.decks[14] = profile.decks[0];
    profile.decks[79] = profile.decks[0];
    EXPECT_EQ(profile.Serialise().size(), 3386u);
}

TEST_F(Profile, SavingWithoutANameNeedsOne) {
    CProfile fresh;
    fresh.SetDefaults();
    EXPECT_FALSE(fresh.Save());
    EXPECT_FALSE(fresh.Save(""));
    // A save refused for want of a name must not even create the folder.
    EXPECT_FALSE(Exists("profile"));

    ASSERT_TRUE(fresh.Save("x.pf"));
    CProfile loaded;
    ASSERT_TRUE(loaded.Load("x.pf"));
    loaded.inputDevice = 3;
    // Load remembered the file name, so a save without one goes back to x.pf, where the next
    // profile finds device 3.
    ASSERT_TRUE(loaded.Save());
    CProfile again;
    EXPECT_FALSE(again.Reload()) << "no file name yet";
    ASSERT_TRUE(again.Load("x.pf"));
    EXPECT_EQ(again.inputDevice, 3);
}

TEST_F(Profile, DisplayNamesAreCutOnCharacters) {
    struct Case {
        std::string file, display;
    };
    const std::string wide = "\xE5\x90\x8D";  // one three-byte character
    // The extension goes first, then whole characters are taken until at least 24 bytes are held.
    // With 22 letters a wide character starting at byte 22 is kept, giving 25 bytes, and the next
    // is dropped; with 23 letters the result is 26 bytes.
    for (const Case& c : {Case{"abc.pf", "abc"}, Case{std::string(27, 'n') + ".pf", std::string(24, 'n')},
                          Case{std::string(22, 'n') + wide + wide + ".pf", std::string(22, 'n') + wide},
                          Case{std::string(23, 'n') + wide + ".pf", std::string(23, 'n') + wide}, Case{"pf", ""}}) {
        EXPECT_EQ(CProfile::MakeDisplayName(c.file), c.display) << c.file;
    }
    struct Shrink {
        size_t bytes;
        int shrink;
    };
    // The pairs 14 and 15, then 17 and 18, mark the first two steps: a label shrinks from 15 bytes
    // on and further from 18.
    for (const Shrink& s : {Shrink{0, 0}, Shrink{14, 0}, Shrink{15, 1}, Shrink{17, 1}, Shrink{18, 2}, Shrink{21, 3},
                            Shrink{23, 4}, Shrink{25, 5}})
        EXPECT_EQ(CProfile::NameLabelShrink(s.bytes), s.shrink) << s.bytes;
}

TEST_F(Profile, NamesAreMadeSafeForTheDisk) {
    CProfile profile;
    profile.SetDefaults();
    // Saving turns each slash into an underscore, which leaves one file name inside the profile
    // folder. Loading does not rewrite such a name but refuses it.
    ASSERT_TRUE(profile.Save("../evil/name.pf"));
    EXPECT_EQ(profile.fileName, ".._evil_name.pf");
    EXPECT_TRUE(Exists("profile/.._evil_name.pf"));
    CProfile other;
    EXPECT_FALSE(other.Load("../profile/x.pf"));
    EXPECT_FALSE(other.Load(".."));
    EXPECT_FALSE(other.LastError().empty());
}

TEST_F(Profile, TypedNamesThatCannotNameAFileAreRefusedWithTheReason) {
    struct Case {
        std::string name;
        const char* reason;  // a word of the reason, "" for a usable name
    };
    // The length limit counts bytes, not characters: 24 letters pass and 25 do not, while nine
    // three-byte characters already make 27.
    const Case cases[] = {
        {"ace", ""},
        {"玩家一", ""},
        {"abcdefghijklmnopqrstuvwx", ""},
        {"", "empty"},
        {"abcdefghijklmnopqrstuvwxy", "longer"},
        {"一二三四五六七八九", "longer"},
        {"a/b", "\"/\""},
        {"a\\b", "\"/\""},
        {"..", "\"..\""},
        {"a..b", "\"..\""},
        {".hidden", "begins"},
        {"tab\there", "control"},
        {"del\x7f", "control"},
        {"bad\xff\xfe", "valid"},
        {"cut\xe7\x8e", "valid"},
        {"what?", "refuse"},
    };
    for (const Case& c : cases) {
        const std::string reason = CProfile::NameRefusal(c.name);
        // An empty word would be found in any text, so a usable name needs its own exact
        // comparison.
        if (c.reason[0] == '\0')
            EXPECT_EQ(reason, "") << c.name;
        else
            EXPECT_NE(reason.find(c.reason), std::string::npos) << c.name << ": " << reason;
    }
}

TEST_F(Profile, DecksOutOfRangeAreEmpty) {
    CProfile profile;
    profile.SetDefaults();
    profile.decks[14] = Deck({7});
    // The two old cards show that GetDeck replaces the contents of the target and does not add to
    // them.
    std::deque<uint16_t> out = Deck({9, 9});
    EXPECT_EQ(profile.GetDeck(&out, 3, 2), Deck({7}));
    EXPECT_EQ(out, Deck({7}));
    // Fighters run from 0 to 19 and slots from 0 to 3. Slot 255 becomes -1 as a signed byte and is
    // refused like the others; an old deck in the target must be cleared as well.
    for (auto [character, slot] : {std::pair{20, 0}, std::pair{-1, 0}, std::pair{0, 4}, std::pair{0, 255}}) {
        EXPECT_TRUE(profile.GetDeck(&out, character, slot).empty());
        EXPECT_TRUE(out.empty());
    }
    // The low byte of 257 is 1, a valid slot, so the default deck of 20 cards comes back.
    EXPECT_EQ(profile.GetDeck(nullptr, 0, 256 + 1).size(), 20u) << "the slot is read as a signed byte";
}

TEST_F(Profile, InputDeviceSelectsTheConfiguration) {
    // The test needs a machine state with no joysticks, because it expects device 1 to resolve to
    // none.
    ASSERT_EQ(CDirectInputInstance.joystickCount, 0);
    CProfile profile;
    profile.SetDefaults();
    profile.SetInputDevice(1);
    EXPECT_EQ(profile.inputDevice, 1);
    // The choice is kept in the low byte of the pad's device even though no such joystick is
    // there.
    EXPECT_EQ(profile.padConfig.device & 0xFF, 1);
    EXPECT_EQ(profile.inputManager.config.DeviceByte(), InputConfig::kNone) << "no such joystick";
    profile.SetInputDevice(255);
    EXPECT_EQ(profile.inputManager.config.DeviceByte(), InputConfig::kKeyboard);
    EXPECT_EQ(profile.inputManager.config.buttons[0], 44);
    profile.SetInputDevice(1);
    ASSERT_TRUE(profile.Save("pad.pf"));
    CProfile read;
    ASSERT_TRUE(read.Load("pad.pf"));
    // The player's choice is saved as chosen, not as the missing device it resolved to.
    EXPECT_EQ(read.inputDevice, 1);
}

TEST_F(Profile, EveryTruncationIsRefusedAndBytesAfterTheDecksAreNotRead) {
    CProfile written;
    written.SetDefaults();
    written.decks[0] = Deck({1, 2});
    const std::vector<uint8_t> bytes = written.Serialise();
    CProfile read;
    read.SetDefaults();
    const std::vector<uint8_t> before = read.Serialise();
    // Stops one short of the full length, as the complete data is the first that may load.
    for (size_t length = 0; length < bytes.size(); ++length) {
        std::string error;
        EXPECT_FALSE(read.Deserialise(std::span(bytes).first(length), &error)) << length;
        EXPECT_FALSE(error.empty());
    }
    // Compared after all the refusals, so a field written before a cut was noticed would show
    // here.
    EXPECT_EQ(read.Serialise(), before);
    // Bytes after the last deck are not read.
    std::vector<uint8_t> longer = bytes;
    longer.push_back(0);
    ASSERT_TRUE(read.Deserialise(longer, nullptr));
    EXPECT_EQ(read.Serialise(), bytes);
}

TEST_F(Profile, KeyCodesBeyondTheKeyStateReadAsNoKey) {
    CProfile written;
    written.SetDefaults();
    // 256 is the first code beyond one byte. It comes back as -1, as does 100000, and a stored -1
    // stays; the neighbouring key keeps its 205.
    written.keyboardConfig.left = 256;
    written.keyboardConfig.buttons[3] = 100000;
    written.padConfig.buttons[7] = -1;
    CProfile read;
    ASSERT_TRUE(read.Deserialise(written.Serialise(), nullptr));
    EXPECT_EQ(read.keyboardConfig.left, -1);
    EXPECT_EQ(read.keyboardConfig.buttons[3], -1);
    EXPECT_EQ(read.padConfig.buttons[7], -1);
    EXPECT_EQ(read.keyboardConfig.right, 205);
}

TEST_F(Profile, ADamagedFileIsKeptAsideAndTheProfileStaysAsItWas) {
    CProfile profile;
    profile.SetDefaults();
    ASSERT_TRUE(profile.Save("p.pf"));
    std::vector<uint8_t> bytes = ReadBytes("profile/p.pf");
    // One missing byte is enough, since a profile is refused at any cut.
    bytes.pop_back();
    WriteBytes("profile/p.pf", bytes);
    CProfile read;
    read.SetDefaults();
    // A deck unlike both the defaults and the file shows that the failed load left the object
    // alone.
    read.decks[0] = Deck({5});
    CapturedMessages messages;
    EXPECT_FALSE(read.Load("p.pf"));
    EXPECT_NE(read.LastError().find("p.pf.bad"), std::string::npos) << read.LastError();
    EXPECT_EQ(messages.texts, std::vector<std::string>{read.LastError()}) << "the player is told";
    EXPECT_EQ(read.decks[0], Deck({5}));
    // The name is not remembered either, so a later save without a name cannot go to the damaged
    // file's place.
    EXPECT_TRUE(read.fileName.empty());
    EXPECT_EQ(ReadBytes("profile/p.pf.bad"), bytes);
    EXPECT_FALSE(read.Load("missing.pf"));
    EXPECT_EQ(messages.texts.size(), 1u) << "a missing profile is no news";
}

TEST_F(Profile, AFailedSaveKeepsTheOldFile) {
    CProfile profile;
    profile.SetDefaults();
    ASSERT_TRUE(profile.Save("p.pf"));
    const std::vector<uint8_t> before = ReadBytes("profile/p.pf");
    // A folder holds the temporary file's name, so the write fails before the old profile is
    // touched.
    std::filesystem::create_directory(PathOf("profile/p.pf.tmp"));
    // Makes the new bytes differ from the old ones; otherwise an overwritten file would look the
    // same.
    profile.decks[0].clear();
    EXPECT_FALSE(profile.Save());
    EXPECT_FALSE(profile.LastError().empty());
    EXPECT_EQ(ReadBytes("profile/p.pf"), before);
    BreakSaveFolderIntoFile();
    EXPECT_FALSE(profile.Save());
}

TEST_F(Profile, TheNameLabelIsRenderedAndReplaced) {
    // Declared outside the inner block so that it outlives the profile, which releases its texture
    // when it goes.
    test_support::RecordingGraphics graphics;
    ManagedHandle first = 0;
    {
        CProfile profile;
        profile.SetDefaults();
        ASSERT_TRUE(profile.Save("player one.pf"));
        profile.MakeNameLabel(160, 160, 255);
        first = profile.nameLabelTexture;
        ASSERT_NE(first, 0u);
        uint32_t width = 0, height = 0;
        CTextureManagerInstance.GetSize(first, width, height);
        EXPECT_EQ(width, 256u);
        EXPECT_EQ(height, 64u);
        EXPECT_EQ(profile.nameLabelSprite.texture, first);
        EXPECT_EQ(profile.nameLabelSprite.width, 256.0f);
        // The sprite is 32 high on a texture of 64, so it covers half of the rows.
        EXPECT_EQ(profile.nameLabelSprite.height, 32.0f);
        int inked = 0;
        CTextureManagerInstance.Find(first)->Read([&](const uint8_t* bits, uint64_t) {
            const auto* pixels = reinterpret_cast<const uint32_t*>(bits);
            // Counts pixels whose top byte, the alpha, is not zero. The loop takes the rows as 256
            // pixels each with no gap between them.
            for (int i = 0; i < 256 * 64; ++i)
                inked += (pixels[i] >> 24) != 0;
        });
        EXPECT_GT(inked, 0) << "the name is drawn";

        profile.MakeNameLabel(255, 128, 128);
        EXPECT_EQ(CTextureManagerInstance.Find(first), nullptr) << "the old label is released";
        // Keeps the second handle in the outer variable, so it can still be looked up once the
        // profile is gone.
        first = profile.nameLabelTexture;
        ASSERT_NE(first, 0u);
    }
    EXPECT_EQ(CTextureManagerInstance.Find(first), nullptr) << "a profile that goes releases its label";
}
