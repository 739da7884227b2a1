#pragma once

#include "core/framework/Popup.h"
#include "engine/scene/Template.h"

namespace Engine {
class InputField;
}

namespace Quorvex {

class FlagPickObject;
class ProfileScreenManager;

/// The flag picker, with a search by the start of a country's name. It makes its entries when it first opens, and sends
/// the choice when it closes.
class ChangeYourFlag : public Popup<ChangeYourFlag> {
public:
    static ChangeYourFlag& Build(Engine::Object& canvas, ProfileScreenManager& profile);

    void ShowPopup() override;
    void HidePopup() override;
    void InputField_Search(const Engine::InputField& inputField);
    /// Has the profile tab show the current flag.
    void ChangeFlag();

    Engine::Ref<Engine::Object> Container;

private:
    Engine::Template<FlagPickObject> _FlagPrefab;
    Engine::Ref<ProfileScreenManager> _ProfileScreen;
    std::vector<Engine::Ref<FlagPickObject>> _Flags;
    Engine::Ref<Engine::Object> _noMatchNote;
    /// The one that the list was made in.
    std::string _language;
};

} // namespace Quorvex
