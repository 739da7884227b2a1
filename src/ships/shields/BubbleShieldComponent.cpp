/*
 * Shrinks the whole shield object, children included, and gives it back its size at the end.
 */
#include "ships/shields/BubbleShieldComponent.h"

namespace Quorvex {

void BubbleShieldComponent::DestroyShieldEffect() {
    const Vector3 scale = GetTransform().LocalScale();
    // Each step scales the size captured at the start, so shrinking doesn't compound.
    Collapse([this, scale](float progress) { GetTransform().SetLocalScale(scale * (1 - progress)); }, 1,
             [this, scale] { GetTransform().SetLocalScale(scale); });
}

} // namespace Quorvex
