/*
 * Runs the network menu as a state machine over two fields: mode_ is the branch taken from the
 * main list and step_ how far it has come. Hosting goes from port digits through the spectator
 * question to waiting for an opponent. Typed, listed, remembered and pasted addresses fill
 * target_, then share one path: check, question, connect, wait. A failure parks in kMessageStep
 * until the player answers, and Abandon then clears session and state. Success sets a scene
 * request and kSceneRequested, after which Update ignores input until Reset. session_ points at
 * the current net session, so it is nulled or replaced wherever that is deleted.
 */
#include "frontend/menus/connect_menu.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "engine/gfx/graphics_device.h"
#include "engine/gfx/text_renderer.h"
#include "engine/gfx/texture_manager.h"
#include "engine/io/ini_file.h"
#include "engine/io/module_folder.h"
#include "engine/util/utf8.h"
#include "frontend/menus/menu_dialog.h"
#include "frontend/menus/menu_highlight.h"
#include "frontend/menus/menu_sounds.h"
#include "frontend/menus/profile_widgets.h"
#include "frontend/scenes/scene_ids.h"
#include "frontend/system/menu_layer.h"
#include "frontend/system/scene_request.h"
#include "game/game_mode.h"
#include "game/game_system.h"
#include "game/id_maps.h"
#include "game/match_settings.h"
#include "game/music_front.h"
#include "game/save/config.h"
#include "game/save/profile.h"
#include "game/system_input.h"
#include "net/join_records.h"
#include "net/network_base.h"
#include "net/network_client.h"
#include "net/network_scene_wait.h"
#include "net/network_server.h"
#include "net/network_session.h"

namespace {

constexpr int32_t kClientJoinedSound = 57;
constexpr int32_t kFirstItem = 100;
// Looked up by GuideBar value, not by picture number: kGuideList is 6 and so loads picture 5.
constexpr int32_t kGuidePictures[8] = {8, 11, 0, 2, 1, 2, 5, 10};
enum GuideBar : int32_t {
    kGuideMain = 0,
    kGuideProfile = 1,
    kGuideEntry = 2,
    kGuideQuestion = 3,
    kGuideWaiting = 4,
    kGuideList = 6,
    kGuideMessage = 7,
};
enum MainItem : int32_t {
    kItemHost = 0,
    kItemTyped = 1,
    kItemList = 2,
    kItemHistory = 3,
    kItemClipboard = 4,
    kItemProfile = 5,
    kItemBack = 6,
};
// Steps of hosting and joining.
constexpr int8_t kHostAsk = 1, kHostWaiting = 2;
// Hosting and joining use the same numbers, so a step can be read only together with mode_. Step 0
// is not named here: it is the digit entry, the list or the clipboard question that each branch
// begins with.
constexpr int8_t kJoinAsk = 1, kJoinAnswer = 2, kJoinWaitFight = 3, kJoinWatchInstead = 5, kJoinWaitWatch = 6;

// The digit sheet: row 0 the fullwidth digits in cells of 14 pixels from x 1, row 1 the caret,
// row 2 the address template (three digits' room for each group, then its dot; the colon before
// the port), each row 16 pixels high.
constexpr const char* kSheetDigits[10] = {"０", "１", "２", "３", "４", "５", "６", "７", "８", "９"};
constexpr char kCaretText[] = "▲";
constexpr int32_t kDigitWidth = 14;
constexpr int32_t kSheetRow = 16;
constexpr char kChooseTargetText[] = "请选择连接点";
constexpr char kAboutToConnectText[] = " 即将被连接";
constexpr char kPortPromptText[] = "请输入使用到的端口号";
constexpr char kAddressPromptText[] = "请输入需要连接的IP地址";
constexpr char kAllowSpectatorsText[] = "确定允许观战？";
constexpr char kWaitingText[] = "等待连接中";
constexpr char kFightQuestionText[] = "确定进行对战吗？";
constexpr char kConnectingText[] = "连接中";
constexpr char kFailedText[] = "连接失败";
constexpr char kAlreadyFightingText[] = "已经在对战中";
constexpr char kWatchInsteadText[] = "已经在对战中 确定观战吗？";
constexpr char kCannotWatchText[] = "无法进行观战";
constexpr char kCannotFightText[] = "无法进行对战";
// The host's waiting window while a joined opponent has not yet reached its select screen, and
// the lines it shows when the host turned one away or one went without taking part.
constexpr char kOpponentComingText[] = "对手连接中（取消键：拒绝）";
constexpr char kOpponentTurnedAwayText[] = "已拒绝对手 等待连接中";
constexpr char kOpponentGoneText[] = "对手未响应已断开 等待连接中";
constexpr const char* kAddressListFile = "address.txt";
constexpr uint32_t kItemGrey = 0xFF808080u;
constexpr uint32_t kWhite = 0xFFFFFFFFu;

udp_wire::Identifier Identifier(void (*make)(uint8_t*)) {
    udp_wire::Identifier id{};
    make(id.data());
    return id;
}

// The width the menus' font gives a text.
uint32_t TextWidth(CTextRenderer& renderer, const char* text) {
    // The text is drawn into a throwaway 64 x 32 buffer of 32-bit pixels just to learn its width.
    // The renderer's target is cleared before returning, because the buffer dies with this
    // function.
    std::vector<uint32_t> scratch(64 * 32, 0);
    renderer.SetFont(MenuFontDesc());
    renderer.SetTarget(scratch.data(), 64 * 4, 64, 32);
    uint32_t width = 0;
    renderer.DrawText(text, &width, nullptr);
    renderer.SetTarget(nullptr, 0, 0, 0);
    return width;
}

// The sheet is drawn glyph by glyph, each into its place: the fullwidth glyphs of the stand-in
// font are narrower than the 14 pixels the cells take, so one line of text would run out of them.
ManagedHandle MakeDigitSheet() {
    const ManagedHandle sheet = CTextureManagerInstance.CreateBlank(256, 256, platform::gfx::TextureFormat::A8R8G8B8);
    // Without a texture the handle is still returned, so the caller has one value to keep and
    // release either way.
    platform::gfx::TextureRef texture = CTextureManagerInstance.Find(sheet);
    if (!texture)
        return sheet;
    CTextRenderer renderer;
    struct Piece {
        const char* text;
        int32_t x, y;
    };
    std::vector<Piece> pieces;
    for (int32_t digit = 0; digit < 10; ++digit) {
        const auto width = static_cast<int32_t>(TextWidth(renderer, kSheetDigits[digit]));
        // Centres the glyph in its cell: a digit 3 that is 10 pixels wide starts at 1 + 42 + (14 -
        // 10) / 2 = 45. A glyph wider than the cell starts at the cell's left edge, as max keeps
        // the shift from going negative.
        pieces.push_back({kSheetDigits[digit], 1 + kDigitWidth * digit + std::max(0, kDigitWidth - width) / 2, 0});
    }
    pieces.push_back({kCaretText, 0, kSheetRow});
    // A group takes 3 * 14 = 42 pixels and its dot another 7, hence the stride of 49: the dots
    // stand at x 42, 91 and 140, the colon at 189. DrawEntry's offsets rely on these places.
    for (int32_t group = 0; group < 3; ++group)
        pieces.push_back({".", 3 * kDigitWidth + 49 * group, 2 * kSheetRow});
    pieces.push_back({":", 3 * kDigitWidth + 49 * 3, 2 * kSheetRow});
    CScopedLock guard(GraphicsDevice::Lock());
    uint8_t* bits = texture->Lock();
    for (const Piece& piece : pieces) {
        // The font's margins carry the position of the piece, so the font is set anew for each one
        // while the target stays the whole sheet.
        FontDesc font = MenuFontDesc();
        font.leftMargin = piece.x;
        font.topMargin = piece.y;
        renderer.SetFont(font);
        renderer.SetTarget(bits, static_cast<int32_t>(texture->Pitch()), static_cast<int32_t>(texture->Width()),
                           static_cast<int32_t>(texture->Height()));
        renderer.DrawText(piece.text, nullptr, nullptr);
    }
    // The renderer lets go of the pixels before Unlock, after which the pointer from Lock must not
    // be used.
    renderer.SetTarget(nullptr, 0, 0, 0);
    texture->Unlock();
    return sheet;
}

// A file that cannot be opened gives the same empty text as an empty file. The size is tested
// before each read of 4096 bytes, so the text ends at 64 KB at the latest.
std::string ReadAddressListFile() {
    std::FILE* file = std::fopen(kAddressListFile, "rb");
    if (file == nullptr)
        return {};
    std::string text;
    char buffer[4096];
    size_t read;
    // The first 16 lines never need more than a few kilobytes; a huge file is not read whole.
    while (text.size() < 64 * 1024 && (read = std::fread(buffer, 1, sizeof buffer, file)) > 0)
        text.append(buffer, read);
    std::fclose(file);
    return text;
}

}  // namespace

CMenuConnect::CMenuConnect() {
    SetSceneRequest(kNoSceneRequest);
    config_ = GetConfig();
    session_ = GetNetSession();
    design_.Load("data/menu/connect/connect.dat");
    for (int32_t i = 0; i < kItems; ++i)
        if (CDesignObjectBase* item = design_.FindObject(kFirstItem + i))
            item->visible = 1;
    digitSheet_ = MakeDigitSheet();
    digitNumber_.Setup(digitSheet_, 1, 0, 1 + kDigitWidth, 16, 10, 0.0f, 0, 0, 0);
    // The caret and the template are cut from rows 1 and 2 of the digit sheet, at y 16 and y 32,
    // so these rectangles have to follow any change in MakeDigitSheet.
    caretSprite_.Create(digitSheet_, 0, 16, 16, 16, 15, -13);
    addressTemplate_.CreateNoOrigin(digitSheet_, 0, 32, 256, 16);
    mainCursor_.InitVertical(GetInputCluster(), kItems, 0);
    HideMenuDialog();
    mode_ = kMain;
    OpenProfilePicker();
    for (int32_t i = 0; i < 8; ++i)
        guides_[i].Load(kGuidePictures[i]);
    SetSceneRequest(kNoSceneRequest);
}

// Frees the textures and the design but does not delete the net session; that is done by the paths
// that give a connection up, or outside this class.
CMenuConnect::~CMenuConnect() {
    GetMenuLayer().profileList.ReleaseTextures();
    CTextureManagerInstance.Release(digitSheet_);
    CTextureManagerInstance.Release(listTexture_);
    design_.Clear();
    SetSceneRequest(kNoSceneRequest);
}

void CMenuConnect::Reset() {
    mode_ = kMain;
    step_ = 0;
    session_ = nullptr;  // the title deleted it
    // The dialog and step_ are cleared before the session note is looked at. ShowMessage opens a
    // dialog and sets kMessageStep, and clearing afterwards would wipe out the message it had just
    // put up.
    HideMenuDialog();
    SetSceneRequest(kNoSceneRequest);
    // A session that ended on its own is told when the menu comes back.
    if (const char* note = TakeSessionNote())
        ShowMessage(note);
}

bool CMenuConnect::Update() {
    // 1. The bars fade; the active step shows its own for the next frame.
    for (int32_t i = 0; i < 8; ++i) {
        // guideShown_ holds for one frame: it is copied to the bar and cleared here, so a bar
        // stays up only while the active step asks for it again in each frame.
        guides_[i].shown = guideShown_[i];
        guides_[i].Update();
        guideShown_[i] = false;
    }
    // 2.
    for (int32_t i = 0; i < kItems; ++i)
        if (CDesignObjectBase* item = design_.FindObject(kFirstItem + i))
            item->SetColor(mode_ == kProfileChoice && i != mainCursor_.index ? kItemGrey : kWhite);
    // 3.
    if (step_ == kSceneRequested)
        return true;
    // Not reached once a scene has been requested. Cancel can then no longer delete the session
    // that the requested scene is about to take over.
    const SystemInput input = GetSystemInput();
    const bool decide = input.buttons[0] == 1;
    const bool escape = IsKeyPressed(kMenuEscKey, false, false, false);
    const bool cancel = input.buttons[1] == 1 || escape;
    // A message of any mode: once answered, back to the main list without a session.
    if (step_ == kMessageStep) {
        ShowGuide(kGuideMessage);
        if (UpdateMenuDialog() != kMenuDialogOpen)
            Abandon();
        return true;
    }
    // Only the main list can return false from here; the other modes go back to it by setting
    // mode_. The default case takes the four modes that choose a join target.
    switch (mode_) {
        case kMain:
            return UpdateMain(decide, cancel, escape);
        case kHost:
            UpdateHost(cancel);
            return true;
        case kProfileChoice:
            UpdateProfileChoice();
            return true;
        default:
            UpdateJoin(decide, cancel);
            return true;
    }
}

bool CMenuConnect::UpdateMain(bool decide, bool cancel, bool escape) {
    ShowGuide(kGuideMain);
    if (mainCursor_.Step())
        PlaySE(kMenuCursorSound);
    // Escape beats decide when both arrive in one frame, and the menu closes. The cancel button
    // does not: pressed together with decide, it loses, which is why escape is passed separately
    // from cancel.
    if (decide && !escape) {
        PlaySE(kMenuDecideSound);
        step_ = 0;
        switch (mainCursor_.index) {
            case kItemHost:
                // Has to be set before BeginPortEntry, which splits port_ into the digits shown.
                port_ = config_->hostPort;
                mode_ = kHost;
                BeginPortEntry();
                break;
            case kItemTyped:
                mode_ = kTypedAddress;
                BeginAddressEntry();
                break;
            case kItemList:
                // The mode changes only after the entries are known. An empty list leaves the
                // player on the main list, and the list steps can count on at least one entry.
                LoadEntries(SplitAddressList(ReadAddressListFile()));
                if (!entries_.empty()) {
                    ShowMenuDialog(kChooseTargetText);
                    mode_ = kAddressList;
                }
                break;
            case kItemHistory:
                LoadEntries({config_->connectHistory.begin(), config_->connectHistory.end()});
                if (!entries_.empty()) {
                    ShowMenuDialog(kChooseTargetText);
                    mode_ = kHistory;
                }
                break;
            case kItemClipboard: {
                char text[kClipboardSearchBytes + 1];
                GetClipboardText(text, sizeof text);
                // Without an address in the text nothing opens. Otherwise target_ is filled before
                // the question is asked, so a yes in UpdateJoin only has to move on to kJoinAsk.
                if (const std::optional<std::string> found = FindClipboardAddress(text)) {
                    mode_ = kClipboard;
                    target_ = SplitAddressEntry(*found);
                    ShowMenuYesNo((*found + kAboutToConnectText).c_str(), true);
                }
                break;
            }
            case kItemProfile:
                mode_ = kProfileChoice;
                break;
            default:
                return false;
        }
        return true;
    }
    if (cancel) {
        PlaySE(kMenuCancelSound);
        return false;
    }
    return true;
}

void CMenuConnect::BeginPortEntry() {
    ShowMenuDialog(kPortPromptText);
    digitCount_ = 5;
    // Fills the digits from the right: 10800 becomes 1, 0, 8, 0, 0, and a shorter number gets
    // leading zeros. The remainder by 100000 keeps the value to the five places there are.
    for (int32_t i = 4, value = static_cast<int32_t>(port_ % 100000); i >= 0; --i, value /= 10)
        digits_[i] = value % 10;
    digitCursor_.InitHorizontal(GetInputCluster(), digitCount_, 0);
    valueCursor_.InitVertical(GetInputCluster(), 10, 0);
    // The value cursor runs against the digit: index 0 stands for 9 and index 9 for 0. UpdateEntry
    // uses the same 9 - x in both directions, so the three places have to change together.
    valueCursor_.index = 9 - digits_[0];
}

void CMenuConnect::BeginAddressEntry() {
    ShowMenuDialog(kAddressPromptText);
    // The 17 digits are four groups of three, at 0 to 11, then the port at 12 to 16. UpdateJoin
    // and DrawEntry read them back by these positions.
    digitCount_ = 17;
    for (int32_t g = 0; g < 4; ++g) {
        // The remainder keeps a stored group to three digits. A group of 7 is shown as 0, 0, 7.
        const int32_t group = config_->lastAddress[g] % 1000;
        digits_[3 * g] = group / 100;
        digits_[3 * g + 1] = group / 10 % 10;
        digits_[3 * g + 2] = group % 10;
    }
    for (int32_t i = 16, value = static_cast<int32_t>(config_->lastPort % 100000); i >= 12; --i, value /= 10)
        digits_[i] = value % 10;
    digitCursor_.InitHorizontal(GetInputCluster(), digitCount_, 0);
    valueCursor_.InitVertical(GetInputCluster(), 10, 0);
    valueCursor_.index = 9 - digits_[0];
}

// Leading zeros drop out, so 0, 0, 7 reads as 7. Five digits can give up to 99999, more than a
// port holds, so the result goes through CheckHostPort or CheckJoinTarget before it is narrowed to
// 16 bits for the connection.
uint32_t CMenuConnect::EntryNumber(int32_t first, int32_t count) const {
    uint32_t value = 0;
    for (int32_t i = first; i < first + count; ++i)
        value = value * 10 + static_cast<uint32_t>(digits_[i]);
    return value;
}

CMenuConnect::EntryResult CMenuConnect::UpdateEntry(bool decide, bool cancel) {
    ShowGuide(kGuideEntry);
    // One action per frame, cursor steps before buttons: a decide that falls together with a step
    // is not taken. Moving to another digit reloads the value cursor from it; otherwise the next
    // up or down would continue from the digit just left.
    if (digitCursor_.Step()) {
        PlaySE(kMenuCursorSound);
        valueCursor_.index = 9 - digits_[digitCursor_.index];
    } else if (valueCursor_.Step()) {
        PlaySE(kMenuCursorSound);
        digits_[digitCursor_.index] = 9 - valueCursor_.index;
    } else if (decide) {
        HideMenuDialog();
        PlaySE(kMenuDecideSound);
        return kEntryDone;
    } else if (cancel) {
        HideMenuDialog();
        PlaySE(kMenuCancelSound);
        return kEntryBack;
    }
    return kEntryOpen;
}

void CMenuConnect::UpdateHost(bool cancel) {
    switch (step_) {
        case 0:
            switch (UpdateEntry(GetSystemInput().buttons[0] == 1, cancel)) {
                case kEntryDone:
                    port_ = EntryNumber(0, 5);
                    if (const char* refusal = CheckHostPort(port_)) {
                        ShowMessage(refusal);
                        return;
                    }
                    // Stored only once the port has passed the check, so a refused one is not
                    // offered at the next entry.
                    config_->hostPort = port_;
                    step_ = kHostAsk;
                    ShowMenuYesNo(kAllowSpectatorsText, true);
                    return;
                case kEntryBack:
                    mode_ = kMain;
                    return;
                default:
                    return;
            }
        case kHostAsk:
            ShowGuide(kGuideQuestion);
            switch (UpdateMenuYesNo()) {
                case kMenuAnswerYes:
                case kMenuAnswerNo:
                    // Both answers go on to hosting; they differ only in the flag, with index 0
                    // being yes. Cancel alone leads back to the port digits.
                    allowSpectators_ = MenuYesNoIndex() == 0 ? 1 : 0;
                    step_ = kHostWaiting;
                    ShowMenuDialog(kWaitingText);
                    // Comes last because OpenHost may call ShowMessage, which replaces both the
                    // waiting text and the step. Setting them after it would hide the failure and
                    // leave the menu waiting.
                    OpenHost();
                    return;
                case kMenuDialogCancelled:
                    BeginPortEntry();
                    step_ = 0;
                    return;
                default:
                    return;
            }
        case kHostWaiting: {
            ShowGuide(kGuideWaiting);
            // The cast relies on this step being entered only through OpenHost, which stores a
            // server or null in session_.
            auto* server = static_cast<CNetworkServer*>(session_);
            // A change in the counter, not a flag, tells of a lost opponent. Several losses
            // between two frames show one message, and remembering the new count keeps it from
            // being shown again.
            if (server != nullptr && server->opponentsDropped.load() != opponentsSeen_) {
                // A joined opponent that took no part in time: its slot is open again.
                opponentsSeen_ = server->opponentsDropped.load();
                ShowMenuDialog(kOpponentGoneText);
            }
            if (server != nullptr && server->IsOpponentReady()) {
                PlaySE(kClientJoinedSound);
                SetSceneRequest(kSceneSelectSV);
                SetSceneRequestMode(kModeNetHost);
                step_ = kSceneRequested;
            } else if (server != nullptr && server->clientJoined.load()) {
                // Joined, but its select screen is not there yet: cancel turns it away. A join
                // alone does not start the match, since anyone who can send one datagram can join
                // (a stranger's join would take the player to a select screen nobody comes to).
                if (MenuDialogText() != kOpponentComingText)
                    ShowMenuDialog(kOpponentComingText);
                if (cancel) {
                    PlaySE(kMenuCancelSound);
                    server->CancelOpponent();
                    // Read again after the cancel, so a drop counted by CancelOpponent itself is
                    // not reported in the next frame as an opponent that went silent.
                    opponentsSeen_ = server->opponentsDropped.load();
                    ShowMenuDialog(kOpponentTurnedAwayText);
                }
            } else if (cancel) {
                // With nobody joined, cancel ends hosting altogether and returns to the port
                // digits, which BeginPortEntry fills again from port_.
                PlaySE(kMenuCancelSound);
                HideMenuDialog();
                DeleteNetSession();
                session_ = nullptr;
                BeginPortEntry();
                step_ = 0;
            }
            return;
        }
        default:
            return;
    }
}

void CMenuConnect::OpenHost() {
    DeleteNetSession();
    CNetworkServer* server = CreateNetServer();
    session_ = server;
    if (server == nullptr) {
        ShowMessage(kFailedText);
        return;
    }
    // Name and spectator choice are set before the port opens, so they are in place before a
    // client can reach the server.
    server->SetPlayerName(GetPlayerProfile(0)->displayName.c_str(), allowSpectators_ != 0);
    // A port this machine cannot listen on is told at once instead of waiting for nobody.
    if (!server->udp.Open(Identifier(MakeHandshakeId), static_cast<uint16_t>(port_))) {
        // The session that failed to open stays in session_ while the message is up; Abandon
        // deletes it when the message is answered.
        ShowMessage(kFailedText);
        return;
    }
    if (IsSiblingDataMissing())
        server->udp.SetAlternateIdentifier(Identifier(MakeHandshakeIdNoSibling));
    server->udp.SetPeerLimit(1);
    opponentsSeen_ = 0;
}

// True means only that the attempt has started; UpdateWaiting learns the outcome from the link
// state. On false the caller shows the failure, and a client already created is left for Abandon
// to delete.
bool CMenuConnect::OpenClient() {
    DeleteNetSession();
    CNetworkClient* client = CreateNetClient();
    session_ = client;
    if (client == nullptr)
        return false;
    const bool reduced = IsSiblingDataMissing() != 0;
    // The identifier that fits the local data is the client's own and the opposite one becomes the
    // alternate, so the two lines must stay mirrored.
    const udp_wire::Identifier own = Identifier(reduced ? MakeHandshakeIdNoSibling : MakeHandshakeId);
    const udp_wire::Identifier other = Identifier(reduced ? MakeHandshakeId : MakeHandshakeIdNoSibling);
    if (!client->udp.Open(own, CIniFile::ReadClientPort()))
        return false;
    client->udp.SetAlternateIdentifier(other);
    client->udp.SetPeerLimit(1);
    JoinPayload payload;
    payload.kind = fightFlag_ ? JoinPayload::kFight : JoinPayload::kWatch;
    if (fightFlag_) {
        // The limit is in bytes and one less than the field, and nameLength carries the length
        // after the cut. A request to watch sends no name.
        const std::string_view name = CutUtf8(GetPlayerProfile(0)->displayName, sizeof payload.name - 1);
        std::memcpy(payload.name, name.data(), name.size());
        payload.nameLength = static_cast<uint8_t>(name.size());
    }
    return client->udp.Connect(target_.host.c_str(), static_cast<uint16_t>(target_.port), &payload, sizeof payload);
}

void CMenuConnect::UpdateJoin(bool decide, bool cancel) {
    switch (step_) {
        case 0:
            if (mode_ == kTypedAddress) {
                switch (UpdateEntry(decide, cancel)) {
                    case kEntryDone: {
                        char host[32];
                        // The groups are printed as numbers, so 192, 168, 000, 007 becomes
                        // 192.168.0.7. The longest result, four groups of 999, is 15 characters
                        // and fits the buffer. Groups above 255 get this far and are left to
                        // CheckJoinTarget.
                        std::snprintf(host, sizeof host, "%u.%u.%u.%u", EntryNumber(0, 3), EntryNumber(3, 3),
                                      EntryNumber(6, 3), EntryNumber(9, 3));
                        target_ = {host, EntryNumber(12, 5)};
                        // Remembered before the target is checked, so an address that is refused
                        // comes back in the next entry and can be corrected there.
                        for (int32_t g = 0; g < 4; ++g)
                            config_->lastAddress[g] = static_cast<uint16_t>(EntryNumber(3 * g, 3));
                        config_->lastPort = target_.port;
                        step_ = kJoinAsk;
                        return;
                    }
                    case kEntryBack:
                        mode_ = kMain;
                        return;
                    default:
                        return;
                }
            }
            if (mode_ == kClipboard) {
                switch (UpdateMenuYesNo()) {
                    case kMenuAnswerYes:
                        step_ = kJoinAsk;
                        return;
                    case kMenuAnswerNo:
                    case kMenuDialogCancelled:
                        mode_ = kMain;
                        return;
                    default:
                        return;
                }
            }
            // The address list or the history.
            ShowGuide(kGuideList);
            if (listCursor_.Step())
                PlaySE(kMenuCursorSound);
            if (decide) {
                HideMenuDialog();
                PlaySE(kMenuDecideSound);
                // The index is within entries_ because LoadEntries sized the cursor by it and the
                // mode is not entered with an empty list.
                target_ = SplitAddressEntry(entries_[static_cast<size_t>(listCursor_.index)]);
                step_ = kJoinAsk;
            } else if (cancel) {
                HideMenuDialog();
                PlaySE(kMenuCancelSound);
                mode_ = kMain;
            }
            return;
        case kJoinAsk:
            // An address that cannot be joined is told here, before any connection is tried.
            if (const char* refusal = CheckJoinTarget(target_)) {
                ShowMessage(refusal);
                return;
            }
            ShowMenuYesNo(kFightQuestionText, true);
            step_ = kJoinAnswer;
            return;
        case kJoinAnswer:
            ShowGuide(kGuideQuestion);
            switch (UpdateMenuYesNo()) {
                case kMenuAnswerYes:
                case kMenuAnswerNo:
                    // Yes asks for a fight and no for watching, so both connect. Cancel needs no
                    // cleanup, as no session has been opened at this point.
                    fightFlag_ = MenuYesNoIndex() == 0 ? 1 : 0;
                    step_ = fightFlag_ ? kJoinWaitFight : kJoinWaitWatch;
                    ShowMenuDialog(kConnectingText);
                    if (!OpenClient())
                        ShowMessage(kFailedText);
                    return;
                case kMenuDialogCancelled:
                    mode_ = kMain;
                    return;
                default:
                    return;
            }
        case kJoinWaitFight:
        case kJoinWaitWatch:
            UpdateWaiting(cancel);
            return;
        case kJoinWatchInstead:
            ShowGuide(kGuideQuestion);
            switch (UpdateMenuYesNo()) {
                case kMenuAnswerYes:
                    // Tries the same target_ again as a spectator. OpenClient deletes the refused
                    // session and builds a new one, since the kind of join is fixed in the payload
                    // sent with the connection.
                    fightFlag_ = 0;
                    step_ = kJoinWaitWatch;
                    ShowMenuDialog(kConnectingText);
                    if (!OpenClient())
                        ShowMessage(kFailedText);
                    return;
                case kMenuAnswerNo:
                case kMenuDialogCancelled:
                    // Unlike the first question, this one is asked with the refused session still
                    // present, so turning it down has to delete that as well.
                    mode_ = kMain;
                    DeleteNetSession();
                    session_ = nullptr;
                    return;
                default:
                    return;
            }
        default:
            return;
    }
}

void CMenuConnect::UpdateWaiting(bool cancel) {
    ShowGuide(kGuideWaiting);
    const bool fight = step_ == kJoinWaitFight;
    // A session that is not there counts as failed, so the player gets the message instead of
    // waiting without end.
    const UdpLinkState state = session_ != nullptr ? session_->udp.GetState() : Failed;
    switch (state) {
        case Joined:
            PlaySE(kMenuDecideSound);
            HideMenuDialog();
            SetSceneRequest(fight ? kSceneSelectCL : kSceneLoadingWatch);
            SetSceneRequestMode(fight ? kModeNetClient : kModeNetSpectator);
            // Only a target that was really joined enters the history; failed and refused ones do
            // not.
            AddToHistory(config_->connectHistory, target_);
            step_ = kSceneRequested;
            return;
        case Failed:
            // Logged before ShowMessage, because LogJoinFailure tells fight from watch by step_,
            // which ShowMessage overwrites with kMessageStep. The refused case below keeps the
            // same order.
            LogJoinFailure("no answer");
            ShowMessage(kFailedText);
            return;
        case Refused: {
            const int32_t code = session_->joinReplyCode.load();
            LogJoinFailure("refused");
            // The text depends on the code and on what was asked for. Only kRefuseNothingToWatch
            // in answer to a fight leads on to a question; the other refusals end in a message.
            if (code == join_codes::kRefuseNoSpectators) {
                ShowMessage(fight ? kAlreadyFightingText : kCannotWatchText);
            } else if (code == join_codes::kRefuseNothingToWatch) {
                if (fight) {
                    ShowMenuYesNo(kWatchInsteadText, true);
                    step_ = kJoinWatchInstead;
                } else {
                    ShowMessage(kCannotFightText);
                }
            } else {
                ShowMessage(kFailedText);
            }
            return;
        }
        default:
            break;
    }
    // Reached only while the link is still undecided: a join or failure seen in the same frame
    // takes precedence over cancel.
    if (cancel) {
        PlaySE(kMenuCancelSound);
        mode_ = kMain;
        HideMenuDialog();
        DeleteNetSession();
        session_ = nullptr;
    }
}

void CMenuConnect::UpdateProfileChoice() {
    ShowGuide(kGuideProfile);
    std::string name;
    switch (UpdateProfilePicker(name)) {
        case kProfilePickerChosen: {
            CProfile* profile = GetPlayerProfile(0);
            // A profile that does not load keeps the picker open, and neither the name label nor
            // the saved settings are touched.
            if (!profile->Load(name))
                return;
            profile->MakeNameLabel(160, 160, 255);
            SaveConfigWithProfiles();
            mode_ = kMain;
            return;
        }
        case kProfilePickerCancelled:
            mode_ = kMain;
            return;
        default:
            return;
    }
}

void CMenuConnect::LoadEntries(const std::vector<std::string>& lines) {
    CTextureManagerInstance.Release(listTexture_);
    // Zeroed at once, so with an empty list no released handle stays behind for Draw or the
    // destructor to use.
    listTexture_ = 0;
    entries_ = lines;
    if (entries_.empty())
        return;
    std::string text;
    // One line per entry, escaped so that a < in an entry is drawn as text and does not start a
    // tag that would shift the lines below.
    for (const std::string& line : entries_)
        text += EscapeMarkup(line) + "<br>";
    CTextureManagerInstance.CreateForText(listTexture_, text.c_str(), &GetMenuLayer().Font(), 256, 256, nullptr,
                                          nullptr);
    // Each line is taken as a cell 16 pixels high, so entry 5 is cut from y 80. The texture's 256
    // pixels have room for 16 entries.
    listTile_.CreateNoOrigin(listTexture_, 0, 0, 256, 16);
    listCursor_.InitVertical(GetInputCluster(), static_cast<int32_t>(entries_.size()), 0);
}

// Works from any mode, as Update handles kMessageStep before it looks at mode_. A session is left
// untouched until the player answers.
void CMenuConnect::ShowMessage(const char* text) {
    ShowMenuDialog(text);
    step_ = kMessageStep;
}

// The message says only that the join failed; the log keeps to whom and why, for the player who
// asks the host about it.
void CMenuConnect::LogJoinFailure(const char* why) const {
    std::fprintf(stderr, "[net] could not join %s:%u to %s: %s\n", target_.host.c_str(), target_.port,
                 step_ == kJoinWaitFight ? "fight" : "watch", why);
}

void CMenuConnect::Abandon() {
    mode_ = kMain;
    step_ = 0;
    DeleteNetSession();
    session_ = nullptr;
}

void CMenuConnect::DrawEntry(float x, float y) {
    const int32_t position = digitCursor_.index;
    if (mode_ == kHost) {
        digitNumber_.DrawInteger(static_cast<int32_t>(EntryNumber(0, 5)), x + 192.0f, y + 32.0f, 5, 0);
        // The last digit's caret stands at the number's own x and each place to the left is 14
        // pixels less: position 4 gives 192, position 0 gives 136.
        caretSprite_.Draw(x + 192.0f - static_cast<float>(kDigitWidth * (4 - position)), y + 32.0f);
        return;
    }
    addressTemplate_.Draw(x + 32.0f, y + 32.0f);
    // The x of each group meets its dot or colon in the template, which is drawn at 32: 32 + 42 =
    // 74 for the first, then 49 further for each. The port adds 7 for the colon and five digits:
    // 221 + 7 + 70 = 298.
    for (int32_t group = 0; group < 4; ++group)
        digitNumber_.DrawInteger(static_cast<int32_t>(EntryNumber(3 * group, 3)), x + 74.0f + 49.0f * group,
                                 y + 32.0f, 3, 0);
    digitNumber_.DrawInteger(static_cast<int32_t>(EntryNumber(12, 5)), x + 298.0f, y + 32.0f, 5, 0);
    // Half a digit for each digit before the caret's, and one more past each dot or the colon.
    const int32_t halfDigits =
        2 * position + (position >= 3) + (position >= 6) + (position >= 9) + (position >= 12);
    // Position 2 gives 4 halves and x 74; position 3 has passed a dot, so 7 halves and x 95. The
    // last, 16, gives 36 halves and x 298, the same x the port is drawn with.
    caretSprite_.Draw(x + 46.0f + 7.0f * static_cast<float>(halfDigits), y + 32.0f);
}

void CMenuConnect::Draw() {
    // 1.
    DrawProfilePicker(mode_ == kProfileChoice);
    // While a profile is being chosen the main list has no highlight; its current item is marked
    // by staying white among the grey ones.
    if (mode_ != kProfileChoice) {
        if (const CDesignObjectBase* item = design_.FindObject(kFirstItem + mainCursor_.index))
            DrawMenuCursor(item->x + item->offsetX, item->y + item->offsetY + 5.0f, 256.0f);
    }
    // 2.
    design_.Draw();
    DrawMenuDialog();
    // 3. The entry or the list under the dialog's text.
    float x = 0.0f;
    float y = 0.0f;
    // The digits and the list belong to step 0 only, so the questions and messages that reuse the
    // same dialog later are not drawn over. The clipboard question is also step 0 but matches
    // neither branch.
    if (step_ == 0 && IsMenuDialogShown() && MenuDialogPosition(x, y)) {
        if (mode_ == kHost || mode_ == kTypedAddress)
            DrawEntry(x, y);
        else if ((mode_ == kAddressList || mode_ == kHistory) && listTexture_ != 0)
            listTile_.DrawCell(x + 44.0f, y + 40.0f, 0, listCursor_.index);
    }
    // 4.
    for (CGuideBar& guide : guides_)
        guide.Draw();
}
