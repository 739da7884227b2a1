#pragma once

#include "engine/scene/Template.h"

namespace Engine {
class Image;
class Text;
} // namespace Engine

namespace Quorvex {

struct StatInfo;

/// One line of a component's statistics: an icon, a name and a signed figure.
class StatInfoUI : public Engine::Component {
public:
    /// A row for a `Kit::Column`.
    static Engine::Template<StatInfoUI> Prefab();

    void SetData(const StatInfo& info);

    Engine::Ref<Engine::Text> Name;
    Engine::Ref<Engine::Text> Value;

private:
    Engine::Ref<Engine::Image> _Icon;
};

} // namespace Quorvex
