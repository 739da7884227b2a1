#pragma once

#include "engine/scene/Component.h"

namespace Quorvex {

/// Says at the place of a refused drop why it was refused, then fades. A new one takes the place of the last, so that
/// quick drops never stack their notes. It lets the pointer through and lies above the screens and their popups.
class RefusalNote : public Engine::Component {
public:
    /// `screenPoint` is in pixels, as the pointer gives it; `reason` is in the player's language.
    static RefusalNote& Show(Engine::Vector2 screenPoint, std::string reason);

    /// The reason that shows, or else empty.
    static std::string Shown();

private:
    void OnFrame() override;

    static inline Engine::Ref<RefusalNote> _current;
    float _age = 0.0f;
};

} // namespace Quorvex
