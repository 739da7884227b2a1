#pragma once

#include "core/framework/PersistentSceneSingleton.h"
#include "engine/ui/Font.h"

#include <optional>

namespace Quorvex {

struct LanguageFont {
    std::string ID;
    Engine::Font _LanguageFont = Engine::Font::Body;
};

/// Brings back the stored language at start-up. While the left Control key is held, R, E, D, J and F switch it.
class LocalizationChanger : public PersistentSceneSingleton<LocalizationChanger> {
public:
    std::vector<LanguageFont> LanguageFonts{{"JP", Engine::Font::Japanese}};

    std::optional<Engine::Font> GetFont(std::string_view id) const;

private:
    void OnCreate() override;
    void OnFrame() override;
};

} // namespace Quorvex
