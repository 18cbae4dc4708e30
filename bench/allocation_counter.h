#pragma once

#include <cstdint>

// Every allocation of the benchmark program through operator new, counted since it started: a
// benchmark reads it before and after the work it measures.
uint64_t AllocationCount();
