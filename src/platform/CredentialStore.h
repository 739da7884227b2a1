#pragma once

#include <memory>
#include <optional>
#include <string>

namespace Platform {

/// Keeps one secret, the player's password, out of plain files. This class itself remembers it for the run only, which
/// is what tests and scripts want; `OpenSystem` gives one that outlives the run.
class CredentialStore {
public:
    /// The desktop's secret service, with one secret for each `profile` (the data folder). The service is not
    /// contacted before the first use. Where none answers, the secret lasts for this run.
    static std::unique_ptr<CredentialStore> OpenSystem(std::string profile);

    virtual ~CredentialStore() = default;

    virtual std::optional<std::string> Get() { return _secret; }
    virtual void Set(const std::string& secret) { _secret = secret; }
    virtual void Clear() { _secret.reset(); }

private:
    std::optional<std::string> _secret;
};

} // namespace Platform
