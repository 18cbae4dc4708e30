#pragma once

// The battle HUD's tests: two test fighters on the data kit's data, a battle manager that only
// holds them, and what the recording device drew, read back as quads per texture.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "battle/battle_manager_base.h"
#include "engine/gfx/design_base.h"
#include "engine/gfx/sprite_vertex.h"
#include "engine/gfx/texture_manager.h"
#include "platform/os/rounding.h"
#include "support/battle_harness.h"
#include "support/stub_battle_manager.h"
#include "support/test_fighter.h"

namespace hud_test {

using StubBattleManager = ::StubBattleManager;

// One drawn quad: the texture bound on stage 0 and the corners' bounds, half pixel taken back.
struct Quad {
    const platform::gfx::Texture* texture = nullptr;
    float left = 0.0f, top = 0.0f, right = 0.0f, bottom = 0.0f;
    float u0 = 0.0f;     // the smallest u of the corners
    uint32_t color = 0;  // of the first corner
    float Width() const { return right - left; }
    float Height() const { return bottom - top; }
};

inline std::vector<Quad> DrawnQuads(test_support::RecordingGraphics& graphics) {
    std::vector<Quad> quads;
    const platform::gfx::Texture* bound = nullptr;
    const auto& list = graphics.Device().Recorded();
    for (const auto& command : list.commands) {
        if (command.op == platform::gfx::Op::SetTexture && command.a == 0)
            bound = command.texture.get();
        if (command.op != platform::gfx::Op::Draw || command.stride != sizeof(SpriteVertex) ||
            command.vertexBytes != 4 * sizeof(SpriteVertex))
            continue;
        const auto* v = reinterpret_cast<const SpriteVertex*>(list.VerticesOf(command));
        Quad quad{bound, v[0].x, v[0].y, v[0].x, v[0].y, v[0].u, v[0].color};
        for (int i = 1; i < 4; ++i) {
            quad.left = std::min(quad.left, v[i].x);
            quad.right = std::max(quad.right, v[i].x);
            quad.top = std::min(quad.top, v[i].y);
            quad.bottom = std::max(quad.bottom, v[i].y);
            quad.u0 = std::min(quad.u0, v[i].u);
        }
        quad.left += 0.5f;
        quad.right += 0.5f;
        quad.top += 0.5f;
        quad.bottom += 0.5f;
        quads.push_back(quad);
    }
    return quads;
}

inline const platform::gfx::Texture* TextureOf(ManagedHandle handle) {
    return CTextureManagerInstance.Find(handle).get();
}

inline std::vector<Quad> QuadsOf(const std::vector<Quad>& quads, ManagedHandle texture) {
    std::vector<Quad> found;
    const platform::gfx::Texture* wanted = TextureOf(texture);
    for (const Quad& quad : quads)
        if (wanted != nullptr && quad.texture == wanted)
            found.push_back(quad);
    return found;
}

// The numbers drawn from a digit sheet of cells `cellWidth` wide, by their top edge: the digits
// left to right ('+', '-', '.' for the other cells).
inline std::map<int, std::string> NumbersOf(const std::vector<Quad>& quads, ManagedHandle sheet, float cellWidth) {
    std::vector<Quad> cells = QuadsOf(quads, sheet);
    std::sort(cells.begin(), cells.end(), [](const Quad& a, const Quad& b) { return a.left < b.left; });
    std::map<int, std::string> numbers;
    const float sheetWidth = static_cast<float>(TextureOf(sheet)->Width());
    for (const Quad& cell : cells) {
        const int column = static_cast<int>(std::lround(cell.u0 * sheetWidth / cellWidth));
        numbers[static_cast<int>(std::lround(cell.top))] += "0123456789+-."[std::clamp(column, 0, 12)];
    }
    return numbers;
}
// The numbers a number object drew from its own sheet, read by its own cell width.
inline std::map<int, std::string> NumbersOf(const std::vector<Quad>& quads, const CNumber& number) {
    return NumbersOf(quads, number.sheet.texture, number.cellWidth);
}

// Two test fighters with a 20-card deck, reset as at a battle start, held by the manager.
class HudFixture : public ::testing::Test {
protected:
    void SetUp() override {
        if (!BattleHarness::DataAvailable())
            GTEST_FAIL() << "the stand-in data set is missing from " << BattleHarness::DataFolder();
        const std::deque<uint16_t> deck = {200, 200, 200, 200, 201, 201, 201, 201, 202, 202,
                                           202, 202, 203, 203, 203, 203, 100, 100, 100, 100};
        for (int side = 0; side < 2; ++side)
            fighters[side] = &harness.AddFighter<TestFighter>(side, "testfighter", 0, deck);
        harness.StartBattle(7);
        manager.fighters[0] = fighters[0];
        manager.fighters[1] = fighters[1];
        CBattleManagerBaseInstance = &manager;
    }
    void TearDown() override { CBattleManagerBaseInstance = nullptr; }

    // The side's hand becomes these cards (head first) with `pile` cards left to draw.
    void Hold(int side, const std::vector<uint16_t>& ids, size_t pile) {
        Character& fighter = *fighters[side];
        fighter.hand.clear();
        fighter.cardsInHand = 0;
        fighter.deck.drawPile.assign(ids.begin(), ids.end());
        fighter.deck.drawPile.insert(fighter.deck.drawPile.end(), pile, uint16_t{100});
        for (size_t i = 0; i < ids.size(); ++i)
            fighter.DrawCard();
    }

    std::vector<Quad> Drawn() {
        std::vector<Quad> quads = DrawnQuads(harness.Graphics());
        harness.Graphics().Forget();
        return quads;
    }

    BattleHarness harness;  // the data set and a recording graphics device
    platform::ScopedRoundingUpward rounding;
    StubBattleManager manager;
    Character* fighters[2] = {nullptr, nullptr};
};

}  // namespace hud_test
