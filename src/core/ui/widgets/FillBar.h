#pragma once

#include "engine/math/Color.h"
#include "engine/ui/RectTransform.h"

namespace Quorvex {

/// A bar whose filled part is resized. It measures its frame once, so it has a fixed width; for a bar that stretches,
/// take `Kit::Bar`.
class FillBar : public Engine::Component {
public:
    static FillBar& Build(Engine::Object& parent, std::string name, Engine::Color color, Engine::Vector2 size);
    /// The same, led by an icon of what it measures, as tall as `rowHeight`, in the bar's colour. Place it with
    /// `Holder()`; `size` is that of the bar alone.
    static FillBar& Build(Engine::Object& parent, std::string name, std::string_view icon, Engine::Color color,
                          Engine::Vector2 size, float rowHeight);

    /// The icon and the bar together, or the bar alone when it has no icon.
    Engine::RectTransform& Holder() const { return *_Holder; }

    Engine::RectTransform& GetRect() const { return *_SizeRect; }
    void Init();
    /// Clamped to 0..1.
    void SetFill(float amount);

private:
    Engine::Ref<Engine::RectTransform> _Holder;
    Engine::Ref<Engine::RectTransform> _SizeRect;
    Engine::Ref<Engine::RectTransform> _FillRect;
    float _startSize = 0.0f;
    bool _initialized = false;
};

} // namespace Quorvex
