#include "server/accounts/TokenVerifier.h"

#include "protocol/Names.h"

namespace Quorvex::Server {

std::optional<std::string> SandboxTokenVerifier::Verify(SignInProvider, std::string_view token) const {
    if (!token.starts_with(Protocol::SandboxTokenPrefix) || token == Protocol::SandboxTokenPrefix) {
        return std::nullopt;
    }
    // The prefix stays, so that a sandbox name can never equal a real service's.
    return std::string(token);
}

} // namespace Quorvex::Server
