/*
 * Turns folder contents into a scrollable list's names and pre-rendered text. Refresh scans the
 * save folder into items, then BuildTexture draws those names in blocks of kRowsPerTexture, one
 * texture and one tile set per block, and DrawItem cuts single rows out of them. Moving between
 * folders changes only the path, so Refresh must follow before items match it. The profile and
 * replay lists set the pattern and name limits in their constructors; the replay list also colours
 * its rows.
 */
#include "frontend/menus/file_list.h"

#include <fnmatch.h>

#include <algorithm>
#include <vector>

#include "engine/gfx/text_renderer.h"
#include "engine/gfx/texture_manager.h"
#include "frontend/system/menu_layer.h"
#include "game/game_mode.h"
#include "game/save/replay_store.h"
#include "game/save/save_file.h"
#include "platform/os/paths.h"

namespace {

constexpr uint32_t kTextureHeight = 256;
constexpr uint32_t kGlyphWidth = 7;

// The bytes of the UTF-8 sequence a byte starts: 1 for ASCII and for stray bytes.
size_t SequenceLength(unsigned char lead) {
    // Leads 0xF8 and above fail here, reach the next test and yield 1 there, like stray
    // continuation bytes.
    if (lead >= 0xF0 && lead < 0xF8)
        return 4;
    if (lead >= 0xE0)
        return lead < 0xF0 ? 3 : 1;
    // 0xC0 and 0xC1 could only start overlong forms, so they count as stray bytes.
    if (lead >= 0xC2)
        return 2;
    return 1;
}

bool IsValidUtf8(const std::string& text) {
    for (size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const size_t length = SequenceLength(lead);
        // A length of 1 for a non-ASCII byte is SequenceLength's mark for a byte that cannot start
        // a character.
        if (lead >= 0x80 && length == 1)
            return false;
        // Must precede the continuation check, which would otherwise read past the end of a
        // truncated name.
        if (i + length > text.size())
            return false;
        for (size_t k = 1; k < length; ++k)
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80)
                return false;
        i += length;
    }
    return true;
}

// Folds only A to Z; bytes of multi-byte characters are compared unchanged, so accented letters
// keep their case difference.
bool LessIgnoringCase(const std::string& a, const std::string& b) {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        return lower(x) < lower(y);
    });
}

bool EqualIgnoringCase(const std::string& a, const std::string& b) {
    return a.size() == b.size() && !LessIgnoringCase(a, b) && !LessIgnoringCase(b, a);
}

// The names in `folder` (inside the save folder) that are folders, or files matching the
// pattern (without regard to case); shown names only, sorted.
std::vector<std::string> Scan(const std::string& folder, const std::string& glob, bool folders) {
    std::vector<platform::FolderEntry> entries;
    // An empty folder name stands for the save folder itself. A listing that adds no entries
    // simply gives an empty result.
    platform::ListFolder(SavePath(folder.empty() ? "." : folder), entries);
    std::vector<std::string> names;
    for (const platform::FolderEntry& entry : entries) {
        if (entry.isFolder != folders || !IsValidUtf8(entry.name))
            continue;
        if (!folders && fnmatch(glob.c_str(), entry.name.c_str(), FNM_CASEFOLD) != 0)
            continue;
        names.push_back(entry.name);
    }
    std::sort(names.begin(), names.end(), LessIgnoringCase);
    return names;
}

}  // namespace

CFileList::~CFileList() {
    ReleaseTextures();
}

void CFileList::Refresh() {
    items.clear();
    // Browsing keeps one mark per item at the same index. A flat list leaves the marks empty,
    // which makes IsFolder false for every index.
    folderMarks.clear();
    if (browseFolders) {
        for (const std::string& name : Scan(folder, "*", true)) {
            items.push_back(name);
            folderMarks.push_back(true);
        }
        for (const std::string& name : Scan(folder, pattern, false)) {
            items.push_back(name);
            folderMarks.push_back(false);
        }
    } else {
        const size_t slash = pattern.find_last_of('/');
        const std::string where = slash == std::string::npos ? "" : pattern.substr(0, slash);
        const std::string glob = slash == std::string::npos ? pattern : pattern.substr(slash + 1);
        for (const std::string& name : Scan(where, glob, false))
            items.push_back(name);
    }
    BuildTexture();
}

void CFileList::BuildTexture() {
    for (ManagedHandle texture : lineTextures)
        CTextureManagerInstance.Release(texture);
    lineTextures.clear();
    lineTiles.clear();
    CTextRenderer renderer;
    // The menus' face and colours, outlined so that the names stand out on any backdrop; lines
    // advance by the font size and its spacing: one line to each row the tiles cut.
    FontDesc font = MenuFontDesc();
    font.outline = 1;
    font.limit = 100000;
    font.lineSpacing = kRowHeight - font.size;
    renderer.SetFont(font);
    for (size_t first = 0; first < items.size(); first += kRowsPerTexture) {
        std::string text;
        size_t widest = 0;
        for (size_t i = first; i < items.size() && i < first + kRowsPerTexture; ++i) {
            // The width follows the bytes shown, not the markup added around them, so tags and
            // escapes do not widen the texture.
            widest = std::max(widest, AppendItemText(text, items, i));
            text += "<br>";
        }
        // A widest name of 24 bytes gives 7 * 24 + 4 = 172 pixels. Counting bytes gives a
        // three-byte character 21 pixels.
        const auto width = static_cast<uint32_t>(kGlyphWidth * widest + 4);
        ManagedHandle texture = 0;
        CTextureManagerInstance.CreateForText(texture, text.c_str(), &renderer, width, kTextureHeight, nullptr,
                                              nullptr);
        lineTextures.push_back(texture);
        auto tile = std::make_unique<CTile>();
        tile->CreateNoOrigin(texture, 0, 0, static_cast<int32_t>(width), kRowHeight);
        lineTiles.push_back(std::move(tile));
    }
}

void CFileList::ReleaseTextures() {
    for (ManagedHandle texture : lineTextures)
        if (texture != 0)
            CTextureManagerInstance.Release(texture);
    lineTextures.clear();
    lineTiles.clear();
    // The names go along with their textures, so nothing can be drawn until Refresh fills both
    // again.
    items.clear();
}

// Returns the byte length of the visible name before escaping, which BuildTexture uses for the
// width.
size_t CFileList::AppendItemText(std::string& text, const std::deque<std::string>& list, size_t index) const {
    const std::string shown = CutName(list[index]);
    text += itemsHoldMarkup ? shown : EscapeMarkup(shown);
    return shown.size();
}

std::string CFileList::CutName(const std::string& name) const {
    std::string shown = name;
    // Removes a fixed number of bytes without looking at them; the scan's pattern has already
    // ensured the ending. The minimum keeps a shorter name from underflowing the position.
    if (extensionLength != 0)
        shown.erase(shown.size() - std::min<size_t>(extensionLength, shown.size()));
    if (maxNameBytes == 0)
        return shown;
    // Steps by whole characters so that the cut never splits one. With a limit of 24, a three-byte
    // character starting at byte 23 moves the position to 26, and all 26 bytes stay. A limit of 0
    // means no cut.
    size_t position = 0;
    while (position < shown.size() && position < maxNameBytes)
        position += SequenceLength(static_cast<unsigned char>(shown[position]));
    // A character that starts before the limit is kept whole.
    return shown.substr(0, std::min(position, shown.size()));
}

void CFileList::DrawItem(float x, float y, int32_t index) {
    if (index < 0 || index >= GetCount())
        return;
    // The quotient picks the texture and the remainder the row in it, matching the order in which
    // BuildTexture filled the blocks.
    const auto block = static_cast<size_t>(index / kRowsPerTexture);
    if (block < lineTiles.size())
        lineTiles[block]->DrawCell(x, y, 0, index % kRowsPerTexture);
}

const std::string* CFileList::GetItem(int32_t index) const {
    return index >= 0 && index < GetCount() ? &items[static_cast<size_t>(index)] : nullptr;
}

bool CFileList::IsFolder(int32_t index) const {
    return index >= 0 && static_cast<size_t>(index) < folderMarks.size() && folderMarks[static_cast<size_t>(index)];
}

// Compares full file names, extension included, and returns the first match or -1.
int32_t CFileList::FindItem(const std::string& name) const {
    for (size_t i = 0; i < items.size(); ++i)
        if (EqualIgnoringCase(items[i], name))
            return static_cast<int32_t>(i);
    return -1;
}

void CFileList::EnterFolder(int32_t index) {
    if (IsFolder(index))
        folder += "/" + items[static_cast<size_t>(index)];
}

// True means the list was already at its root and nothing changed; false means the path lost its
// last part, as root/a/b becomes root/a.
bool CFileList::GoUp() {
    if (folder == rootFolder)
        return true;
    const size_t slash = folder.find_last_of('/');
    folder.erase(slash == std::string::npos ? 0 : slash);
    return false;
}

CProfileList::CProfileList() {
    pattern = "profile/*.pf";
    maxNameBytes = 24;
    extensionLength = 3;
}

void CProfileList::Refresh() {
    CFileList::Refresh();
    if (!items.empty())
        return;
    // Runs only when the scan found no profile. The second scan picks up what was created, and is
    // not repeated if the list is still empty.
    CreateDefaultProfiles();
    CFileList::Refresh();
}

CReplayList::CReplayList() {
    pattern = "*.rep";
    rootFolder = CReplayStore::kFolder;
    folder = CReplayStore::kFolder;
    maxNameBytes = 36;
    extensionLength = 4;
    browseFolders = true;
}

size_t CReplayList::AppendItemText(std::string& text, const std::deque<std::string>& list, size_t index) const {
    const std::string& name = list[index];
    // Relies on Refresh having filled the folder marks before the textures are built. Folder names
    // are shown whole, since they have no extension to strip.
    if (IsFolder(static_cast<int32_t>(index))) {
        text += "<color 40FF40>" + EscapeMarkup(name) + "</color>";
        return name.size();
    }
    const std::string shown = CutName(name);
    // The version is looked up by the full name, since the shown one has lost its extension.
    // Replays that cannot be played stay listed, in dark grey.
    if (CReplayStore::IsPlayableVersion(CReplayStore::PeekVersion(folder + "/" + name)))
        text += EscapeMarkup(shown);
    else
        text += "<color 404040>" + EscapeMarkup(shown) + "</color>";
    return shown.size();
}
