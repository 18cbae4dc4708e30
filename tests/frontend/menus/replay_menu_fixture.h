#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "frontend/system/menu_layer.h"
#include "frontend/system/scene_request.h"
#include "game/game_mode.h"
#include "game/game_system.h"
#include "game/save/config.h"
#include "game/save/replay_store.h"
#include "game/save/save_file.h"
#include "game/system_input.h"
#include "support/recording_graphics.h"
#include "support/scoped_data_set.h"

// The menus that deal with a match's replay, over the data set and a save folder of the test's
// own: a recorded match, a replay folder that can or cannot be made, and the files saved.
class ReplayMenuTest : public ::testing::Test {
protected:
    explicit ReplayMenuTest(const char* name) : name_(name) {}
    void SetUp() override {
        ASSERT_TRUE(data.Mounted());
        folder = std::filesystem::path(::testing::TempDir()) / (name_ + std::to_string(::getpid()));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        SetSaveFolder(folder.string());
        InitSystemInput(0);
        GetMenuLayer().Init(GetInputCluster());
        SetSceneRequest(kNoSceneRequest);
    }
    void TearDown() override {
        GetMenuLayer().Release();
        SetSceneRequest(kNoSceneRequest);
        SetReplayState(kReplayOff);
        GetConfig()->replaySavePolicy = kReplaySaveAll;
        SetSaveFolder("");
        std::filesystem::remove_all(folder);
    }
    // A recorded match in the replay store; when `savable` is false a file stands where the
    // replay folder must be made, so that saving it fails.
    void Record(int32_t mode, bool savable) {
        SetGameModeForTesting(mode);
        SetReplayState(kReplayRecording);
        CReplayStore* store = GetReplayStore();
        store->Reset(1, mode);
        store->StoreMatchSettings(0, *GetMatchSettings());
        std::filesystem::remove_all(folder / "replay");
        if (!savable)
            std::ofstream(folder / "replay") << "not a folder";
    }
    int ReplayFiles() const {
        int count = 0;
        if (std::filesystem::is_directory(folder / "replay"))
            for (const auto& entry : std::filesystem::recursive_directory_iterator(folder / "replay"))
                count += entry.is_regular_file() ? 1 : 0;
        return count;
    }
    // One update of the menu with a control down for that update only.
    template <typename M>
    static bool Press(M& menu, int32_t& counter, int32_t value = 1) {
        counter = value;
        const bool open = menu.Update();
        counter = 0;
        return open;
    }

    test_support::ScopedDataSet data;
    test_support::RecordingGraphics graphics;
    std::filesystem::path folder;

private:
    std::string name_;
};
