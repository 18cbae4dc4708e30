/*
 * True only for the exact text "true"; unset or "1" gives false.
 */
#include "support/running_in_ci.h"

#include <cstdlib>
#include <cstring>

namespace test_support {

bool RunningInCi() {
    const char* ci = std::getenv("CI");
    return ci && std::strcmp(ci, "true") == 0;
}

}  // namespace test_support
