#pragma once

#include "core/framework/PersistentSceneSingleton.h"

namespace Quorvex {

/// Keeps a canvas, and the dialogs and overlays under it, for the whole run.
class PersistentCanvas : public PersistentSceneSingleton<PersistentCanvas> {};

} // namespace Quorvex
