/*
 * Marks layout dirty when a graphic comes or goes, and looks up its rectangle on first use.
 */
#include "engine/ui/Graphic.h"

#include "engine/ui/Layout.h"

namespace Engine {

RectTransform& Graphic::GetRect() const {
    if (!_rect) {
        _rect = RectOf(*this);
    }
    return *_rect;
}

void Graphic::OnEnable() {
    Layout::MarkDirty(GetRect().GetObject());
}

void Graphic::OnDisable() {
    Layout::MarkDirty(GetObject());
}

} // namespace Engine
