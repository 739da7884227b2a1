#include "platform/Settings.h"

#include "base/Files.h"
#include "base/JsonFields.h"

#include <fmt/format.h>

namespace Platform {
namespace {

struct SettingsFile : Settings {
    JSON_FIELDS(ServerUrl, TitleId, GameDataID, Revision, RevisionOption, ConnectivityUrl, DocumentDatabaseUrl,
                DocumentDatabaseKey, SavePassPhrase, WorldPassPhrase, PrivacyPolicyUrl, TermsOfServiceUrl, CommunityUrl,
                BugReportAddress)
};

} // namespace

Base::Result<Settings> Settings::Load(const std::string& folder) {
    const std::string path = folder + "/settings.json";
    if (!Base::Files::Exists(path)) {
        return Settings();
    }
    const auto text = Base::Files::Read(path);
    if (!text) {
        return text.GetError();
    }
    const auto settings = Base::FromJsonText<SettingsFile>(*text, Base::StrictJson);
    if (!settings) {
        return Base::Error{fmt::format("{}: {}", path, settings.Message())};
    }
    return *settings;
}

} // namespace Platform
