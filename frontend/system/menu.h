#pragma once

// One menu on the menu stack. Only the top menu is updated; Update returning false asks the stack
// to close it, which happens once the player has let go of the buttons.
class Menu {
public:
    // Constructing or destroying any menu clears a pending scene request.
    Menu();
    virtual ~Menu();
    Menu(const Menu&) = delete;
    Menu& operator=(const Menu&) = delete;

    // Called when the menu becomes the live top again after its scene returned.
    virtual void Reset() {}
    virtual bool Update() = 0;
    virtual void Draw() = 0;
};
