#pragma once

#include "engine/scene/Component.h"

namespace Quorvex {

/// Marks an object that is shown only when the quality preset has nebulas.
class NebulasMarker : public Engine::Component {};

} // namespace Quorvex
