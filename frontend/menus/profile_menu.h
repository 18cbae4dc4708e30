#pragma once

#include <cstdint>
#include <string>

#include "engine/gfx/design_base.h"
#include "engine/input/text_input_box.h"
#include "frontend/menus/guide_bar.h"
#include "frontend/menus/menu_cursor.h"
#include "frontend/system/menu.h"
#include "game/save/profile.h"

// The profile menu: seven rows (edit decks, key configuration, create, copy, delete, rename,
// back). Deck editing and key configuration open their menus on a working copy of a profile
// picked from the list; create and rename take a typed name; copy, delete and rename work on the
// files in the profile folder and say how it went. No file is replaced unless the player agreed
// to it, and a replaced file is swapped in one step. When the menu goes, both players' profiles
// are read again from their files.
class CProfileMenu : public Menu {
public:
    enum Mode : int32_t {
        kList = 0,
        kCreate = 1,
        kEditDecks = 2,
        kKeyConfig = 3,
        kCopy = 4,
        kDelete = 5,
        kRename = 6,
    };
    enum Step : int8_t {
        kPicking = 0,
        kSucceeded = 1,
        kFailed = 2,
        kQuestion = 3,
        kTypingNewName = 4,
    };
    static constexpr int32_t kRowCount = 7;
    static constexpr int32_t kBackRow = 6;

    CProfileMenu();
    ~CProfileMenu() override;

    bool Update() override;
    void Draw() override;

    // The file operations on pickedFile, typedName and newFile; each shows its message and
    // returns whether it worked. `replace` is the player's leave to replace a file of the new name.
    bool CreateProfile(bool replace);
    bool CopyProfile();
    bool DeleteProfile();
    bool RenameProfile(bool replace);

    CProfile workProfile;
    int32_t mode = kList;
    int8_t step = kPicking;
    CMenuCursor cursor;
    std::string pickedFile;
    std::string pickedName;
    std::string newFile;
    std::string typedName;
    std::string message;

private:
    enum Guide { kGuideList, kGuideTyping, kGuideMessage, kGuideQuestion, kGuidePicking, kGuideCount };

    bool UpdateList();
    void UpdateOpenProfile();
    void UpdateCreate();
    void UpdateCopyOrDelete();
    void UpdateRename();
    // The picker's answer: true when a profile was chosen (pickedFile and pickedName set); false
    // otherwise, back to the list when it was cancelled.
    bool PickProfile();
    void StartTyping(const std::string& text);
    void StopTyping();
    // The typed name is taken: false (with the failure shown) when it cannot name a file.
    bool TakeTypedName(const char* failure);
    void Report(bool succeeded, const std::string& text);
    void Ask(const std::string& text);

    CDesignBase design_;
    CDesignObjectBase* nameFrame_ = nullptr;
    CDesignObjectBase* rows_[kRowCount] = {};
    CTextInputBox nameBox_;
    CGuideBar guides_[kGuideCount];
};
