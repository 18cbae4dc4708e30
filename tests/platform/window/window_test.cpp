/*
 * Drives a hidden SDL window by pushing made-up events into SDL's queue and pumping them, then
 * checks what the listeners, handlers and close flag saw. Each test makes its own window and
 * asserts that it exists before using it. The last two tests cover the message box without a
 * display and the clipboard, both with a window open.
 */
#include "platform/window/window.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

#include "platform/os/message_box.h"
#include "platform/window/clipboard.h"
#include "platform/window/event_listeners.h"
#include "support/gl_test_device.h"

namespace {

std::unique_ptr<platform::Window> MakeWindow() {
    platform::Window::Options options;
    options.visible = false;
    std::string error;
    auto window = platform::Window::Create(options, &error);
    // A failure here is recorded with the error text but does not stop the caller, which still
    // receives the null pointer and must check it.
    EXPECT_TRUE(window) << error;
    return window;
}

SDL_Event KeyDown(SDL_Keycode key, Uint16 mod) {
    // The braces zero the whole event, so the fields not set below hold no stray values.
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.sym = key;
    event.key.keysym.mod = mod;
    return event;
}

// Input and text entry listen to the pump: every event reaches the listeners, and the window's
// own keys (Alt+Enter, Alt+F4) are seen by both.
TEST(Window, PumpHandsEveryEventToListenersAndHandlesItsKeys) {
    auto window = MakeWindow();
    ASSERT_TRUE(window);
    window->PumpEvents();  // start from an empty queue
    std::vector<Uint32> seen;
    const int id = platform::AddEventListener([&](const SDL_Event& event) { seen.push_back(event.type); });
    int toggles = 0;
    window->SetFullscreenToggleHandler([&] { ++toggles; });
    SDL_Event userEvent{};
    userEvent.type = SDL_USEREVENT;
    SDL_PushEvent(&userEvent);
    SDL_Event altEnter = KeyDown(SDLK_RETURN, KMOD_LALT);
    SDL_PushEvent(&altEnter);
    SDL_Event plainEnter = KeyDown(SDLK_RETURN, KMOD_NONE);
    SDL_PushEvent(&plainEnter);
    window->PumpEvents();
    // The listener writes to a local vector, so it is removed before that vector goes out of
    // scope. The Alt+F4 pump further down therefore no longer reaches it.
    platform::RemoveEventListener(id);
    EXPECT_EQ(std::count(seen.begin(), seen.end(), SDL_USEREVENT), 1);
    EXPECT_EQ(std::count(seen.begin(), seen.end(), SDL_KEYDOWN), 2);
    // Two Return presses were pumped but only the one with Alt held counts as a toggle; the
    // listener saw both.
    EXPECT_EQ(toggles, 1);
    EXPECT_FALSE(window->CloseRequested());

    SDL_Event altF4 = KeyDown(SDLK_F4, KMOD_LALT);
    SDL_PushEvent(&altF4);
    window->PumpEvents();
    EXPECT_TRUE(window->CloseRequested());
}

TEST(Window, QuitEventRequestsClose) {
    auto window = MakeWindow();
    ASSERT_TRUE(window);
    bool closed = false;
    window->SetCloseHandler([&] { closed = true; });
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    window->PumpEvents();
    // A quit event does two things: it calls the close handler and sets the flag that
    // CloseRequested reports.
    EXPECT_TRUE(closed);
    EXPECT_TRUE(window->CloseRequested());
}

// Without a display a message box must not wait for anyone: it goes to standard error.
TEST(Window, MessageBoxWithoutDisplayDoesNotBlock) {
    auto window = MakeWindow();
    ASSERT_TRUE(window);
    // This holds only where the tests run without a display; with one, the message below could
    // open a real dialog and wait.
    EXPECT_FALSE(platform::HasDisplay());
    testing::internal::CaptureStderr();
    platform::ShowMessageBox("text", "DirectX-Error");
    EXPECT_NE(testing::internal::GetCapturedStderr().find("[DirectX-Error] text"), std::string::npos);
}

TEST(Window, ClipboardRoundTrip) {
    auto window = MakeWindow();
    ASSERT_TRUE(window);
    // Not every SDL video driver offers a clipboard, so a refused write skips the test instead of
    // failing it.
    if (!platform::SetClipboardText("127.0.0.1:10800"))
        GTEST_SKIP() << "this video driver has no clipboard";
    EXPECT_EQ(platform::GetClipboardText(), "127.0.0.1:10800");
}

}  // namespace
