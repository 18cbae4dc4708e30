#pragma once

#include <cstdint>
#include <string>

class CDesignBase;
class CTextRenderer;

// The one message window the menus share, with an optional yes/no choice. Its design is the
// menu layer's "data/menu/menuWindow.dat": the frame 21 and the answers 100 + n (plain) and
// 200 + n (highlighted), n being 22 for yes and 23 for no. The text is one line in the menu font.

enum MenuYesNoAnswer : int32_t {
    kMenuDialogOpen = 0,
    kMenuDialogConfirmed = 1,
    kMenuDialogCancelled = 2,
    kMenuAnswerYes = 3,
    kMenuAnswerNo = 4,
};

// Start-up and shut-down, by the menu layer, with its window design and font.
void InitMenuDialog(CDesignBase* window, CTextRenderer* font);
void ReleaseMenuDialog();

// Shows the window with the text and both answers, the cursor on yes when defaultYes is set.
void ShowMenuYesNo(const char* text, bool defaultYes);
// kMenuDialogOpen, kMenuDialogCancelled (cancel or Esc), kMenuAnswerYes or kMenuAnswerNo.
int32_t UpdateMenuYesNo();
// Shows the window with the text; the answer objects stay as they are.
void ShowMenuDialog(const char* text);
// kMenuDialogOpen, kMenuDialogConfirmed (decide) or kMenuDialogCancelled (cancel or Esc).
int32_t UpdateMenuDialog();
// Hides the window and the four answer objects.
void HideMenuDialog();
void DrawMenuDialog();

bool IsMenuDialogShown();
// The top-left corner of the window's frame on the screen, where menus place what goes with the
// text; false when the window has no frame.
bool MenuDialogPosition(float& x, float& y);
// The answer under the cursor: 0 yes, 1 no.
int32_t MenuYesNoIndex();
// The text last shown.
const std::string& MenuDialogText();
