// The story table as the story session reads it: every count and id stays within its range.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "script/story_session.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const StoryTable table = StoryTable::Parse(std::string_view(reinterpret_cast<const char*>(data), size));
    if (table.stageCount != table.stages.size())
        __builtin_trap();
    for (const StoryStage& stage : table.stages) {
        if (stage.entries.size() > StoryTable::kMaxEntries)
            __builtin_trap();
        for (const StoryStage::Entry& entry : stage.entries)
            if (entry.phaseCode > StoryTable::kMaxPhaseCode)
                __builtin_trap();
    }
    return 0;
}
