#pragma once

#include "engine/scene/Component.h"

namespace Quorvex {

/// Marks an object; it has no behaviour.
class DataLoader : public Engine::Component {};

} // namespace Quorvex
