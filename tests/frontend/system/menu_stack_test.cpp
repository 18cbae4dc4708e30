/*
 * Checks the menu stack through menus that log their own resets, updates and deletion. The stack
 * owns what is pushed, updates only the top menu, and moves its curtain one step per update. A
 * closing menu stays until the buttons are released, and a mark separates frozen menus from live
 * ones.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frontend/system/menu_stack.h"
#include "frontend/system/scene_request.h"

namespace {
struct Log {
    std::vector<std::string> events;
};

class ScriptedMenu : public Menu {
public:
    ScriptedMenu(Log& log, std::string name, int closeAfter = -1)
        : log_(log), name_(std::move(name)), closeAfter_(closeAfter) {}
    ~ScriptedMenu() override { log_.events.push_back(name_ + ":deleted"); }
    void Reset() override { log_.events.push_back(name_ + ":reset"); }
    bool Update() override {
        log_.events.push_back(name_ + ":update");
        // A negative count never closes. With 1 the first update already returns false; with 3 the
        // first two return true and the third false.
        return closeAfter_ < 0 || --closeAfter_ > 0;
    }
    void Draw() override {}

private:
    Log& log_;
    std::string name_;
    int closeAfter_;
};

const MenuButtons kReleased{};
const MenuButtons kDecideHeld{5, 0, false};
}  // namespace

TEST(MenuStack, OnlyTheTopMenuIsUpdated) {
    Log log;
    MenuStack stack;
    stack.Push(new ScriptedMenu(log, "a"));
    stack.Push(new ScriptedMenu(log, "b"));
    stack.Update(kReleased, false);
    EXPECT_EQ(log.events, (std::vector<std::string>{"b:update"}));
}

TEST(MenuStack, AClosingMenuWaitsUntilDecideAndCancelAreReleased) {
    Log log;
    MenuStack stack;
    stack.Push(new ScriptedMenu(log, "a", 1));
    // The menu asks to close while a button is down, so it is only marked as closing.
    stack.Update(kDecideHeld, false);
    EXPECT_TRUE(stack.IsClosing());
    // Each entry sets a different one of the three fields, so any single one is enough to delay
    // the deletion.
    for (MenuButtons held : {kDecideHeld, MenuButtons{0, 3, false}, MenuButtons{0, 0, true}}) {
        stack.Update(held, false);
        EXPECT_EQ(stack.Count(), 1u) << "still held: not deleted, not updated";
    }
    stack.Update(kReleased, false);
    EXPECT_EQ(stack.Count(), 0u);
    // Five stack updates have run, yet the menu saw just one: a closing menu is not updated again
    // while it waits.
    EXPECT_EQ(log.events, (std::vector<std::string>{"a:update", "a:deleted"}));
}

TEST(MenuStack, APendingSceneRequestStopsMenuUpdates) {
    Log log;
    MenuStack stack;
    stack.Push(new ScriptedMenu(log, "a"));
    stack.Update(kReleased, true);
    EXPECT_TRUE(log.events.empty());
}

TEST(MenuStack, ConstructingOrDeletingAMenuClearsTheSceneRequest) {
    Log log;
    SetSceneRequest(6);
    auto* menu = new ScriptedMenu(log, "a");
    EXPECT_EQ(GetSceneRequest(), kNoSceneRequest);
    // Set again because the constructor has just cleared it; the destructor is checked on its own.
    SetSceneRequest(6);
    delete menu;
    EXPECT_EQ(GetSceneRequest(), kNoSceneRequest);
}

TEST(MenuStack, MarkFreezesSceneMenusAndPopToMarkKeepsThem) {
    Log log;
    MenuStack stack;
    stack.Push(new ScriptedMenu(log, "scene"));
    // Puts the mark above the menus now on the stack. They stay there but no longer count as open,
    // get no updates and do not raise the curtain.
    stack.SetMark(true);
    EXPECT_FALSE(stack.IsMenuOpen()) << "only scene-owned menus are open";
    EXPECT_EQ(stack.CurtainLevel(), 0);
    stack.Update(kReleased, false);
    EXPECT_TRUE(log.events.empty()) << "menus below the mark are not updated";
    EXPECT_FALSE(stack.IsVisible());

    stack.Push(new ScriptedMenu(log, "live"));
    EXPECT_TRUE(stack.IsMenuOpen());
    stack.PopToMark();
    EXPECT_EQ(stack.Count(), 1u);
    EXPECT_EQ(log.events, (std::vector<std::string>{"live:deleted"}));

    log.events.clear();
    // Taking the mark away resets the kept menu and shuts the curtain at once, without the 17
    // frames of a normal close.
    stack.SetMark(false);
    EXPECT_EQ(log.events, (std::vector<std::string>{"scene:reset"}));
    EXPECT_EQ(stack.CurtainLevel(), MenuStack::kCurtainClosed);
    EXPECT_TRUE(stack.IsMenuOpen());
}

TEST(MenuStack, CurtainTakes17FramesEachWay) {
    Log log;
    MenuStack stack;
    stack.Push(new ScriptedMenu(log, "a"));
    for (int frame = 1; frame <= 17; ++frame) {
        stack.Update(kReleased, false);
        // 15 on the first frame, 30 on the second, 255 on the seventeenth.
        EXPECT_EQ(stack.CurtainLevel(), frame * 15) << "frame " << frame;
    }
    stack.PopTop();
    // The way back uses the same step: 255 - 15 = 240, then 0 after 17 updates.
    stack.Update(kReleased, false);
    EXPECT_EQ(stack.CurtainLevel(), 240) << "with an empty stack the curtain still fades out";
    EXPECT_TRUE(stack.IsVisible());
    for (int frame = 2; frame <= 17; ++frame)
        stack.Update(kReleased, false);
    EXPECT_EQ(stack.CurtainLevel(), 0);
    EXPECT_FALSE(stack.IsVisible());
}
