/*
 * Opens the shared dialog with text_ on construction and on Reset, ends the menu once Update finds
 * it closed, and hides it on destruction.
 */
#include "frontend/menus/title_menus_standin.h"

#include "frontend/menus/menu_dialog.h"

MenuNotAvailable::MenuNotAvailable(const std::string& name) : text_(name + " is not available yet.") {
    ShowMenuDialog(text_.c_str());
}

MenuNotAvailable::~MenuNotAvailable() {
    HideMenuDialog();
}

void MenuNotAvailable::Reset() {
    ShowMenuDialog(text_.c_str());
}

bool MenuNotAvailable::Update() {
    return UpdateMenuDialog() == kMenuDialogOpen;
}

void MenuNotAvailable::Draw() {
    DrawMenuDialog();
}
