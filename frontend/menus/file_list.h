#pragma once

// Scrolling lists of names that menus show a row at a time: the names found by a folder scan
// (sorted without regard to case, so that every run shows them alike), cut to a display width,
// and rendered sixteen to a text texture. Names that are not valid UTF-8 cannot be shown and are
// left out. CProfileList lists the profile files, CReplayList browses the replay folders.

#include <cstdint>
#include <deque>
#include <memory>
#include <string>

#include "engine/gfx/tile.h"
#include "engine/util/handle_manager.h"

class CFileList {
public:
    static constexpr int32_t kRowsPerTexture = 16;
    static constexpr int32_t kRowHeight = 16;

    CFileList() = default;
    virtual ~CFileList();
    CFileList(const CFileList&) = delete;
    CFileList& operator=(const CFileList&) = delete;

    // Rescans and rebuilds the items and folder marks, then the textures.
    virtual void Refresh();
    // Renders the texts of all items, sixteen to a texture.
    virtual void BuildTexture();
    // Releases every texture and tile and empties the item list (the folder marks stay).
    virtual void ReleaseTextures();
    // Appends one item's display text; returns its display length in bytes.
    virtual size_t AppendItemText(std::string& text, const std::deque<std::string>& list, size_t index) const;

    // A name as shown: without its extension, cut to maxNameBytes on a character boundary.
    std::string CutName(const std::string& name) const;
    // Draws row index at (x, y) when the index is below the item count.
    void DrawItem(float x, float y, int32_t index);

    int32_t GetCount() const { return static_cast<int32_t>(items.size()); }
    // The name, or null when the index is out of range.
    const std::string* GetItem(int32_t index) const;
    bool IsFolder(int32_t index) const;
    const std::string& GetFolder() const { return folder; }
    // The index of the first item equal to the name without regard to ASCII case, or -1.
    int32_t FindItem(const std::string& name) const;
    // When the item is a folder, shows its content after the next Refresh.
    void EnterFolder(int32_t index);
    // True when the root folder is shown (nothing changes); otherwise goes one folder up.
    bool GoUp();

    std::deque<std::string> items;
    std::deque<bool> folderMarks;
    std::deque<ManagedHandle> lineTextures;
    std::deque<std::unique_ptr<CTile>> lineTiles;
    // Relative to `folder` in folder-browsing mode, a complete path pattern otherwise; folders
    // and patterns are taken inside the save folder.
    std::string pattern;
    std::string rootFolder;
    std::string folder;
    uint32_t maxNameBytes = 0;
    uint32_t extensionLength = 4;
    // Rows that are the game's own texts (card names, track titles, the grey "not yet" rows) keep
    // their mark-up; file names are escaped, so that a name shows as itself.
    bool itemsHoldMarkup = false;
    bool browseFolders = false;
};

class CProfileList : public CFileList {
public:
    CProfileList();
    // An empty profile folder gets the two default profiles first.
    void Refresh() override;
    bool Contains(const std::string& name) const { return FindItem(name) >= 0; }
};

class CReplayList : public CFileList {
public:
    CReplayList();
    // Folders in green; replays this build cannot play in grey.
    size_t AppendItemText(std::string& text, const std::deque<std::string>& list, size_t index) const override;
};
