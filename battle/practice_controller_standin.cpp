#include "battle/practice_controller_standin.h"

CPracticeController* CPracticeControllerInstance = nullptr;
