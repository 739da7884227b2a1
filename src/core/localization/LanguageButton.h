#pragma once

#include "core/localization/Localization.h"
#include "core/navigation/ButtonScript.h"

namespace Quorvex {

/// Switches to one language when clicked.
class LanguageButton : public ButtonScript {
public:
    void OnClick() override { Localization::SetLanguage(Language); }

    std::string Language;
    Engine::Ref<Engine::Text> LanguageNameTxt;
};

} // namespace Quorvex
