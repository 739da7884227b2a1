#pragma once

#include "core/navigation/ButtonScript.h"
#include "engine/math/Color.h"
#include "engine/ui/Font.h"

namespace Engine {
class Graphic;
class Text;
} // namespace Engine

namespace Quorvex {

/// An entry of the language list. Selecting it switches to its language.
class LanguagePickButton : public ButtonScript {
public:
    void OnClick() override;
    void Select();
    void Unselect() { Show(false); }

    // Set by whoever builds the list, before it starts.
    std::string CountryCode;
    /// Selects itself when it starts. Give it to the current language's entry, or opening the list changes it.
    bool ActiveOnStart = false;
    Engine::Ref<Engine::Graphic> _Outline;
    Engine::Ref<Engine::Object> _Highlight;
    Engine::Ref<Engine::Object> _CheckMark;
    Engine::Ref<Engine::Text> _TextMesh;
    Engine::Color _ActivatedColor;
    Engine::Color _DeactivatedColor;
    Engine::Font _ActivatedMat = Engine::Font::BodyBold;
    Engine::Font _DeactivatedMat = Engine::Font::Body;

private:
    void OnStart() override;
    void Show(bool selected);

    static inline Engine::Ref<LanguagePickButton> _current;
};

} // namespace Quorvex
