/*
 * Parses the input as loop points, requires a present loop to end after it starts, then writes the
 * values out and parses them again.
 */
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "engine/sound/loop_point_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const LoopPoints points = ParseLoopPointFile(data, size);
    if (points.Present() && points.EndFrame() <= points.StartFrame())
        std::abort();
    // Whatever the writer accepts, the reader reads back.
    const auto written = WriteLoopPointFile(points.cuePosition, points.length);
    // Empty output means the writer refused the values.
    if (!written.empty()) {
        const LoopPoints back = ParseLoopPointFile(written.data(), written.size());
        if (back.cuePosition != points.cuePosition || back.length != points.length)
            std::abort();
    }
    return 0;
}
