// The story scripts of the data set name portraits that exist: every Face line of the stage,
// ending and win-quote scripts, read with the command-script reader, finds its picture.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/gfx/texture_manager.h"
#include "game/id_maps.h"
#include "script/script.h"
#include "support/recording_graphics.h"
#include "tests/tools/datakit/data_set_test.h"

namespace {

// Reads story scripts through CScript and tries to load the portrait behind each Face line.
// ExpectFacesLoad keeps a map from speaker name to character folder, which Character lines extend
// as the script is read, so a speaker must be declared before its first Face. The tests feed it
// stage, ending and win-quote scripts; a separate test compares the heights of the speech balloon
// pieces.
class StoryPictures : public DataSetTest {
protected:
    // The pictures the script's Face lines name; `owners` are the characters its owner declares
    // (the win quote's "win" and "lose").
    void ExpectFacesLoad(const std::string& path, std::map<std::string, std::string> folders) {
        CScript script;
        // The loop below tells commands apart by these ids alone, so each id must stay paired with
        // the type its static_cast assumes.
        script.Register<CComCharacter>(2, "Character");
        script.Register<TCommand2<std::string, std::string>>(3, "Face");
        script.Register<TCommand1<std::string>>(1, "");  // every other line
        ASSERT_TRUE(script.Load(path)) << path;
        int faces = 0;
        while (const CCommandBase* command = script.NextCommand()) {
            if (command->id == 1)
                continue;
            if (command->id == 2) {
                const auto& character = static_cast<const CComCharacter&>(*command);
                // A declared character is its own folder; emplace leaves an entry the caller
                // passed in, such as "win", unchanged.
                folders.emplace(character.name, character.name);
                continue;
            }
            const auto& face = static_cast<const TCommand2<std::string, std::string>&>(*command);
            // Checked before operator[] below, which would insert an empty folder for an unknown
            // speaker. A failure ends this script only; the caller goes on to the next.
            ASSERT_TRUE(folders.count(face.arg1)) << path << ": " << face.arg1 << " is not declared";
            const std::string picture = "data/character/" + folders[face.arg1] + "/stand/" + face.arg2 + ".bmp";
            ManagedHandle texture = 0;
            EXPECT_TRUE(CTextureManagerInstance.CreateFromFile(texture, picture.c_str(), nullptr, nullptr))
                << path << ": " << picture;
            CTextureManagerInstance.Release(texture);
            ++faces;
        }
        // A script without a Face line would otherwise pass with nothing checked.
        EXPECT_GT(faces, 0) << path;
    }

    test_support::RecordingGraphics graphics;
};

}  // namespace

TEST_F(StoryPictures, EveryFaceOfTheStoryScriptsHasItsPortrait) {
    const struct {
        const char* folder;
        int stages;
    } stories[] = {{"vantor", 7}, {"testfighter", 2}};
    for (const auto& story : stories) {
        const std::string scenario = std::string("data/scenario/") + story.folder + "/";
        // The fixed "00" prefix fits single-digit stages: vantor's seven are 000.txt to 006.txt.
        for (int stage = 0; stage < story.stages; ++stage)
            ExpectFacesLoad(scenario + "00" + std::to_string(stage) + ".txt", {});
        ExpectFacesLoad(scenario + "ed.txt", {});
    }
    for (int32_t character = 0; character < kCharacterIdCount; ++character) {
        // Ids with an empty name are skipped; for the others the loser is always vantor, so "lose"
        // faces are looked up in that folder.
        const std::string winner = GetCharacterName(character);
        if (!winner.empty())
            ExpectFacesLoad("data/scenario/" + winner + "/win.txt", {{"win", winner}, {"lose", "vantor"}});
    }
}

TEST_F(StoryPictures, TheSpeechBalloonPiecesAreOneHeight) {
    uint32_t heights[5] = {};
    const char* pieces[] = {"windowLeft", "windowRight", "windowLoop", "windowCenter", "windowCenterB"};
    for (int i = 0; i < 5; ++i) {
        const std::string path = std::string("data/scenario/effect/") + pieces[i] + ".bmp";
        ManagedHandle texture = 0;
        uint32_t width = 0;
        ASSERT_TRUE(CTextureManagerInstance.CreateFromFile(texture, path.c_str(), &width, &heights[i])) << path;
        CTextureManagerInstance.Release(texture);
        // Piece 0 sets the height the other four must match; the ASSERT above stops the test
        // before an unloaded piece is compared.
        EXPECT_EQ(heights[i], heights[0]) << path;
    }
}
