#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace Engine {
class Graphic;
class RectTransform;
class Text;
} // namespace Engine

namespace Quorvex {

/// A ring that shows how much of a limit is used. Beyond the limit a second colour goes round it, and a warning pops up
/// for a moment.
class CircleStat : public Engine::Component {
public:
    struct Look {
        // Localization keys; the first also names the object.
        std::string_view Key;
        std::string_view OverKey;
        std::string_view WarningKey;
        std::string_view Icon;
        Engine::Color Color;
    };

    static CircleStat& Build(Engine::Object& parent, const Look& look);

    /// 0 of 0 is empty.
    void SetValue(float value, float max);
    /// Pops up the warning, or keeps it up for longer.
    void ActivateErrorPanel();

    /// For its screen to place.
    Engine::RectTransform& Warning() const;

private:
    void OnStart() override;
    Engine::Routine Coroutine_ErrorPanel();
    Engine::Routine Coroutine_Scale(float from, float to);

    Engine::Ref<Engine::Graphic> _PositiveImage;
    Engine::Ref<Engine::Graphic> _NegativeImage;
    Engine::Color _PositiveColor;
    Engine::Color _NegativeColor;
    Engine::Ref<Engine::Graphic> _Icon;
    Engine::Ref<Engine::Text> _StatusText;
    std::string _StatusTextPositive;
    std::string _StatusTextNegative;
    Engine::Ref<Engine::Text> _ValueText;
    Engine::Ref<Engine::Object> _ErrorPanel;
    /// Full sizes a second.
    float _ErrorPanelSpeed = 8.0f;
    float _ErrorActiveTime = 2.5f;
    float _errorActiveTimer = 0.0f;
};

} // namespace Quorvex
