// Converted pictures (.cv2): the header checks, then the copy into texture memory.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/io/image_data.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ImageData image;
    if (!ParseConvertedImage(data, size, image))
        return 0;
    static const std::vector<uint16_t> palette(256, 0x8421);
    image.palette = palette.data();
    const uint32_t outBytes = image.depth <= 16 ? 2 : 4;
    // Keep the texture small enough that huge but valid pictures stay cheap.
    if (uint64_t(image.width) * uint64_t(image.height) > (1u << 22))
        return 0;
    const uint32_t rowPitch = uint32_t(image.width) * outBytes;
    std::vector<uint8_t> texture(size_t(rowPitch) * size_t(image.height));
    if (!CopyImageToTexture(image, image.depth, texture.data(), rowPitch))
        __builtin_trap();  // a picture that parsed must copy
    return 0;
}
