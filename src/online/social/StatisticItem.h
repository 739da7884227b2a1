#pragma once

#include "engine/ui/RectTransform.h"

#include <string>
#include <string_view>

namespace Engine {
class Text;
}

namespace Quorvex {

/// One labelled value of a player's profile.
class StatisticItem : public Engine::Component {
public:
    /// A row of icon, label and value, for a column. `nameKey` is a localization key.
    static StatisticItem& Build(Engine::Object& parent, std::string_view nameKey, std::string_view icon);

    void SetValue(std::string value);

    std::string Name;

private:
    Engine::Ref<Engine::Text> _Value;
};

} // namespace Quorvex
