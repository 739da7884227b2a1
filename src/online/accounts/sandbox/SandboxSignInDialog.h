#pragma once

#include "core/framework/Popup.h"

#include <optional>

namespace Engine {
class InputField;
class Text;
} // namespace Engine

namespace Quorvex {

class ThemedButton;

/// Stands where a sign-in service would show its own window: says that it is a sandbox, and asks for an account name.
class SandboxSignInDialog : public Popup<SandboxSignInDialog> {
public:
    /// Gets nothing when the player cancels.
    using Answer = std::function<void(const std::optional<std::string>& accountName)>;

    /// Under the persistent canvas.
    static SandboxSignInDialog& Build(Engine::Object& canvas);

    /// A question that is still open counts as cancelled.
    void Ask(std::string_view serviceName, Answer onAnswer);

private:
    std::string TypedName() const;
    void OnNameChanged();
    void Button_SignIn();
    void Button_Cancel() { Close(std::nullopt); }
    void Close(const std::optional<std::string>& accountName);

    Engine::Ref<Engine::Text> _title;
    Engine::Ref<Engine::InputField> _name;
    Engine::Ref<ThemedButton> _signIn;
    Answer _onAnswer;
};

} // namespace Quorvex
