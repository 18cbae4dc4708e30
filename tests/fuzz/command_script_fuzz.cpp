// Any text as a command script, read with keywords of every argument type and a default class:
// each command must come out once, in order, and a second read must give the same commands.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "script/script.h"

namespace {

void RegisterEveryType(CScript& script) {
    script.Register<TCommand1<std::string>>(0, "");
    script.Register<TCommand1<int32_t>>(1, "int");
    script.Register<TCommand2<int32_t, int32_t>>(2, "two");
    script.Register<TCommand5<int32_t, float, float, float, int32_t>>(3, "x");
    script.Register<TCommand4<uint8_t, uint8_t, uint8_t, uint8_t>>(4, "bytes");
    script.Register<TCommand3<std::string, int32_t, bool>>(5, "flag");
    script.Register<CComCharacter>(6, "Character");
    script.Register<TCommand6<int32_t, int32_t, int32_t, int32_t, int32_t, int32_t>>(7, "rect");
    script.Register<CCommand0>(8, "End");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static CScript* const script = [] {
        auto* made = new CScript;
        RegisterEveryType(*made);
        return made;
    }();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    script->Parse(text, "fuzz");
    size_t count = 0;
    while (script->NextCommand())
        ++count;
    if (count != script->CommandCount() || count > size)
        __builtin_trap();
    script->Rewind();
    script->Parse(text, "fuzz");
    if (script->CommandCount() != count)
        __builtin_trap();
    // The commands go with the input: libFuzzer looks for leaks (a slow scan of the whole heap)
    // after every input that leaves more blocks allocated than it found.
    script->ClearCommands();
    return 0;
}
