/*
 * Switches and queries the floating-point rounding mode, which belongs to the calling thread
 * alone.
 */
#include "platform/os/rounding.h"

#include <cfenv>

namespace platform {

void SetRoundingUpward() { std::fesetround(FE_UPWARD); }
void SetRoundingToNearest() { std::fesetround(FE_TONEAREST); }
bool IsRoundingUpward() { return std::fegetround() == FE_UPWARD; }

}  // namespace platform
