#pragma once

#include "engine/scene/Component.h"

#include <array>
#include <optional>

namespace Engine {

/// Tells the parent's layout group, or a size fitter, more about this object than its size and content do.
class LayoutElement final : public Component {
public:
    /// The group leaves it where it is, as a background or a badge needs.
    LayoutElement& SetIgnored(bool ignored = true);
    bool IsIgnored() const { return _ignored; }

    LayoutElement& SetMinHeight(float height) { return Set(_min[1], height); }
    LayoutElement& SetPreferredWidth(float width) { return Set(_preferred[0], width); }
    LayoutElement& SetPreferredHeight(float height) { return Set(_preferred[1], height); }
    /// Its share of the room that is left over. An empty object with this is a spacer.
    LayoutElement& SetFlexibleWidth(float share = 1.0f) { return Set(_flexible[0], share); }
    LayoutElement& SetFlexibleHeight(float share = 1.0f) { return Set(_flexible[1], share); }

private:
    friend class Layout;
    using Lengths = std::array<std::optional<float>, 2>;

    void OnEnable() override;
    void OnDisable() override;
    LayoutElement& Set(std::optional<float>& field, float value);

    Lengths _min;
    Lengths _preferred;
    Lengths _flexible;
    bool _ignored = false;
};

} // namespace Engine
