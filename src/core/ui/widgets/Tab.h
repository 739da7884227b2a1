#pragma once

#include "core/ui/Theme.h"
#include "engine/ui/RectTransform.h"

namespace Engine {
class Graphic;
class Text;
} // namespace Engine

namespace Quorvex {

/// A tab that shows its page. All tabs of the game are one group: opening one closes the one opened last.
class Tab : public Engine::Component {
public:
    /// Starts closed, with its page hidden. Put tabs in a `Kit::EqualRow`.
    static Tab& Build(Engine::Object& parent, std::string name, std::string_view key, Engine::Object& page);

    Engine::RectTransform& GetRect() const { return Engine::RectOf(*this); }
    void OpenScreen();
    void CloseScreen();

private:
    void Show(bool open);

    static inline Engine::Ref<Tab> _currentActive;

    Engine::Ref<Engine::Object> _ScreenToActivate;
    Engine::Ref<Engine::Text> _NameText;
    Engine::Ref<Engine::Graphic> _BackgroundImage;
    Engine::Color _ActiveColor = Theme::Text;
    Engine::Color _InactiveColor = Theme::DimText;
};

} // namespace Quorvex
