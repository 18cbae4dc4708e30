/*
 * Cuts messages into pages of one line and shows them one after another in the shared message
 * dialog. The constructor queues the pages of all messages and opens the first; each time the
 * dialog closes, Update drops the front page and opens the next, until the queue is empty and the
 * menu closes. OpenWaitingNotices is the entry that collects the waiting messages and pushes the
 * menu.
 */
#include "frontend/menus/notice_menu.h"

#include <algorithm>

#include "engine/gfx/text_renderer.h"
#include "frontend/menus/menu_dialog.h"
#include "frontend/system/menu_layer.h"
#include "game/save/save_file.h"
#include "platform/os/message_box.h"

namespace {

constexpr int32_t kNarrowWidth = 7;
constexpr int32_t kWideWidth = 14;

// The first byte of a UTF-8 character decides its width: ASCII is narrow, anything else wide.
int32_t CharacterWidth(unsigned char lead) {
    return lead < 0x80 ? kNarrowWidth : kWideWidth;
}

// Appends one line's words to pages, each page within the width.
void AddLinePages(const std::string& line, std::vector<std::string>& pages) {
    std::string page;
    int32_t width = 0;
    size_t i = 0;
    while (i < line.size()) {
        // The next word with the spaces before it.
        size_t end = i;
        while (end < line.size() && line[end] == ' ')
            ++end;
        while (end < line.size() && line[end] != ' ')
            end += Utf8CharLength(static_cast<uint8_t>(line[end]));
        // A multi-byte character cut off at the end of the line would carry end past it.
        end = std::min(end, line.size());
        int32_t wordWidth = 0;
        for (size_t k = i; k < end; k += Utf8CharLength(static_cast<uint8_t>(line[k])))
            wordWidth += CharacterWidth(static_cast<unsigned char>(line[k]));
        if (width + wordWidth <= CMenuNotice::kPageWidth) {
            page.append(line, i, end - i);
            width += wordWidth;
            i = end;
            continue;
        }
        // The word does not fit behind the text already there: close the page, drop the spaces
        // before the word and try again on an empty page. The retry either fits or goes on to the
        // cutting below, so the loop cannot stall here.
        if (!page.empty()) {
            pages.push_back(page);
            page.clear();
            width = 0;
            while (i < end && line[i] == ' ')
                ++i;
            continue;
        }
        // A word wider than a page: as many whole characters as fit.
        while (i < end) {
            const size_t length = std::min(Utf8CharLength(static_cast<uint8_t>(line[i])), line.size() - i);
            const int32_t charWidth = CharacterWidth(static_cast<unsigned char>(line[i]));
            // An empty page takes its first character whatever the width, so that each pass makes
            // progress. At 300 pixels a page holds 21 wide characters (294 pixels).
            if (width + charWidth > CMenuNotice::kPageWidth && !page.empty())
                break;
            page.append(line, i, length);
            width += charWidth;
            i += length;
        }
        pages.push_back(page);
        page.clear();
        width = 0;
    }
    // A remainder of spaces alone gives no page, and neither does an empty line.
    if (page.find_first_not_of(' ') != std::string::npos)
        pages.push_back(page);
}

}  // namespace

CMenuNotice::CMenuNotice(const std::vector<std::string>& messages) {
    for (const std::string& message : messages)
        for (std::string& page : Pages(message))
            pages_.push_back(std::move(page));
    ShowPage();
}

CMenuNotice::~CMenuNotice() {
    HideMenuDialog();
}

void CMenuNotice::ShowPage() {
    if (pages_.empty())
        return;
    // The messages name files, whose names are shown as they are.
    ShowMenuDialog(EscapeMarkup(pages_.front()).c_str());
}

bool CMenuNotice::Update() {
    // Without any pages the menu closes on its first update.
    if (pages_.empty())
        return false;
    if (UpdateMenuDialog() == kMenuDialogOpen)
        return true;
    pages_.pop_front();
    ShowPage();
    return !pages_.empty();
}

void CMenuNotice::Draw() {
    DrawMenuDialog();
}

std::vector<std::string> CMenuNotice::Pages(const std::string& message) {
    std::vector<std::string> pages;
    size_t start = 0;
    // The bound includes size() and start moves past each break, so "a\nb" is cut at 0 to 1 and 2
    // to 3, and start = 4 ends the loop.
    while (start <= message.size()) {
        const size_t end = std::min(message.find('\n', start), message.size());
        AddLinePages(message.substr(start, end - start), pages);
        start = end + 1;
    }
    return pages;
}

bool OpenWaitingNotices() {
    // Tested before the messages are taken, so they stay waiting while another menu is open.
    if (IsMenuOpen() || !platform::HasUnshownMessages())
        return false;
    const std::vector<std::string> messages = platform::TakeUnshownMessages();
    PushMenu(new CMenuNotice(messages));
    return true;
}
