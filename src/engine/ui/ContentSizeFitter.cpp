/*
 * Asks for layout as soon as the fitter is enabled.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/ui/Layout.h"

namespace Engine {

void ContentSizeFitter::OnEnable() {
    Layout::MarkDirty(GetObject());
}

} // namespace Engine
