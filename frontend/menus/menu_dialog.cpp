/*
 * Keeps one message window in a file-wide state that the menus take turns using. InitMenuDialog
 * lends it a design and a font; a Show function then renders the text and turns the design's
 * objects on, and the matching Update function reads input once a frame until it returns something
 * other than kMenuDialogOpen. Any such answer has already hidden the window. The Update functions
 * do not test whether the window is shown, so callers should run them only while their own message
 * is open.
 */
#include "frontend/menus/menu_dialog.h"

#include "engine/gfx/design_base.h"
#include "engine/gfx/sprite.h"
#include "engine/gfx/texture_manager.h"
#include "frontend/menus/menu_cursor.h"
#include "frontend/menus/menu_sounds.h"
#include "game/music_front.h"
#include "game/system_input.h"

namespace {

constexpr int32_t kFrameId = 21;
constexpr int32_t kYesId = 22;
constexpr int32_t kNoId = 23;
constexpr int32_t kPlainBase = 100;
constexpr int32_t kHighlightBase = 200;
constexpr uint32_t kTextWidth = 512;
constexpr uint32_t kTextHeight = 32;

// The window and font are borrowed and never deleted here, while the text texture is owned and
// released here.
struct MenuDialog {
    CDesignBase* window = nullptr;
    CTextRenderer* font = nullptr;
    ManagedHandle text = 0;
    CSprite textSprite;
    CMenuCursor answer;
    std::string shownText;
    bool shown = false;
};

MenuDialog dialog;

void ShowObject(int32_t id, bool visible) {
    if (dialog.window == nullptr)
        return;
    if (CDesignObjectBase* object = dialog.window->FindObject(id))
        object->visible = visible ? 1 : 0;
}

// Switches both highlights off before turning one on, so that only the current answer is lit. The
// sum relies on no following yes in number: index 1 gives 200 + 22 + 1 = 223.
void ShowAnswers(bool visible) {
    for (int32_t n : {kYesId, kNoId}) {
        ShowObject(kPlainBase + n, visible);
        ShowObject(kHighlightBase + n, false);
    }
    if (visible)
        ShowObject(kHighlightBase + kYesId + dialog.answer.index, true);
}

// Replaces the previous text texture, releasing it first so that its handle is not lost. The
// string is remembered even when there is no font to render it.
void RenderText(const char* text) {
    dialog.shownText = text;
    if (dialog.text != 0)
        CTextureManagerInstance.Release(dialog.text);
    dialog.text = 0;
    if (dialog.font == nullptr)
        return;
    CTextureManagerInstance.CreateForText(dialog.text, text, dialog.font, kTextWidth, kTextHeight, nullptr, nullptr);
    dialog.textSprite.CreateNoOrigin(dialog.text, 0, 0, 307, 18);
}

void Show(const char* text) {
    RenderText(text);
    ShowObject(kFrameId, true);
    dialog.shown = true;
}

bool CancelPressed(const SystemInput& input) {
    return input.buttons[1] == 1 || IsKeyPressed(kMenuEscKey, false, false, false);
}

}  // namespace

void InitMenuDialog(CDesignBase* window, CTextRenderer* font) {
    dialog.window = window;
    dialog.font = font;
    // Two entries with no scrolling window: left and right both switch the answer, as the cursor
    // wraps.
    dialog.answer.InitHorizontal(GetInputCluster(), 2, 0);
    HideMenuDialog();
}

void ReleaseMenuDialog() {
    // Must come before the window pointer is cleared, because ShowObject does nothing without it.
    HideMenuDialog();
    if (dialog.text != 0)
        CTextureManagerInstance.Release(dialog.text);
    dialog.text = 0;
    dialog.window = nullptr;
    dialog.font = nullptr;
}

void ShowMenuYesNo(const char* text, bool defaultYes) {
    dialog.answer.InitHorizontal(GetInputCluster(), 2, 0);
    // Init has just put the index at 0, so the default is set after it and before ShowAnswers
    // lights the answer.
    dialog.answer.index = defaultYes ? 0 : 1;
    Show(text);
    ShowAnswers(true);
}

int32_t UpdateMenuYesNo() {
    // A frame that moves the cursor ends here without reading the buttons, so an answer cannot
    // change and be accepted at once.
    if (dialog.answer.Step()) {
        PlaySE(kMenuCursorSound);
        ShowAnswers(true);
        return kMenuDialogOpen;
    }
    const SystemInput input = GetSystemInput();
    if (input.buttons[0] == 1) {
        PlaySE(kMenuDecideSound);
        HideMenuDialog();
        // Hiding leaves the cursor alone, so the index still holds the chosen answer.
        return dialog.answer.index == 0 ? kMenuAnswerYes : kMenuAnswerNo;
    }
    if (CancelPressed(input)) {
        PlaySE(kMenuCancelSound);
        HideMenuDialog();
        return kMenuDialogCancelled;
    }
    return kMenuDialogOpen;
}

void ShowMenuDialog(const char* text) {
    Show(text);
}

int32_t UpdateMenuDialog() {
    const SystemInput input = GetSystemInput();
    if (input.buttons[0] == 1) {
        PlaySE(kMenuDecideSound);
        HideMenuDialog();
        return kMenuDialogConfirmed;
    }
    if (CancelPressed(input)) {
        PlaySE(kMenuCancelSound);
        HideMenuDialog();
        return kMenuDialogCancelled;
    }
    return kMenuDialogOpen;
}

// Leaves the text texture in place; the next text or ReleaseMenuDialog frees it.
void HideMenuDialog() {
    ShowObject(kFrameId, false);
    for (int32_t n : {kYesId, kNoId}) {
        ShowObject(kPlainBase + n, false);
        ShowObject(kHighlightBase + n, false);
    }
    dialog.shown = false;
}

void DrawMenuDialog() {
    if (!dialog.shown || dialog.window == nullptr)
        return;
    dialog.window->Draw();
    const CDesignObjectBase* frame = dialog.window->FindObject(kFrameId);
    if (frame != nullptr && dialog.text != 0)
        dialog.textSprite.Draw(frame->x + frame->offsetX + 4.0f, frame->y + frame->offsetY + 10.0f);
}

bool IsMenuDialogShown() {
    return dialog.shown;
}

// Works while the window is hidden too, and leaves x and y unchanged when it returns false.
bool MenuDialogPosition(float& x, float& y) {
    const CDesignObjectBase* frame = dialog.window != nullptr ? dialog.window->FindObject(kFrameId) : nullptr;
    if (frame == nullptr)
        return false;
    x = frame->x + frame->offsetX;
    y = frame->y + frame->offsetY;
    return true;
}
int32_t MenuYesNoIndex() {
    return dialog.answer.index;
}
const std::string& MenuDialogText() {
    return dialog.shownText;
}
