// How the player is told of a failure.

#include "online/backend/PlayfabManager.h"

#include "base/Log.h"
#include "base/QuietError.h"
#include "core/GameLinks.h"
#include "core/loading/LoadingScreen.h"
#include "core/localization/Localization.h"
#include "core/ui/dialogs/InfoBox.h"
#include "engine/ui/Text.h"
#include "protocol/Codec.h"

namespace Quorvex {
namespace {

// Every OnError overload calls this first, so a failure ends the loading screen before the player
// is told. The screen may not exist, hence the check.
void CloseLoadingScreen() {
    if (LoadingScreen::Instance) {
        LoadingScreen::Instance->Close();
    }
}

/// There is no box between two scenes.
void ShowBox(std::string_view title, std::string_view message) {
    if (InfoBox::Instance) {
        InfoBox::Instance->Show(title, message);
    }
}

/// What the server says is shown as it stands, never read as tags.
void ShowServerError(std::string_view message, std::string_view developerMessage) {
    // Developers get the detailed text under a fixed English title. Everyone else gets the short
    // text under a translated title. Both texts are escaped.
    if (GameLinks::Get().IsDeveloperMode()) {
        ShowBox("Server Error", Engine::Text::Escape(developerMessage));
    } else {
        ShowBox(Localization::GetText("Server Error!"), Engine::Text::Escape(message));
    }
}

/// Puts a blank after each capitalised word.
std::string SpellOut(std::string_view code) {
    std::string words;
    for (const char letter : code) {
        // A blank goes before each capital except at the very start, and the return adds the last
        // one: "RequestNotFound" becomes "Request Not Found ". Capitals in a row are split as
        // well, so "ID" becomes "I D ".
        if (!words.empty() && letter >= 'A' && letter <= 'Z') {
            words += ' ';
        }
        words += letter;
    }
    return words + ' ';
}

} // namespace

void PlayfabManager::OnError(const Protocol::BackendError& error) {
    CloseLoadingScreen();
    // A lost connection has its own box, opened through an event. It returns before the server
    // error box and before any logging.
    if (error.Code == Protocol::ErrorCode::ConnectionError) {
        GameLinks::Get().OpenConnectivityBox.Raise();
        return;
    }
    const std::string message = "Error type:" + error.Name();
    // The player sees only the error's name, while developer mode adds the full report on the next
    // line.
    ShowServerError(message, message + "\n" + error.Report());
    if (error.Code == Protocol::ErrorCode::AccountNotFound) {
        // Every first start asks for the device's account, and hears that there is none.
        Base::Log::QuietError(error.Report());
    } else {
        Base::Log::Error("{}", error.Report());
    }
}

void PlayfabManager::OnError(const Protocol::ScriptError& error) {
    CloseLoadingScreen();
    // The stack trace goes to the log and to developers. Players are shown the message alone.
    const std::string report = fmt::format("{}\n{}\n{}", error.Error, error.Message, error.StackTrace);
    ShowServerError("Script Error:" + error.Message, "Script Error:" + report);
    Base::Log::Error("{}", report);
}

void PlayfabManager::OnError(const std::string& error) {
    CloseLoadingScreen();
    ShowServerError(error, error);
    Base::Log::Error("Server Error:{}", error);
}

// Both arguments are looked up as translation keys. Text from a server doesn't belong here,
// because the result is not escaped.
void PlayfabManager::ShowMessage(std::string_view titleKey, std::string_view messageKey) {
    ShowBox(Localization::GetText(titleKey), Localization::GetText(messageKey));
}

void PlayfabManager::FriendSystemError(const std::string& error) {
    // The box shows the code split into words, and the log keeps it unsplit so that it can be
    // searched for.
    ShowBox("Friend Request Error", Engine::Text::Escape(SpellOut(error)));
    Base::Log::Error("{}", error);
}

void PlayfabManager::OnDisplayNameError(const Protocol::BackendError& error) {
    // A taken name is an ordinary answer to the player's choice, so it gets a plain box and no log
    // entry. All other codes take the usual path through OnError.
    if (error.Code == Protocol::ErrorCode::NameNotAvailable) {
        ShowBox(Localization::GetText("Name Not Available"), Localization::GetText("The nickname is already in use!"));
    } else {
        OnError(error);
    }
}

// The refusal is shown but not logged, and the loading screen is left as it is.
void PlayfabManager::OnAutoEquipRefused(const std::string& error) {
    ShowBox(Localization::GetText("Server Error!"), Engine::Text::Escape(error));
}

} // namespace Quorvex
