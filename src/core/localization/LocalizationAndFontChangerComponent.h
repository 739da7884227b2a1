#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Text;
} // namespace Engine

namespace Quorvex {

class LocalizationComponent;
class ScrollText;

/// Keeps the text on its object in the player's language. Outside English the text shrinks to fit its box, or scrolls.
/// It notes the text's capitals and automatic sizing when it is first shown or asked, so set those before that. The
/// font size, which is also the upper end of the automatic sizing, stays the author's.
class LocalizationAndFontChangerComponent : public Engine::Component {
public:
    /// With an empty key the text stays what its owner writes, and is only fitted.
    explicit LocalizationAndFontChangerComponent(std::string key = {}) : _key(std::move(key)) {}

    /// Outside English, scroll sideways instead of shrinking.
    bool EnableOverflow = false;

    /// Takes effect with the next `SetText`.
    void ChangeKey(std::string key);
    void SetText();
    void OnLanguageChanged() { SetText(); }

private:
    void OnEnable() override;
    /// False while the object has no text.
    bool Setup();
    void RestoreAuthoredLook();
    void FitTranslation();

    Engine::Ref<Engine::Text> _textObj;
    Engine::Ref<LocalizationComponent> _localizationComponent;
    std::string _key;
    bool _originalAllCaps = false;
    float _originalAutoSizeMin = 0.0f;
    bool _originalAutoSizingEnabled = false;
    bool setupComplete = false;
    Engine::Ref<ScrollText> _scrollTextInstance;
};

} // namespace Quorvex
