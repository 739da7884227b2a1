#pragma once

#include "engine/math/Color.h"
#include "engine/ui/RectTransform.h"

namespace Quorvex {

/// A bar whose filled part is resized. It measures its frame once, so it has a fixed width; for a bar that stretches,
/// take `Kit::Bar`.
class FillBar : public Engine::Component {
public:
    static FillBar& Build(Engine::Object& parent, std::string name, Engine::Color color, Engine::Vector2 size);

    Engine::RectTransform& GetRect() const { return *_SizeRect; }
    void Init();
    /// Clamped to 0..1.
    void SetFill(float amount);

private:
    Engine::Ref<Engine::RectTransform> _SizeRect;
    Engine::Ref<Engine::RectTransform> _FillRect;
    float _startSize = 0.0f;
    bool _initialized = false;
};

} // namespace Quorvex
