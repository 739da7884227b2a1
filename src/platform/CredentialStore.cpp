#include "platform/CredentialStore.h"

#include "base/Log.h"

#include <libsecret/secret.h>

namespace Platform {
namespace {

constexpr const char* ProfileAttribute = "profile";
const SecretSchema Schema = {
    "game.quorvex.Login", SECRET_SCHEMA_NONE, {{ProfileAttribute, SECRET_SCHEMA_ATTRIBUTE_STRING}}};

/// Receives the error of one call to the service, and logs it.
class Complaint {
public:
    Complaint() = default;
    Complaint(const Complaint&) = delete;
    Complaint& operator=(const Complaint&) = delete;

    ~Complaint() {
        if (Error) {
            Base::Log::Warning("No secret service, so the password is kept for this run only: {}", Error->message);
            g_error_free(Error);
        }
    }

    GError* Error = nullptr;
};

/// Asks the service once; from then on the copy in memory answers.
class SecretServiceStore final : public CredentialStore {
public:
    explicit SecretServiceStore(std::string profile) : _profile(std::move(profile)) {}

    std::optional<std::string> Get() override {
        if (!std::exchange(_known, true)) {
            Complaint complaint;
            if (gchar* secret = secret_password_lookup_sync(&Schema, nullptr, &complaint.Error, ProfileAttribute,
                                                            _profile.c_str(), nullptr)) {
                CredentialStore::Set(secret);
                secret_password_free(secret);
            }
        }
        return CredentialStore::Get();
    }

    void Set(const std::string& secret) override {
        CredentialStore::Set(secret);
        _known = true;
        Complaint complaint;
        secret_password_store_sync(&Schema, SECRET_COLLECTION_DEFAULT, "Quorvex login", secret.c_str(), nullptr,
                                   &complaint.Error, ProfileAttribute, _profile.c_str(), nullptr);
    }

    void Clear() override {
        CredentialStore::Clear();
        _known = true;
        Complaint complaint;
        secret_password_clear_sync(&Schema, nullptr, &complaint.Error, ProfileAttribute, _profile.c_str(), nullptr);
    }

private:
    std::string _profile;
    bool _known = false;
};

} // namespace

std::unique_ptr<CredentialStore> CredentialStore::OpenSystem(std::string profile) {
    return std::make_unique<SecretServiceStore>(std::move(profile));
}

} // namespace Platform
