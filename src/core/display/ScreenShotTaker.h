#pragma once

#include "core/framework/PersistentSceneSingleton.h"

namespace Quorvex {

/// Keeps its object, such as a rig for taking pictures, through scene loads. It takes none itself.
class ScreenShotTaker : public PersistentSceneSingleton<ScreenShotTaker> {};

} // namespace Quorvex
