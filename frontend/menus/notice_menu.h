#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "frontend/system/menu.h"

// Messages the system could not show as a dialog (a damaged save file found while no display
// could show one), shown in the game's own message window over the title: every message in
// pages of one line, decide or cancel turns to the next page; the menu closes after the last.
class CMenuNotice : public Menu {
public:
    // The width of a page in pixels of the menu font: what the message window's text shows.
    static constexpr int32_t kPageWidth = 300;

    explicit CMenuNotice(const std::vector<std::string>& messages);
    ~CMenuNotice() override;

    bool Update() override;
    void Draw() override;

    // The page shown ("" when none is left).
    std::string CurrentPage() const { return pages_.empty() ? std::string() : pages_.front(); }
    size_t PagesLeft() const { return pages_.size(); }

    // A message cut into one-line pages: at line breaks, and where the next word would pass
    // kPageWidth (a word wider than a page is cut on a character boundary). Half-width characters
    // count 7 pixels, the others 14.
    static std::vector<std::string> Pages(const std::string& message);

private:
    void ShowPage();

    std::deque<std::string> pages_;
};

// Opens a notice menu over the title with the messages waiting, when any wait and no menu is
// open; true when one was opened.
bool OpenWaitingNotices();
