/*
 * Keeps a bounded queue of sprite copies and draws a thinned selection of them, fading with age.
 * Push appends at the back and trims at the front, and Draw takes its fade from that order. The
 * camera is applied to a copy, so the stored sprite can be drawn again next frame.
 */
#include "fighter/afterimage_list.h"

#include "engine/effect/animation_world.h"
#include "engine/gfx/renderer.h"

namespace {

// Blend kind -> renderer blend mode.
constexpr int32_t kBlendModeOfKind[] = {1, 2, 3};

}  // namespace

void CAfterimageList::Push(const FighterSprite& sprite, int8_t blendKind) {
    entries.push_back(Entry{sprite, blendKind});
    // A loop, so that a lowered capacity also takes effect; zero or less empties the list.
    while (entries.size() > static_cast<size_t>(capacity > 0 ? capacity : 0))
        entries.pop_front();
}

void CAfterimageList::PopFront() {
    if (!entries.empty())
        entries.pop_front();
}

void CAfterimageList::Draw() {
    if (entries.empty() || interval == 0 || capacity <= 0)
        return;
    uint32_t index = 0;
    for (const Entry& entry : entries) {
        const uint32_t a = index++;
        if (a % interval != static_cast<uint32_t>(interval - 1))
            continue;
        // 1.
        if (entry.blendKind >= 0 && entry.blendKind < 3)
            CRendererInstance.SetBlendMode(kBlendModeOfKind[entry.blendKind]);
        // 2.
        const uint32_t captured = entry.sprite.vertices[0].color;
        // With interval 5 and capacity 15, a full list draws indices 4, 9 and 14, and a captured
        // alpha of 255 becomes 68, 153 and 238.
        const uint32_t alpha = (captured >> 24) * a / static_cast<uint32_t>(capacity);
        FighterSprite copy = entry.sprite;
        copy.SetColor((captured & colourMask & 0x00FFFFFFu) | alpha << 24);
        // 3.
        animation_world::ApplyCamera(&copy);
        copy.Draw();
    }
}
