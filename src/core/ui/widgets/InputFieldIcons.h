#pragma once

#include "engine/ui/InputField.h"

namespace Quorvex {

/// Shows one icon while a text field is empty and another once it holds something.
class InputFieldIcons : public Engine::Component {
public:
    /// Puts the icons at the right end of a `Kit::Input`.
    static InputFieldIcons& Build(Engine::InputField& field, std::string_view placeholderIcon);

private:
    void OnFrame() override {
        const bool empty = _InputField->GetText().empty();
        _PlaceholderIcon->SetActive(empty);
        _EditTextIcon->SetActive(!empty);
    }

    Engine::Ref<Engine::InputField> _InputField;
    Engine::Ref<Engine::Object> _EditTextIcon;
    Engine::Ref<Engine::Object> _PlaceholderIcon;
};

} // namespace Quorvex
