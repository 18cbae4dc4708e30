/*
 * Takes the fade pointer from the application once, at construction.
 */
#include "engine/app/scene.h"

#include "engine/app/application.h"

CSceneBase::CSceneBase() : fade_(CApplicationInstance.Fade()) {}
