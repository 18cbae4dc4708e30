#include "frontend/scenes/title.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "battle/battle_system.h"
#include "frontend/menus/config_menu.h"
#include "frontend/menus/connect_menu.h"
#include "frontend/menus/end_menu.h"
#include "frontend/menus/menu_dialog.h"
#include "frontend/menus/music_room.h"
#include "frontend/menus/notice_menu.h"
#include "frontend/menus/profile_menu.h"
#include "frontend/menus/records_menu.h"
#include "frontend/menus/replay_menu.h"
#include "frontend/system/loader_jobs.h"
#include "frontend/system/menu_layer.h"
#include "frontend/system/scene_request.h"
#include "game/game_mode.h"
#include "game/game_system.h"
#include "game/id_maps.h"
#include "game/save/config.h"
#include "game/save/profile.h"
#include "game/save/save_file.h"
#include "game/system_input.h"
#include "net/join_records.h"
#include "net/network_client.h"
#include "net/network_server.h"
#include "net/network_session.h"
#include "platform/input/dik_codes.h"
#include "platform/net/udp_socket.h"
#include "platform/os/message_box.h"
#include "support/recording_graphics.h"
#include "support/recording_music.h"
#include "support/recording_sounds.h"
#include "support/scoped_data_set.h"
#include "support/scoped_save_folder.h"

using test_support::RecordingGraphics;

namespace {

// Frames (each followed by a 2 ms pause) a test gives a network session to reach what it waits
// for (a join, the scene the peer asks for): the loops end as soon as it is reached, and this many
// outlast any loaded machine, so that only a fault runs them out.
constexpr int kNetworkFrames = 15000;

// The title over the data set, driven frame by frame with scripted presses of the input cluster.
class TitleScene : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(data.Mounted());
        InitSystemInput(0);
        GetMenuLayer().Init(GetInputCluster());
        SetGameModeForTesting(kModeStory);
        SetReplayState(kReplayOff);
        title = std::make_unique<CTitle>();
    }
    void TearDown() override {
        title.reset();
        GetMenuLayer().Release();
        while (GetLoaderJob() != kJobIdle)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        JoinLoaderThread();
        DestroyBattle();
        SetSceneRequest(kNoSceneRequest);
    }

    // One frame as the game runs it: the menu layer, then the scene.
    SceneId Frame() {
        GetMenuLayer().Update(GetSceneRequest() != kNoSceneRequest);
        return title->Update();
    }
    // One frame with a control down for that frame only.
    SceneId Press(int32_t* counter, int32_t value = 1) {
        *counter = value;
        const SceneId next = Frame();
        *counter = 0;
        return next;
    }
    SceneId Decide() { return Press(&GetInputCluster()->buttons[0]); }
    SceneId Cancel() { return Press(&GetInputCluster()->buttons[1]); }
    SceneId Down() { return Press(&GetInputCluster()->vertical, 1); }
    SceneId Up() { return Press(&GetInputCluster()->vertical, -1); }
    // From the logo, decide skips the opening; the menu takes input 16 frames later.
    void ToMenu() {
        title->OnEnter(kSceneLogo);
        Frame();
        Decide();
        for (int frame = 0; frame < CTitle::kMenuInputFrame; ++frame)
            Frame();
    }
    void SelectItem(int32_t item) {
        while (title->CursorIndex() != item)
            Down();
    }

    test_support::ScopedDataSet data;
    RecordingGraphics graphics;
    test_support::RecordingMusic music;
    std::unique_ptr<CTitle> title;
};

}  // namespace

TEST_F(TitleScene, DecideSkipsTheOpeningAndTheMenuAnswersSixteenFramesLater) {
    title->OnEnter(kSceneLogo);
    EXPECT_EQ(Frame(), kSceneTitle);
    EXPECT_EQ(title->GetState(), CTitle::kOpening);
    Decide();
    EXPECT_EQ(title->GetState(), CTitle::kMenu);
    EXPECT_EQ(title->CursorIndex(), CTitle::kItemStory) << "after story mode the story item is chosen";
    for (int frame = 1; frame < CTitle::kMenuInputFrame; ++frame)
        Down();
    EXPECT_EQ(title->CursorIndex(), CTitle::kItemStory) << "the menu slides in before it answers";
    Frame();
    Down();
    EXPECT_EQ(title->CursorIndex(), CTitle::kItemArcade);
    EXPECT_FLOAT_EQ(title->RowHeight(), 20.0f) << "twelve rows of the data set's name sheets";
}

TEST_F(TitleScene, DecideSoundsInEveryStateButChoosesOnlyOnceTheMenuAnswers) {
    test_support::RecordingSounds sounds;
    title->OnEnter(kSceneLogo);
    Frame();
    EXPECT_EQ(Decide(), kSceneTitle);
    EXPECT_EQ(sounds.played, std::vector<int32_t>{61}) << "decide skips the opening with the title's decide sound";
    sounds.played.clear();
    Frame();
    EXPECT_EQ(Decide(), kSceneTitle) << "the sliding menu chooses no item";
    EXPECT_EQ(sounds.played, std::vector<int32_t>{61}) << "a decide while the menu slides in still sounds";
    EXPECT_EQ(title->GetState(), CTitle::kMenu);
    EXPECT_EQ(title->CursorIndex(), CTitle::kItemStory);
}

TEST_F(TitleScene, TheCursorWrapsAndCancelOnlyMovesItToQuit) {
    ToMenu();
    Up();
    EXPECT_EQ(title->CursorIndex(), CTitle::kItemQuit);
    Down();
    EXPECT_EQ(title->CursorIndex(), CTitle::kItemStory);
    EXPECT_EQ(Cancel(), kSceneTitle);
    EXPECT_EQ(title->CursorIndex(), CTitle::kItemQuit);
    SetKeyState(platform::dik::Escape, 1);
    EXPECT_EQ(Frame(), kSceneTitle) << "Esc cancels; it never ends the program by itself";
    SetKeyState(platform::dik::Escape, 0);
    EXPECT_EQ(Decide(), kSceneEnd) << "decide on quit ends the program";
}

TEST_F(TitleScene, EachModeItemBeginsItsModeAndNamesTheNextScene) {
    struct Case {
        int32_t item;
        int32_t mode;
        int32_t replayState;
        SceneId next;
    };
    const Case cases[] = {
        {CTitle::kItemStory, kModeStory, kReplayRecording, kSceneSelectScenario},
        {CTitle::kItemArcade, kModeArcade, kReplayOff, kSceneSelectScenario},
        {CTitle::kItemVersusComputer, kModeVersusComputer, kReplayRecording, kSceneSelect},
        {CTitle::kItemVersusPlayers, kModeVersusPlayers, kReplayRecording, kSceneSelect},
        {CTitle::kItemPractice, kModePractice, kReplayOff, kSceneSelect},
    };
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        ToMenu();
        SelectItem(c.item);
        EXPECT_EQ(Decide(), c.next) << "item " << c.item;
        EXPECT_EQ(GetGameMode(), c.mode) << "item " << c.item;
        EXPECT_EQ(GetReplayState(), c.replayState) << "item " << c.item;
    }
}

TEST_F(TitleScene, EachMenuItemOpensItsMenuOverTheTitleAndCancelClosesIt) {
    struct Case {
        int32_t item;
        bool (*isItsMenu)(Menu*);
    };
    const Case cases[] = {
        {CTitle::kItemReplay, [](Menu* m) { return dynamic_cast<CMenuReplay*>(m) != nullptr; }},
        {CTitle::kItemMusicRoom, [](Menu* m) { return dynamic_cast<CMenuMusic*>(m) != nullptr; }},
        {CTitle::kItemRecords, [](Menu* m) { return dynamic_cast<CMenuResult*>(m) != nullptr; }},
        {CTitle::kItemOptions, [](Menu* m) { return dynamic_cast<CMenuConfig*>(m) != nullptr; }},
    };
    // The menus that save (the options) write into a folder of the test's own.
    test_support::ScopedSaveFolder saves("skyvault_title_menus");
    ToMenu();
    for (const Case& c : cases) {
        SelectItem(c.item);
        EXPECT_EQ(Decide(), kSceneTitle);
        ASSERT_TRUE(IsMenuOpen()) << CTitle::ItemName(c.item);
        EXPECT_TRUE(c.isItsMenu(GetMenuLayer().Stack().Top())) << CTitle::ItemName(c.item);
        Down();
        EXPECT_EQ(title->CursorIndex(), c.item) << "the title does not move under its menu";
        Cancel();
        for (int frame = 0; frame < 2; ++frame)
            Frame();
        EXPECT_FALSE(IsMenuOpen()) << CTitle::ItemName(c.item);
        EXPECT_FALSE(IsMenuDialogShown());
    }
}

TEST_F(TitleScene, AfterTheEndingTheEndMenuOpensAfterThreeHundredIdleFrames) {
    title->OnEnter(kSceneEnding);
    EXPECT_EQ(title->GetState(), CTitle::kWaitingForKey);
    EXPECT_TRUE(title->AfterEnding());
    for (int frame = 0; frame < CTitle::kAfterEndingFrames; ++frame)
        Frame();
    EXPECT_FALSE(IsMenuOpen());
    Frame();
    ASSERT_TRUE(IsMenuOpen());
    EXPECT_NE(dynamic_cast<CMenuEnd*>(GetMenuLayer().Stack().Top()), nullptr);
    EXPECT_FALSE(title->AfterEnding());

    // Any key there asks for the title, which drops the end menu and plays its music again.
    music.calls.clear();
    EXPECT_EQ(Decide(), kSceneTitle);
    EXPECT_FALSE(IsMenuOpen());
    EXPECT_EQ(GetSceneRequest(), kNoSceneRequest);
    bool titleMusic = false;
    for (const std::string& call : music.calls)
        titleMusic = titleMusic || call.find("data/bgm/op2.ogg") != std::string::npos;
    EXPECT_TRUE(titleMusic) << "the title's music plays again";
}

TEST_F(TitleScene, TheFirstItemFollowsTheLastMode) {
    struct Case {
        int32_t mode;
        int32_t replayState;
        int32_t item;
    };
    const Case cases[] = {
        {kModeArcade, kReplayOff, CTitle::kItemArcade},
        {kModeVersusPlayers, kReplayRecording, CTitle::kItemVersusPlayers},
        {kModeVersusPlayers, kReplayPlayback, CTitle::kItemReplay},
        {kModeChallenge, kReplayOff, CTitle::kItemRecords},
        {kModePractice, kReplayOff, CTitle::kItemPractice},
        {kModeNetHost, kReplayRecording, CTitle::kItemNetwork},
        {kModeNetSpectator, kReplayPlayback, CTitle::kItemNetwork},
    };
    for (const Case& c : cases) {
        SetGameModeForTesting(c.mode);
        SetReplayState(c.replayState);
        CTitle fresh;
        EXPECT_EQ(fresh.CursorIndex(), c.item) << "mode " << c.mode << " replay state " << c.replayState;
    }
}

TEST_F(TitleScene, DrawsTheBackdropTheGearAndTheNames) {
    title->OnEnter(kSceneLogo);
    Frame();
    const auto quads = [&] {
        graphics.Forget();
        EXPECT_TRUE(title->Draw());
        return graphics.Draws<SpriteVertex>().size();
    };
    EXPECT_GT(quads(), 0u);
    Decide();
    const size_t menu = quads();
    // Sky, far layer twice or three times, hill, clouds twice, mist twice; the gear and its
    // shadow; the decorations; twelve names and the highlighted one.
    EXPECT_GE(menu, 1u + 2u + 1u + 2u + 2u + 2u + 3u + 13u);
}

TEST_F(TitleScene, UnderAMenusClosedCurtainTheTitleDrawsNothingOfItsOwn) {
    test_support::ScopedSaveFolder saves("skyvault_title_curtain");
    ToMenu();
    const auto quads = [&] {
        graphics.Forget();
        EXPECT_TRUE(title->Draw());
        return graphics.Draws<SpriteVertex>().size();
    };
    SelectItem(CTitle::kItemOptions);
    Decide();
    ASSERT_TRUE(IsMenuOpen());
    EXPECT_GT(quads(), 0u) << "the curtain is still closing";
    while (!GetMenuLayer().CoversScreen()) {
        ASSERT_LT(GetMenuLayer().Stack().CurtainLevel(), 255) << "the closed curtain covers the screen";
        Frame();
    }
    EXPECT_EQ(quads(), 0u);
    Cancel();
    for (int frame = 0; frame < 2; ++frame)
        Frame();
    EXPECT_FALSE(GetMenuLayer().CoversScreen()) << "the curtain opens as the menu closes";
    EXPECT_GT(quads(), 0u);
}

// A port no socket holds now, for the network menu's host: the one the system hands a socket bound
// to port 0 on every address, as the host binds. Another program may use 10800, and the copies of
// this program that run side by side each need ports of their own.
uint16_t FreePort() {
    platform::UdpSocket probe;
    if (!probe.Open(platform::NetAddress::AnyV4(0)))
        return 0;
    return probe.LocalPort();
}

// The connect menu lists the profile folder (making the default profiles in an empty one): a save
// folder of the test's own.
class ScopedSaveFolder {
public:
    ScopedSaveFolder()
        : folder_(std::filesystem::path(::testing::TempDir()) / ("skyvault_connect_" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(folder_);
        SetSaveFolder(folder_.string());
    }
    ~ScopedSaveFolder() {
        SetSaveFolder("");
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

private:
    std::filesystem::path folder_;
};

// The network item opens the connect menu; hosting on a port, the host waits until a client has
// joined, and the title then starts the host's game mode and its select screen.
TEST_F(TitleScene, TheNetworkItemHostsAMatchThatAClientJoins) {
    ScopedSaveFolder saves;
    const uint16_t port = FreePort();
    ASSERT_NE(port, 0);
    GetConfig()->hostPort = port;
    ToMenu();
    SelectItem(CTitle::kItemNetwork);
    EXPECT_EQ(Decide(), kSceneTitle);
    auto* menu = dynamic_cast<CMenuConnect*>(GetMenuLayer().Stack().Top());
    ASSERT_NE(menu, nullptr);
    Frame();
    Decide();  // host
    EXPECT_EQ(menu->mode(), CMenuConnect::kHost);
    EXPECT_TRUE(IsMenuDialogShown()) << "the port entry";
    Decide();  // the port as it stands
    Frame();
    Decide();  // spectators allowed
    Frame();
    ASSERT_NE(GetNetSession(), nullptr);
    EXPECT_EQ(MenuDialogText(), "等待连接中");

    CNetworkClient client;
    udp_wire::Identifier id{};
    MakeHandshakeId(id.data());
    ASSERT_TRUE(client.udp.Open(id, 0));
    JoinPayload payload;
    payload.kind = JoinPayload::kFight;
    payload.nameLength = 2;
    payload.name[0] = 'C';
    payload.name[1] = 'L';
    ASSERT_TRUE(client.udp.Connect("127.0.0.1", port, &payload, sizeof payload));
    // Joined, the client is not yet on its select screen: the host's player waits in the menu,
    // told that the opponent is coming and that cancel would turn it away.
    for (int frame = 0; frame < kNetworkFrames && client.udp.GetState() != Joined; ++frame) {
        Frame();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ASSERT_EQ(client.udp.GetState(), Joined);
    EXPECT_EQ(Frame(), kSceneTitle);
    EXPECT_EQ(MenuDialogText(), "对手连接中（取消键：拒绝）");
    // The client's select screen asks for the scene: the host goes to its own.
    SceneId next = kSceneTitle;
    for (int frame = 0; frame < kNetworkFrames && next == kSceneTitle; ++frame) {
        client.SyncScene(CNetworkBase::kSelectScene);
        next = Frame();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_EQ(next, kSceneSelectSV);
    EXPECT_EQ(GetGameMode(), kModeNetHost);
    EXPECT_EQ(client.joinReplyCode.load(), 16) << "a fighter at a host that allows spectators";
    client.udp.Close();
    DeleteNetSession();
}

// Hosting, the player turns away a joined opponent whose select screen has not come (cancel):
// the window says so in one line and the host goes on waiting, and the next opponent is taken.
TEST_F(TitleScene, TheHostsPlayerTurnsAwayAnOpponentThatHasNotComeAndHostsOn) {
    ScopedSaveFolder saves;
    const uint16_t port = FreePort();
    ASSERT_NE(port, 0);
    GetConfig()->hostPort = port;
    ToMenu();
    SelectItem(CTitle::kItemNetwork);
    Decide();
    Frame();
    Decide();  // host
    Decide();  // the port as it stands
    Frame();
    Decide();  // spectators allowed
    Frame();
    auto* server = dynamic_cast<CNetworkServer*>(GetNetSession());
    ASSERT_NE(server, nullptr);
    udp_wire::Identifier id{};
    MakeHandshakeId(id.data());
    JoinPayload payload;
    payload.kind = JoinPayload::kFight;
    payload.nameLength = 1;
    payload.name[0] = 'U';
    const auto joinAndWait = [&](CNetworkClient& client) {
        if (!client.udp.Open(id, 0) || !client.udp.Connect("127.0.0.1", port, &payload, sizeof payload))
            return false;
        // Until the host has taken it and it has heard so (the host takes it before its accept goes).
        for (int frame = 0; frame < kNetworkFrames && !(server->clientJoined.load() && client.udp.GetState() == Joined);
             ++frame) {
            Frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        Frame();
        return server->clientJoined.load() != 0 && client.udp.GetState() == Joined;
    };
    CNetworkClient unwanted;
    ASSERT_TRUE(joinAndWait(unwanted));
    EXPECT_EQ(MenuDialogText(), "对手连接中（取消键：拒绝）");
    EXPECT_EQ(Cancel(), kSceneTitle);
    Frame();
    EXPECT_EQ(MenuDialogText(), "已拒绝对手 等待连接中");
    EXPECT_EQ(server->clientJoined.load(), 0);
    EXPECT_EQ(GetNetSession(), server) << "still hosting";
    // The turned-away fighter hears it and ends its session rather than joining again by itself.
    for (int frame = 0; frame < kNetworkFrames && unwanted.udp.GetState() == Joined; ++frame)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    EXPECT_EQ(unwanted.udp.GetState(), Failed);

    CNetworkClient next;
    ASSERT_TRUE(joinAndWait(next));
    SceneId scene = kSceneTitle;
    for (int frame = 0; frame < kNetworkFrames && scene == kSceneTitle; ++frame) {
        next.SyncScene(CNetworkBase::kSelectScene);
        scene = Frame();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_EQ(scene, kSceneSelectSV);
    unwanted.udp.Close();
    next.udp.Close();
    DeleteNetSession();
}

// Joining from the history: the entry, the question to fight, the connection, and the client's
// game mode and select screen; the entry stays at the front of the history.
TEST_F(TitleScene, TheNetworkItemJoinsAHostFromTheHistory) {
    ScopedSaveFolder saves;
    CNetworkServer host;
    udp_wire::Identifier id{};
    MakeHandshakeId(id.data());
    host.SetPlayerName("Host", false);
    const uint16_t port = FreePort();
    ASSERT_TRUE(host.udp.Open(id, port));
    udp_wire::Identifier reduced{};
    MakeHandshakeIdNoSibling(reduced.data());
    host.udp.SetAlternateIdentifier(reduced);
    host.udp.SetPeerLimit(1);
    const std::string entry = "127.0.0.1:" + std::to_string(port);
    GetConfig()->connectHistory = {entry, "10.0.0.9:10800"};
    GetPlayerProfile(0)->displayName = "Guest";  // the name a fighter joins with

    ToMenu();
    SelectItem(CTitle::kItemNetwork);
    Decide();
    auto* menu = dynamic_cast<CMenuConnect*>(GetMenuLayer().Stack().Top());
    ASSERT_NE(menu, nullptr);
    Frame();
    for (int i = 0; i < 3; ++i)
        Down();
    Decide();  // history
    EXPECT_EQ(menu->mode(), CMenuConnect::kHistory);
    EXPECT_EQ(menu->entries().size(), 2u);
    Decide();  // the first entry
    EXPECT_EQ(menu->target(), (JoinTarget{"127.0.0.1", port}));
    Frame();
    Decide();  // fight
    Frame();
    SceneId next = kSceneTitle;
    for (int frame = 0; frame < kNetworkFrames && next == kSceneTitle; ++frame) {
        next = Frame();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_EQ(next, kSceneSelectCL);
    EXPECT_EQ(GetGameMode(), kModeNetClient);
    EXPECT_EQ(host.clientJoined.load(), 1);
    EXPECT_STREQ(host.replyBlock.clientName, "Guest");
    EXPECT_EQ(GetConfig()->connectHistory.front(), entry);
    EXPECT_EQ(GetConfig()->connectHistory.size(), 2u);
    DeleteNetSession();
    host.udp.Close();
}

// An address that cannot be joined is told before any connection is tried.
TEST_F(TitleScene, TheNetworkItemRefusesAnAddressThatCannotBeJoined) {
    ScopedSaveFolder saves;
    GetConfig()->connectHistory = {"300.1.1.1:10800"};
    ToMenu();
    SelectItem(CTitle::kItemNetwork);
    Decide();
    auto* menu = dynamic_cast<CMenuConnect*>(GetMenuLayer().Stack().Top());
    ASSERT_NE(menu, nullptr);
    Frame();
    for (int i = 0; i < 3; ++i)
        Down();
    Decide();
    Decide();
    Frame();
    EXPECT_EQ(menu->step(), CMenuConnect::kMessageStep);
    EXPECT_EQ(MenuDialogText(), kBadIpAddressText);
    EXPECT_EQ(GetNetSession(), nullptr);
    Decide();
    EXPECT_EQ(menu->mode(), CMenuConnect::kMain);
}

// The port and the address are drawn digit by digit from the menus' font at the dialog's place,
// the caret under the digit being set.
TEST_F(TitleScene, TheConnectMenuDrawsItsEntriesDigitByDigit) {
    ScopedSaveFolder saves;
    GetConfig()->hostPort = 10800;
    const uint16_t address[4] = {192, 168, 0, 1};
    std::copy(address, address + 4, GetConfig()->lastAddress);
    GetConfig()->lastPort = 7500;
    ToMenu();
    SelectItem(CTitle::kItemNetwork);
    Decide();
    auto* menu = dynamic_cast<CMenuConnect*>(GetMenuLayer().Stack().Top());
    ASSERT_NE(menu, nullptr);
    Frame();
    // The left edges of the quads of one size drawn with their top at `top` (pixel centres
    // offset by half a pixel).
    const auto lefts = [&](float width, float height, float top) {
        graphics.Forget();
        menu->Draw();
        std::vector<float> found;
        for (const auto& quad : graphics.Draws<SpriteVertex>())
            if (quad.size() == 4 && quad[3].x - quad[0].x == width && quad[3].y - quad[0].y == height &&
                quad[0].y + 0.5f == top)
                found.push_back(quad[0].x + 0.5f);
        return found;
    };
    float x = 0.0f, y = 0.0f;

    Decide();  // host: the port entry
    ASSERT_TRUE(MenuDialogPosition(x, y));
    EXPECT_EQ(lefts(14.0f, 16.0f, y + 32.0f),
              (std::vector<float>{x + 178.0f, x + 164.0f, x + 150.0f, x + 136.0f, x + 122.0f}))
        << "five digits, right edge at x + 192";
    EXPECT_EQ(lefts(16.0f, 16.0f, y + 45.0f), std::vector<float>{x + 121.0f}) << "the caret under the first digit";
    Press(&GetInputCluster()->horizontal, 1);
    EXPECT_EQ(lefts(16.0f, 16.0f, y + 45.0f), std::vector<float>{x + 135.0f});
    Cancel();
    EXPECT_EQ(menu->mode(), CMenuConnect::kMain);

    Down();
    Decide();  // the typed address
    ASSERT_TRUE(MenuDialogPosition(x, y));
    EXPECT_EQ(lefts(256.0f, 16.0f, y + 32.0f), std::vector<float>{x + 32.0f}) << "the dots and the colon";
    const std::vector<float> digits = lefts(14.0f, 16.0f, y + 32.0f);
    ASSERT_EQ(digits.size(), 17u);
    const float rightEdges[5] = {x + 74.0f, x + 123.0f, x + 172.0f, x + 221.0f, x + 298.0f};
    size_t at = 0;
    for (int field = 0; field < 5; ++field)
        for (int digit = 0; digit < (field < 4 ? 3 : 5); ++digit)
            EXPECT_EQ(digits[at++], rightEdges[field] - 14.0f * static_cast<float>(digit + 1)) << field << "/" << digit;
    const std::pair<int, float> carets[] = {
        {0, x + 31.0f}, {2, x + 59.0f}, {3, x + 80.0f}, {12, x + 227.0f}, {16, x + 283.0f}};
    int position = 0;
    for (auto [wanted, left] : carets) {
        for (; position < wanted; ++position)
            Press(&GetInputCluster()->horizontal, 1);
        EXPECT_EQ(lefts(16.0f, 16.0f, y + 45.0f), std::vector<float>{left}) << "position " << wanted;
    }
    // The window behind holds the whole entry, the port's last digit and its caret with a margin.
    float windowRight = 0.0f;
    graphics.Forget();
    menu->Draw();
    for (const auto& quad : graphics.Draws<SpriteVertex>())
        if (quad.size() == 4 && quad[0].x + 0.5f == x && quad[0].y + 0.5f == y)
            windowRight = std::max(windowRight, quad[3].x + 0.5f);
    EXPECT_GE(windowRight, x + 299.0f + 8.0f) << "the window ends at " << windowRight - x;
    Cancel();
}

// The data set draws the connect menu's seven items.
TEST_F(TitleScene, TheConnectMenuDesignHoldsItsSevenItems) {
    CDesignBase design;
    design.Load("data/menu/connect/connect.dat");
    for (int32_t id = 100; id < 107; ++id) {
        const CDesignObjectBase* item = design.FindObject(id);
        EXPECT_NE(item, nullptr) << id;
    }
    design.Clear();
}

TEST_F(TitleScene, ProfilesOpenTheProfileMenuOverTheTitle) {
    ScopedSaveFolder saves;
    ToMenu();
    SelectItem(CTitle::kItemProfile);
    EXPECT_EQ(Decide(), kSceneTitle);
    ASSERT_NE(dynamic_cast<CProfileMenu*>(GetMenuLayer().Stack().Top()), nullptr);
    Cancel();
    for (int frame = 0; frame < 2; ++frame)
        Frame();
    EXPECT_FALSE(IsMenuOpen());
    // The menu reads the players' profiles again as it goes: while the save folder is the test's.
    GetMenuLayer().Stack().Clear();
}

TEST_F(TitleScene, ADamagedSaveFileNoDialogCouldShowIsToldInTheGamesMessageWindow) {
    test_support::ScopedSaveFolder saves("skyvault_title_notices");
    platform::KeepUnshownMessages(true);
    // A damaged profile: the test has no display, so no dialog shows what its loading says.
    const std::string name = "odd.pf";
    ASSERT_TRUE(MakeFolderPath(SavePath("profile")));
    ASSERT_TRUE(WriteFileReplacing(SavePath("profile/" + name), std::vector<uint8_t>(7, 0xEE), nullptr));
    CProfile profile;
    EXPECT_FALSE(profile.Load(name));
    ASSERT_TRUE(platform::HasUnshownMessages());
    // A message naming a file whose name holds mark-up.
    platform::ReportUnshownMessage("Kept as <br>x<color FF0000>.bad", "Skyvault");

    ToMenu();
    ASSERT_TRUE(IsMenuOpen()) << "the notice opens over the title";
    auto* notice = dynamic_cast<CMenuNotice*>(GetMenuLayer().Stack().Top());
    ASSERT_NE(notice, nullptr);
    EXPECT_FALSE(platform::HasUnshownMessages()) << "handed over once";
    std::string shown;
    for (int page = 0; page < 20 && IsMenuOpen(); ++page) {
        ASSERT_TRUE(IsMenuDialogShown());
        EXPECT_EQ(MenuDialogText().find("<br>"), std::string::npos) << "the name is shown as itself";
        EXPECT_EQ(MenuDialogText().find("<color"), std::string::npos);
        shown += MenuDialogText() + " ";
        Decide();
        Frame();
    }
    EXPECT_FALSE(IsMenuOpen()) << "decide turns the pages and closes the notice after the last";
    EXPECT_NE(shown.find("damaged"), std::string::npos) << shown;
    EXPECT_NE(shown.find("\"odd.pf\" is damaged"), std::string::npos) << shown;
    EXPECT_NE(shown.find("<lt>br>x<lt>color FF0000>.bad"), std::string::npos) << shown;
    platform::KeepUnshownMessages(false);
}
