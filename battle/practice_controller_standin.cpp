/*
 * Hands readers the live controller, or one shared default-built object while the pointer is null.
 */
#include "battle/practice_controller_standin.h"

CPracticeController* CPracticeControllerInstance = nullptr;

const CPracticeController& CurrentPracticeSettings() {
    static const CPracticeController battleStart;
    return CPracticeControllerInstance != nullptr ? *CPracticeControllerInstance : battleStart;
}
