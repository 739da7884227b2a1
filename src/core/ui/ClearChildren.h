#pragma once

#include "engine/scene/Object.h"

namespace Quorvex {

/// Destroys the entries of a list that is about to be refilled. They last to the end of the frame, but hidden, so the
/// old and the new are never drawn together.
inline void ClearChildren(Engine::Object& list) {
    for (int index = 0; index < list.ChildCount(); ++index) {
        list.Child(index).SetActive(false);
    }
    list.DestroyChildren();
}

} // namespace Quorvex
