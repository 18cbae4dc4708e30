#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/gfx/tile.h"
#include "engine/util/handle_manager.h"

class CTextRenderer;

// Shows the text entry: the text and the input method's composition rendered into glyph
// textures and drawn cell by cell, the composition's attributes, and a blinking caret.
// Runs on the game thread.
class CTextInputBox {
public:
    CTextInputBox() = default;
    ~CTextInputBox();
    CTextInputBox(const CTextInputBox&) = delete;
    CTextInputBox& operator=(const CTextInputBox&) = delete;

    // The renderer (not owned) draws the texts; the entry takes the maximum length in bytes.
    void Setup(CTextRenderer* renderer, int32_t maxLength);
    // 255 while the entry is off (Esc cancels it); 1 in the frame the player commits, which
    // ends the entry and releases the textures; 0 otherwise.
    uint8_t Update();
    void Draw(float x, float y);
    void ReleaseTextures();

private:
    ManagedHandle RenderText(const std::string& text, ManagedHandle previous);

    ManagedHandle textTexture_ = 0;
    ManagedHandle compositionTexture_ = 0;
    CTextRenderer* renderer_ = nullptr;
    CTile textCells_;
    CTile compositionCells_;
    int32_t cellHeight_ = 0;
    int32_t xStart_ = 0;
    int32_t yStart_ = 0;
    int32_t frameCounter_ = 0;
    int32_t maxLength_ = 0;
    std::string renderedText_;
};
