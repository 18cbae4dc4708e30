// Layout design files: any bytes must parse to a clear verdict, and whatever parses must build a
// design (recording device, no pictures on disk) and draw without reading out of bounds.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/gfx/design_base.h"
#include "engine/gfx/design_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    DesignFile file;
    std::string error;
    ParseDesignFile(data, size, file, &error);
    if (file.pictures.size() > 64 || file.objects.size() > 4096)
        return 0;
    CDesignBase design;
    design.Build(file, "fuzz/");
    design.DrawUpTo(5);
    design.Draw();
    design.Clear();
    return 0;
}
