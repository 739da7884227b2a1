/*
 * Reads and writes the device settings through one preferences service, with the quality settings
 * stored there as JSON text. Each write is followed by Save, so no setter leaves that step to its
 * caller. The password takes another path, to the credential store.
 */
#include "data/PrefsManager.h"

#include "base/JsonFields.h"
#include "base/Log.h"
#include "base/QuietError.h"
#include "engine/scene/PerRun.h"
#include "platform/CredentialStore.h"
#include "platform/Preferences.h"

namespace Quorvex {

namespace {

// Adds the JSON field list to the settings and no data of its own, so the shared type can do
// without JSON.
struct StoredQuality : QualitySettingsAndFpsData {
    JSON_FIELDS(SavedLevel, TargetFps)
};

Platform::Preferences& Store() {
    return Engine::Service<Platform::Preferences>();
}

} // namespace

void PrefsManager::DeleteAll() {
    Store().DeleteAll();
    Store().Save();
}

std::optional<QualitySettingsAndFpsData> PrefsManager::GetQualitySettings() {
    if (!Store().HasKey(QualitySettingsKey)) {
        return std::nullopt;
    }
    const auto stored = Base::FromJsonText<StoredQuality>(Store().GetString(QualitySettingsKey));
    // Text that cannot be read is treated like a missing entry, apart from the warning, and stays
    // stored until something replaces it.
    if (!stored) {
        Base::Log::Warning("The stored quality settings cannot be read: {}", stored.Message());
        return std::nullopt;
    }
    return *stored;
}

void PrefsManager::SetQualitySettings(const QualitySettingsAndFpsData& settings) {
    SetString(QualitySettingsKey, Base::ToJsonText(StoredQuality{settings}));
}

void PrefsManager::SetPreferedLogin(std::string_view preferedLogin) {
    Base::Log::QuietError(fmt::format("Set login:{}", preferedLogin));
    SetString(PreferedLoginKey, preferedLogin);
}

std::string PrefsManager::GetPassword() {
    // A missing password reads as an empty text, so callers cannot tell the two apart.
    return Engine::Service<Platform::CredentialStore>().Get().value_or("");
}

void PrefsManager::SetPassword(std::string_view password) {
    Engine::Service<Platform::CredentialStore>().Set(std::string(password));
}

int PrefsManager::GetInt(std::string_view id, int defaultValue) {
    return Store().GetInt(id, defaultValue);
}

void PrefsManager::SetInt(std::string_view id, int value) {
    Store().SetInt(id, value);
    Store().Save();
}

float PrefsManager::GetFloat(std::string_view id, float defaultValue) {
    return Store().GetFloat(id, defaultValue);
}

void PrefsManager::SetFloat(std::string_view id, float value) {
    Store().SetFloat(id, value);
    Store().Save();
}

std::string PrefsManager::GetString(std::string_view id, std::string_view defaultValue) {
    return Store().GetString(id, defaultValue);
}

void PrefsManager::SetString(std::string_view id, std::string_view value) {
    Store().SetString(id, value);
    Store().Save();
}

} // namespace Quorvex
