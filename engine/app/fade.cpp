/*
 * Runs the whole fade from one counter. FadeOut raises it to 60 and holds it there, Update carries
 * it on to 120 and then back to 0, and Draw turns it into a quad's opacity.
 */
#include "engine/app/fade.h"

#include "engine/gfx/renderer.h"

bool CFade::Init() {
    counter_ = 0;
    colour_ = 0;
    return true;
}

bool CFade::FadeOut() {
    if (counter_ == kCovered)
        return true;
    // A fade-in still running: continue darkening from the same level instead of from clear.
    if (counter_ > kCovered)
        counter_ = kEnd - counter_;
    ++counter_;
    return false;
}

bool CFade::Update() {
    if (counter_ == kEnd) {
        counter_ = 0;
        colour_ = 0;
    }
    // Zero stays zero, so a fade begins only through FadeOut.
    if (counter_ != 0)
        ++counter_;
    return true;
}

uint32_t CFade::QuadColour() const {
    const int32_t level = counter_ <= kCovered ? counter_ : kEnd - counter_;
    // Counters 30 and 90 both give level 30, so alpha is 30 * 255 / 60 = 127.
    const uint32_t alpha = static_cast<uint32_t>(level * 255 / kCovered);
    return alpha << 24 | (colour_ & 0x00FFFFFFu);
}

bool CFade::Draw() {
    if (counter_ == 0)
        return true;
    if (!CRendererInstance.BeginScene())
        return false;
    CRendererInstance.DrawRect(0.0f, 0.0f, 640.0f, 480.0f, QuadColour(), true);
    CRendererInstance.EndScene();
    return true;
}
