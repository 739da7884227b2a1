/*
 * Keeps a child's layout hints and marks its layout dirty when they are set.
 */
#include "engine/ui/LayoutElement.h"

#include "engine/ui/Layout.h"

namespace Engine {

LayoutElement& LayoutElement::SetIgnored(bool ignored) {
    _ignored = ignored;
    Layout::MarkDirty(GetObject());
    return *this;
}

void LayoutElement::OnEnable() {
    // RectOf adds a missing rectangle, without which LayoutGroup::Members would pass this object
    // over.
    Layout::MarkDirty(RectOf(*this).GetObject());
}

void LayoutElement::OnDisable() {
    Layout::MarkDirty(GetObject());
}

LayoutElement& LayoutElement::Set(std::optional<float>& field, float value) {
    // An unset field differs from any float, so even a first 0 marks the layout dirty.
    if (std::exchange(field, value) != value) {
        Layout::MarkDirty(GetObject());
    }
    return *this;
}

} // namespace Engine
