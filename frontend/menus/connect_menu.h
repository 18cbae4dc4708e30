#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/gfx/design_base.h"
#include "engine/gfx/number.h"
#include "engine/gfx/sprite.h"
#include "engine/gfx/tile.h"
#include "frontend/menus/guide_bar.h"
#include "frontend/menus/menu_cursor.h"
#include "frontend/system/menu.h"
#include "net/connect_address.h"

class CNetworkBase;
class CConfig;

// The network menu the title opens: host a match on a port, or join one by a typed address, a
// line of "address.txt", an entry of the history or an address in the clipboard, to fight or to
// watch; or choose the profile whose name the other side sees. It opens the session and its
// transport, shows how the connection goes, and on success asks the title for the network scene.
class CMenuConnect : public Menu {
public:
    enum Mode : int8_t {
        kMain = 0,
        kHost = 1,
        kTypedAddress = 2,
        kAddressList = 3,
        kHistory = 4,
        kClipboard = 5,
        kProfileChoice = 6,
    };
    static constexpr int32_t kItems = 7;
    static constexpr int8_t kSceneRequested = -1;
    static constexpr int8_t kMessageStep = 10;

    CMenuConnect();
    ~CMenuConnect() override;

    void Reset() override;
    bool Update() override;
    void Draw() override;

    int8_t mode() const { return mode_; }
    int8_t step() const { return step_; }
    const std::vector<std::string>& entries() const { return entries_; }
    const JoinTarget& target() const { return target_; }

private:
    enum EntryResult : uint8_t { kEntryOpen, kEntryDone, kEntryBack };

    bool UpdateMain(bool decide, bool cancel, bool escape);
    void UpdateHost(bool cancel);
    void UpdateJoin(bool decide, bool cancel);
    void UpdateWaiting(bool cancel);
    void UpdateProfileChoice();

    void BeginPortEntry();
    void BeginAddressEntry();
    EntryResult UpdateEntry(bool decide, bool cancel);
    // The entry's digits as numbers: the port (positions from the last five) and the groups.
    uint32_t EntryNumber(int32_t first, int32_t count) const;

    void LoadEntries(const std::vector<std::string>& lines);
    void OpenHost();
    bool OpenClient();
    void ShowMessage(const char* text);
    void Abandon();
    void LogJoinFailure(const char* why) const;
    void ShowGuide(int32_t bar) { guideShown_[bar] = true; }

    CNetworkBase* session_ = nullptr;
    CConfig* config_ = nullptr;
    int8_t mode_ = kMain;
    int8_t step_ = 0;
    // The port or the address being entered, at the dialog's position, and the caret under the
    // digit being set.
    void DrawEntry(float x, float y);

    CDesignBase design_;
    // The menus' font drawn once: row 0 the digits, row 1 the caret, row 2 the dots and colon of
    // an address.
    ManagedHandle digitSheet_ = 0;
    CNumber digitNumber_;
    CSprite caretSprite_;
    CSprite addressTemplate_;
    ManagedHandle listTexture_ = 0;
    CTile listTile_;
    std::vector<std::string> entries_;
    uint8_t fightFlag_ = 1;
    uint8_t allowSpectators_ = 1;
    // The host session's count of dropped opponents already told.
    uint32_t opponentsSeen_ = 0;
    CMenuCursor mainCursor_;
    CMenuCursor listCursor_;
    CMenuCursor digitCursor_;
    CMenuCursor valueCursor_;
    // The digits being entered: 5 of a port, or 12 of four address groups and 5 of the port.
    int32_t digits_[17] = {};
    int32_t digitCount_ = 5;
    uint32_t port_ = kDefaultNetPort;
    JoinTarget target_;
    CGuideBar guides_[8];
    bool guideShown_[8] = {};
};
