#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <span>
#include <string>
#include <vector>

#include "engine/gfx/sprite.h"
#include "engine/input/input_manager.h"
#include "engine/util/handle_manager.h"
#include "game/save/input_binding.h"

// A player's identity for local play: display name, key configurations for the keyboard and a
// joystick, the device used, and four decks for each of the twenty selectable fighters. Kept as
// "profile/<name>.pf" in the save folder.
class CProfile {
public:
    static constexpr const char* kFolder = "profile";
    static constexpr int kFighterCount = 20;
    static constexpr int kDeckSlots = 4;
    static constexpr int kDeckCount = kFighterCount * kDeckSlots;
    static constexpr size_t kMaxDisplayNameBytes = 24;
    static constexpr size_t kHeaderBytes = 2 * sizeof(InputConfig) + 2;
    static_assert(kHeaderBytes == 106, "two key configurations, the combo mode and the device");
    static constexpr size_t kMaxFileBytes = kHeaderBytes + kDeckCount * (1 + 255 * 2);

    // An empty profile: no defaults applied, no name, 80 empty decks.
    CProfile();
    ~CProfile() { ReleaseNameLabel(); }
    // The binding points into the profile itself, so a profile is never copied.
    CProfile(const CProfile&) = delete;
    CProfile& operator=(const CProfile&) = delete;

    // Names cleared, key configurations, device and combo mode as shipped, every deck the
    // fighter's default deck.
    void SetDefaults();
    // Reads "profile/" + name. False, and the profile as it was, when the file is missing or
    // unusable; an unusable file is kept aside as ".bad" so that defaults saved later under its
    // name do not destroy it.
    bool Load(const std::string& name);
    // Writes "profile/" + name (made a safe file name first); `fileName` takes the name. False
    // (the old file untouched) when it cannot be written.
    bool Save(const std::string& name);
    // Writes under `fileName`; false without writing when the profile has no name yet.
    bool Save();
    bool Reload() { return Load(fileName); }

    // The deck of a fighter's slot (slot read as a signed 8-bit value), also copied into `out`
    // when one is given. An out-of-range fighter or slot gives an empty deck.
    const std::deque<uint16_t>& GetDeck(std::deque<uint16_t>* out, int32_t character, int32_t slot);
    // Selects the device: 255 the keyboard configuration, anything else that joystick with the
    // joystick configuration. A joystick that is not attached becomes no device at all.
    void SetInputDevice(uint8_t device);

    // Renders the display name into a new 256 x 64 label texture (white at the top, the colour
    // at the bottom, one point smaller per two bytes beyond 16); the sprite shows its top 256 x
    // 32 pixels. The previous label is released first.
    void MakeNameLabel(uint8_t r, uint8_t g, uint8_t b);
    void ReleaseNameLabel();

    // The file's bytes and their reader (no disk access; false and nothing changed on malformed
    // bytes).
    std::vector<uint8_t> Serialise() const;
    bool Deserialise(std::span<const uint8_t> bytes, std::string* error);

    // `fileName` without its extension, cut to 24 bytes on a character boundary.
    static std::string MakeDisplayName(const std::string& fileName);
    // Why a name the player typed cannot name a profile file, "" when it can: it must be 1 to 24
    // bytes of valid UTF-8 without control characters, path separators, "..", a leading dot (the
    // file would be hidden from the list) or characters that file names refuse.
    static std::string NameRefusal(const std::string& name);
    // How many points smaller than 14 the label font is for a name of `bytes` bytes.
    static int NameLabelShrink(size_t bytes);
    // The shipped key configurations of a profile.
    static InputConfig DefaultKeyboardConfig();
    static InputConfig DefaultPadConfig();

    const std::string& LastError() const { return lastError_; }

    ManagedHandle nameLabelTexture = 0;
    CSprite nameLabelSprite;
    std::string fileName;     // e.g. "profile1p.pf"
    std::string displayName;  // e.g. "profile1p"
    CInputManagerEx inputManager;
    InputBinding inputBinding;
    InputConfig keyboardConfig;
    InputConfig padConfig;
    uint8_t inputDevice = InputConfig::kKeyboard;
    std::array<std::deque<uint16_t>, kDeckCount> decks;  // fighter c slot s at c * 4 + s

private:
    std::string lastError_;
};
