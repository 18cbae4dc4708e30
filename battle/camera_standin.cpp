/*
 * Defines the one shared camera, which starts unmoved at zoom 1.
 */
#include "battle/camera_standin.h"

CCamera CCameraInstance;
