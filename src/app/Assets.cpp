#include "app/Wiring.h"

namespace Quorvex {

void RegisterAssets() {
    // TODO(connect): RegisterSounds(ContentFolder() / "sounds")
}

} // namespace Quorvex
