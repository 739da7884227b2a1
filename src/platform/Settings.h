#pragma once

#include "base/Result.h"

#include <string>

namespace Platform {

/// The settings that belong to whoever ships or runs the game, not to the player. These are their defaults; the file
/// `settings.json` in the configuration folder overrides any of them. docs/settings.md says what each one does.
struct Settings {
    /// Reads the file in the folder, if there is one. A fault in it is an error that names the file and the member.
    static Base::Result<Settings> Load(const std::string& folder);

    std::string ServerUrl;
    std::string TitleId;
    std::string GameDataID = "GameData";
    int Revision = 0;
    std::string RevisionOption = "Live";
    std::string ConnectivityUrl;

    std::string DocumentDatabaseUrl;
    std::string DocumentDatabaseKey;

    std::string SavePassPhrase = "PebbleFrog317264!";
    std::string WorldPassPhrase = "Thistlebox3061!";

    std::string PrivacyPolicyUrl;
    std::string TermsOfServiceUrl;
    std::string CommunityUrl;
    std::string BugReportAddress;
};

} // namespace Platform
