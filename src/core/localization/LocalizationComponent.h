#pragma once

#include "engine/scene/Component.h"

namespace Quorvex {

/// The key of the text element that it sits on.
class LocalizationComponent : public Engine::Component {
public:
    explicit LocalizationComponent(std::string key = {}) : Key(std::move(key)) {}

    std::string Key;
};

} // namespace Quorvex
