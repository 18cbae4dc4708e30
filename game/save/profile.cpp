/*
 * Holds a player's key bindings and card decks, moves them to and from a profile file and hands
 * the chosen bindings to the input manager. Serialise and Deserialise share one layout: keyboard,
 * pad, combo mode, device, then each deck as a count byte and 16-bit card ids. Load passes the
 * file's bytes to Deserialise, which changes the profile only once everything has been read; Save
 * makes the folder, serialises and replaces the file. Loading itself makes no call on the input
 * manager: SetInputDevice does that. The name label is also built separately, from displayName.
 */
#include "game/save/profile.h"

#include <algorithm>

#include "engine/gfx/font_desc.h"
#include "engine/gfx/text_renderer.h"
#include "engine/gfx/texture_manager.h"
#include "engine/util/utf8.h"
#include "game/save/default_deck.h"
#include "game/save/save_bytes.h"
#include "game/save/save_file.h"
#include "platform/os/message_box.h"

namespace {
// Largest key code of the keyboard state; a code above it reads as "no key".
constexpr int32_t kMaxKeyCode = 255;

// ReadConfig takes the values in this same order, so a change here needs the same change there.
void WriteConfig(ByteWriter& out, const InputConfig& config) {
    out.I32(config.device);
    for (int32_t code : {config.up, config.down, config.left, config.right})
        out.I32(code);
    for (int32_t code : config.buttons)
        out.I32(code);
}

// The results of Read are ignored because Deserialise has already checked that the whole header is
// there.
void ReadConfig(ByteReader& in, InputConfig& config) {
    in.Read(config.device);
    for (int32_t* code : {&config.up, &config.down, &config.left, &config.right})
        in.Read(*code);
    for (int32_t& code : config.buttons)
        in.Read(code);
    // Mend: codes index the 256-entry key state: a larger one would read outside it and reads as
    // no key instead.
    for (int32_t* code : {&config.up, &config.down, &config.left, &config.right})
        if (*code > kMaxKeyCode)
            *code = -1;
    // The limit itself is allowed: 255 stays, 256 becomes -1, and negative codes pass unchanged.
    for (int32_t& code : config.buttons)
        if (code > kMaxKeyCode)
            code = -1;
}

std::string ProfilePath(const std::string& name) {
    return SavePath(std::string(CProfile::kFolder) + "/" + name);
}

// GetDeck returns a reference, so its empty answer must be an object that outlives the call.
const std::deque<uint16_t> kNoDeck;
}  // namespace

InputConfig CProfile::DefaultKeyboardConfig() {
    InputConfig config;
    config.device = InputConfig::kKeyboard;
    config.up = 200;
    config.down = 208;
    config.left = 203;
    config.right = 205;
    const int32_t buttons[] = {44, 45, 46, 30, 31, 32, 16, 0};  // Z X C A S D Q, none
    std::copy(std::begin(buttons), std::end(buttons), config.buttons);
    return config;
}

// The device keeps the value InputConfig starts with; SetInputDevice fills in its low byte later.
InputConfig CProfile::DefaultPadConfig() {
    InputConfig config;
    const int32_t buttons[] = {0, 1, 2, 3, 4, 5, 6, 0};
    std::copy(std::begin(buttons), std::end(buttons), config.buttons);
    return config;
}

CProfile::CProfile() {
    // The pointer leads into this same object, so it holds only as long as the profile stays where
    // it is.
    inputBinding.manager = &inputManager;
}

void CProfile::SetDefaults() {
    fileName.clear();
    displayName.clear();
    keyboardConfig = DefaultKeyboardConfig();
    padConfig = DefaultPadConfig();
    inputDevice = InputConfig::kKeyboard;
    inputBinding.comboMode = 0;
    // All slots of a fighter start with the same deck. They lie side by side in decks, which is
    // the order GetDeck relies on.
    for (int character = 0; character < kFighterCount; ++character) {
        for (int slot = 0; slot < kDeckSlots; ++slot)
            LoadDefaultDeck(decks[character * kDeckSlots + slot], character);
    }
}

std::string CProfile::MakeDisplayName(const std::string& fileName) {
    std::string name = fileName.size() >= 3 ? fileName.substr(0, fileName.size() - 3) : std::string();
    return CutAtCharacter(name, kMaxDisplayNameBytes);
}

// An empty result means the name is accepted; otherwise the first check that fails gives the
// reason.
std::string CProfile::NameRefusal(const std::string& name) {
    if (name.empty())
        return "the name is empty";
    if (name.size() > kMaxDisplayNameBytes)
        return "the name is longer than " + std::to_string(kMaxDisplayNameBytes) + " bytes";
    // Goes character by character; an invalid one ends the walk before its length is used.
    for (std::string_view rest = name; !rest.empty();) {
        const Utf8Char c = DecodeUtf8(rest);
        if (!c.valid)
            return "the name is not valid text";
        if (c.code < 0x20 || c.code == 0x7F)
            return "the name holds a control character";
        rest.remove_prefix(c.length);
    }
    if (name.find('/') != std::string::npos || name.find('\\') != std::string::npos)
        return "the name holds \"/\" or \"\\\"";
    if (name.find("..") != std::string::npos || name[0] == '.')
        return "the name holds \"..\" or begins with \".\"";
    // A name that passes is therefore one that Save(name) keeps unchanged.
    if (SanitiseFileName(name) != name)
        return "the name holds a character that file names refuse";
    return "";
}

// The length becomes an int first, because an unsigned subtraction would wrap for names under 16
// bytes. 14 bytes give 0, 15 and 16 both give 1, and 24 give 5.
int CProfile::NameLabelShrink(size_t bytes) {
    // trunc((n - 16) / 2) + 1, rounding toward zero, never below 0.
    const int shrink = (static_cast<int>(bytes) - 16) / 2 + 1;
    return shrink < 0 ? 0 : shrink;
}

std::vector<uint8_t> CProfile::Serialise() const {
    ByteWriter out;
    WriteConfig(out, keyboardConfig);
    WriteConfig(out, padConfig);
    out.U8(inputBinding.comboMode);
    out.U8(inputDevice);
    // No fighter or slot number is written: a deck is known only by its place, so the order of
    // decks is part of the file format.
    for (const std::deque<uint16_t>& deck : decks) {
        // Mend: the count is one byte: a longer deck keeps its first 255 cards rather than writing
        // a count that disagrees with its cards (every later deck would be read out of line).
        const size_t count = std::min<size_t>(deck.size(), 255);
        out.U8(static_cast<uint8_t>(count));
        for (size_t i = 0; i < count; ++i)
            out.U16(deck[i]);
    }
    return std::move(out.Data());
}

bool CProfile::Deserialise(std::span<const uint8_t> bytes, std::string* error) {
    ByteReader in(bytes.data(), bytes.size());
    if (!CanRead(in, 1, kHeaderBytes))
        return RefuseRead(error, "it ends inside the key configuration");
    InputConfig keyboard, pad;
    uint8_t combo = 0, device = 0;
    ReadConfig(in, keyboard);
    ReadConfig(in, pad);
    in.Read(combo);
    in.Read(device);
    // The decks are gathered here first, so a file that breaks off partway leaves the profile as
    // it was.
    std::array<std::deque<uint16_t>, kDeckCount> read;
    for (std::deque<uint16_t>& deck : read) {
        uint8_t count;
        // The cards must all be present before any is read: a count of 20 needs 40 more bytes.
        if (!in.Read(count) || !CanRead(in, count, 2))
            return RefuseRead(error, "it ends inside a deck");
        // A one-byte index is enough: at the largest count, 255, it stops at 255 without wrapping.
        for (uint8_t i = 0; i < count; ++i) {
            uint16_t card = 0;
            in.Read(card);
            deck.push_back(card);
        }
    }
    // Bytes after the last deck are not looked at.
    keyboardConfig = keyboard;
    padConfig = pad;
    // Only the mode comes from the file; the binding's manager pointer stays as the constructor
    // set it.
    inputBinding.comboMode = combo;
    inputDevice = device;
    decks = std::move(read);
    return true;
}

bool CProfile::Load(const std::string& name) {
    lastError_.clear();
    // Mend: a name that is no plain file name is not opened: a "/" or ".." would lead elsewhere.
    if (!IsPlainFileName(name)) {
        lastError_ = "\"" + name + "\" is not a profile file name.";
        return false;
    }
    const std::string path = ProfilePath(name);
    std::vector<uint8_t> bytes;
    std::string error;
    switch (ReadSavedFile(path, kMaxFileBytes, bytes, &error)) {
        case ReadResult::kMissing:
            lastError_ = "The profile \"" + name + "\" does not exist.";
            return false;
        // The file stays in place here, since a failed read says nothing about its contents.
        case ReadResult::kFailed:
            lastError_ = "The profile could not be read (" + error + ").";
            platform::ShowMessageBox(lastError_, "Skyvault");
            return false;
        case ReadResult::kTooLarge:
            error = "it is too large to be a profile";
            break;
        case ReadResult::kOk:
            if (Deserialise(bytes, &error)) {
                fileName = name;
                displayName = MakeDisplayName(fileName);
                return true;
            }
            break;
    }
    // Reached only for a file that is too large or that Deserialise refused; fileName and
    // displayName still belong to the earlier profile.
    const std::string aside = KeepAsideAsBad(path);
    // The message shows only the part after the last slash. Without a slash, npos + 1 is 0 and the
    // whole text is shown.
    lastError_ = "The profile \"" + name + "\" is damaged (" + error + ")" +
                 (aside.empty() ? "." : "; it was kept as \"" + aside.substr(aside.find_last_of('/') + 1) + "\".");
    platform::ShowMessageBox(lastError_, "Skyvault");
    return false;
}

bool CProfile::Save(const std::string& name) {
    // Mend: characters that would steer the path or that file names refuse are replaced.
    const std::string safe = SanitiseFileName(name);
    if (safe.empty()) {
        lastError_ = "The profile has no name.";
        return false;
    }
    // The new name is taken before writing and stays even when the write fails.
    fileName = safe;
    displayName = MakeDisplayName(fileName);
    return Save();
}

bool CProfile::Save() {
    lastError_.clear();
    if (fileName.empty()) {
        lastError_ = "The profile has no name.";
        return false;
    }
    std::string error;
    if (!MakeFolderPath(SavePath(kFolder), &error)) {
        lastError_ = "The folder \"" + SavePath(kFolder) + "\" could not be made (" + error + ").";
        return false;
    }
    std::vector<uint8_t> bytes = Serialise();
    return WriteFileReplacing(ProfilePath(fileName), bytes, &lastError_);
}

// The reference shows the profile's own deck, which a later Load or SetDefaults changes; out
// receives a separate copy. An unknown fighter or slot gives an empty deck.
const std::deque<uint16_t>& CProfile::GetDeck(std::deque<uint16_t>* out, int32_t character, int32_t slot) {
    // Only the low byte counts, read as signed: 255 becomes -1 and is unknown, 256 becomes 0.
    const int32_t signedSlot = static_cast<int8_t>(slot);
    const bool known = character >= 0 && character < kFighterCount && signedSlot >= 0 && signedSlot < kDeckSlots;
    const std::deque<uint16_t>& deck = known ? decks[character * kDeckSlots + signedSlot] : kNoDeck;
    if (out)
        *out = deck;
    return deck;
}

void CProfile::SetInputDevice(uint8_t device) {
    inputDevice = device;
    if (device == InputConfig::kKeyboard) {
        inputManager.SetConfig(keyboardConfig);
        return;
    }
    // Only the low byte is replaced: 0x100 with device 2 becomes 0x102. The result stays in
    // padConfig, so the next Save writes it.
    padConfig.device = static_cast<int32_t>((static_cast<uint32_t>(padConfig.device) & ~0xFFu) | device);
    inputManager.SetConfig(padConfig);
}

void CProfile::MakeNameLabel(uint8_t r, uint8_t g, uint8_t b) {
    const int shrink = NameLabelShrink(displayName.size());
    FontDesc font;
    // Size and top margin always add up to 14: a name of 24 bytes shrinks by 5, giving size 9 and
    // margin 5.
    font.size = 14 - shrink;
    font.weight = 300;
    font.italic = 0;
    font.outline = 1;
    font.wrap = 0;
    font.topRed = font.topGreen = font.topBlue = 255;
    font.bottomRed = r;
    font.bottomGreen = g;
    font.bottomBlue = b;
    font.limit = 100000;
    font.leftMargin = 0;
    font.topMargin = shrink;
    font.characterSpacing = 0;
    font.lineSpacing = 2;
    CTextRenderer renderer;
    renderer.SetFont(font);
    // The old texture has to go before its handle is overwritten below, or nothing could release
    // it any more.
    ReleaseNameLabel();
    const std::string shown = EscapeMarkup(displayName);
    CTextureManagerInstance.CreateForText(nameLabelTexture, shown.c_str(), &renderer, 256, 64, nullptr, nullptr);
    // The sprite covers the upper half of the 256 x 64 texture.
    nameLabelSprite.CreateNoOrigin(nameLabelTexture, 0, 0, 256, 32);
}

void CProfile::ReleaseNameLabel() {
    if (nameLabelTexture != 0)
        CTextureManagerInstance.Release(nameLabelTexture);
    // With the handle at 0 a second call does nothing. The sprite is not touched here; the next
    // MakeNameLabel sets it up again.
    nameLabelTexture = 0;
}
