/*
 * Takes an accepted frame by swapping, so the caller gets the previously kept list back.
 */
#include "platform/gfx/recording/recording_backend.h"

#include <utility>

namespace platform::gfx {

bool RecordingBackend::Submit(CommandList& frame) {
    if (holding_)
        return false;
    std::swap(lastFrame_, frame);
    ++framesPresented_;
    return true;
}

}  // namespace platform::gfx
