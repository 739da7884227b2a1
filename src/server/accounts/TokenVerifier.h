#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Quorvex::Server {

enum class SignInProvider { Google, Apple, Facebook };

/// Tells whom a sign-in service's token stands for. It is asked on the thread that serves every request, so it must
/// answer at once.
class TokenVerifier {
public:
    virtual ~TokenVerifier() = default;

    /// The lasting name of the person at that service; nothing for a token that is not good.
    virtual std::optional<std::string> Verify(SignInProvider provider, std::string_view token) const = 0;
};

/// Believes the tokens of the sandbox sign-in dialogs, in which anyone may type any name.
class SandboxTokenVerifier final : public TokenVerifier {
public:
    std::optional<std::string> Verify(SignInProvider provider, std::string_view token) const override;
};

} // namespace Quorvex::Server
