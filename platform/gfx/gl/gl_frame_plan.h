#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/gfx/command_list.h"

namespace platform::gfx {

// What planning did to one frame.
struct FramePlanCounts {
    uint32_t draws = 0;          // draws recorded
    uint32_t dropped = 0;        // of them, draws that change no pixel (off the screen, or transparent)
    uint32_t batches = 0;        // runs of draws left that share one state (one draw call each)
    uint32_t stateCommands = 0;  // state settings recorded
    uint32_t stateKept = 0;      // state settings left
};

// Rewrites a recorded frame into one that leaves the same pixels and the same device state with
// fewer state changes and draw calls, for the OpenGL executor:
// - a setting that changes nothing the executor reads, or that sets what is already set, goes;
// - a draw that reaches no pixel of the back buffer, or that is all transparent where transparency
//   changes nothing (alpha-tested away, or blended onto what is there without depth or stencil
//   writes), goes;
// - a draw moves back to join the last run drawn with its state when it touches none of the
//   pixels of the draws it passes (pixels no other draw touches come out the same in any order);
//   settings that the run's draws do not read (blend factors with blending off, the effect's
//   parameters outside an effect pass) do not split a run.
// Clears and resets stay where they are, and no draw passes one. Settings go out just before the
// first draw that reads them, and what is left over at the end of the frame goes out there, so
// the next frame starts from the state the recorded frame left.
class FramePlanner {
public:
    // A new planner follows a new executor, which starts with the device's defaults.
    FramePlanner();
    // Plans `frame` into `plan`, which gets vertex bytes of its own. The planner follows the
    // executor's state from frame to frame: every frame the executor replays must have been
    // planned or followed here.
    void Plan(const CommandList& frame, CommandList& plan);
    // The executor replays `frame` as recorded.
    void Follow(const CommandList& frame);
    const FramePlanCounts& Counts() const { return counts_; }

    // Slots of the settings the executor reads.
    static constexpr int kRenderSlots = 19;
    static constexpr int kSamplerSlots = 2 * 4;
    static constexpr int kStageSlots = 2 * 2;
    static constexpr int kParamSlots = 6 * 4;
    static constexpr int kSlots = kRenderSlots + kSamplerSlots + kStageSlots + kParamSlots + 1;

    struct State {
        std::array<uint32_t, kSlots> values{};
        uint64_t known = 0;  // a slot not known keeps whatever the executor has
        std::array<const Texture*, 2> textures{};
        uint8_t texturesKnown = 0;
        uint32_t fvf = 0;  // the vertex layout and primitive join a run's key, not the device state
        uint32_t primitive = 0;
        bool operator==(const State& other) const;
    };

private:
    struct Box {
        int left = 0, top = 0, right = 0, bottom = 0;  // pixels, inclusive
    };
    struct Batch {
        uint32_t key = 0;  // index into keys_
        Box bounds;
        uint32_t firstDraw = 0;  // into draws_, linked through next
        uint32_t lastDraw = 0;
        uint32_t drawCount = 0;
    };
    struct PlannedDraw {
        uint32_t command = 0;
        Box box;
        uint32_t next = UINT32_MAX;
    };

    void Apply(const Command& command);
    void AddDraw(const CommandList& frame, uint32_t index);
    bool Invisible(const CommandList& frame, const Command& draw) const;
    uint32_t KeyOf(const Command& draw);
    bool Overlaps(const Batch& batch, const Box& box) const;
    void Flush(const CommandList& frame, CommandList& plan);
    void EmitSlot(int slot, uint32_t value, CommandList& plan);
    void EmitState(const State& target, CommandList& plan);

    State current_;  // the recorded frame's state at the command being planned
    State emitted_;  // the executor's state after the commands planned so far
    std::array<TextureRef, 2> currentTextures_;
    std::vector<State> keys_;
    std::vector<uint64_t> keyHashes_;
    std::vector<std::array<TextureRef, 2>> keyTextures_;
    std::vector<Batch> batches_;
    std::vector<PlannedDraw> draws_;
    FramePlanCounts counts_;
    uint32_t lastKey_ = 0;  // the key of the last draw, while no setting came since
    bool lastKeyValid_ = false;
};

}  // namespace platform::gfx
