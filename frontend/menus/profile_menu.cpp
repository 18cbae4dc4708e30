/*
 * Manages the profile files: edit decks, configure keys, create, copy, delete and rename. The
 * state is a pair, mode for the row entered and step for the stage within it (picking, typing,
 * question, message), and Update sends each frame to the handler of the mode. Handlers pass
 * pickedFile, pickedName, typedName and newFile on to later frames, so an answer to a question
 * acts on the names stored before it was asked. Ask and Report open a dialog and set the step that
 * waits for it. After a file operation succeeds, the picker is opened again to show the changed
 * folder.
 */
#include "frontend/menus/profile_menu.h"

#include <strings.h>

#include <vector>

#include "engine/input/text_input.h"
#include "engine/util/utf8.h"
#include "frontend/menus/deck_character_select.h"
#include "frontend/menus/key_config_menu.h"
#include "frontend/menus/menu_dialog.h"
#include "frontend/menus/menu_highlight.h"
#include "frontend/menus/menu_sounds.h"
#include "frontend/menus/profile_widgets.h"
#include "frontend/system/menu_layer.h"
#include "frontend/system/scene_request.h"
#include "game/game_mode.h"
#include "game/music_front.h"
#include "game/save/save_file.h"
#include "game/system_input.h"

namespace {

constexpr uint32_t kWhite = 0xFFFFFFFFu;
constexpr uint32_t kGrey = 0xFF808080u;
// PickProfile cuts this ending off by its length of 3, so the two must change together.
constexpr const char* kExtension = ".pf";
// Paths of this length or longer are not tried when a copy looks for a free name.
constexpr size_t kMaxPathLength = 260;

// Picture n belongs to guide n, so the order has to follow the kGuide constants that index
// guides_.
constexpr int32_t kGuidePictures[] = {8, 9, 10, 2, 11};

// The mode each row enters; the back row closes the menu.
constexpr int32_t kRowModes[CProfileMenu::kRowCount] = {
    CProfileMenu::kEditDecks, CProfileMenu::kKeyConfig, CProfileMenu::kCreate, CProfileMenu::kCopy,
    CProfileMenu::kDelete,    CProfileMenu::kRename,    -1,
};

std::string ProfileFile(const std::string& file) {
    return SavePath(std::string(CProfile::kFolder) + "/" + file);
}

// Names that differ just in letter case count as one file.
bool SameFileName(const std::string& a, const std::string& b) {
    return ::strcasecmp(a.c_str(), b.c_str()) == 0;
}

// The list is matched without regard to case; the folder may hold a file the list does not show
// yet.
bool NameTaken(const std::string& file) {
    return GetMenuLayer().profileList.Contains(file) || SavedFileExists(ProfileFile(file));
}

// A typed name as a message can show it: bytes that are not text and control characters as '?'.
std::string Shown(const std::string& name) {
    std::string shown;
    // Decodes one character at a time and cuts it off the front; a name of "a", a tab and "b"
    // comes out as "a?b".
    for (std::string_view rest = name; !rest.empty();) {
        const Utf8Char c = DecodeUtf8(rest);
        if (c.valid && c.code >= 0x20 && c.code != 0x7F)
            shown.append(rest.substr(0, c.length));
        else
            shown.push_back('?');
        rest.remove_prefix(c.length);
    }
    return shown;
}

bool CancelPressed(const SystemInput& input) {
    return input.buttons[1] == 1 || IsKeyPressed(kMenuEscKey, false, false, false);
}

}  // namespace

CProfileMenu::CProfileMenu() {
    // Clears any scene request left from before; the destructor does the same on the way out.
    SetSceneRequest(kNoSceneRequest);
    design_.Load("data/profile/profile.dat");
    // The input is limited in bytes, not characters, so names in wide characters are shorter.
    nameBox_.Setup(&GetMenuLayer().Font(), static_cast<int32_t>(CProfile::kMaxDisplayNameBytes));
    for (int32_t row = 0; row < kRowCount; ++row) {
        // Objects 100 to 100 + kRowCount - 1 are the rows. One missing from the design stays null
        // and is tested for wherever it is used.
        rows_[row] = design_.FindObject(100 + row);
        if (rows_[row] != nullptr)
            rows_[row]->visible = 1;
    }
    nameFrame_ = design_.FindObject(20);
    // The name frame shows just while a name is being typed; StartTyping and StopTyping switch it.
    if (nameFrame_ != nullptr)
        nameFrame_->visible = 0;
    cursor.InitVertical(GetInputCluster(), kRowCount, 0);
    OpenProfilePicker();
    for (int32_t n = 0; n < kGuideCount; ++n)
        guides_[n].Load(kGuidePictures[n]);
}

CProfileMenu::~CProfileMenu() {
    // The menu may go while a name is being typed, so text input is switched off here too.
    CTextInputInstance.Enable(false);
    design_.Clear();
    nameBox_.ReleaseTextures();
    workProfile.ReleaseNameLabel();
    HideMenuDialog();
    // The files behind the players' profiles may have been edited, replaced, renamed or deleted in
    // this menu, so they are read again.
    ReloadPlayerProfiles();
    SetSceneRequest(kNoSceneRequest);
}

bool CProfileMenu::Update() {
    // In the list every row is white; inside a mode only the row that was entered stays white.
    for (int32_t row = 0; row < kRowCount; ++row)
        if (rows_[row] != nullptr)
            rows_[row]->SetColor(mode == kList || row == cursor.index ? kWhite : kGrey);
    // All guides are hidden first, and the handler for the current step then shows the one it
    // needs.
    for (CGuideBar& guide : guides_) {
        guide.Update();
        guide.shown = false;
    }
    switch (mode) {
        case kList:
            return UpdateList();
        case kCreate:
            UpdateCreate();
            break;
        case kEditDecks:
        case kKeyConfig:
            UpdateOpenProfile();
            break;
        case kCopy:
        case kDelete:
            UpdateCopyOrDelete();
            break;
        case kRename:
            UpdateRename();
            break;
        // An unknown mode falls back to the list.
        default:
            mode = kList;
            break;
    }
    return true;
}

bool CProfileMenu::UpdateList() {
    guides_[kGuideList].shown = true;
    if (cursor.Step())
        PlaySE(kMenuCursorSound);
    const SystemInput input = GetSystemInput();
    if (input.buttons[0] == 1) {
        PlaySE(kMenuDecideSound);
        // Each mode starts at its first step, whatever step the last one ended on.
        step = kPicking;
        // The back row maps to -1, which closes the menu.
        const int32_t next = kRowModes[cursor.index];
        if (next < 0)
            return false;
        // Create has no file to pick, so it goes straight to typing with an empty name; the other
        // modes begin with the picker.
        mode = next;
        if (mode == kCreate)
            StartTyping("");
        return true;
    }
    if (CancelPressed(input)) {
        PlaySE(kMenuCancelSound);
        return false;
    }
    return true;
}

// Gives true only in the frame a file is chosen, with pickedFile and pickedName set. Cancelling
// returns to the list by changing mode, so callers have nothing to do on false.
bool CProfileMenu::PickProfile() {
    guides_[kGuidePicking].shown = true;
    std::string shownName;
    switch (UpdateProfilePicker(shownName)) {
        case kProfilePickerChosen: {
            // The file's whole name: the list shows long names cut short.
            const std::string* file = GetMenuLayer().profileList.GetItem(ProfilePickerCursor().index);
            // The picker's cursor may point at no item, in which case the choice is ignored.
            if (file == nullptr)
                return false;
            pickedFile = *file;
            // "abc.pf" becomes "abc". A name of three bytes or fewer has no room for a stem and is
            // kept whole.
            pickedName = file->size() > 3 ? file->substr(0, file->size() - 3) : *file;
            return true;
        }
        case kProfilePickerCancelled:
            mode = kList;
            return false;
        default:
            return false;
    }
}

// Steps 1 and 2 of every mode but create: the message, then the picker again.
void CProfileMenu::UpdateOpenProfile() {
    // Copy, delete and rename also come here for their message steps; when the message closes they
    // are back at the picker.
    if (step == kSucceeded || step == kFailed) {
        guides_[kGuideMessage].shown = true;
        if (UpdateMenuDialog() != kMenuDialogOpen)
            step = kPicking;
        return;
    }
    if (!PickProfile())
        return;
    if (!workProfile.Load(pickedFile)) {
        // The file went or was damaged since the list was made: say so and list the folder again.
        Report(false, workProfile.LastError());
        // Report has already set the step to kFailed, so the new list can be picked from once the
        // message is closed.
        OpenProfilePicker();
        return;
    }
    if (mode == kKeyConfig)
        PlaySE(kMenuDecideSound);
    workProfile.MakeNameLabel(160, 160, 255);
    // Both menus work on workProfile through a pointer, so it must stay in place while they are
    // open. The key configuration gets -1 in place of a player number, as the profile belongs to
    // no player here.
    if (mode == kEditDecks)
        PushMenu(new CProfileCharacterSelect(&workProfile));
    else
        PushMenu(new CProfileKeyConfig(&workProfile, -1));
}

void CProfileMenu::StartTyping(const std::string& text) {
    CTextInputInstance.Enable(true);
    CTextInputInstance.SetText(text);
    if (nameFrame_ != nullptr)
        nameFrame_->visible = 1;
}

// Just ends the input and hides the frame; callers read the typed text afterwards.
void CProfileMenu::StopTyping() {
    CTextInputInstance.Enable(false);
    if (nameFrame_ != nullptr)
        nameFrame_->visible = 0;
}

// Stores the typed name and its file name for the steps that follow. A refused name is reported
// with the reason and gives false, leaving the step at kFailed.
bool CProfileMenu::TakeTypedName(const char* failure) {
    typedName = CTextInputInstance.GetText();
    newFile = typedName + kExtension;
    const std::string refusal = CProfile::NameRefusal(typedName);
    if (refusal.empty())
        return true;
    // A refused name may hold control characters or broken text, so it goes through Shown before
    // it is displayed.
    Report(false, Shown(typedName) + failure + " (" + refusal + ")");
    return false;
}

void CProfileMenu::UpdateCreate() {
    switch (step) {
        case kPicking: {
            guides_[kGuideTyping].shown = true;
            // The box answers 1 when the name is confirmed and 255 when it is cancelled; on any
            // other value typing goes on.
            const uint8_t entry = nameBox_.Update();
            if (entry == 1) {
                PlaySE(kMenuDecideSound);
                StopTyping();
                // Confirming an empty name counts as giving up and shows no message.
                if (CTextInputInstance.GetText().empty()) {
                    mode = kList;
                } else if (TakeTypedName(" 创建失败")) {
                    // An existing file is replaced only after a yes. For a free name,
                    // CreateProfile gets false and writes with WriteNewFile, so the check here is
                    // not the only guard.
                    if (NameTaken(newFile))
                        Ask(typedName + " 已存在，是否替换？");
                    else
                        CreateProfile(false);
                }
            } else if (entry == 255) {
                PlaySE(kMenuCancelSound);
                StopTyping();
                mode = kList;
            }
            break;
        }
        case kQuestion: {
            guides_[kGuideQuestion].shown = true;
            const int32_t answer = UpdateMenuYesNo();
            // No and cancel both drop the new name and go back to the list; while the dialog is
            // open, nothing happens.
            if (answer == kMenuAnswerYes)
                CreateProfile(true);
            else if (answer != kMenuDialogOpen)
                mode = kList;
            break;
        }
        // The message after creating leads back to the list, not to a picker as in the other
        // modes.
        default:
            guides_[kGuideMessage].shown = true;
            if (UpdateMenuDialog() != kMenuDialogOpen)
                mode = kList;
            break;
    }
}

void CProfileMenu::UpdateCopyOrDelete() {
    switch (step) {
        case kPicking:
            // Nothing is touched yet: the file is copied or deleted only when the question is
            // answered with yes.
            if (PickProfile())
                Ask(pickedName + (mode == kCopy ? " 确定要复制吗？" : " 确定要删除吗？"));
            break;
        case kQuestion: {
            guides_[kGuideQuestion].shown = true;
            const int32_t answer = UpdateMenuYesNo();
            if (answer == kMenuAnswerYes) {
                if (mode == kCopy)
                    CopyProfile();
                else
                    DeleteProfile();
            } else if (answer != kMenuDialogOpen) {
                // No or cancel returns to the picker in the same mode, so another file can be
                // chosen.
                step = kPicking;
            }
            break;
        }
        default:
            UpdateOpenProfile();
            break;
    }
}

void CProfileMenu::UpdateRename() {
    switch (step) {
        case kPicking:
            if (PickProfile()) {
                // Typing starts from the current name without its ending.
                StartTyping(pickedName);
                step = kTypingNewName;
            }
            break;
        case kTypingNewName: {
            guides_[kGuideTyping].shown = true;
            const uint8_t entry = nameBox_.Update();
            if (entry == 1) {
                PlaySE(kMenuDecideSound);
                StopTyping();
                // Set first as the default, for an empty name; Ask and Report below overwrite it
                // with their own step.
                step = kPicking;
                if (!CTextInputInstance.GetText().empty() && TakeTypedName(" 名称改变失败")) {
                    // Tested before NameTaken, because the file's own name would count as taken.
                    // Typing "ABC" for abc.pf therefore changes nothing and asks nothing.
                    if (SameFileName(newFile, pickedFile))
                        step = kPicking;
                    else if (NameTaken(newFile))
                        Ask(typedName + " 已存在，是否替换？");
                    else
                        RenameProfile(false);
                }
            } else if (entry == 255) {
                StopTyping();
                PlaySE(kMenuCancelSound);
                step = kPicking;
            }
            break;
        }
        case kQuestion: {
            guides_[kGuideQuestion].shown = true;
            const int32_t answer = UpdateMenuYesNo();
            // pickedFile and newFile still hold the names from the earlier steps, so the move
            // needs no further input.
            if (answer == kMenuAnswerYes)
                RenameProfile(true);
            else if (answer != kMenuDialogOpen)
                step = kPicking;
            break;
        }
        default:
            UpdateOpenProfile();
            break;
    }
}

// The text is kept in a member, so the string passed to the dialog outlives this call. The step
// set here makes the next frames wait for the dialog to close.
void CProfileMenu::Report(bool succeeded, const std::string& text) {
    message = text;
    ShowMenuDialog(message.c_str());
    step = succeeded ? kSucceeded : kFailed;
}

// Opens the question and moves to kQuestion; the handler of the current mode reads the answer in
// later frames.
void CProfileMenu::Ask(const std::string& text) {
    message = text;
    ShowMenuYesNo(message.c_str(), false);
    step = kQuestion;
}

bool CProfileMenu::CreateProfile(bool replace) {
    // Checked again at the point of writing, so the rule holds whichever way the call came.
    const std::string refusal = CProfile::NameRefusal(typedName);
    if (!refusal.empty()) {
        Report(false, Shown(typedName) + " 创建失败 (" + refusal + ")");
        return false;
    }
    CProfile fresh;
    // A new profile is the default one written out; nothing is taken from the profile loaded
    // before.
    fresh.SetDefaults();
    const std::vector<uint8_t> bytes = fresh.Serialise();
    const std::string path = ProfileFile(newFile);
    std::string error;
    // The folder is made first, and if that fails no write is tried. Only a confirmed replacement
    // may overwrite an existing file.
    const bool written = MakeFolderPath(SavePath(CProfile::kFolder), &error) &&
                         (replace ? WriteFileReplacing(path, bytes, &error) : WriteNewFile(path, bytes, &error));
    if (!written) {
        Report(false, typedName + " 创建失败");
        return false;
    }
    Report(true, typedName + " 创建成功");
    OpenProfilePicker();
    return true;
}

bool CProfileMenu::CopyProfile() {
    std::vector<uint8_t> bytes;
    // The copy is made of the raw bytes, without parsing them; a file that cannot be read within
    // kMaxFileBytes ends it here.
    if (ReadSavedFile(ProfileFile(pickedFile), CProfile::kMaxFileBytes, bytes, nullptr) != ReadResult::kOk) {
        Report(false, "复制失败");
        return false;
    }
    // abc.pf gives abc_.pf, then abc__.pf, and so on: the first name that is free.
    std::string base = std::string(CProfile::kFolder) + "/" + pickedName + "_";
    for (;;) {
        const std::string destination = base + kExtension;
        // The name grows by one character per pass, so this limit also ends the search. It
        // measures the path before SavePath is applied.
        if (destination.size() >= kMaxPathLength)
            break;
        bool existed = false;
        // Writing and testing for a free name are one call: an existing file is left alone and
        // reported through existed.
        if (WriteNewFile(SavePath(destination), bytes, nullptr, &existed)) {
            Report(true, "复制完成");
            OpenProfilePicker();
            return true;
        }
        // A failure for any other reason would repeat with the next name, so the search stops.
        if (!existed)
            break;
        base += "_";
    }
    Report(false, "复制失败");
    return false;
}

bool CProfileMenu::DeleteProfile() {
    // The list is opened again only after the file is gone; on failure it still matches the
    // folder.
    if (!RemoveSavedFile(ProfileFile(pickedFile), nullptr)) {
        Report(false, "删除失败");
        return false;
    }
    Report(true, "删除成功");
    OpenProfilePicker();
    return true;
}

bool CProfileMenu::RenameProfile(bool replace) {
    const std::string refusal = CProfile::NameRefusal(typedName);
    if (!refusal.empty()) {
        Report(false, Shown(typedName) + " 名称改变失败 (" + refusal + ")");
        return false;
    }
    // replace is true only after the player agreed to overwrite the file that already has the new
    // name.
    if (!MoveSavedFile(ProfileFile(pickedFile), ProfileFile(newFile), replace, nullptr)) {
        Report(false, "名称改变失败");
        return false;
    }
    Report(true, "名称变更完成");
    OpenProfilePicker();
    return true;
}

void CProfileMenu::Draw() {
    // The row bar is drawn in the list and while creating; the modes that pick a file draw the
    // picker with true and leave the bar out.
    if (mode == kList || mode == kCreate) {
        DrawProfilePicker(false);
        if (const CDesignObjectBase* row = rows_[cursor.index])
            DrawMenuCursor(row->x, row->y + 5.0f, 256.0f);
    } else {
        DrawProfilePicker(true);
    }
    design_.Draw();
    if (nameFrame_ != nullptr)
        nameBox_.Draw(nameFrame_->x + 116.0f, nameFrame_->y + 25.0f);
    for (CGuideBar& guide : guides_)
        guide.Draw();
    // Drawn after everything else, so that questions and messages lie on top.
    DrawMenuDialog();
}
