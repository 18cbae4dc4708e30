/*
 * Holds the pending scene request and runs the stack of menus. Update moves the curtain by whether
 * a menu stands above the mark, then runs the top menu or waits to close it. Menus below the mark
 * are kept but not updated until SetMark(false) brings them back. The stack owns what is pushed.
 */
#include "frontend/system/menu_stack.h"

#include "frontend/system/scene_request.h"

namespace {
int32_t sceneRequest = kNoSceneRequest;
int32_t sceneRequestMode = kNoSceneRequestMode;
}  // namespace

int32_t GetSceneRequest() { return sceneRequest; }
void SetSceneRequest(int32_t sceneId) { sceneRequest = sceneId; }
int32_t GetSceneRequestMode() { return sceneRequestMode; }
void SetSceneRequestMode(int32_t mode) { sceneRequestMode = mode; }

// Only the scene id is cleared; the request's mode keeps its value.
Menu::Menu() { sceneRequest = kNoSceneRequest; }
Menu::~Menu() { sceneRequest = kNoSceneRequest; }

MenuStack::~MenuStack() { Clear(); }

void MenuStack::Clear() {
    mark_ = 0;
    PopToMark();
}

void MenuStack::Push(Menu* menu) { menus_.emplace_back(menu); }

void MenuStack::PopTop() {
    if (menus_.empty())
        return;
    // Remove the menu from the stack before its destructor runs, so a destructor that looks at
    // the stack sees it gone.
    std::unique_ptr<Menu> top = std::move(menus_.back());
    menus_.pop_back();
    // Keeps the mark from pointing above the stack, where a newly pushed menu would count as
    // parked.
    if (mark_ > menus_.size())
        mark_ = menus_.size();
}

void MenuStack::PopToMark() {
    while (menus_.size() > mark_)
        PopTop();
    if (menus_.empty()) {
        curtainLevel_ = 0;
        closeFlag_ = false;
    }
}

void MenuStack::SetMark(bool set) {
    if (set) {
        mark_ = menus_.size();
        curtainLevel_ = 0;
        return;
    }
    mark_ = 0;
    if (!menus_.empty()) {
        menus_.back()->Reset();
        curtainLevel_ = kCurtainClosed;
    }
}

void MenuStack::Update(const MenuButtons& buttons, bool sceneRequestPending) {
    if (menus_.size() != mark_)
        curtainLevel_ = curtainLevel_ > kCurtainClosed - kCurtainStep ? kCurtainClosed : curtainLevel_ + kCurtainStep;
    else
        curtainLevel_ = curtainLevel_ < kCurtainStep ? 0 : curtainLevel_ - kCurtainStep;

    if (menus_.empty())
        return;
    if (closeFlag_) {
        // Waiting for release keeps the press that closed this menu from also acting on the one
        // below.
        if (buttons.decide == 0 && buttons.cancel == 0 && !buttons.escPressed) {
            PopTop();
            closeFlag_ = false;
        }
        return;
    }
    if (menus_.size() > mark_ && !sceneRequestPending) {
        if (!menus_.back()->Update())
            closeFlag_ = true;
    }
}

bool MenuStack::IsVisible() const {
    if (curtainLevel_ == 0)
        return false;
    // When the last menu above a mark closes, the curtain vanishes at once instead of sliding
    // open.
    return !(mark_ > 0 && menus_.size() <= mark_);
}
