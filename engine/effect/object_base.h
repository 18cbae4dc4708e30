#pragma once

#include <cstdint>

#include "engine/util/handle_manager.h"

// The record every pooled object carries: its pool sweeps it out once it clears alive.
struct CObjectBase {
    int32_t alive = 1;
    ManagedHandle handle = 0;  // the object's handle in its pool's slot table
};
