#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "frontend/system/menu.h"

// What the stack reads of the player's input each frame.
struct MenuButtons {
    int32_t decide = 0;   // hold counter of button 1
    int32_t cancel = 0;   // hold counter of button 2
    bool escPressed = false;  // Esc went down this frame
};

// The one stack of open menus. A mark splits it: menus below the mark belong to the current scene
// (kept open across a scene change, not updated), menus above it are live. A curtain closes over
// the scene while live menus are open and opens again when the last one goes.
class MenuStack {
public:
    static constexpr uint8_t kCurtainStep = 15;
    static constexpr uint8_t kCurtainClosed = 255;

    ~MenuStack();

    // Takes ownership; the menu's Reset is not called.
    void Push(Menu* menu);
    // Deletes the top menu.
    void PopTop();
    // Deletes the menus above the mark, newest first; an empty stack opens the curtain at once.
    void PopToMark();
    // set: every open menu now belongs to the scene and the curtain is open at once;
    // clear: the menus become live again, the top one is Reset and the curtain is closed at once.
    void SetMark(bool set);
    bool IsMenuOpen() const { return menus_.size() > mark_; }
    // Shut-down: mark 0 and every menu deleted, newest first.
    void Clear();

    // One frame: curtain, then the close rule, then the top menu's Update.
    void Update(const MenuButtons& buttons, bool sceneRequestPending);

    size_t Count() const { return menus_.size(); }
    size_t Mark() const { return mark_; }
    uint8_t CurtainLevel() const { return curtainLevel_; }
    bool IsClosing() const { return closeFlag_; }
    Menu* Top() const { return menus_.empty() ? nullptr : menus_.back().get(); }
    // True when the layer draws anything this frame.
    bool IsVisible() const;

private:
    std::vector<std::unique_ptr<Menu>> menus_;
    size_t mark_ = 0;
    uint8_t curtainLevel_ = 0;
    bool closeFlag_ = false;
};
